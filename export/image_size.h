#pragma once
// The size of an EMF or PNG export: the export box's size times the factor
// that the export quality picks, shrunk by 1.6 at a time, both sides
// together, until neither side exceeds the target's limit.

#include <optional>

namespace exporter {

enum class ImageTarget {
    Emf,             // either EMF export
    SelectionPng,    // the toolbar PNG export
    CompositionPng,  // the menu PNG export
};

struct ImageSize {
    float width = 0;
    float height = 0;
    friend bool operator==(const ImageSize&, const ImageSize&) = default;
};

// The factor the box's sides are multiplied by at `quality` (any integer).
float SizeFactor(int quality, ImageTarget target);

// Nothing when a side is not a finite positive size.
std::optional<ImageSize> ExportImageSize(float boxWidth, float boxHeight, int quality, ImageTarget target);

}  // namespace exporter
