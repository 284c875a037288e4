#pragma once
// The example sessions of tools/PROTOCOL.md as a test reads them.
//
// A session is a fenced block whose info string is `serve-session`:
//
//   ```serve-session
//   $ taviro-tool serve --company-file data/standard.cos --clock 09:30:00.00
//   > {"request": "version"}
//   < {"ok":true,"protocolVersion":2,"program":"taviro-tool serve"}
//   ```
//
// The `$` line gives serve's arguments, separated by blanks, relative to a
// folder that holds the shipped markets as `data/`; sessions run in document
// order in that one folder, so a later one may open a game an earlier one
// saved. Then every request line (`> `, sent as written) is followed by the
// answer it gives (`< `, JSON). In an expected answer the text "..." stands
// for what is left out: as a value it matches any value; as a member
// (`"...":"..."`) it lets the answer have members not shown; as the last
// element of a list it lets the list go on. Members shown must come in the
// answer's order.
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

struct ProtocolExchange {
  int line = 0;          // of the request, in the document
  std::string request;   // the line sent
  std::string expected;  // the answer shown
};

struct ProtocolSession {
  int line = 0;  // of the opening fence
  std::vector<std::string> arguments;
  std::vector<ProtocolExchange> exchanges;
};

struct ProtocolExamples {
  std::vector<ProtocolSession> sessions;
  std::vector<std::string> problems;  // "line N: ..." for every malformed block or stray example
};

ProtocolExamples ReadProtocolExamples(const std::string& document);

// Empty when the answer matches the expected one; else where and how it differs.
std::string ProtocolMismatch(const nlohmann::ordered_json& expected, const nlohmann::ordered_json& answer,
                             const std::string& where = "answer");
