/*
 * Ages both Allah counters once per letter; unset ones stay unset and aging stops at past.
 */
#include "shaper/pen10_choice_state.h"

namespace shaper {

void Pen10ChoiceState::Age(int& counter) {
    if (counter >= kSet && counter < kPast) ++counter;
}

void Pen10ChoiceState::StartLetter() {
    Age(m_allah1);
    Age(m_allah2);
}

}  // namespace shaper
