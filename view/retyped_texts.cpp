/*
 * Turns the retyped letters into the text that Edit Word shows, one text after another with a line
 * break between texts typed apart, and records each text's range of letters and of characters.
 * SplitEdited maps an edited version back onto those texts by matching the lines of the old and
 * edited text, giving parts that each stand for a run of texts.
 */
#include "view/retyped_texts.h"

#include <algorithm>
#include <span>

#include "view/letter_text.h"
#include "view/line_match.h"

namespace {

// Inserted between two texts only when the earlier one does not already end with a line break.
constexpr char16_t kTextsApart[] = u"\r\n";

}  // namespace

ShownTexts ShowTexts(const Retyped& retyped) {
    ShownTexts shown;
    std::vector<size_t> starts{0};
    for (size_t start : retyped.textStarts)
        if (start > 0 && start < retyped.letters.size()) starts.push_back(start);
    starts.push_back(retyped.letters.size());
    if (retyped.letters.empty()) return shown;
    for (size_t t = 0; t + 1 < starts.size(); ++t) {
        if (t > 0 && !IsLineBreak(*retyped.letters[starts[t] - 1])) shown.text += kTextsApart;
        const std::span<const Letters* const> letters(retyped.letters.data() + starts[t], starts[t + 1] - starts[t]);
        const size_t begin = shown.text.size();
        shown.text += RetypedText(letters);
        shown.texts.push_back({starts[t], starts[t + 1], begin, shown.text.size()});
    }
    return shown;
}

// Each text after the first starts a line of the text shown. The line break
// before it is kept where that line, or the line before it, stands for a
// line of the edited text: the text starts at the start of that line, or of
// the line after it.
std::vector<EditedPart> SplitEdited(const ShownTexts& shown, const std::u16string& edited) {
    const std::u16string& old = shown.text;
    const std::vector<size_t> oldStarts = LineStarts(old), editedStarts = LineStarts(edited);
    const std::vector<std::optional<size_t>> match = MatchLines(old, edited);
    std::vector<EditedPart> parts;
    size_t firstText = 0, from = 0;
    const auto close = [&](size_t endText, size_t to, size_t next) {
        EditedPart part{firstText, endText, edited.substr(from, to - from), true};
        const ShownTexts::Span& only = shown.texts[firstText];
        // A part counts as unchanged only when it covers exactly one text and its edited text
        // equals that text's shown text.
        part.changed = endText - firstText != 1 || part.text != old.substr(only.begin, only.end - only.begin);
        parts.push_back(std::move(part));
        firstText = endText;
        from = next;
    };
    for (size_t t = 1; t < shown.texts.size(); ++t) {
        const size_t line = size_t(std::lower_bound(oldStarts.begin(), oldStarts.end(), shown.texts[t].begin) -
                                   oldStarts.begin());
        std::optional<size_t> editedLine = match[line];
        // When the text's own line has no match, the line after the match of the line before it is
        // taken.
        if (!editedLine && match[line - 1]) editedLine = *match[line - 1] + 1;
        // With no edited line to start at, this text is not split off and joins the current part.
        if (!editedLine) continue;
        const size_t next = *editedLine < editedStarts.size() ? editedStarts[*editedLine] : edited.size();
        const size_t apart = shown.texts[t].begin - shown.texts[t - 1].end;
        // For example, with old text ab, then the separator, then cd, apart is 2. If cd's matched
        // edited line starts at 4 and the separator sits at 2, the first part ends at 2 and the
        // next starts at 4, so neither part holds the separator.
        const bool keptApart = next >= from + apart && edited.compare(next - apart, apart, kTextsApart, apart) == 0;
        close(t, keptApart ? next - apart : next, next);
    }
    if (!shown.texts.empty()) close(shown.texts.size(), edited.size(), edited.size());
    return parts;
}
