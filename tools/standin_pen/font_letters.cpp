#include "tools/standin_pen/font_letters.h"

#include <hb.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <string_view>
#include <utility>

namespace standin_pen {

namespace {

// Curves are cut into straight pieces about this many font units long.
constexpr double kFlatteningStep = 24;
// The letter set beside a joined letter whose name gives no neighbour: a
// dotless beh.
constexpr hb_codepoint_t kJoiningLetter = 0x066E;
// Dots are glyphs of their own in the font, named with this prefix; the pens
// place theirs as marks.
constexpr std::string_view kDotGlyphPrefix = "_dot";
constexpr size_t kGlyphNameSize = 64;

// The font joins U+0647 at the end of a word in the hooked form of other
// languages; teh marbuta, its dots left out, gives the loop Persian writes.
constexpr hb_codepoint_t kPersianFinalHeh = 0x0629;

// The character that stands for each letter class; dotless where Unicode has
// a dotless form, since the pens draw dots as marks.
hb_codepoint_t CharacterOf(Letter letter, Form form = Form::Isolated) {
    switch (letter) {
        case Letter::Ain: return 0x0639;
        case Letter::Alef: return 0x0627;
        case Letter::Be: return 0x066E;
        case Letter::Dal: return 0x062F;
        case Letter::Fe: return 0x06A1;
        case Letter::Gaf: return 0x06AF;
        case Letter::Ghaf: return 0x066F;
        case Letter::Heh: return form == Form::Final ? kPersianFinalHeh : 0x0647;
        case Letter::Hah: return 0x062D;
        case Letter::Kaf: return 0x06A9;
        case Letter::Lam: return 0x0644;
        case Letter::Mim: return 0x0645;
        case Letter::Noon: return 0x06BA;
        case Letter::Re: return 0x0631;
        case Letter::Sad: return 0x0635;
        case Letter::Sin: return 0x0633;
        case Letter::Tah: return 0x0637;
        case Letter::Waw: return 0x0648;
        case Letter::Ya: return 0x06CC;
        case Letter::YaLong: return 0x06D2;
        case Letter::None: break;
    }
    return 0;
}

// The character set beside a letter for a neighbour: the one named, or the
// dotless beh.
hb_codepoint_t NeighbourOf(Letter letter) {
    const hb_codepoint_t character = CharacterOf(letter);
    return character ? character : kJoiningLetter;
}

bool JoinedBefore(Form form) { return form == Form::Final || form == Form::Medial; }
bool JoinedAfter(Form form) { return form == Form::Initial || form == Form::Medial; }

// Collects a glyph's outline as polygons, flattening its curves, moved by an
// offset and turned so that y runs down.
class OutlineSink {
public:
    explicit OutlineSink(PointD offset) : offset_(offset) {}

    void MoveTo(PointD p) {
        Close();
        current_.push_back(Screen(p));
        pen_ = p;
    }
    void LineTo(PointD p) {
        current_.push_back(Screen(p));
        pen_ = p;
    }
    void QuadraticTo(PointD c, PointD p) {
        const int n = Pieces(pen_, c, c, p);
        const PointD from = pen_;
        for (int i = 1; i <= n; ++i) {
            const double t = double(i) / n, u = 1 - t;
            LineTo({u * u * from.x + 2 * u * t * c.x + t * t * p.x, u * u * from.y + 2 * u * t * c.y + t * t * p.y});
        }
    }
    void CubicTo(PointD c1, PointD c2, PointD p) {
        const int n = Pieces(pen_, c1, c2, p);
        const PointD from = pen_;
        for (int i = 1; i <= n; ++i) {
            const double t = double(i) / n, u = 1 - t;
            const double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
            LineTo({a * from.x + b * c1.x + c * c2.x + d * p.x, a * from.y + b * c1.y + c * c2.y + d * p.y});
        }
    }
    void Close() {
        if (current_.size() > 2) contours_.push_back(std::move(current_));
        current_.clear();
    }
    std::vector<Polygon> Take() {
        Close();
        return std::move(contours_);
    }

private:
    PointD Screen(PointD p) const { return {p.x + offset_.x, -(p.y + offset_.y)}; }

