#include "view/resize.h"

#include <cmath>
#include <vector>

#include "metrics/glyph_metrics.h"
#include "view/blank_units.h"

namespace {

// The reference scale below which a resize is refused, compared in double
// precision: a quarter of 0.04 in single precision falls just below it.
constexpr double kSmallestRefScale = 0.01;

// A letter's new scale, metrics and places, computed before any is taken.
struct Resized {
    Letters* letter;
    float scale;
    float x;
    float y;
    bool hasMark;
    float markScale;
    float markX;
    float markY;
};

bool Usable(float divisor) { return std::isfinite(divisor) && divisor > 0.0f; }

bool AllFinite(std::initializer_list<float> values) {
    for (float value : values)
        if (!std::isfinite(value)) return false;
    return true;
}

bool Resizes(const Letters& letter) { return letter.m_selected && !letter.m_locked && !letter.m_deleted; }

void Shift(Resized& resized, float dx, float dy) {
    resized.x += dx;
    resized.y += dy;
    if (!resized.hasMark) return;
    resized.markX += dx;
    resized.markY += dy;
}

// The letter's new values; nothing when a divisor is unusable or a value is not finite.
std::optional<Resized> Resize(Letters& letter, const ResizeRequest& r, float width, float oldWidth) {
    const LogicalBox& box = r.before;
    const float x0 = letter.m_x;
    const float y0 = letter.m_y;
    const float toRight = box.right - x0;
    if (!Usable(toRight)) return std::nullopt;
    Resized out{&letter, letter.m_scale * width / oldWidth, 0, 0, false, 0, 0, 0};
    const float d = (r.right - x0) * width / oldWidth;
    out.x = r.right - d;
    out.y = r.bottom - (box.bottom - y0) * d / toRight;
    // A mark the glyph carries goes along too, unseen, so that a step that
    // shows it finds it with its letter.
    if (letter.m_hasMark) {
        const float mx0 = letter.m_markX;
        const float my0 = letter.m_markY;
        const float markToRight = box.right - mx0;
        if (!Usable(markToRight)) return std::nullopt;
        out.hasMark = true;
        out.markScale = std::fabs(r.left - r.right) * letter.m_markScale / oldWidth;
        const float dm = std::fabs(r.right - mx0) * std::fabs(width) / oldWidth;
        out.markX = r.right - dm;
        out.markY = r.handle == ResizeHandle::Top ? r.bottom - (r.bottom - my0) * dm / markToRight
                                                  : box.top + std::fabs(box.top - my0) * dm / markToRight;
    }
    Shift(out, r.shiftX, r.shiftY);
    if (!AllFinite({out.scale, out.x, out.y, out.markScale, out.markX, out.markY})) return std::nullopt;
    return out;
}

void Apply(const Resized& resized) {
    Letters& letter = *resized.letter;
    KeepBlanksAtScale(letter, resized.scale);
    letter.m_scale = resized.scale;
    letter.m_metrics = GetGlyphMetrics(letter.m_glyphKey, resized.scale);
    letter.m_x = resized.x;
    letter.m_y = resized.y;
    if (!resized.hasMark) return;
    letter.m_markScale = resized.markScale;
    letter.m_markX = resized.markX;
    letter.m_markY = resized.markY;
}

}  // namespace

std::optional<ResizeResult> ResizeSelection(WordList& words, const ResizeRequest& request) {
    const float width = request.right - request.left;
    const float oldWidth = request.right - request.before.left;
    if (!Usable(width) || !Usable(oldWidth) || !std::isfinite(request.bottom)) return std::nullopt;
    const float refScale = width * request.refScale / oldWidth;
    if (!std::isfinite(refScale) || double(refScale) < kSmallestRefScale) return std::nullopt;
    std::vector<Resized> resized;
    for (auto& word : words)
        for (auto& letter : word->m_letters) {
            if (!Resizes(*letter)) continue;
            const std::optional<Resized> one = Resize(*letter, request, width, oldWidth);
            if (!one) return std::nullopt;
            resized.push_back(*one);
        }
    float largest = kSmallestGlyphScale;
    for (const Resized& one : resized) {
        Apply(one);
        if (one.scale > largest) largest = one.scale;
    }
    return ResizeResult{refScale, largest};
}
