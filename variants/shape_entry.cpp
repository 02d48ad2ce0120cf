#include "variants/shape_entry.h"

namespace variants {

bool AcceptsShapeStep(const Letters& letter) {
    switch (letter.m_positionCode) {
    case kFinalPosition:
    case kIsolatedPosition: return letter.m_hasShapeAlternates;
    case kInitialPosition:
    case kMedialPosition: return letter.m_hasShapeAlternates || letter.m_stretched;
    default: return false;
    }
}

bool HangsFromNext(const Letters& letter) {
    return letter.m_positionCode == kInitialPosition || letter.m_positionCode == kMedialPosition;
}

}  // namespace variants
