/*
 * Turns a path's figures into path records: ReplayPath feeds each segment to PathRecords, which
 * maps and rounds its points and gathers consecutive segments of one verb into one PolylineTo or
 * PolyBezierTo; a move, a close or a change of verb writes the gathered run first.
 */
#include "platform/gfx/emf/path_records.h"

#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

#include "platform/gfx/emf/saturated.h"

namespace platform::gfx::emf {

namespace {

// A path's segments as path records, their points mapped by `toCanvas`.
class PathRecords {
public:
    PathRecords(Writer& writer, const Affine& toCanvas) : writer_(writer), toCanvas_(toCanvas) {}
    void MoveTo(PointD p) {
        Flush();
        writer_.MoveTo(At(p));
    }
    void LineTo(PointD p) { Extend(Path::Verb::Line, {p}); }
    void CubicTo(PointD c1, PointD c2, PointD p) { Extend(Path::Verb::Cubic, {c1, c2, p}); }
    void Close() {
        Flush();
        writer_.CloseFigure();
    }
    // Writes the run taken so far.
    void Flush() {
        if (run_.empty()) return;
        if (runVerb_ == Path::Verb::Line)
            writer_.PolylineTo(std::move(run_));
        else
            writer_.PolyBezierTo(std::move(run_));
        run_.clear();
    }

private:
    PointL At(PointD p) const { return Rounded(toCanvas_.Map(p)); }
    void Extend(Path::Verb verb, std::initializer_list<PointD> points) {
        // Flushing on a change of verb keeps each record to one kind of segment.
        if (verb != runVerb_) Flush();
        runVerb_ = verb;
        for (PointD p : points) run_.push_back(At(p));
    }
    Writer& writer_;
    Affine toCanvas_;
    std::vector<PointL> run_;
    Path::Verb runVerb_ = Path::Verb::Line;
};

}  // namespace

// std::round takes halves away from zero, so 2.5 becomes 3 and -2.5 becomes -3.
PointL Rounded(PointD p) { return {Saturated(std::round(p.x)), Saturated(std::round(p.y))}; }

void WritePath(Writer& writer, const Path& path, const Affine& toCanvas) {
    writer.BeginPath();
    PathRecords records(writer, toCanvas);
    ReplayPath(path, records);
    // Without this flush the last gathered run would stay unwritten and the path would lose its
    // last segments.
    records.Flush();
    writer.EndPath();
}

}  // namespace platform::gfx::emf
