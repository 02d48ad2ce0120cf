#include "tests/shaper/shaping_case.h"

#include <cstdio>
#include <sstream>

#include "metrics/glyph_metrics.h"
#include "platform/base/decimal.h"
#include "shaper/char_class.h"
#include "shaper/pen01_choice.h"
#include "shaper/pen01_placement.h"
#include "shaper/plain_shaping_target.h"
#include "shaper/segmentation.h"
#include "shaper/shape_text_pen01.h"

using namespace shaper;

namespace {

using platform::ShortestDecimal;

std::string KeyWithFlags(const Letters& l) {
    std::string s = std::to_string(l.m_glyphKey);
    if (l.m_hasShapeAlternates) s += 'A';
    if (l.m_hasStretchAlternate) s += 'S';
    if (l.m_noSeparateMark) s += 'N';
    return s;
}

std::string Hex(int code) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%04X", code);
    return buffer;
}

std::string MarkOf(const Letters& l) {
    if (!l.m_hasMark) return "-";
    return std::to_string(l.m_markKind) + ":" + std::to_string(l.m_markKey) + "@" + ShortestDecimal(l.m_markX) + "," +
           ShortestDecimal(l.m_markY);
}

std::string LetterField(const Letters& l, const std::string& field) {
    if (field == "code") return Hex(l.m_code);
    if (field == "key") return KeyWithFlags(l);
    if (field == "pos") return std::to_string(l.m_positionCode);
    if (field == "piece") return std::to_string(l.m_wordIndex);
    if (field == "index") return std::to_string(l.m_indexInWord);
    if (field == "blanks") return std::to_string(l.m_blanksBefore);
    if (field == "x") return ShortestDecimal(l.m_x);
    if (field == "y") return ShortestDecimal(l.m_y);
    if (field == "adv") return ShortestDecimal(l.m_pieceAdvance);
    if (field == "mark") return MarkOf(l);
    if (field == "del") return l.m_deleted ? "1" : "0";
    return "?" + field;
}

std::string RunField(const PlainShapingTarget& t, const std::string& field) {
    if (field == "pen") return ShortestDecimal(t.m_penX);
    if (field == "base") return ShortestDecimal(t.m_baselineY);
    if (field == "gap") return ShortestDecimal(t.m_wordGap);
    if (field == "words") return std::to_string(t.m_words.size());
    if (field == "undo") return std::to_string(t.m_undoSnapshots);
    if (field == "redraw") return std::to_string(t.m_redraws);
    return "?" + field;
}

class FixedLetterSize : public LetterSizeSelector {
public:
    explicit FixedLetterSize(int index) : m_index(index) {}
    int SelectedIndex() const override { return m_index; }

private:
    int m_index;
};

// Lays the text out with the keys the case gives, through the same
// segmentation, piece advance and placement as a run.
void ShapeWithGivenKeys(const ShapingCase& c, PlainShapingTarget& t) {
    t.m_wordGap = WordGapAt(t.m_glyphScale);
    const size_t firstNew = t.m_words.size();
    LetterList letters = SegmentTextPen01(c.text, static_cast<int>(firstNew), t.m_wordGap);
    for (size_t i = 0; i < letters.size() && i < c.givenKeys.size(); ++i)
        letters[i]->m_glyphKey = c.givenKeys[i].value_or(-1);
    AppendPieces(t.m_words, std::move(letters), 0);
    Pen01Placer placer{t.m_penX, t.m_penX, t.m_wordGap, t.m_glyphScale, t.m_baselineY};
    for (size_t p = firstNew; p < t.m_words.size(); ++p) {
        Word& word = *t.m_words[p];
        PieceAdvance advance;
        for (size_t i = word.m_letters.size(); i-- > 0;) {
            Letters& l = *word.m_letters[i];
            l.m_positionCode = PositionCodeOf(i, word.m_letters.size());
            l.m_metrics = GetGlyphMetrics(l.m_glyphKey, t.m_glyphScale);
            advance.Add(l);
        }
        placer.PlacePiece(word);
    }
    t.m_penX = placer.pen;
}

}  // namespace

std::string ParseShapingCase(const std::string& line, ShapingCase& out) {
    auto arrow = line.find("=>");
    if (arrow == std::string::npos) return "no '=>'";
    out.expected = line.substr(arrow + 2);
    if (!out.expected.empty() && out.expected[0] == ' ') out.expected.erase(0, 1);
    std::istringstream in(line.substr(0, arrow));
    std::string token;
    while (in >> token) {
        auto eq = token.find('=');
        std::string name = token.substr(0, eq);
        std::string value = eq == std::string::npos ? "" : token.substr(eq + 1);
        if (name == "scale") {
            out.scale = std::stof(value);
        } else if (name == "pieces") {
            out.existingPieces = std::stoi(value);
        } else if (name == "size") {
            out.letterSizeIndex = std::stoi(value);
        } else if (name == "initialised") {
            out.initialised = std::stoi(value);
        } else {
            int code = std::stoi(name, nullptr, 16);
            out.text.push_back(static_cast<char16_t>(code));
            if (!value.empty()) out.keysGiven = true;
            // Only kept characters make letters; given keys follow them.
            if (code != 0x20 && code != 0x0A && !IsDropped(code))
                out.givenKeys.push_back(value.empty() ? std::nullopt : std::optional<int>(std::stoi(value)));
        }
    }
    return "";
}

std::string ShapeAndPrint(const ShapingCase& c, const ShapingFormat& format) {
    PlainShapingTarget t;
    FixedLetterSize letterSize(c.letterSizeIndex.value_or(-1));
    if (c.letterSizeIndex) t.m_letterSize = &letterSize;
    t.m_glyphScale = c.scale;
    t.m_initialised = c.initialised;
    for (int i = 0; i < c.existingPieces; ++i) t.m_words.push_back(std::make_unique<Word>());
    const size_t before = t.m_words.size();
    if (c.keysGiven)
        ShapeWithGivenKeys(c, t);
    else
        ShapeTextPen01(t, c.text);
    std::string out;
    for (size_t p = std::min(before, t.m_words.size()); p < t.m_words.size(); ++p) {
        if (!out.empty()) out += " | ";
        bool firstLetter = true;
        int index = 0;
        for (const auto& letter : t.m_words[p]->m_letters) {
            // Every letter knows where it sits.
            if (letter->m_wordIndex != static_cast<int>(p) || letter->m_indexInWord != index++) out += "!address ";
            if (!firstLetter) out += ' ';
            firstLetter = false;
            bool firstField = true;
            for (const auto& field : format.letterFields) {
                if (!firstField) out += '/';
                firstField = false;
                out += LetterField(*letter, field);
            }
        }
    }
    if (!format.runFields.empty()) {
        out += out.empty() ? ";" : " ;";
        for (const auto& field : format.runFields) out += " " + field + "=" + RunField(t, field);
    }
    return out;
}
