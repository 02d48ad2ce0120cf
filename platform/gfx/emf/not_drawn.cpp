/*
 * Picks, by the fields a record type has, which of the player's own checks applies to it and
 * passes on the reason that check gives, so a listing and the player agree.
 */
#include "platform/gfx/emf/not_drawn.h"

#include <type_traits>

#include "platform/gfx/emf/bitmap_play.h"
#include "platform/gfx/emf/poly_draw.h"

namespace platform::gfx::emf {

namespace {

// A raster operation that reads no source draws whatever the bitmap holds, so only other
// operations check its layout and then its source.
template <class R>
const char* BitmapNotDrawnReason(const R& r) {
    uint32_t rop = rop::kSrcCopy;  // SetDIBitsToDevice's
    if constexpr (requires { r.rop; }) rop = r.rop;
    if (PaintsWithoutSource(rop)) return nullptr;
    DibLayout layout;
    if (const char* why = CheckDib(r.dib, layout, HeldBy(r))) return why;
    return SourceNotDrawnReason(r.dib, layout, rop);
}

}  // namespace

const char* NotDrawnReason(const Record& record) {
    return std::visit(
        [](const auto& r) -> const char* {
            // Records are told apart by their fields, save the brush record; any other record may
            // draw as far as these checks go.
            if constexpr (requires { r.kinds; })
                return PolyDrawFault(r.points, r.kinds);
            else if constexpr (requires { r.dib; })
                return BitmapNotDrawnReason(r);
            else if constexpr (std::is_same_v<std::decay_t<decltype(r)>, CreateBrushIndirect>)
                return r.style == kBrushHatched ? "hatched brushes are not drawn" : nullptr;
            else
                return nullptr;
        },
        record);
}

}  // namespace platform::gfx::emf
