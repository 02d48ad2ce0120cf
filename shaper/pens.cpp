#include "shaper/pens.h"

#include <algorithm>

#include "shaper/presentation_forms.h"
#include "shaper/shape_text_pen01.h"
#include "shaper/shape_text_pen10.h"
#include "shaper/undrawable.h"

namespace shaper {

namespace {

// Columns: number, name, dialog entry, shaping run, placement.
constexpr Pen kPens[] = {
    {kPen01Number, "01", "قلم  نستعلیق کلواشا - 01", &ShapeTextPen01, &PlacePiecesPen01},
    {kPen10Number, "10", "10 - زُنوار", &ShapeTextPen10, &PlacePiecesPen10},
};

}  // namespace

std::span<const Pen> Pens() { return kPens; }

const Pen* FindPen(int number) {
    auto found = std::find_if(std::begin(kPens), std::end(kPens), [number](const Pen& pen) { return pen.number == number; });
    return found == std::end(kPens) ? nullptr : found;
}

const Pen* FindPenNamed(std::string_view name) {
    auto found = std::find_if(std::begin(kPens), std::end(kPens), [name](const Pen& pen) { return name == pen.name; });
    return found == std::end(kPens) ? nullptr : found;
}

const Pen& Pen01() { return kPens[0]; }

// Every text enters the model here, so presentation forms become their
// letters whichever way the text came.
ShapingResult ShapeText(const Pen& pen, const ShapingInput& input, WordList& words) {
    const size_t firstNew = words.size();
    ShapingInput letters = input;
    letters.text = WithPresentationFormsAsLetters(input.text);
    ShapingResult result = pen.shape(letters, words);
    result.undrawable = CountUndrawable(letters.text, words, firstNew);
    return result;
}

}  // namespace shaper
