#include "export/image_size.h"

#include <cmath>

namespace exporter {

namespace {

// Rows tried from the top: the highest quality of the row and its step factor.
struct QualityStep {
    int upTo;
    float step;
};
constexpr QualityStep kQualitySteps[] = {
    {100, 4}, {200, 6}, {300, 8}, {400, 10}, {500, 14}, {600, 18}, {700, 22}, {800, 25}, {1100, 30},
};

constexpr float kEmfMultiplier = 5;
constexpr float kPngMultiplier = 3;
constexpr float kEmfLimit = 40000;
constexpr float kSelectionPngLimit = 15000;
constexpr float kCompositionPngLimit = 20000;
constexpr float kShrink = 1.6f;

float Multiplier(ImageTarget target) { return target == ImageTarget::Emf ? kEmfMultiplier : kPngMultiplier; }

float Limit(ImageTarget target) {
    switch (target) {
        case ImageTarget::Emf: return kEmfLimit;
        case ImageTarget::SelectionPng: return kSelectionPngLimit;
        case ImageTarget::CompositionPng: return kCompositionPngLimit;
    }
    return kEmfLimit;
}

const QualityStep* StepOf(int quality) {
    for (const QualityStep& row : kQualitySteps)
        if (quality <= row.upTo) return &row;
    return nullptr;  // above the table: the box's own size
}

bool UsableSide(float side) { return std::isfinite(side) && side > 0; }

}  // namespace

float SizeFactor(int quality, ImageTarget target) {
    const QualityStep* row = StepOf(quality);
    return row ? row->step * Multiplier(target) : 1.0f;
}

std::optional<ImageSize> ExportImageSize(float boxWidth, float boxHeight, int quality, ImageTarget target,
                                         int* reductions) {
    ImageSize size{boxWidth, boxHeight};
    if (const QualityStep* row = StepOf(quality)) {
        // Two single-precision multiplications, the step first.
        size.width = size.width * row->step * Multiplier(target);
        size.height = size.height * row->step * Multiplier(target);
    }
    if (!UsableSide(size.width) || !UsableSide(size.height)) return std::nullopt;
    // Each pass divides a finite side by 1.6, so the loop ends after a few hundred passes at most.
    const float limit = Limit(target);
    int passes = 0;
    for (; size.width > limit || size.height > limit; ++passes) {
        size.width /= kShrink;
        size.height /= kShrink;
    }
    if (reductions) *reductions = passes;
    return size;
}

ImageSize WithinPngPixels(ImageSize size) {
    const double pixels = double(size.width) * double(size.height);
    if (pixels <= kMostPngPixels) return size;
    const double shrink = std::sqrt(kMostPngPixels / pixels);
    // Rounded down, so the product stays within the bound.
    const auto side = [shrink](float s) { return std::nextafter(float(s * shrink), 0.0f); };
    return {side(size.width), side(size.height)};
}

}  // namespace exporter
