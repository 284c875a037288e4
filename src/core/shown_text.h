#pragma once
// A text as a message shows it: a NUL byte, which would end the message
// wherever it is read as a C string, written as \0.
#include <string>
#include <string_view>

std::string WithNulsShown(std::string_view text);
