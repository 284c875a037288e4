#pragma once
// Keeps a field's whole text in sight: when the text is wider than the field,
// the field shows it in a smaller size of its font, so that a large figure is
// never cut; a text that fits is shown in the window's own font.
class QLineEdit;

void KeepTextWhole(QLineEdit* field);
