#pragma once
// Clips worked out on a device's pixels (the plan's pixel route): the walk
// that decides every mask made, combined, copied and kept, for any device
// that carries it out. The Qt back end draws through it on coverage masks
// (qt/clip_mask.h); tests run it on masks of their own.
//
// A device's masks (`Masks`) give:
//   using Mask = ...;  // copyable
//   Mask OfArea(size_t area, PointD shift);   // the plan's area rasterized, moved by `shift` pixels
//   Mask Combined(ClipOp op, const Mask& a, const Mask& b);
//   Mask Copy(const Mask& mask);
//   Mask Everywhere();
//   const Affine& ToDevice() const;           // the picture's device space onto the device

#include <cstddef>
#include <optional>
#include <vector>

#include "platform/gfx/clip/clip_plan.h"
#include "platform/gfx/clip/kept_masks.h"

namespace platform::gfx {

template <typename Masks>
class PixelClipWalk {
public:
    using Mask = typename Masks::Mask;
    PixelClipWalk(ClipPlan& plan, Masks& masks) : walk_(plan), masks_(&masks) {}
    PixelClipWalk(const PixelClipWalk&) = delete;
    PixelClipWalk& operator=(const PixelClipWalk&) = delete;

    // The mask of the clip, which the plan sets on pixels, worked out from
    // what the walk holds and keeps.
    const Mask& Set(const Clip& clip) { return Set(walk_.Next(clip)); }
    // The same, its steps taken from a pixel walk (PixelWalk::Next) over the
    // same clips, which depends on no device.
    const Mask& Set(const PixelRun& run);
    // The areas rasterized so far.
    size_t Rasterized() const { return rasterized_; }

private:
    // The placed area's mask at its place on the device, kept.
    const Mask& AreaMask(const PlacedArea& placed);
    // The clipping region combined with an area's mask; the mask itself
    // when there is none.
    void Combine(ClipOp op, const Mask& area);
    // The region met with the meta region, if there is one.
    Mask Met(const Mask& region, const std::optional<Mask>& meta);
    template <typename T>
    static T& Slot(std::vector<T>& kept, size_t slot) {
        if (slot >= kept.size()) kept.resize(slot + 1);
        return kept[slot];
    }
    std::optional<Mask> Copied(const std::optional<Mask>& mask) {
        return mask ? std::optional(masks_->Copy(*mask)) : std::nullopt;
    }
    // The regions at a branch the walk keeps (PixelRun::keep).
    struct Kept {
        std::optional<Mask> meta, region;
    };

    PixelWalk walk_;
    Masks* masks_;
    std::optional<Mask> meta_, region_, mask_;
    KeptMasks kept_;                // areas' masks, at their places
    std::vector<Mask> keptMasks_;   // by the slot kept_ gives
    KeptMasks keptRegions_;         // regions only moved (PixelRun::region)
    std::vector<Mask> keptRegionMasks_;
    std::vector<Kept> branches_;    // by the slot the walk gives
    size_t rasterized_ = 0;
};

template <typename Masks>
const typename Masks::Mask& PixelClipWalk<Masks>::Set(const PixelRun& run) {
    if (run.fromBranch) {
        const Kept& kept = Slot(branches_, *run.fromBranch);
        meta_ = Copied(kept.meta), region_ = Copied(kept.region);
    } else {
        if (!run.fromHeld) region_.reset();
        if (!run.fromHeld && !run.region) meta_.reset();
    }
    const std::optional<MaskPlace> moved =
        run.region ? std::optional(PlaceOf(*run.region, masks_->ToDevice())) : std::nullopt;
    if (const auto slot = moved ? keptRegions_.Find(*moved) : std::nullopt) {
        region_ = masks_->Copy(keptRegionMasks_[*slot]);
    } else {
        auto anew = run.regionAnew.begin();
        for (size_t i = 0; i <= run.steps.size(); ++i) {
            for (const PixelRun::Keep& keep : run.keep)
                if (keep.after == i) Slot(branches_, keep.slot) = {Copied(meta_), Copied(region_)};
            if (i == run.steps.size()) break;
            for (; anew != run.regionAnew.end() && *anew == i; ++anew) region_.reset();
            const PixelStep& step = run.steps[i];
            if (!step.meta) {
                Combine(step.op, AreaMask(PlacedIn(run.region, step.area)));
                continue;
            }
            meta_ = Met(region_ ? *region_ : masks_->Everywhere(), meta_);
            region_.reset();
        }
        if (moved && region_) Slot(keptRegionMasks_, keptRegions_.Keep(*moved)) = *region_;
    }
    mask_ = Met(region_ ? *region_ : masks_->Everywhere(), meta_);
    return *mask_;
}

template <typename Masks>
const typename Masks::Mask& PixelClipWalk<Masks>::AreaMask(const PlacedArea& placed) {
    const MaskPlace place = PlaceOf(placed, masks_->ToDevice());
    if (const auto slot = kept_.Find(place)) return keptMasks_[*slot];
    Mask& mask = Slot(keptMasks_, kept_.Keep(place));
    mask = masks_->OfArea(placed.area, ShiftOf(place));
    ++rasterized_;
    return mask;
}

template <typename Masks>
void PixelClipWalk<Masks>::Combine(ClipOp op, const Mask& area) {
    region_ = region_ ? masks_->Combined(op, *region_, area) : masks_->Copy(area);
}

template <typename Masks>
typename Masks::Mask PixelClipWalk<Masks>::Met(const Mask& region, const std::optional<Mask>& meta) {
    return meta ? masks_->Combined(ClipOp::And, region, *meta) : masks_->Copy(region);
}

}  // namespace platform::gfx