    static int Pieces(PointD a, PointD b, PointD c, PointD d) {
        const double length = std::hypot(b.x - a.x, b.y - a.y) + std::hypot(c.x - b.x, c.y - b.y) +
                              std::hypot(d.x - c.x, d.y - c.y);
        return std::clamp(int(std::ceil(length / kFlatteningStep)), 1, 64);
    }

    PointD offset_;
    PointD pen_;
    Polygon current_;
    std::vector<Polygon> contours_;
};

// Whether the point is inside the outline, by the non-zero rule.
bool Inside(const std::vector<Polygon>& contours, PointD p) {
    int winding = 0;
    for (const Polygon& contour : contours)
        for (size_t i = 0; i < contour.size(); ++i) {
            const PointD a = contour[i], b = contour[(i + 1) % contour.size()];
            const double side = (b.x - a.x) * (p.y - a.y) - (p.x - a.x) * (b.y - a.y);
            if (a.y <= p.y && b.y > p.y && side > 0) ++winding;
            if (a.y > p.y && b.y <= p.y && side < 0) --winding;
        }
    return winding != 0;
}

// Where two shaped glyphs join: the middle of the outline points of each that
// lie inside the other, or halfway between their nearest points when they
// only touch.
PointD Contact(const std::vector<Polygon>& a, const std::vector<Polygon>& b) {
    PointD sum{0, 0};
    int n = 0;
    const auto collect = [&](const std::vector<Polygon>& from, const std::vector<Polygon>& into) {
        for (const Polygon& contour : from)
            for (const PointD& p : contour)
                if (Inside(into, p)) sum = {sum.x + p.x, sum.y + p.y}, ++n;
    };
    collect(a, b);
    collect(b, a);
    if (n > 0) return {sum.x / n, sum.y / n};
    double best = std::numeric_limits<double>::infinity();
    PointD middle{0, 0};
    for (const Polygon& ca : a)
        for (const PointD& p : ca)
            for (const Polygon& cb : b)
                for (const PointD& q : cb)
                    if (const double d = std::hypot(p.x - q.x, p.y - q.y); d < best)
                        best = d, middle = {(p.x + q.x) / 2, (p.y + q.y) / 2};
    return middle;
}

OutlineSink& Sink(void* data) { return *static_cast<OutlineSink*>(data); }

hb_draw_funcs_t* MakeDrawFuncs() {
    hb_draw_funcs_t* funcs = hb_draw_funcs_create();
    hb_draw_funcs_set_move_to_func(
        funcs, [](hb_draw_funcs_t*, void* d, hb_draw_state_t*, float x, float y, void*) { Sink(d).MoveTo({x, y}); },
        nullptr, nullptr);
    hb_draw_funcs_set_line_to_func(
        funcs, [](hb_draw_funcs_t*, void* d, hb_draw_state_t*, float x, float y, void*) { Sink(d).LineTo({x, y}); },
        nullptr, nullptr);
    hb_draw_funcs_set_quadratic_to_func(
        funcs,
        [](hb_draw_funcs_t*, void* d, hb_draw_state_t*, float cx, float cy, float x, float y, void*) {
            Sink(d).QuadraticTo({cx, cy}, {x, y});
        },
        nullptr, nullptr);
    hb_draw_funcs_set_cubic_to_func(
        funcs,
        [](hb_draw_funcs_t*, void* d, hb_draw_state_t*, float c1x, float c1y, float c2x, float c2y, float x, float y,
           void*) { Sink(d).CubicTo({c1x, c1y}, {c2x, c2y}, {x, y}); },
        nullptr, nullptr);
    hb_draw_funcs_set_close_path_func(
        funcs, [](hb_draw_funcs_t*, void* d, hb_draw_state_t*, void*) { Sink(d).Close(); }, nullptr, nullptr);
    hb_draw_funcs_make_immutable(funcs);
    return funcs;
}

class NastaliqFont {
public:
    NastaliqFont() {
        hb_blob_t* blob = hb_blob_create_from_file_or_fail(kNastaliqFontFile);
        if (!blob) return;
        hb_face_t* face = hb_face_create(blob, 0);
        hb_blob_destroy(blob);
        if (hb_face_get_glyph_count(face) > 0) font_.reset(hb_font_create(face));
        hb_face_destroy(face);
        draw_.reset(MakeDrawFuncs());
    }

