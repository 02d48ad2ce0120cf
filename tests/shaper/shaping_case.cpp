/*
 * Turns one line of a shaping test file into a case and lays that case out as text to compare with
 * its expected part. ParseShapingCase fills a ShapingCase, rejecting unknown pens and given keys
 * with any pen but pen 01. ShapeAndPrint builds a Run from the case's scale, optional letter-size
 * entry and empty pieces. It shapes the run through the named pen, or through the pen-01 passes
 * with the given keys, and prints only the new pieces. LetterField and RunField turn the fields,
 * named by the format, into text.
 */
#include "tests/shaper/shaping_case.h"

#include <cstdio>
#include <sstream>

#include "platform/base/decimal.h"
#include "shaper/char_class.h"
#include "shaper/letter_size.h"
#include "shaper/pens.h"
#include "shaper/piece_choice.h"
#include "shaper/segmentation.h"
#include "shaper/shape_text_pen01.h"

using namespace shaper;

namespace {

using platform::ShortestDecimal;

// Flags are appended in a fixed order, so a key of 455 with shape alternates and no separate mark
// prints as "455AN".
std::string KeyWithFlags(const Letters& l) {
    std::string s = std::to_string(l.m_glyphKey);
    if (l.m_hasShapeAlternates) s += 'A';
    if (l.m_hasStretchAlternate) s += 'S';
    if (l.m_noSeparateMark) s += 'N';
    return s;
}

// Prints at least four upper-case digits, so 0x628 becomes "0628"; wider codes are not cut.
std::string Hex(int code) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%04X", code);
    return buffer;
}

// Prints as "kind:key@x,y", or "-" for a letter without a mark.
std::string MarkOf(const Letters& l) {
    if (!l.m_hasMark) return "-";
    return std::to_string(l.m_markKind) + ":" + std::to_string(l.m_markKey) + "@" + ShortestDecimal(l.m_markX) + "," +
           ShortestDecimal(l.m_markY);
}

// An unknown field prints "?name", so a misspelt field shows up in the output instead of stopping
// the run.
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

// A run as a new view makes it: from (500, 200), at the case's scale
// brought up to date from its letter-size selector.
struct Run {
    WordList words;
    // The text, scale and word gap here are replaced by ShapeAndPrint before shaping.
    ShapingInput input{u"", 500.0f, 200.0f, 0.04f, 0.0f};
    ShapingResult result{};
};

std::string RunField(const Run& run, const std::string& field) {
    if (field == "pen") return ShortestDecimal(run.result.penX);
    if (field == "base") return ShortestDecimal(run.result.baselineY);
    if (field == "gap") return ShortestDecimal(run.input.wordGap);
    if (field == "words") return std::to_string(run.words.size());
    return "?" + field;
}

class FixedLetterSize : public LetterSizeSelector {
public:
    explicit FixedLetterSize(int index) : m_index(index) {}
    int SelectedIndex() const override { return m_index; }

private:
    int m_index;
};

// Lays the text out through the run's own passes, with the keys the case
// gives in place of the pen-01 glyph choice.
ShapingResult ShapeWithGivenKeys(const ShapingCase& c, Run& run) {
    // Returns the index of the first piece this text adds, so pieces already in the list take none
    // of the given keys.
    const size_t firstNew = AppendTextPen01(run.input, run.words);
    size_t given = 0;
    for (size_t p = firstNew; p < run.words.size(); ++p) {
        Word& word = *run.words[p];
        const size_t first = given;
        given += word.m_letters.size();
        // given counts the letters of the earlier new pieces, so first + index walks givenKeys
        // across the whole text. A missing key, or one past the end, becomes -1.
        ChoosePiece(word, run.input.glyphScale, [&c, first](Word& piece, size_t index) {
            const size_t k = first + index;
            piece.m_letters[index]->m_glyphKey = k < c.givenKeys.size() ? c.givenKeys[k].value_or(-1) : -1;
        });
    }
    return PlacePiecesPen01(run.input, run.words, firstNew);
}

const Pen* PenNamed(const std::string& name) {
    for (const Pen& pen : Pens())
        if (name == pen.name) return &pen;
    return nullptr;
}

}  // namespace

std::string ParseShapingCase(const std::string& line, ShapingCase& out) {
    auto arrow = line.find("=>");
    if (arrow == std::string::npos) return "no '=>'";
    out.expected = line.substr(arrow + 2);
    // Only one space after "=>" is dropped; any further spaces stay part of the expected text.
    if (!out.expected.empty() && out.expected[0] == ' ') out.expected.erase(0, 1);
    std::istringstream in(line.substr(0, arrow));
    std::string token;
    while (in >> token) {
        auto eq = token.find('=');
        std::string name = token.substr(0, eq);
        std::string value = eq == std::string::npos ? "" : token.substr(eq + 1);
        if (name == "pen") {
            out.pen = value;
        } else if (name == "scale") {
            out.scale = std::stof(value);
        } else if (name == "pieces") {
            out.existingPieces = std::stoi(value);
        } else if (name == "size") {
            out.letterSizeIndex = std::stoi(value);
        } else {
            // Any token that is not an option is read as a hexadecimal code unit. A token that is
            // not hexadecimal makes std::stoi throw instead of returning a message.
            int code = std::stoi(name, nullptr, 16);
            out.text.push_back(static_cast<char16_t>(code));
            // A value on any code sets keysGiven, even when that code makes no letter and its key
            // is never used.
            if (!value.empty()) out.keysGiven = true;
            // Only kept characters make letters; given keys follow them.
            if (MakesLetter(static_cast<char16_t>(code)))
                out.givenKeys.push_back(value.empty() ? std::nullopt : std::optional<int>(std::stoi(value)));
        }
    }
    // Checked after every token has been read, so pen= may stand anywhere on the line.
    if (!PenNamed(out.pen)) return "no pen " + out.pen;
    if (out.keysGiven && out.pen != Pen01().name) return "given keys with pen " + out.pen;
    return "";
}

std::string ShapeAndPrint(const ShapingCase& c, const ShapingFormat& format) {
    Run run;
    run.input.text = c.text;
    run.input.glyphScale = c.scale;
    // Without size=, the case's scale is used as given.
    if (c.letterSizeIndex) {
        FixedLetterSize letterSize(*c.letterSizeIndex);
        ReadLetterSize(&letterSize, run.input.glyphScale);
    }
    // The gap is taken from the scale after the letter-size entry has been applied.
    run.input.wordGap = WordGapAt(run.input.glyphScale);
    // The empty pieces push the new letters' piece indices past them, and before marks where
    // printing starts.
    for (int i = 0; i < c.existingPieces; ++i) run.words.push_back(std::make_unique<Word>());
    const size_t before = run.words.size();
    // The given-key path always uses pen 01, since parsing rejects given keys with any other pen.
    run.result = c.keysGiven ? ShapeWithGivenKeys(c, run) : ShapeText(*PenNamed(c.pen), run.input, run.words);
    const WordList& words = run.words;
    std::string out;
    for (size_t p = before; p < words.size(); ++p) {
        if (!out.empty()) out += " | ";
        bool firstLetter = true;
        int index = 0;
        for (const auto& letter : words[p]->m_letters) {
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
        // A lone ";" starts the run fields when no piece was printed, and " ;" otherwise.
        out += out.empty() ? ";" : " ;";
        for (const auto& field : format.runFields) out += " " + field + "=" + RunField(run, field);
    }
    return out;
}
