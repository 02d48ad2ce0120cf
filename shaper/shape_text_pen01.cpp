#include "shaper/shape_text_pen01.h"

#include "shaper/pen01_choice.h"
#include "shaper/pen01_placement.h"
#include "shaper/segmentation.h"

namespace shaper {

namespace {

constexpr int kPen01Number = 0;
constexpr int32_t kInitialisedView = 1;

void ChoosePieces(ShapingTarget& target, size_t firstNew) {
    Pen01ChoiceState state(target.GlyphScale());
    WordList& words = target.Words();
    for (size_t p = firstNew; p < words.size(); ++p)
        ChoosePiecePen01(*words[p], static_cast<int>(p - firstNew), state);
}

void PlacePieces(ShapingTarget& target, size_t firstNew) {
    Pen01Placer placer{target.PenX(), target.PenX(), target.WordGap(), target.GlyphScale(), target.BaselineY()};
    WordList& words = target.Words();
    for (size_t p = firstNew; p < words.size(); ++p) placer.PlacePiece(*words[p]);
    target.PenX() = placer.pen;
}

}  // namespace

void ShapeTextPen01(ShapingTarget& target, std::u16string text) {
    ReadLetterSize(target.FindLetterSizeCombo(), target.GlyphScale());
    target.WordGap() = WordGapAt(target.GlyphScale());
    WordList& words = target.Words();
    const size_t firstNew = words.size();
    AppendPieces(words, SegmentTextPen01(text, static_cast<int>(firstNew), target.WordGap()), kPen01Number);
    if (target.Initialised() != kInitialisedView) {
        // A view that is not set up keeps no new piece; its older pieces stay.
        words.resize(firstNew);
    } else {
        ChoosePieces(target, firstNew);
        target.WordGap() = WordGapAt(target.GlyphScale());
        PlacePieces(target, firstNew);
        target.PushUndoSnapshot();
    }
    target.InvalidateView();
}

}  // namespace shaper
