/*
 * Walks the view by its length, so text after a NUL survives.
 */
#include "core/shown_text.h"

std::string WithNulsShown(std::string_view text) {
  std::string shown;
  for (char c : text) {
    if (c == '\0') {
      shown += "\\0";
    } else {
      shown += c;
    }
  }
  return shown;
}
