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

// The most times an export's image is shrunk: 1.6 to the tenth power is
// about 110. A box that needs more holds letters too far apart to draw at a
// readable size, and its export is refused.
inline constexpr int kMostReductions = 10;
// The most pixels a PNG export's image holds: 512 MiB at 4 bytes a pixel.
inline constexpr double kMostPngPixels = double(1 << 27);

// The factor the box's sides are multiplied by at `quality` (any integer).
float SizeFactor(int quality, ImageTarget target);

// Nothing when a side is not a finite positive size. `reductions`, when
// given, gets how many times the image was shrunk.
std::optional<ImageSize> ExportImageSize(float boxWidth, float boxHeight, int quality, ImageTarget target,
                                         int* reductions = nullptr);

// The size with both sides shrunk together, when needed, so that the image
// they truncate to holds no more than kMostPngPixels pixels.
ImageSize WithinPngPixels(ImageSize size);

}  // namespace exporter
