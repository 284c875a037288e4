// The example sessions of tools/PROTOCOL.md, each played through serve.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "protocol_examples.h"
#include "serve_process.h"
#include "support/scratch_folder.h"

namespace {

using Json = nlohmann::ordered_json;

// A file that cannot be opened reads as an empty string. The reader then reports that there is no
// session block, so the test fails instead of passing with nothing to play.
std::string Document() {
  std::ifstream in(TAVIRO_PROTOCOL_DOC, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(ProtocolExamples, EverySessionOfTheProtocolGivesTheAnswersItShows) {
  const ProtocolExamples examples = ReadProtocolExamples(Document());
  // These failures do not end the test, so the sessions that could be read are still played.
  for (const std::string& problem : examples.problems) ADD_FAILURE() << TAVIRO_PROTOCOL_DOC << ", " << problem;
  ScratchFolder folder("taviro-protocol");
  // The link gives the shipped markets the name data inside the scratch folder, where the
  // sessions' relative paths look for them.
  std::filesystem::create_directory_symlink(TAVIRO_SHIPPED_MARKETS_DIR, folder.Path() / "data");
  for (const ProtocolSession& session : examples.sessions) {
    // Each session gets a process of its own while the folder stays the same, so one session can
    // hand something to the next only through files.
    ServeProcess serve(session.arguments, folder.Path().string());
    for (const ProtocolExchange& exchange : session.exchanges) {
      const std::string answer = serve.Ask(exchange.request);
      // The false turns exceptions off: an answer that cannot be parsed comes back as a discarded
      // value and is reported as a mismatch with its request and text.
      const Json parsed = Json::parse(answer, nullptr, false);
      const std::string mismatch =
          parsed.is_discarded() ? "no JSON" : ProtocolMismatch(Json::parse(exchange.expected), parsed);
      EXPECT_EQ(mismatch, "") << "line " << exchange.line << ": " << exchange.request << "\n  answered: " << answer;
    }
    // The exit code is read after the last exchange, so a session must also end cleanly and not
    // only answer rightly.
    EXPECT_EQ(serve.Finish(), 0) << "the session of line " << session.line;
  }
}

TEST(ProtocolExamples, AnAnswerMatchesWhatIsShownOfItWithTheLeftOutPartsElided) {
  struct Case {
    const char* expected;
    const char* answer;
    bool matches;
  };
  // The first four pairs compare plain values, where blanks inside a string count: a date with two
  // blanks after the weekday does not match one with a single blank.
  const Case cases[] = {
      {R"({"ok":true,"id":1})", R"({"ok":true,"id":1})", true},
      {R"({"ok":true,"id":1})", R"({"ok":true,"id":2})", false},
      {R"({"ok":true,"cash":5903})", R"({"ok":true,"cash":5903.5})", false},
      {R"({"ok":true,"date":"Fri  Mar 13, 006"})", R"({"ok":true,"date":"Fri Mar 13, 006"})", false},
      // Members: all shown, in the answer's order, unless "..." stands for the rest.
      {R"({"ok":true})", R"({"ok":true,"id":1})", false},
      {R"({"ok":true,"id":1})", R"({"ok":true})", false},
      {R"({"id":1,"ok":true})", R"({"ok":true,"id":1})", false},
      {R"({"ok":true,"...":"..."})", R"({"ok":true,"id":1})", true},
      {R"({"ok":true,"id":1,"...":"..."})", R"({"ok":true,"date":"x","id":1,"cash":2})", true},
      {R"({"ok":true,"cash":2,"id":1,"...":"..."})", R"({"ok":true,"id":1,"cash":2})", false},
      {R"({"ok":true,"gone":1,"...":"..."})", R"({"ok":true,"id":1})", false},
      // A value "..." is any value, but the member must be there.
      {R"({"ok":true,"elapsedMs":"..."})", R"({"ok":true,"elapsedMs":12})", true},
      {R"({"ok":true,"elapsedMs":"..."})", R"({"ok":true})", false},
      // Lists: exactly the elements shown, or at least them with "..." last.
      {R"({"days":[1,2]})", R"({"days":[1,2]})", true},
      {R"({"days":[1,2]})", R"({"days":[1,2,3]})", false},
      {R"({"days":[1,"..."]})", R"({"days":[1,2,3]})", true},
      {R"({"days":[1,"..."]})", R"({"days":[1]})", true},
      {R"({"days":[2,"..."]})", R"({"days":[1,2]})", false},
      {R"({"days":[1,2,"..."]})", R"({"days":[1]})", false},
      {R"({"days":[{"cash":1,"...":"..."}]})", R"({"days":[{"date":"d","cash":2}]})", false},
  };
  for (const Case& c : cases) {
    const std::string mismatch = ProtocolMismatch(Json::parse(c.expected), Json::parse(c.answer));
    // All pairs run in one loop, so the message names both texts to show which pair failed.
    EXPECT_EQ(mismatch.empty(), c.matches) << c.expected << " against " << c.answer << ": " << mismatch;
  }
}

TEST(ProtocolExamples, AMalformedBlockOrAnExampleOutsideABlockIsAProblem) {
  const std::string command = "$ taviro-tool serve --company-file data/small.cos --clock 10:00:00.00\n";
  struct Case {
    std::string document;
    const char* problem;
  };
  // Each text must appear in the first problem reported, so the order of the checks matters. A
  // block with only an answer gives "without its request" first and "no request" after it, and
  // stray examples are reported before the missing session block, which is noticed only at the
  // end.
  const Case cases[] = {
      {"```serve-session\n" + command + "> {\"request\":\"quit\"}\n< {\"ok\":true}\n", "not closed"},
      {"```serve-session\n> {\"request\":\"quit\"}\n< {\"ok\":true}\n```\n", "must begin with"},
      {"```serve-session\n" + command + "```\n", "no request"},
      {"```serve-session\n" + command + "> {\"request\":\"quit\"}\n```\n", "shows no answer"},
      {"```serve-session\n" + command + "> {\"request\":\"version\"}\n> {\"request\":\"quit\"}\n< {\"ok\":true}\n```\n",
       "follows a request"},
      {"```serve-session\n" + command + "< {\"ok\":true}\n```\n", "without its request"},
      {"```serve-session\n" + command + "> {\"request\":\"quit\"}\n< {\"ok\":true,...\n```\n", "no JSON"},
      {"```serve-session\n" + command + "> {\"request\":\"quit\"}\n\n< {\"ok\":true}\n```\n", "must begin with \"> \""},
      {"Text.\n\n    {\"request\": \"quit\"}\n    {\"ok\":true}\n", "outside a serve-session block"},
      {"```\n{\"ok\":true}\n```\n", "outside a serve-session block"},
      {"Only text.\n", "no serve-session block"},
  };
  for (const Case& c : cases) {
    const ProtocolExamples examples = ReadProtocolExamples(c.document);
    // Ends the test here, since front() on an empty list would be undefined.
    ASSERT_FALSE(examples.problems.empty()) << c.document;
    EXPECT_NE(examples.problems.front().find(c.problem), std::string::npos)
        << c.document << "gave: " << examples.problems.front();
  }
  // The same kind of block without a mistake must give no problem at all, which shows that the
  // cases above fail for their own mistakes and not for the shared command line.
  const ProtocolExamples sound =
      ReadProtocolExamples("```serve-session\n" + command + "> {\"request\":\"quit\"}\n< {\"ok\":true}\n```\n");
  EXPECT_TRUE(sound.problems.empty());
  // Stops before the sessions are indexed if the count is wrong.
  ASSERT_EQ(sound.sessions.size(), 1u);
  EXPECT_EQ(sound.sessions[0].arguments,
            (std::vector<std::string>{"--company-file", "data/small.cos", "--clock", "10:00:00.00"}));
  EXPECT_EQ(sound.sessions[0].exchanges[0].line, 3);
}

}  // namespace
