#include "glyphs/glyph_catalogue.h"

#include <string_view>
#include <system_error>

#include "glyphs/glyph_name_table.h"
#include "glyphs/lett_info.h"
#include "platform/base/paths.h"

namespace {

std::filesystem::path GlyphFile(const std::filesystem::path& folder, int key) {
    return folder / (std::string(GlyphFileBaseName(key)) + ".emf");
}

}  // namespace

std::filesystem::path GlyphCatalogue::Pen10Folder() { return platform::MapWindowsPath(kPen10WindowsFolder); }

bool GlyphCatalogue::IsPen10Installed() {
    std::error_code ec;
    return std::filesystem::is_directory(Pen10Folder(), ec);
}

void GlyphCatalogue::LoadOnCreate(const std::filesystem::path& metaFilesFolder) {
    LoadPen01Glyphs(metaFilesFolder);
    BuildGlyphNames();
    m_lettInfo = ReadLettInfo(metaFilesFolder / kLettInfoFileName);
}

void GlyphCatalogue::LoadPen01Glyphs(const std::filesystem::path& folder) {
    for (int key = kPen01FirstKey; key <= kPen01LastKey; ++key)
        StoreGlyphImage(key, platform::gfx::Image(GlyphFile(folder, key)));
}

void GlyphCatalogue::LoadPen10Glyphs(const std::filesystem::path& folder) {
    if (!m_bPen10Available) return;
    for (int key = kPen10FirstKey; key <= kPen10LastKey; ++key)
        StoreGlyphImage(key, platform::gfx::Image(GlyphFile(folder, key)));
}

void GlyphCatalogue::BuildGlyphNames() {
    for (const GlyphNameRow& row : kGlyphNameTable) m_glyphNames[row.key] = std::string("\"") + row.name;
}

const platform::gfx::Image* GlyphCatalogue::GetGlyphImage(int key) const {
    auto it = m_glyphImages.find(key);
    return it == m_glyphImages.end() ? nullptr : &it->second;
}

void GlyphCatalogue::StoreGlyphImage(int key, platform::gfx::Image image) {
    m_glyphImages.insert_or_assign(key, std::move(image));
}

const std::string* GlyphCatalogue::GetGlyphName(int key) const {
    auto it = m_glyphNames.find(key);
    return it == m_glyphNames.end() ? nullptr : &it->second;
}
