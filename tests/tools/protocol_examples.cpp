/*
 * Turns a Markdown document into example sessions and compares a shown answer with a real one.
 * ReadProtocolExamples walks the lines with a single index and hands each session block to
 * ReadSession, which moves that index to the block's end. Malformed input does not stop the
 * reading: it adds a numbered message to a shared list, in the order found. ProtocolMismatch works
 * apart from the reader and descends both JSON values together until the first difference.
 */
#include "protocol_examples.h"

#include <sstream>

namespace {

using Json = nlohmann::ordered_json;

const std::string kFence = "```";
const std::string kSessionFence = "```serve-session";
const std::string kCommand = "$ taviro-tool serve";
const std::string kElided = "...";

// Searching backwards from position 0 can match only at the start, so this tests a prefix without
// scanning the rest of the text.
bool StartsWith(const std::string& text, const std::string& start) { return text.rfind(start, 0) == 0; }

std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  return first == std::string::npos ? std::string() : text.substr(first);
}

bool IsElided(const Json& value) { return value.is_string() && value.get<std::string>() == kElided; }

// A request or an answer, which only a serve-session block may show.
bool IsJsonLine(const std::string& line) {
  const std::string text = Trimmed(line);
  return StartsWith(text, "{\"request\"") || StartsWith(text, "{\"ok\"");
}

std::string Stray(size_t index) {
  return "line " + std::to_string(index + 1) + ": a request or answer outside a serve-session block";
}

std::vector<std::string> Words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// Reads the block's lines after its opening fence; the index of its closing
// fence, or lines.size() when it has none.
size_t ReadSession(const std::vector<std::string>& lines, size_t open, ProtocolSession& session,
                   std::vector<std::string>& problems) {
  const auto problem = [&problems](size_t index, const std::string& what) {
    problems.push_back("line " + std::to_string(index + 1) + ": " + what);
  };
  // The index counts from 0 and line numbers from 1, so open + 1 is both the fence's line number
  // and the index of the line after it.
  session.line = static_cast<int>(open + 1);
  size_t index = open + 1;
  // When the command is missing the index stays put, so this line is read again below as a request
  // or an answer.
  if (index >= lines.size() || !StartsWith(lines[index], kCommand)) {
    problem(open, "a serve-session block must begin with \"" + kCommand + " ARGUMENTS\"");
  } else {
    session.arguments = Words(lines[index].substr(kCommand.size()));
    ++index;
  }
  for (; index < lines.size() && lines[index] != kFence; ++index) {
    const std::string& line = lines[index];
    if (StartsWith(line, "> ")) {
      // An empty expected text marks a request still waiting for its answer. The new request is
      // recorded even after a problem, so reading goes on from it.
      if (!session.exchanges.empty() && session.exchanges.back().expected.empty()) {
        problem(index, "a request follows a request that shows no answer");
      }
      session.exchanges.push_back({static_cast<int>(index + 1), line.substr(2), ""});
    } else if (StartsWith(line, "< ")) {
      if (session.exchanges.empty() || !session.exchanges.back().expected.empty()) {
        problem(index, "an answer without its request");
        continue;
      }
      // The text is kept even when it is no JSON, so the request counts as answered and no second
      // problem is reported for it.
      if (!Json::accept(line.substr(2))) problem(index, "the answer shown is no JSON");
      session.exchanges.back().expected = line.substr(2);
    } else {
      problem(index, "a line of a serve-session block must begin with \"> \" or \"< \"");
    }
  }
  if (index == lines.size()) problem(open, "the serve-session block is not closed");
  if (session.exchanges.empty()) problem(open, "the serve-session block has no request");
  if (!session.exchanges.empty() && session.exchanges.back().expected.empty()) {
    // The exchange holds a line number from 1 while problem() takes an index from 0, hence the
    // subtraction. Earlier requests without an answer were reported when the next request came.
    problem(static_cast<size_t>(session.exchanges.back().line - 1), "the request shows no answer");
  }
  return index;
}

}  // namespace

