#pragma once
// Letters, pieces and a scripted glyph set for the export tests. The glyph
// pictures are black rectangles filling their frames, so every drawn glyph
// inks its whole box.

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "document/word.h"
#include "glyphs/glyph_set.h"
#include "platform/gfx/emf/writer.h"
#include "platform/gfx/image.h"

class TestGlyphs : public GlyphSet {
public:
    const platform::gfx::Image* GetGlyphImage(int key) const override {
        auto found = images.find(key);
        return found == images.end() ? nullptr : &found->second;
    }
    const std::string* GetGlyphName(int key) const override {
        auto found = names.find(key);
        return found == names.end() ? nullptr : &found->second;
    }
    platform::Result<std::string_view> PathText() const override {
        if (pathTextError) return platform::ReadError{*pathTextError, std::nullopt};
        return std::string_view(pathText);
    }

    // Gives `key` a picture that fills its whole frame with black.
    void AddFilledGlyph(int key) {
        namespace emf = platform::gfx::emf;
        emf::Writer writer;
        writer.SelectObject(emf::kStockBlackBrush);
        writer.SelectObject(emf::kStockNullPen);
        writer.Polygon({{0, 0}, {100, 0}, {100, 50}, {0, 50}});
        images.emplace(key, platform::gfx::Image::FromBytes(writer.Finish(), "glyph " + std::to_string(key)));
    }

    std::map<int, platform::gfx::Image> images;
    std::map<int, std::string> names;
    std::string pathText;
    std::optional<std::string> pathTextError;  // the path text's error, when it cannot be read
};

struct LetterRow {
    int key = 7;
    float x = 0, y = 0, width = 100, height = 50;
    bool selected = false, locked = false, deleted = false;
};

inline std::unique_ptr<Letters> MakeLetter(const LetterRow& row) {
    auto letter = std::make_unique<Letters>();
    letter->m_glyphKey = row.key;
    letter->m_x = row.x;
    letter->m_y = row.y;
    letter->m_metrics.boxWidth = row.width;
    letter->m_metrics.boxHeight = row.height;
    letter->m_scale = 0.04f;
    letter->m_selected = row.selected;
    letter->m_locked = row.locked;
    letter->m_deleted = row.deleted;
    return letter;
}

// One piece per letter.
inline WordList MakeWords(std::initializer_list<LetterRow> letters) {
    WordList words;
    for (const LetterRow& row : letters) {
        words.push_back(std::make_unique<Word>());
        words.back()->m_letters.push_back(MakeLetter(row));
    }
    return words;
}

// Gives the letter a separate mark drawn with it.
inline void GiveMark(Letters& letter, int key, float x, float y, float scale) {
    letter.m_hasMark = true;
    letter.m_markKey = key;
    letter.m_markX = x;
    letter.m_markY = y;
    letter.m_markScale = scale;
}
