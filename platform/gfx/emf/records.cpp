/*
 * Maps each decoded record back to the type number it is stored under, and measures how many
 * points it carries. TypeNumber ties record structs to their RecordType at compile time. One
 * partial specialisation covers the layouts templated on a RecordType, and explicit ones cover the
 * single-type structs. TypeOf reads that value, except for Unknown, which keeps its own number.
 * PointCount adds up whichever point, run-length, dash and region-rectangle members a struct has.
 */
#include "platform/gfx/emf/records.h"

namespace platform::gfx::emf {

namespace {

// A region's rectangle is played as a figure of four corners.
constexpr size_t kPointsPerRegionRect = 4;

// The type number of each record struct.
template <class R>
struct TypeNumber;
// Matches any layout templated on a RecordType, so Poly<RecordType::Polygon> yields 3 without its
// own entry.
template <template <RecordType> class Layout, RecordType T>
struct TypeNumber<Layout<T>> {
    static constexpr RecordType value = T;
};
// Structs that are not templated need their own entry; one added to Record without it stops TypeOf
// from compiling.
template <>
struct TypeNumber<Header> {
    static constexpr RecordType value = RecordType::Header;
};
template <>
struct TypeNumber<Eof> {
    static constexpr RecordType value = RecordType::Eof;
};
template <>
struct TypeNumber<SetWorldTransform> {
    static constexpr RecordType value = RecordType::SetWorldTransform;
};
template <>
struct TypeNumber<ModifyWorldTransform> {
    static constexpr RecordType value = RecordType::ModifyWorldTransform;
};
template <>
struct TypeNumber<CreatePen> {
    static constexpr RecordType value = RecordType::CreatePen;
};
template <>
struct TypeNumber<ExtCreatePen> {
    static constexpr RecordType value = RecordType::ExtCreatePen;
};
template <>
struct TypeNumber<StretchDIBits> {
    static constexpr RecordType value = RecordType::StretchDIBits;
};
template <>
struct TypeNumber<SetDIBitsToDevice> {
    static constexpr RecordType value = RecordType::SetDIBitsToDevice;
};
template <>
struct TypeNumber<CreateBrushIndirect> {
    static constexpr RecordType value = RecordType::CreateBrushIndirect;
};
template <>
struct TypeNumber<AngleArc> {
    static constexpr RecordType value = RecordType::AngleArc;
};
template <>
struct TypeNumber<RoundRect> {
    static constexpr RecordType value = RecordType::RoundRect;
};
template <>
struct TypeNumber<FillRgn> {
    static constexpr RecordType value = RecordType::FillRgn;
};
template <>
struct TypeNumber<FrameRgn> {
    static constexpr RecordType value = RecordType::FrameRgn;
};
template <>
struct TypeNumber<PaintRgn> {
    static constexpr RecordType value = RecordType::PaintRgn;
};
template <>
struct TypeNumber<ExtSelectClipRgn> {
    static constexpr RecordType value = RecordType::ExtSelectClipRgn;
};
template <>
struct TypeNumber<Comment> {
    static constexpr RecordType value = RecordType::Comment;
};

}  // namespace

uint32_t TypeOf(const Record& record) {
    return std::visit(
        [](const auto& r) -> uint32_t {
            using R = std::decay_t<decltype(r)>;
            // Unknown holds the number read from the file, so types this program does not decode
            // keep their number.
            if constexpr (std::is_same_v<R, Unknown>)
                return r.type;
            else
                return static_cast<uint32_t>(TypeNumber<R>::value);
        },
        record);
}

size_t PointCount(const Record& record) {
    return std::visit(
        [](const auto& r) -> size_t {
            size_t count = 0;
            // Each requires-test drops its term for structs lacking that member. A PolyPoly with 2
            // counts and 10 points gives 12, and a FrameRgn with 3 rectangles gives 12.
            if constexpr (requires { r.points; }) count += r.points.size();
            if constexpr (requires { r.counts; }) count += r.counts.size();
            if constexpr (requires { r.styleEntries; }) count += r.styleEntries.size();
            if constexpr (requires { r.rects; }) count += kPointsPerRegionRect * r.rects.size();
            return count;
        },
        record);
}

}  // namespace platform::gfx::emf
