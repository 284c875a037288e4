#pragma once
// The game keeps no settings of its own on disk: what Qt stores for itself
// (the file dialogs' history, as they close) goes to a folder that is
// removed when the program ends, not into the player's home.

// Points Qt's user settings into that folder; safe to call more than once.
void DiscardQtSettings();
