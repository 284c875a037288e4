// Serve driving a window's model: a request's fields typed in by the
// model's own rules, all checked before any is typed, and the form shown.
#include <gtest/gtest.h>

#include "forms/form_model.h"
#include "json/json_reader.h"
#include "serve/serve_form.h"

namespace {
// The constructor adds the fields in the order the references are declared, because members are
// initialised in that order. The form answer in the first test lists them in the same order: name,
// income, stressTolerance.
class PersonModel : public FormModel {
 public:
  // An income that is empty or "0" when the field is left becomes "1000"; other texts stay as
  // typed.
  PersonModel()
      : name(AddField("name", EntryRule{30, KeyFilter::None, 0, {}}, "Player")),
        income(AddField(
            "income",
            EntryRule{7, KeyFilter::WholeNumber, 1000,
                      [](const std::string& text) { return text.empty() || text == "0" ? std::string("1000") : text; }},
            "3000")),
        tolerance(AddChoice("stressTolerance", "Stress tolerance:", {"High", "Average", "Low"}, 1)) {}
  EntryField& name;
  EntryField& income;
  ChoiceField& tolerance;
};

// The request as serve reads it, valid while the document lives.
const rapidjson::Value& Request(JsonDocument& document, const std::string& json) {
  std::string error;
  EXPECT_TRUE(document.Parse(json, error)) << error;
  return document.Root();
}

// Gives the message of the refusal that filling threw, or an empty text when the request was
// taken. Since each expected refusal has words in it, a request wrongly accepted fails the
// comparison too.
std::string Refusal(PersonModel& model, const std::string& json) {
  JsonDocument document;
  const rapidjson::Value& request = Request(document, json);
  try {
    FillForm(model, RequestFields(request));
  } catch (const ProtocolError& refused) {
    return refused.what();
  }
  return {};
}
}  // namespace

TEST(ServeForm, FieldsAreTypedInAndLeftAndChoicesClicked) {
  PersonModel model;
  JsonDocument document;
  const rapidjson::Value& request =
      Request(document, R"({"request":"set-personal","name":"Ann Lee","income":0,"stressTolerance":"Low"})");
  const RequestFields fields(request);
  fields.AllowOnly(FormRequestNames(model, {}));
  FillForm(model, fields);
  EXPECT_EQ(model.name.Text(), "Ann Lee");
  // The request's 0 was typed and the field then left, so its own rule turned "0" into "1000".
  EXPECT_EQ(model.income.Text(), "1000");
  EXPECT_EQ(model.tolerance.SelectedWord(), "Low");
  rapidjson::StringBuffer answer;
  {
    // The inner block ends the writer's outer object, so its closing brace is in the buffer before
    // the text is compared.
    JsonWriter w(answer);
    const auto top = w.Object();
    FormAnswer(w, model);
  }
  EXPECT_EQ(TextOf(answer), R"({"form":{"name":"Ann Lee","income":1000,"stressTolerance":"Low"}})");
}

TEST(ServeForm, WhatNoPlayerCouldTypeIsRefusedBeforeAnythingIsTyped) {
  // A good value stands beside each bad one. In the first case 12345678 has eight digits for seven
  // places, while "Ann" would fit; in the others 5000 is a valid income. Typing field by field
  // would leave "Ann" or "5000" behind.
  const struct {
    const char* json;
    const char* refusal;
  } cases[] = {
      {R"({"request":"set-personal","income":12345678,"name":"Ann"})",
       "set-personal: \"income\" must be a whole number, 0 or more, that fits in the field's 7 characters"},
      {R"({"request":"set-personal","income":5000,"name":"Ann\nLee"})",
       "set-personal: \"name\" may hold only characters a player can type, no control characters"},
      {R"({"request":"set-personal","income":5000,"name":"Ann\u0000"})",
       "set-personal: \"name\" may hold only characters a player can type, no control characters"},
      {R"({"request":"set-personal","income":5000,"name":"1234567890123456789012345678901"})",
       "set-personal: \"name\" may hold at most 30 characters"},
      {R"({"request":"set-personal","income":5000,"stressTolerance":"None"})",
       "set-personal: \"stressTolerance\" must be one of \"High\", \"Average\", \"Low\""},
  };
  for (const auto& c : cases) {
    // A new model for each case, so that "Player" and "3000" below are starting values, not
    // leftovers.
    PersonModel model;
    EXPECT_EQ(Refusal(model, c.json), c.refusal) << c.json;
    EXPECT_EQ(model.name.Text(), "Player") << c.json;
    EXPECT_EQ(model.income.Text(), "3000") << c.json;
  }
}
