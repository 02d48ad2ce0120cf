/*
 * Cuts a path into runs of at most `segments` segments, feeding each segment of the path through
 * RunCutter. When a figure is cut, the new run starts at the start of the previous run's last
 * segment and repeats that segment. A cut figure that closes gets an explicit line back to its
 * start, followed by its first segment again. Between figures, the run is flushed once the segment
 * count has reached the limit.
 */
#include "platform/gfx/stroke_runs.h"

#include <optional>
#include <utility>

namespace platform::gfx {

namespace {

struct Segment {
    Path::Verb verb = Path::Verb::Line;
    PointD points[3];
    // A line has one point, so End is points[0]; a cubic's end point is points[2].
    PointD End() const { return points[PointsPerSegment(verb) - 1]; }
};

class RunCutter {
public:
    RunCutter(size_t segments, bool cutFigures) : most_(segments), cutFigures_(cutFigures) {}

    void Add(Path::Verb verb, const PointD* p) {
        switch (verb) {
        case Path::Verb::Move: return MoveTo(p[0]);
        case Path::Verb::Close: return Close();
        default: break;
        }
        Segment segment{verb, {}};
        for (size_t k = 0; k < PointsPerSegment(verb); ++k) segment.points[k] = p[k];
        // After a cut figure was closed, the next segment needs a move back to the figure's start,
        // because no real Close was emitted.
        if (reopen_) run_.MoveTo(start_), reopen_ = false;
        // For example, with most_ = 2 and segments s1..s4: runs [s1 s2], [s2 s3], [s3 s4]. The
        // repeated segment counts towards the limit.
        if (cutFigures_ && count_ >= most_) {
            Flush();
            run_.MoveTo(lastFrom_);
            Append(last_);
            cut_ = true;
        }
        Append(segment);
        if (!first_) first_ = segment;
        // lastFrom_ receives the segment's start (the old current point), ready for a later cut to
        // resume there.
        lastFrom_ = std::exchange(current_, segment.End());
        last_ = segment;
    }

    // Consumes the cutter. The final partial run still has to be flushed.
    std::vector<Path> Runs() && {
        Flush();
        return std::move(runs_);
    }

private:
    void MoveTo(PointD p) {
        // Between figures, a full run is closed, so whole figures share a run only while they fit.
        if (count_ >= most_) Flush();
        run_.MoveTo(p);
        start_ = current_ = p;
        first_.reset();
        cut_ = reopen_ = false;
    }
    void Close() {
        // An uncut figure lies entirely in this run, so a plain Close joins it correctly.
        if (!cut_) {
            run_.Close();
        } else {
            // A Close here would return to this run's own start rather than the figure's, so the
            // closing segment is drawn as a line. Repeating the first segment then draws the join
            // at the figure's start.
            run_.LineTo(start_);
            ++count_;
            if (first_) Append(*first_);
            reopen_ = true;  // a segment after the close starts at the figure's start
        }
        lastFrom_ = std::exchange(current_, start_);
        // The closing line becomes the last segment, from lastFrom_ to start_, so a cut right
        // after a close repeats it.
        last_ = {Path::Verb::Line, {start_}};
    }
    void Append(const Segment& s) {
        ReplaySegment(run_, s.verb, s.points);
        ++count_;
    }
    void Flush() {
        // An empty run is dropped. For example, a Move that flushes right after a Flush pushes
        // nothing.
        if (!run_.Empty()) runs_.push_back(std::exchange(run_, Path()));
        count_ = 0;
    }

    size_t most_;
    bool cutFigures_;
    std::vector<Path> runs_;
    Path run_;
    size_t count_ = 0;
    PointD start_, current_, lastFrom_;
    Segment last_;
    std::optional<Segment> first_;
    bool cut_ = false;     // the figure went on from an earlier run
    bool reopen_ = false;  // the cut figure was closed
};

}  // namespace

std::vector<Path> StrokeRuns(const Path& path, size_t segments, bool cutFigures) {
    RunCutter cutter(segments, cutFigures);
    ForEachSegment(path, [&](Path::Verb verb, const PointD* p) { cutter.Add(verb, p); });
    return std::move(cutter).Runs();
}

}  // namespace platform::gfx
