/*
 * Parses short JSON texts and checks either the value, by writing it back as compact JSON, or the
 * exact error message with its character position. Two tables of cases feed these two checks, and
 * separate tests cover the nesting limit and the lookup of members. The last tests turn to the
 * writing side: game texts held in Latin-1 must come out as UTF-8 and back, and doubles must come
 * out as text that JSON can hold. Each parse takes an error string from the caller, which the
 * tests print or compare when the parse fails.
 */
#include <gtest/gtest.h>

#include <string>

#include "json/json_reader.h"
#include "json/json_text.h"
#include "json/json_value.h"

namespace {

struct ReadCase {
  const char* input;
  const char* compact;  // the value written back as compact JSON
};

class JsonReadsTest : public ::testing::TestWithParam<ReadCase> {};

// Comparing text and not values checks the reader and the writer in one go. The spelling of the
// input is lost on the way: 1E3 is read as a number and comes back as 1000.
TEST_P(JsonReadsTest, ReadsTheValueAndWritesItBackCompact) {
  std::string error;
  const auto value = ParseJson(GetParam().input, error);
  ASSERT_TRUE(value) << error;
  EXPECT_EQ(ToJsonText(*value), GetParam().compact);
}

INSTANTIATE_TEST_SUITE_P(
    Values, JsonReadsTest,
    ::testing::Values(
        ReadCase{" {\"request\" : \"advance\", \"days\": 5 }\r\n", "{\"request\":\"advance\",\"days\":5}"},
        ReadCase{"[true,false,null,[],{}]", "[true,false,null,[],{}]"},
        ReadCase{"-0.5e2", "-50"}, ReadCase{"12.375", "12.375"}, ReadCase{"1E3", "1000"},
        ReadCase{"0.1", "0.1"}, ReadCase{"123456789012", "123456789012"},
        // Escapes become UTF-8; control characters and U+0080..U+009F go back as \u00XX.
        ReadCase{"\"a\\\"b\\\\c\\/d\\n\\u00e9\\u0085\"", "\"a\\\"b\\\\c/d\\u000a\u00e9\\u0085\""},
        ReadCase{"\"\\ud83d\\ude00\"", "\"\U0001F600\""},
        ReadCase{"\"caf\u00e9 \u20ac\"", "\"caf\u00e9 \u20ac\""}));

// The whole message is compared, position included, so a change of wording in the reader shows up
// here too.
struct BadCase {
  const char* input;
  const char* error;
};

class JsonRefusesTest : public ::testing::TestWithParam<BadCase> {};

TEST_P(JsonRefusesTest, SaysWhatIsWrongAndWhere) {
  std::string error;
  EXPECT_FALSE(ParseJson(GetParam().input, error));
  EXPECT_EQ(error, GetParam().error);
}

// Positions count from 1, and a text that ends too soon is reported one past its last character:
// three spaces give character 4. A number ends where the grammar ends it, so "01" is the value 0
// followed by unexpected text at character 2. A duplicate key is reported at its opening quote: in
// {"a":1,"a":2} that is character 8.
INSTANTIATE_TEST_SUITE_P(
    Texts, JsonRefusesTest,
    ::testing::Values(
        BadCase{"", "expected a value at character 1"},
        BadCase{"   ", "expected a value at character 4"},
        BadCase{"hello", "expected a value at character 1"},
        BadCase{"{\"a\":1} x", "unexpected text after the value at character 9"},
        BadCase{"{\"a\":1,}", "expected a key in quotes at character 8"},
        BadCase{"{\"a\" 1}", "expected ':' at character 6"},
        BadCase{"{\"a\":1 \"b\":2}", "expected ',' or '}' at character 8"},
        BadCase{"[1 2]", "expected ',' or ']' at character 4"},
        BadCase{"{\"a\":1,\"a\":2}", "duplicate key at character 8"},
        BadCase{"{'a':1}", "expected a key in quotes at character 2"},
        BadCase{"01", "unexpected text after the value at character 2"},
        BadCase{"+1", "expected a value at character 1"}, BadCase{"1.", "expected a digit at character 3"},
        BadCase{"1e", "expected a digit at character 3"}, BadCase{"NaN", "expected a value at character 1"},
        BadCase{"1e400", "number out of range at character 1"},
        BadCase{"\"abc", "unfinished string at character 5"},
        BadCase{"\"a\tb\"", "control character in a string at character 3"},
        BadCase{"\"\\x\"", "unknown escape at character 3"},
        BadCase{"\"\\u12g4\"", "expected four hex digits at character 7"},
        BadCase{"\"\\udc00\"", "lone low surrogate at character 8"},
        BadCase{"\"\\ud800x\"", "high surrogate without its low half at character 8"},
        BadCase{"\"\xff\"", "invalid UTF-8 at character 2"},
        BadCase{"\"\xc0\xaf\"", "invalid UTF-8 at character 2"},         // overlong '/'
        BadCase{"\"\xed\xa0\x80\"", "invalid UTF-8 at character 2"},     // a surrogate in UTF-8
        BadCase{"\"\xe2\x82\"", "invalid UTF-8 at character 2"}));  // cut short

TEST(JsonReaderTest, NestingDeeperThanTheLimitIsRefusedWithoutRecursingOn) {
  // Exactly the limit must still pass, so that this check and the one below pin the limit from
  // both sides.
  const std::string deepest(kJsonMostDepth, '[');
  std::string error;
  EXPECT_TRUE(ParseJson(deepest + std::string(kJsonMostDepth, ']'), error)) << error;
  // A hostile line of a million brackets fails at the first one too many.
  const std::string tooDeep(1000000, '[');
  EXPECT_FALSE(ParseJson(tooDeep, error));
  // The position shows where reading stopped: at the first bracket over the limit, not at the end
  // of the long line.
  EXPECT_EQ(error, "nested too deeply at character " + std::to_string(kJsonMostDepth + 1));
}

TEST(JsonReaderTest, MembersKeepTheirOrderAndAreFoundByKey) {
  std::string error;
  const auto value = ParseJson("{\"z\":1,\"a\":{\"b\":[2,\"x\"]}}", error);
  ASSERT_TRUE(value);
  ASSERT_EQ(value->Members().size(), 2u);
  // "z" comes before "a" in the text and must stay first, so the members are not sorted by key.
  EXPECT_EQ(value->Members()[0].first, "z");
  const JsonValue* a = value->Find("a");
  // Fatal on purpose, because the next line goes through this pointer.
  ASSERT_TRUE(a && a->IsObject());
  EXPECT_EQ(a->Find("b")->Items()[1].AsString(), "x");
  // A key that is absent gives a null pointer, not an error.
  EXPECT_EQ(value->Find("missing"), nullptr);
}

TEST(JsonTextTest, GameTextsCrossBetweenLatin1AndUtf8) {
  std::string json;
  // In Latin-1 each byte is the code point of the same number, so the byte e9 becomes U+00E9, two
  // bytes in UTF-8. The byte 85 is a control character and goes out as an escape.
  AppendJsonGameText(json, "Caf\xe9 \xa3 \"\x85");
  EXPECT_EQ(json, "\"Caf\u00e9 \u00a3 \\\"\\u0085\"");
  EXPECT_EQ(Utf8ToLatin1("Caf\u00e9 \u00a3"), "Caf\xe9 \xa3");
  EXPECT_EQ(Utf8ToLatin1("\u20ac"), std::nullopt);  // the euro sign has no Latin-1 byte
  // The byte c3 opens a sequence of two bytes and the second is absent, so this is not valid UTF-8
  // and there is nothing to convert.
  EXPECT_EQ(Utf8ToLatin1("\xc3"), std::nullopt);
}

TEST(JsonTextTest, WholeNumbersInFullAndNumbersJsonCannotHoldAsStrings) {
  std::string out;
  // The sum is not the double nearest to 0.3, and the text must keep the difference: it takes 17
  // digits to read back as the same value.
  AppendJsonNumber(out, 0.1 + 0.2);
  out += ' ';
  // Floating-point division by zero gives infinity, for which JSON has no number, so it is written
  // as a string in quotes.
  AppendJsonNumber(out, 1.0 / 0.0);
  out += ' ';
  AppendJsonNumber(out, -1.0 / 0.0);
  EXPECT_EQ(out, "0.30000000000000004 \"Infinity\" \"-Infinity\"");
  out.clear();
  // Whole numbers are written without a point or exponent up to some size: 1e15 is still in full,
  // 1e17 is not.
  for (double whole : {2000000.0, -1e15, 1e17}) {
    AppendJsonNumber(out, whole);
    out += ' ';
  }
  EXPECT_EQ(out, "2000000 -1000000000000000 1e+17 ");
}

}  // namespace
