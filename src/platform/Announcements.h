// Speech for changes that no keystroke caused: a screen reader speaks what the user types,
// not what a key writes into the display or the memory panel, unless it is told.
#pragma once

#include <QString>

namespace accessibility {

// Has a screen reader speak text once the running handler has finished, wherever the
// keyboard focus is; the texts of one handler are spoken together, in order.
void Announce(const QString& text);

// Before any window exists, with every application object: the caret moves that the program's
// own writes into an edit box cause are not passed on (the announcement of the new text says it).
void SilenceProgramCaretMoves();

} // namespace accessibility
