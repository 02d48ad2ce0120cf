// dump and resave: a .kelv document as text, and stored again.

#include <cstdio>
#include <string>

#include "document/kelv_file.h"
#include "platform/base/archive.h"
#include "platform/base/decimal.h"
#include "platform/base/file_io.h"
#include "tools/kelvtool/commands.h"

using platform::ShortestDecimal;

namespace {

std::string FieldText(int32_t v) { return std::to_string(v); }
std::string FieldText(float v) { return ShortestDecimal(v); }
std::string FieldText(bool v) { return v ? "1" : "0"; }

// Loads a document or prints the one-line reason to standard error.
bool Load(const std::string& path, KelvLoadResult& result) {
    platform::ReadResult file = platform::ReadWholeFile(path);
    if (!file.ok()) {
        std::fprintf(stderr, "kelvtool: %s\n", file.error.c_str());
        return false;
    }
    result = LoadWordList(file.bytes);
    if (!result.ok()) {
        std::fprintf(stderr, "kelvtool: %s: damaged document: %s\n", path.c_str(), result.error.c_str());
        return false;
    }
    return true;
}

}  // namespace

int RunDump(const Args& args) {
    if (args.size() != 1) {
        std::fprintf(stderr, "usage: kelvtool dump FILE.kelv\n");
        return 2;
    }
    KelvLoadResult doc;
    if (!Load(args[0], doc)) return 1;
    for (size_t w = 0; w < doc.words.size(); ++w) {
        const auto& letters = doc.words[w]->m_letters;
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

int RunResave(const Args& args) {
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: kelvtool resave IN.kelv OUT.kelv\n");
        return 2;
    }
    KelvLoadResult doc;
    if (!Load(args[0], doc)) return 1;
    auto ar = platform::Archive::ForStoring();
    StoreWordList(ar, doc.words);
    if (auto failure = platform::WriteFileAtomically(args[1], ar.Bytes())) {
        std::fprintf(stderr, "kelvtool: %s\n", failure->c_str());
        return 1;
    }
    return 0;
}
