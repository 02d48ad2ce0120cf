#include "glyphs/glyph_name_table.h"

namespace {

// The table has no gaps inside each pen, so a key's row follows from the key.
int RowIndex(int key) {
    if (key >= kPen01FirstKey && key <= kPen01LastKey) return key - kPen01FirstKey;
    if (key >= kPen10FirstKey && key <= kPen10LastKey) return kPen01GlyphCount + key - kPen10FirstKey;
    return -1;
}

}  // namespace

const char* GlyphName(int key) {
    int row = RowIndex(key);
    return row < 0 ? nullptr : kGlyphNameTable[row].name;
}

std::string_view GlyphFileBaseName(int key) {
    const char* name = GlyphName(key);
    if (!name) return {};
    std::string_view base = name;
    if (key >= kPen10FirstKey && base.starts_with(kPen10NamePrefix)) base.remove_prefix(kPen10NamePrefix.size());
    return base;
}
