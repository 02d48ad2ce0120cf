// dump and resave: a .kelv document as text, and stored again.

#include <cstdio>
#include <optional>
#include <string>

#include "document/kelv_file.h"
#include "platform/base/decimal.h"
#include "platform/base/file_io.h"
#include "tools/kelvtool/commands.h"
#include "tools/kelvtool/input_file.h"

using platform::ShortestDecimal;

namespace {

// Formats each field type for a dump line: integers in decimal, floats in their shortest decimal
// form, and booleans as 1 or 0.
std::string FieldText(int32_t v) { return std::to_string(v); }
std::string FieldText(float v) { return ShortestDecimal(v); }
std::string FieldText(bool v) { return v ? "1" : "0"; }

// Loads a document or prints the one-line reason to standard error.
std::optional<LoadedWords> Load(const std::string& path) {
    // The read is bounded by kMaxKelvFileBytes. A file that cannot be read, or is too large,
    // yields no document.
    const auto bytes = ReadInputFile(path, kMaxKelvFileBytes);
    if (!bytes) return std::nullopt;
    auto loaded = LoadWordList(*bytes);
    if (!loaded.ok()) {
        std::fprintf(stderr, "kelvtool: %s: damaged document: %s\n", path.c_str(), loaded.error().message.c_str());
        return std::nullopt;
    }
    return std::move(loaded).value();
}

}  // namespace

// Exits with 2 on wrong usage and 1 when loading fails. Otherwise prints one line per letter,
// "W<piece> L<letter>", followed by name=value pairs: the state items first, then the saved
// metrics.
int RunDump(const Args& args) {
    if (args.size() != 1) {
        std::fprintf(stderr, "usage: kelvtool dump FILE.kelv\n");
        return 2;
    }
    auto doc = Load(args[0]);
    if (!doc) return 1;
    for (size_t w = 0; w < doc->words.size(); ++w) {
        const auto& letters = doc->words[w]->m_letters;
        // A piece without letters still gets a line, so an emptied piece shows.
        if (letters.empty()) std::printf("W%zu letters=0\n", w);
        for (size_t l = 0; l < letters.size(); ++l) {
            std::string line = "W" + std::to_string(w) + " L" + std::to_string(l);
            auto print = [&line](const char* name, auto& value) { line += std::string(" ") + name + "=" + FieldText(value); };
            letters[l]->VisitStateItems(print);
            letters[l]->VisitSavedMetrics(print);
            std::printf("%s\n", line.c_str());
        }
    }
    return 0;
}

// Exits with 2 on wrong usage and 1 when loading or writing fails.
int RunResave(const Args& args) {
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: kelvtool resave IN.kelv OUT.kelv\n");
        return 2;
    }
    auto doc = Load(args[0]);
    if (!doc) return 1;
    // A returned failure text means the write did not happen. Success returns none.
    if (auto failure = platform::WriteFileAtomically(args[1], SaveWordList(doc->words))) {
        std::fprintf(stderr, "kelvtool: %s\n", failure->c_str());
        return 1;
    }
    return 0;
}