    bool Usable() const { return font_ != nullptr; }

    std::optional<LetterOutline> Outline(const LetterRequest& request) {
        const std::lock_guard lock(mutex_);
        auto it = cache_.find(request);
        if (it == cache_.end()) it = cache_.emplace(request, Shape(request)).first;
        return it->second;
    }

private:
    struct FontFree {
        void operator()(hb_font_t* f) const { hb_font_destroy(f); }
        void operator()(hb_draw_funcs_t* f) const { hb_draw_funcs_destroy(f); }
        void operator()(hb_buffer_t* b) const { hb_buffer_destroy(b); }
    };

    bool IsDot(hb_codepoint_t glyph) const {
        char name[kGlyphNameSize] = {};
        hb_font_get_glyph_name(font_.get(), glyph, name, sizeof name);
        return std::string_view(name).starts_with(kDotGlyphPrefix);
    }

    // The letter between joining letters, as its position asks: every glyph
    // of its cluster but the dots, where the shaper put them, and where its
    // ink meets its neighbours'.
    std::optional<LetterOutline> Shape(const LetterRequest& request) {
        const hb_codepoint_t character = CharacterOf(request.letter, request.form);
        if (!font_ || !character) return std::nullopt;
        std::vector<hb_codepoint_t> text;
        if (JoinedBefore(request.form)) text.push_back(NeighbourOf(request.before));
        const unsigned letterCluster = unsigned(text.size());
        text.push_back(character);
        if (JoinedAfter(request.form)) text.push_back(NeighbourOf(request.after));

        const std::unique_ptr<hb_buffer_t, FontFree> buffer(hb_buffer_create());
        hb_buffer_add_codepoints(buffer.get(), text.data(), int(text.size()), 0, int(text.size()));
        hb_buffer_guess_segment_properties(buffer.get());
        hb_shape(font_.get(), buffer.get(), nullptr, 0);
        unsigned count = 0;
        const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
        const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), &count);

        // The letter, the one before it (on its right) and the one after it;
        // the neighbours' dots never touch the letter.
        std::vector<Polygon> ink[3];
        double penX = 0;
        for (unsigned i = 0; i < count; ++i) {
            const int which = int(infos[i].cluster) - int(letterCluster);
            if (std::abs(which) <= 1 && !IsDot(infos[i].codepoint)) {
                OutlineSink sink({penX + positions[i].x_offset, double(positions[i].y_offset)});
                hb_font_get_glyph_shape(font_.get(), infos[i].codepoint, draw_.get(), &sink);
                for (Polygon& p : sink.Take()) ink[which == 0 ? 0 : which < 0 ? 1 : 2].push_back(std::move(p));
            }
            penX += positions[i].x_advance;
        }
        if (ink[0].empty()) return std::nullopt;
        LetterOutline outline{std::move(ink[0]), {}, {}, {}, {}};
        if (!ink[1].empty()) outline.rightJoin = Contact(outline.contours, ink[1]);
        if (!ink[2].empty()) outline.leftJoin = Contact(outline.contours, ink[2]);
        outline.inkMin = outline.inkMax = outline.contours.front().front();
        for (const Polygon& contour : outline.contours)
            for (const PointD& p : contour) {
                outline.inkMin = {std::min(outline.inkMin.x, p.x), std::min(outline.inkMin.y, p.y)};
                outline.inkMax = {std::max(outline.inkMax.x, p.x), std::max(outline.inkMax.y, p.y)};
            }
        return outline;
    }

    std::unique_ptr<hb_font_t, FontFree> font_;
    std::unique_ptr<hb_draw_funcs_t, FontFree> draw_;
    std::mutex mutex_;
    std::map<LetterRequest, std::optional<LetterOutline>> cache_;
};

NastaliqFont& TheFont() {
    static NastaliqFont font;
    return font;
}

}  // namespace

std::optional<LetterOutline> FontLetter(const LetterRequest& request) { return TheFont().Outline(request); }

std::optional<std::string> NastaliqFontProblem() {
    if (TheFont().Usable()) return std::nullopt;
    return std::string("cannot read the Nastaliq font ") + kNastaliqFontFile +
           " (Debian package fonts-sil-awami-nastaliq), which the stand-in letters are drawn from";
}

}  // namespace standin_pen
