#pragma once
// Every letter state the program's own rules can set: texts of every letter
// of a character class, in every position and beside every class, laid out
// by each pen's shaper, and each piece walked through every alternate shape
// and stretched join its letters offer, and through those of the states
// they lead to.

#include <functional>

#include "document/letters.h"

namespace standin_pen {

// Called once for every distinct letter of every piece state reached.
using LetterVisitor = std::function<void(const Letters&)>;

void VisitProgramLetters(const LetterVisitor& visit);

}  // namespace standin_pen
