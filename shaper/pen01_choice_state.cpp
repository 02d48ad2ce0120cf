/*
 * Keeps the lone-dal mark alive across piece starts and passes each Allah mark on to the next
 * letter only.
 */
#include "shaper/pen01_choice_state.h"

namespace shaper {

namespace {
constexpr int kLoneDalPieces = 2;
}

void Pen01ChoiceState::StartPiece(int pieceOrdinal) {
    m_piece = pieceOrdinal;
    // For example, a mark set in piece 3 holds through piece 4 and is dropped when piece 5 starts,
    // because SetLoneDalMark keeps the first piece number.
    if (m_loneDalSet && m_piece >= m_loneDalPiece + kLoneDalPieces) m_loneDalSet = false;
}

void Pen01ChoiceState::SetLoneDalMark() {
    if (m_loneDalSet) return;
    m_loneDalSet = true;
    m_loneDalPiece = m_piece;
}

void Pen01ChoiceState::StartLetter() {
    m_allahMark1Seen = m_allahMark1Set;
    m_allahMark2Seen = m_allahMark2Set;
    m_allahMark1Set = false;
    m_allahMark2Set = false;
}

}  // namespace shaper
