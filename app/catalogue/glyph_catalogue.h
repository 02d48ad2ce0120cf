#pragma once
// The glyph catalogue the main frame owns: the glyph images of both pens by
// glyph key, the glyph name map, the SVG path text and the remembered canvas
// size. Lookups never insert; storing an image under a key frees the one it
// replaces.

#include <filesystem>
#include <string>
#include <unordered_map>

#include "platform/base/geometry.h"
#include "platform/gfx/image.h"

namespace platform {
class Profile;
}

inline constexpr const char* kPen10WindowsFolder = "C:\\Dalvek\\font010\\";
inline constexpr const char* kLettInfoFileName = "lett_info.dat";
inline constexpr const char* kSizeSection = "vdr";
inline constexpr const char* kFirstLaunchWidthEntry = "first_launch_width";
inline constexpr const char* kFirstLaunchHeightEntry = "first_launch_height";

class GlyphCatalogue {
public:
    // The folder of pen "10"'s glyph files; the pen is installed when it exists.
    static std::filesystem::path Pen10Folder();
    static bool IsPen10Installed();

    // The main frame's creation steps: pen-01 images from the MetaFiles
    // folder, the glyph names, the SVG path text and the remembered size.
    void LoadOnCreate(const std::filesystem::path& metaFilesFolder, const platform::Profile& profile);

    // Keys 1 to 1750 from "<folder>/<name>.emf"; a missing or damaged file
    // leaves an image without content under its key.
    void LoadPen01Glyphs(const std::filesystem::path& folder);
    // Keys 3000 to 4333 from "<folder>/<name without f10_>.emf", only while
    // m_bPen10Available is set.
    void LoadPen10Glyphs(const std::filesystem::path& folder);
    // Every key of both pens gets a double quote followed by its name.
    void BuildGlyphNames();
    void ReadFirstLaunchSize(const platform::Profile& profile);
    // The view's record of its measured client size, for this run and the next.
    void WriteFirstLaunchSize(platform::Profile& profile, platform::Size size);

    // The image of a key, or null for a key without one.
    const platform::gfx::Image* GetGlyphImage(int key) const;
    void StoreGlyphImage(int key, platform::gfx::Image image);
    // The quoted name of a key, or null for a key without one.
    const std::string* GetGlyphName(int key) const;

    std::unordered_map<int, platform::gfx::Image> m_glyphImages;
    std::unordered_map<int, std::string> m_glyphNames;
    std::string m_lettInfo;
    platform::Size m_firstLaunchSize;
    int m_bPen10Available = 0;
};
