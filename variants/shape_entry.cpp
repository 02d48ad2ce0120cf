/*
 * Decides from a letter's position code and flags whether a shape step may change it, and whether
 * it hangs from the next letter.
 */
#include "variants/shape_entry.h"

namespace variants {

bool AcceptsShapeStep(const Letters& letter) {
    switch (letter.m_positionCode) {
    case kFinal:
    case kIsolated: return letter.m_hasShapeAlternates;
    case kInitial:
    case kMedial: return letter.m_hasShapeAlternates || letter.m_stretched;
    default: return false;
    }
}

bool HangsFromNext(const Letters& letter) {
    return letter.m_positionCode == kInitial || letter.m_positionCode == kMedial;
}

}  // namespace variants
