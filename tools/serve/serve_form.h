#pragma once
// How serve drives a window's model: a request's fields are typed into the
// model's fields of the same names and left, its choices clicked by the
// words their items show, and the answer's "form" shows the model as its
// button found it. Lengths, filters, exit rules and words are the model's.
#include <initializer_list>
#include <string_view>
#include <vector>

#include "json/json_writer.h"
#include "serve_fields.h"

class FormModel;

// The names a request on the form may give: the model's fields and
// choices, and these others.
std::vector<std::string_view> FormRequestNames(const FormModel& model, std::initializer_list<std::string_view> others);
// Each entry field the request gives, in the model's order, typed into the
// emptied field and left; then each choice given. A value the field cannot
// take, or a word no item shows, is refused before anything is typed. The
// choices named in `flags` are given as true or false: true clicks the
// first item ("On", "Yes"), false the second.
void FillForm(FormModel& model, const RequestFields& fields, std::initializer_list<std::string_view> flags = {});
// The "form" member: each number field as the number it reads (a whole
// number field as a whole number), a text field as its text, each choice as
// its item's word.
void FormAnswer(JsonWriter& w, const FormModel& model);
