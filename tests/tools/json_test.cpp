/*
 * Checks reading and writing of JSON on top of RapidJSON. On the reading side a JsonDocument
 * parses a text, and the tests compare its root, written back compact, or the error message with
 * its position. On the writing side a JsonWriter fills a string buffer through scope objects that
 * close their array or object when they are destroyed. The writing tests therefore put the writer
 * and its scopes in a block of their own and look at the buffer only after that block has ended.
 * The last test sets the writer's escaping against RapidJSON's own, byte by byte.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "json/game_text.h"
#include "json/json_reader.h"
#include "json/json_writer.h"

namespace {

// The value read, written back compact by RapidJSON's writer.
std::string Compact(const rapidjson::Value& value) {
  rapidjson::StringBuffer text;
  rapidjson::Writer<rapidjson::StringBuffer> writer(text);
  // Accept walks the value and hands each part of it to the writer, which appends the text to the
  // buffer. The result is copied out before the buffer goes.
  value.Accept(writer);
  return {text.GetString(), text.GetSize()};
}

struct ReadCase {
  const char* input;
  const char* compact;  // the value written back as compact JSON
};

class JsonReadsTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(JsonReadsTest, ReadsTheValueAndWritesItBackCompact) {
  std::string error;
  JsonDocument json;
  ASSERT_TRUE(json.Parse(GetParam().input, error)) << error;
  EXPECT_EQ(Compact(json.Root()), GetParam().compact);
}

// A number keeps its kind: one written with a fraction or an exponent is held as a double and
// comes back with a point, so 1E3 gives 1000.0, while 123456789012 stays an integer and comes back
// unchanged.
INSTANTIATE_TEST_SUITE_P(
    Values, JsonReadsTest,
    ::testing::Values(ReadCase{" {\"request\" : \"advance\", \"days\": 5 }\r\n",
                               "{\"request\":\"advance\",\"days\":5}"},
                      ReadCase{"[true,false,null,[],{}]", "[true,false,null,[],{}]"}, ReadCase{"-0.5e2", "-50.0"},
                      ReadCase{"12.375", "12.375"}, ReadCase{"1E3", "1000.0"}, ReadCase{"0.1", "0.1"},
                      ReadCase{"123456789012", "123456789012"},
                      // Escapes become UTF-8 (RapidJSON's writer escapes only what it must).
                      ReadCase{"\"a\\\"b\\\\c\\/d\\n\\u00e9\\u0085\"", "\"a\\\"b\\\\c/d\\n\u00e9\u0085\""},
                      ReadCase{"\"\\ud83d\\ude00\"", "\"\U0001F600\""},
                      ReadCase{"\"caf\u00e9 \u20ac\"", "\"caf\u00e9 \u20ac\""}));

struct BadCase {
  // A view and not a plain pointer, because one case has a NUL inside the text, where a C string
  // would end. That case gives its length explicitly for the same reason.
  std::string_view input;
  const char* error;
};

class JsonRefusesTest : public ::testing::TestWithParam<BadCase> {};

TEST_P(JsonRefusesTest, SaysWhatIsWrongAndWhere) {
  std::string error;
  JsonDocument json;
  EXPECT_FALSE(json.Parse(GetParam().input, error));
  EXPECT_EQ(error, GetParam().error);
}

// Positions count from 1 but do not all mark the same point of a fault. A bad escape is reported
// at its backslash, character 2 in these texts. A duplicate key is reported just past the key: in
// {"a":1,"a":2} the second key fills characters 8 to 10, so the message names 11.
INSTANTIATE_TEST_SUITE_P(
    Texts, JsonRefusesTest,
    ::testing::Values(
        BadCase{"", "expected a value at character 1"}, BadCase{"   ", "expected a value at character 4"},
        BadCase{"hello", "expected a value at character 1"},
        BadCase{"{\"a\":1} x", "unexpected text after the value at character 9"},
        BadCase{"{\"a\":1,}", "expected a key in quotes at character 8"},
        BadCase{"{\"a\" 1}", "expected ':' at character 6"},
        BadCase{"{\"a\":1 \"b\":2}", "expected ',' or '}' at character 8"},
        BadCase{"[1 2]", "expected ',' or ']' at character 4"},
        BadCase{"{\"a\":1,\"a\":2}", "duplicate key at character 11"},
        BadCase{"{'a':1}", "expected a key in quotes at character 2"},
        BadCase{"01", "unexpected text after the value at character 2"},
        BadCase{"+1", "expected a value at character 1"}, BadCase{"1.", "expected a digit at character 3"},
        BadCase{"1e", "expected a digit at character 3"}, BadCase{"NaN", "expected a value at character 1"},
        BadCase{"1e400", "number out of range at character 1"}, BadCase{"\"abc", "unfinished string at character 5"},
        BadCase{"\"a\tb\"", "control character in a string at character 3"},
        BadCase{"\"\\x\"", "unknown escape at character 2"},
        BadCase{"\"\\u12g4\"", "expected four hex digits at character 2"},
        BadCase{"\"\\udc00\"", "lone low surrogate at character 9"},
        BadCase{"\"\\ud800x\"", "high surrogate without its low half at character 2"},
        BadCase{"\"\xff\"", "invalid UTF-8 at character 2"},
        BadCase{"\"\xc0\xaf\"", "invalid UTF-8 at character 2"},      // overlong '/'
        BadCase{"\"\xed\xa0\x80\"", "invalid UTF-8 at character 2"},  // a surrogate in UTF-8
        BadCase{"\"\xe2\x82\"", "invalid UTF-8 at character 2"},      // cut short
        BadCase{std::string_view("{\"a\":\"x\0\"}", 9), "NUL byte at character 8"}));

TEST(JsonReaderTest, NestingDeeperThanTheLimitIsRefusedWithoutRecursingOn) {
  // The deepest nesting allowed must pass, and one bracket more must fail, so the two checks fix
  // the limit exactly.
  const std::string deepest(kJsonMostDepth, '[');
  std::string error;
  JsonDocument json;
  EXPECT_TRUE(json.Parse(deepest + std::string(kJsonMostDepth, ']'), error)) << error;
  // A hostile line of a million brackets fails at the first one too many.
  const std::string tooDeep(1000000, '[');
  EXPECT_FALSE(json.Parse(tooDeep, error));
  // Naming the first bracket over the limit shows that the parser stopped there and did not read
  // the rest of the line.
  EXPECT_EQ(error, "nested too deeply at character " + std::to_string(kJsonMostDepth + 1));
}

TEST(JsonReaderTest, MembersKeepTheirOrderAndAreFoundByKey) {
  std::string error;
  JsonDocument json;
  ASSERT_TRUE(json.Parse("{\"z\":1,\"a\":{\"b\":[2,\"x\\u0000y\"]}}", error)) << error;
  // This refers into the document, as does the pointer found from it below. Both belong to the
  // first text, and neither is used once the second text has been parsed.
  const rapidjson::Value& value = json.Root();
  ASSERT_EQ(value.MemberCount(), 2u);
  EXPECT_EQ(StringOf(value.MemberBegin()->name), "z");
  const rapidjson::Value* a = FindMember(value, "a");
  ASSERT_TRUE(a && a->IsObject());
  // The string holds a NUL, so both sides must go by length: three characters, where a C string
  // would stop after the "x".
  EXPECT_EQ(StringOf(FindMember(*a, "b")->GetArray()[1]), std::string_view("x\0y", 3));
  EXPECT_EQ(FindMember(value, "missing"), nullptr);
  // A second text takes the place of the first.
  ASSERT_TRUE(json.Parse("[1]", error));
  EXPECT_EQ(Compact(json.Root()), "[1]");
}

TEST(JsonTextTest, GameTextsCrossBetweenLatin1AndUtf8) {
  rapidjson::StringBuffer json;
  {
    JsonWriter w(json);
    // The scope must have a name. An unnamed result would be destroyed at the end of this
    // statement and close the object before the text is written into it.
    const auto top = w.Object();
    w.Text("text", "Caf\xe9 \xa3 \"\x85\n");
  }
  // The control character U+0085 goes out as plain UTF-8 here; only the quote and the line feed
  // are escaped.
  EXPECT_EQ(TextOf(json), "{\"text\":\"Caf\u00e9 \u00a3 \\\"\u0085\\n\"}");
  EXPECT_EQ(Utf8ToLatin1("Caf\u00e9 \u00a3"), "Caf\xe9 \xa3");
  EXPECT_EQ(Utf8ToLatin1("\u20ac"), std::nullopt);  // the euro sign has no Latin-1 byte
  EXPECT_EQ(Utf8ToLatin1("\xc3"), std::nullopt);
}

TEST(JsonWriterTest, WholeNumbersInFullAndNumbersJsonCannotHoldAsStrings) {
  rapidjson::StringBuffer out;
  {
    JsonWriter w(out);
    const auto list = w.Array();
    // The four kinds of result in one list: a fraction with all the digits it needs, the three
    // values JSON has no number for, whole numbers in full, and one too large for that. Whole
    // doubles come out without the ".0" that RapidJSON's own writer gives them.
    for (double value : {0.1 + 0.2, 1.0 / 0.0, -1.0 / 0.0, 0.0 / 0.0, 2000000.0, -1e15, 1e17, 12.375})
      w.NumberItem(value);
  }
  EXPECT_EQ(TextOf(out),
            "[0.30000000000000004,\"Infinity\",\"-Infinity\",\"NaN\",2000000,-1000000000000000,1e+17,12.375]");
}

TEST(JsonWriterTest, ScopesCloseWhatTheyOpenedAndRawJsonGoesInAsItStands) {
  rapidjson::StringBuffer out;
  {
    JsonWriter w(out);
    // Declared first and so destroyed last: its closing brace comes after everything else in the
    // block.
    const auto top = w.Object();
    w.Flag("ok", true);
    w.Null("none");
    // Takes text that is UTF-8 already. Text() converts from Latin-1, so it would turn the two
    // bytes of the accented letter into two characters.
    w.Utf8("file", "caf\u00e9.gam");
    // Goes in without quotes or escapes, so the caller has to pass one complete JSON value.
    w.Raw("final", R"({"day":1})");
    {
      const auto list = w.Array("items");
      w.TextItem("a");
      w.RawItem("{}");
      // Destroyed before the list it stands in, as locals go in reverse order. With nothing
      // written into it, it becomes the second {} of the items.
      const auto inner = w.Object();
    }
    {
      // A key that is a game text is escaped and leaves Latin-1 as texts do.
      const auto named = w.ArrayUnderText("\"A\xe9\"");
    }
    const auto empty = w.Object("empty");
  }
  EXPECT_EQ(TextOf(out),
            "{\"ok\":true,\"none\":null,\"file\":\"caf\u00e9.gam\",\"final\":{\"day\":1},"
            "\"items\":[\"a\",{},{}],\"\\\"A\u00e9\\\"\":[],\"empty\":{}}");
}

TEST(JsonTextTest, EveryLatin1ByteIsEscapedAsRapidJsonEscapesItsUtf8) {
  // The counter is an int because an unsigned char could never reach 256, and the loop would not
  // end.
  for (int byte = 0; byte < 256; ++byte) {
    // The letters on both sides show that a byte neither swallows its neighbours nor cuts the text
    // short, which matters most for byte 0.
    const std::string latin1 = std::string("a") + static_cast<char>(byte) + "b";
    rapidjson::StringBuffer written;
    {
      JsonWriter w(written);
      const auto list = w.Array();
      w.TextItem(latin1);
    }
    // The expected text takes the long way: first convert to UTF-8, then let RapidJSON escape the
    // result. For the byte e9 both ways must give the bytes c3 a9, for a line feed both must give
    // \n.
    std::string utf8;
    AppendLatin1AsUtf8(utf8, latin1);
    rapidjson::StringBuffer expected;
    rapidjson::Writer<rapidjson::StringBuffer> writer(expected);
    // The array is there only to match the one the text above was written into.
    writer.StartArray();
    // The size is passed so that a NUL in the text does not end it.
    writer.String(utf8.data(), static_cast<rapidjson::SizeType>(utf8.size()));
    writer.EndArray();
    EXPECT_EQ(TextOf(written), TextOf(expected)) << "for the byte " << byte;
  }
}

}  // namespace