ProtocolExamples ReadProtocolExamples(const std::string& document) {
  std::vector<std::string> lines;
  std::istringstream in(document);
  for (std::string line; std::getline(in, line);) lines.push_back(line);

  ProtocolExamples examples;
  for (size_t index = 0; index < lines.size(); ++index) {
    const std::string& line = lines[index];
    // This test must come before the one for other fences, because a session fence starts with the
    // plain fence too. It asks for the whole line, so a fence with anything after the name counts
    // as another block and its examples as stray.
    if (line == kSessionFence) {
      ProtocolSession session;
      // The index returned is that of the closing fence, and the loop's own step moves past it.
      // For an unclosed block it is lines.size(), which ends the loop.
      index = ReadSession(lines, index, session, examples.problems);
      // A malformed session is added as well, so a caller has to look at the problems before
      // relying on the sessions.
      examples.sessions.push_back(session);
    } else if (StartsWith(line, kFence)) {
      // Another fenced block: it may not hold requests or answers.
      for (++index; index < lines.size() && lines[index] != kFence; ++index) {
        if (IsJsonLine(lines[index])) examples.problems.push_back(Stray(index));
      }
    } else if (StartsWith(line, "    ") && IsJsonLine(line)) {
      examples.problems.push_back(Stray(index));
    }
  }
  if (examples.sessions.empty()) examples.problems.push_back("no serve-session block");
  return examples;
}

// The path in where grows with each level, so a difference deep inside reads like
// "answer.days[0].cash: expected 1, got 2".
std::string ProtocolMismatch(const Json& expected, const Json& answer, const std::string& where) {
  // This comes before the type checks, so the elided value matches an object, a list or null as
  // well.
  if (IsElided(expected)) return "";
  if (expected.is_object() && answer.is_object()) {
    const bool more = expected.contains(kElided);
    auto next = answer.begin();  // the shown members come in the answer's order
    for (const auto& [key, value] : expected.items()) {
      if (key == kElided) continue;
      const auto found = answer.find(key);
      if (found == answer.end()) return where + "." + key + ": missing";
      // Moves on to the shown member. With {"ok","id","..."} against {"ok","date","id","cash"},
      // date is passed over on the way to id, and cash is left at the end; both are allowed only
      // because of the "..." member.
      for (; next != answer.end() && next.key() != key; ++next) {
        if (!more) return where + "." + next.key() + ": not shown (got " + next.value().dump() + ")";
      }
      // The member exists, but the walk had already gone past it, so it stands earlier in the
      // answer than the example shows.
      if (next == answer.end()) return where + "." + key + ": out of order";
      if (std::string mismatch = ProtocolMismatch(value, *found, where + "." + key); !mismatch.empty()) return mismatch;
      ++next;
    }
    if (!more && next != answer.end())
      return where + "." + next.key() + ": not shown (got " + next.value().dump() + ")";
    return "";
  }
  if (expected.is_array() && answer.is_array()) {
    // Only a last "..." leaves the list open, and it may stand for no element: [1,"..."] has one
    // shown element and matches [1]. Anywhere else it is one element of any value.
    const bool more = !expected.empty() && IsElided(expected.back());
    const size_t shown = expected.size() - (more ? 1 : 0);
    if (answer.size() < shown || (!more && answer.size() != shown)) {
      return where + ": " + std::to_string(answer.size()) + " elements, " + (more ? "at least " : "") +
             std::to_string(shown) + " shown";
    }
    for (size_t i = 0; i < shown; ++i) {
      if (std::string mismatch = ProtocolMismatch(expected[i], answer[i], where + "[" + std::to_string(i) + "]");
          !mismatch.empty()) {
        return mismatch;
      }
    }
    return "";
  }
  // Reached for plain values and for differing types. Numbers compare by value, so 5903 equals
  // 5903.0 but not 5903.5.
  if (expected != answer) return where + ": expected " + expected.dump() + ", got " + answer.dump();
  return "";
}
