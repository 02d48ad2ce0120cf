#include "view/retyped_texts.h"

#include <algorithm>
#include <span>

#include "view/letter_text.h"

namespace {

constexpr char16_t kTextsApart[] = u"\r\n";

// The characters that two texts have in common at their start, and then at
// their end, not overlapping.
struct Common {
    size_t prefix = 0;
    size_t suffix = 0;
};

Common CommonEnds(const std::u16string& a, const std::u16string& b) {
    Common common;
    const size_t shorter = std::min(a.size(), b.size());
    while (common.prefix < shorter && a[common.prefix] == b[common.prefix]) ++common.prefix;
    while (common.prefix + common.suffix < shorter && a[a.size() - 1 - common.suffix] == b[b.size() - 1 - common.suffix])
        ++common.suffix;
    return common;
}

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

// A line break between two texts is kept where the edit left it whole: it
// lies before the first changed character or after the last one.
std::vector<EditedPart> SplitEdited(const ShownTexts& shown, const std::u16string& edited) {
    const std::u16string& old = shown.text;
    const Common common = CommonEnds(old, edited);
    const size_t changeEnd = old.size() - common.suffix;
    std::vector<EditedPart> parts;
    size_t firstText = 0, from = 0;
    const auto close = [&](size_t endText, size_t to, size_t next) {
        EditedPart part{firstText, endText, edited.substr(from, to - from), true};
        const ShownTexts::Span& only = shown.texts[firstText];
        part.changed = endText - firstText != 1 || part.text != old.substr(only.begin, only.end - only.begin);
        parts.push_back(std::move(part));
        firstText = endText;
        from = next;
    };
    for (size_t t = 1; t < shown.texts.size(); ++t) {
        const size_t apartBegin = shown.texts[t - 1].end, apartEnd = shown.texts[t].begin;
        if (apartEnd <= common.prefix)
            close(t, apartBegin, apartEnd);
        else if (apartBegin >= changeEnd)
            close(t, apartBegin + edited.size() - old.size(), apartEnd + edited.size() - old.size());
    }
    if (!shown.texts.empty()) close(shown.texts.size(), edited.size(), edited.size());
    return parts;
}
