// emf-info and emf-render: a metafile's header and records, and the metafile
// drawn into a PNG.

#include <cstdio>
#include <map>
#include <optional>
#include <span>
#include <string>

#include "platform/gfx/bitmap.h"
#include "platform/gfx/emf/not_drawn.h"
#include "platform/gfx/emf/player.h"
#include "platform/gfx/emf/reader.h"
#include "platform/gfx/image.h"
#include "tools/kelvtool/commands.h"
#include "tools/kelvtool/input_file.h"

namespace {

namespace emf = platform::gfx::emf;

// A kind of record emf-info counts: its type, for comments whether they
// hold EMF+ records, and for records of a type the player plays why they
// draw nothing, if they do not.
struct RecordKind {
    uint32_t type = 0;
    bool emfPlus = false;
    std::string notDrawn;
    auto operator<=>(const RecordKind&) const = default;
};

RecordKind KindOf(const emf::Record& record) {
    const auto* comment = std::get_if<emf::Comment>(&record);
    const char* notDrawn = emf::NotDrawnReason(record);
    return {emf::TypeOf(record), comment && comment->identifier == emf::kEmfPlusIdentifier, notDrawn ? notDrawn : ""};
}

// "EMR_POLYGON16 3", "EMR_EXTTEXTOUTW 2 not drawn", "EMR_COMMENT (EMF+) 5 not drawn",
// "EMR_POLYDRAW 1 not drawn: its point kinds are not a valid sequence".
std::string CountLine(const RecordKind& kind, int count) {
    const std::string head = emf::RecordTypeName(kind.type) + (kind.emfPlus ? " (EMF+)" : "") + " " + std::to_string(count);
    if (!emf::IsPlayed(kind.type)) return head + " not drawn";
    return kind.notDrawn.empty() ? head : head + " not drawn: " + kind.notDrawn;
}

// Counts records by kind.
class RecordCounter : public emf::RecordSink {
public:
    void Play(const emf::Record& record) override { ++counts_[KindOf(record)]; }
    const std::map<RecordKind, int>& Counts() const { return counts_; }

private:
    std::map<RecordKind, int> counts_;
};

// The description with each terminating zero between its parts shown as "\0";
// characters outside ASCII as "?".
std::string DescriptionText(const std::u16string& text) {
    std::string out;
    for (char16_t ch : text) out += ch == 0 ? std::string("\\0") : std::string(1, ch < 0x80 ? char(ch) : '?');
    return out;
}

std::string RectText(const emf::RectL& r) {
    return std::to_string(r.left) + " " + std::to_string(r.top) + " " + std::to_string(r.right) + " " +
           std::to_string(r.bottom);
}

// What emf-info reads: any metafile the file-size bound lets in, the
// program's own exports among them, which hold far more than a glyph.
constexpr emf::ReadLimits kAnyMetafile{};

// Reads the file's metafile within `limits`, or prints the one-line reason to
// standard error: a damaged file as damaged, a sound one past the limits as
// holding more than they allow.
std::optional<emf::Metafile> LoadMetafile(const std::string& path, std::span<const uint8_t> bytes,
                                          const emf::ReadLimits& limits) {
    auto read = emf::Read(bytes, limits);
    if (!read.ok()) {
        const bool pastLimit = read.error().fault == platform::ReadFault::PastLimit;
        std::fprintf(stderr, "kelvtool: %s: %s: %s\n", path.c_str(),
                     pastLimit ? "more than a glyph picture may hold" : "damaged metafile",
                     read.error().message.c_str());
        return std::nullopt;
    }
    return std::move(read).value();
}

bool ParseSide(const std::string& text, int32_t& out) {
    try {
        size_t used = 0;
        const long v = std::stol(text, &used);
        if (used != text.size() || v <= 0 || v > 100000) return false;
        out = static_cast<int32_t>(v);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

int RunEmfInfo(const Args& args) {
    if (args.size() != 1) {
        std::fprintf(stderr, "usage: kelvtool emf-info IN.emf\n");
        return 2;
    }
    const auto bytes = ReadInputFile(args[0], platform::gfx::kMaxPictureFileBytes);
    if (!bytes) return 1;
    const auto mf = LoadMetafile(args[0], *bytes, kAnyMetafile);
    if (!mf) return 1;
    const emf::Header& h = mf->header;
    std::printf("bounds %s\n", RectText(h.bounds).c_str());
    std::printf("frame %s\n", RectText(h.frame).c_str());
    std::printf("device %d %d\n", h.device.cx, h.device.cy);
    std::printf("millimeters %d %d\n", h.millimeters.cx, h.millimeters.cy);
    std::printf("bytes %u\nrecords %u\nhandles %u\n", h.bytes, h.records, unsigned(h.handles));
    std::printf("description \"%s\"\n", DescriptionText(h.description).c_str());
    RecordCounter counter;
    counter.Play(h);
    emf::PlayAll(*mf, counter);
    for (const auto& [kind, count] : counter.Counts()) std::printf("%s\n", CountLine(kind, count).c_str());
    // What emf-render and the program refuse to draw as a glyph: the image
    // they load says why.
    const auto glyph = platform::gfx::Image::FromBytes(*bytes, args[0]);
    if (!glyph.HasContent()) std::printf("refused as a glyph picture: %s\n", glyph.Error().c_str());
    return 0;
}

int RunEmfRender(const Args& args) {
    int32_t width = 0, height = 0;
    if (args.size() != 4 || !ParseSide(args[2], width) || !ParseSide(args[3], height)) {
        std::fprintf(stderr, "usage: kelvtool emf-render IN.emf OUT.png WIDTH HEIGHT (sides 1..100000)\n");
        return 2;
    }
    const auto bytes = ReadInputFile(args[0], platform::gfx::kMaxPictureFileBytes);
    if (!bytes || !LoadMetafile(args[0], *bytes, platform::gfx::kPictureReadLimits)) return 1;
    const auto image = platform::gfx::Image::FromBytes(*bytes, args[0]);
    if (!image.HasContent()) {
        std::fprintf(stderr, "kelvtool: %s: %s\n", args[0].c_str(), image.Error().c_str());
        return 1;
    }
    auto bitmap = platform::gfx::Bitmap::Create(width, height);
    if (!bitmap) {
        std::fprintf(stderr, "kelvtool: cannot make a %d x %d bitmap\n", width, height);
        return 1;
    }
    const platform::gfx::PlacedPicture whole{&image, {0, 0, float(width), float(height)}};
    bitmap->DrawGlyphs({&whole, 1}, {});
    if (auto failure = bitmap->SavePng(args[1])) {
        std::fprintf(stderr, "kelvtool: %s\n", failure->c_str());
        return 1;
    }
    return 0;
}
