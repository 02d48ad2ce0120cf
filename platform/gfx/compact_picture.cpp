/*
 * Turns a Picture into a compact form: float points and one run for each stretch of like verbs.
 * Each part records where its shape's runs and points end, counted over the whole picture, so a
 * shape starts where the one before it ended. From gives up on the whole picture at the first
 * shape not drawn as it is. ToPicture walks the parts back through ForEachSegment to rebuild each
 * path.
 */
#include "platform/gfx/compact_picture.h"

namespace platform::gfx {

namespace {

PointF Single(PointD p) { return {float(p.x), float(p.y)}; }

// Runs never reach back into the shape before, which may end with a run of
// the same verb (a move, say, that the next shape starts with).
void AddRun(std::vector<CompactPicture::Run>& runs, size_t shapeStart, Path::Verb verb) {
    // The check against shapeStart keeps merging inside the current shape. Two shapes of Move,
    // Line, Line give runs Move×1, Line×2, Move×1, Line×2, and never Move×1 joined across the
    // shapes.
    if (runs.size() > shapeStart && runs.back().verb == verb) {
        ++runs.back().count;
        return;
    }
    runs.push_back({verb, 1});
}

}  // namespace

std::optional<CompactPicture> CompactPicture::From(const Picture& picture) {
    CompactPicture compact;
    compact.frame = picture.frame;
    compact.parts.reserve(picture.shapes.size());
    for (const Shape& shape : picture.shapes) {
        // Any compact form built so far is dropped.
        if (!picture.DrawsAsIs(shape)) return std::nullopt;
        const size_t shapeStart = compact.runs.size();
        for (Path::Verb verb : shape.path.Verbs()) AddRun(compact.runs, shapeStart, verb);
        for (PointD p : shape.path.Points()) compact.points.push_back(Single(p));
        // The ends are taken after this shape's runs and points are appended, so they are running
        // totals; a first shape of 3 runs has runEnd 3.
        compact.parts.push_back({uint32_t(compact.runs.size()), uint32_t(compact.points.size()), shape.fill,
                                 shape.stroke, shape.clip});
    }
    compact.clipPlan = picture.SharedClipPlan();
    compact.runs.shrink_to_fit();
    compact.points.shrink_to_fit();
    compact.inkBox = picture.InkBox();
    return compact;
}

Picture CompactPicture::ToPicture() const {
    Picture picture{frame, {}, clipPlan};
    picture.shapes.reserve(parts.size());
    for (size_t i = 0; i < parts.size(); ++i) {
        Shape shape{{}, parts[i].fill, parts[i].stroke, parts[i].clip};
        // A shape's runs and points begin at the previous part's ends, or at 0 for the first.
        const size_t runStart = i == 0 ? 0 : parts[i - 1].runEnd, pointStart = i == 0 ? 0 : parts[i - 1].pointEnd;
        size_t verbs = 0;
        // Summing the run counts gives the verb total, so the path can reserve its room once.
        for (size_t run = runStart; run < parts[i].runEnd; ++run) verbs += runs[run].count;
        shape.path.Reserve(verbs, parts[i].pointEnd - pointStart);
        ForEachSegment(i, [&](Path::Verb verb, const PointF* p) { ReplaySegment(shape.path, verb, p); });
        picture.shapes.push_back(std::move(shape));
    }
    return picture;
}

}  // namespace platform::gfx
