#pragma once
// The glyph catalogue: the glyph images of both pens by glyph key, the glyph
// name map and the SVG path text. A lookup adds no key that no load gives an
// image; storing an image under a key frees the one it replaces.
//
// A pen's glyph files are read and parsed on other threads while the caller
// goes on; every count and store, and every lookup of a key that no load in
// flight covers, first waits for the loads in flight and stores their images
// in key order, so what the catalogue holds after a load step is what it
// would hold had the step read every file itself. The first lookup of a key
// that a load in flight covers reads that one file at once and stores its
// image, which the load's image of the same file replaces when the load is
// stored: the window's first icons do not wait for the whole pen. The path text's
// file is opened at creation and read when first searched; the glyph names
// are built at the first name lookup. The catalogue is used from one thread.

#include <filesystem>
#include <functional>
#include <future>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "glyphs/glyph_set.h"
#include "glyphs/lett_info.h"
#include "glyphs/path_pieces.h"
#include "platform/gfx/image.h"

inline constexpr const char* kPen10WindowsFolder = "C:\\Dalvek\\font010\\";
inline constexpr const char* kLettInfoFileName = "lett_info.dat";

class GlyphCatalogue : public GlyphSet {
public:
    // The folder of pen "10"'s glyph files; the pen is installed when it exists.
    static std::filesystem::path Pen10Folder();
    static bool IsPen10Installed();

    // The main frame's creation steps: pen-01 images from the MetaFiles
    // folder and the SVG path text.
    void LoadOnCreate(const std::filesystem::path& metaFilesFolder);

    // Keys 1 to 1750 from "<folder>/<name>.emf"; a missing or damaged file
    // leaves an image without content under its key.
    void LoadPen01Glyphs(const std::filesystem::path& folder);
    // Keys 3000 to 4333 from "<folder>/<name without f10_>.emf", only while
    // m_bPen10Available is set.
    void LoadPen10Glyphs(const std::filesystem::path& folder);
    // Every key of both pens gets a double quote followed by its name.
    void BuildGlyphNames() const;

    const platform::gfx::Image* GetGlyphImage(int key) const override;
    void StoreGlyphImage(int key, platform::gfx::Image image);
    // How many keys hold an image.
    size_t GlyphImageCount() const;
    const std::string* GetGlyphName(int key) const override;
    platform::Result<std::string_view> PathText() const override;
    // Indexes the pieces of every glyph name at the first call.
    platform::Result<std::string_view> PathPiece(const std::string& quotedName) const override;

    mutable std::unordered_map<int, std::string> m_glyphNames;
    int m_bPen10Available = 0;
    // Told, in one line, of the glyph files that draw nothing the program
    // plays, when the loads that read them are stored; glyph loads are
    // otherwise quiet.
    std::function<void(const std::string& line)> m_reportUnplayable;

private:
    struct PendingLoad {
        std::filesystem::path folder;
        int firstKey;
        int lastKey;
        std::future<std::vector<platform::gfx::Image>> images;
        std::unordered_set<int> readAhead;  // the keys lookups have read already
    };
    void StartLoading(const std::filesystem::path& folder, int firstKey, int lastKey);
    // Waits for the loads in flight and stores their images.
    void StoreLoadedImages() const;
    // While a load is in flight, the last load that covers `key`; otherwise null.
    PendingLoad* LoadInFlight(int key) const;
    // Reads the file of `key` ahead of `load` the first time; its image.
    const platform::gfx::Image& ReadAhead(PendingLoad& load, int key) const;

    mutable std::vector<PendingLoad> m_pendingLoads;
    mutable std::unordered_map<int, platform::gfx::Image> m_glyphImages;
    mutable LettInfoFile m_lettInfo;
    mutable std::optional<PathPieceIndex> m_pathPieces;
};
