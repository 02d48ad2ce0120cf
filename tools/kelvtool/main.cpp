// kelvtool: the developers' command-line window into the program's data.

#include <cstdio>
#include <cstring>

#include "platform/gfx/drawer/drawer_jobs.h"
#include "tools/kelvtool/commands.h"

namespace {

// `name` must match argv[1] exactly. `usage` is one entry of the listing. `run` receives only the
// arguments after the name.
struct Subcommand {
    const char* name;
    const char* usage;
    int (*run)(const Args&);
};

// The listing follows this order, and the first entry with a matching name wins. Two-line usage
// strings carry a newline and indent so the description lines up under the others.
const Subcommand kSubcommands[] = {
    {"dump", "dump FILE.kelv            print every piece and letter of a document", RunDump},
    {"resave", "resave IN.kelv OUT.kelv   load a document and store it again", RunResave},
    {"metrics", "metrics                   print the glyph metrics table, one line per key with a row", RunMetrics},
    {"shape", "shape [--pen 01] [--scale S] [--x X] [--y Y] TEXT\n"
              "                            lay a text out and print every letter", RunShape},
    {"emf-info", "emf-info IN.emf           print a metafile's header and its records counted by type", RunEmfInfo},
    {"emf-render", "emf-render IN.emf OUT.png WIDTH HEIGHT\n"
                   "                           draw a metafile stretched into a transparent bitmap",
     RunEmfRender},
    {"glyph-sheet", "glyph-sheet PENFOLDER OUT.png\n"
                    "                           draw every glyph of a pen folder in a labelled grid, join points marked",
     RunGlyphSheet},
    {"set-text", "set-text [--pen 01|10] [--scale S] PENFOLDER OUT.png TEXT\n"
                 "                           set a text with a pen's glyph files from PENFOLDER into a picture",
     RunSetText},
};

void PrintUsage() {
    std::fprintf(stderr, "usage: kelvtool SUBCOMMAND ...\n");
    for (const auto& command : kSubcommands) std::fprintf(stderr, "  kelvtool %s\n", command.usage);
}

}  // namespace

// A missing or unknown subcommand prints the listing and exits with 2. Otherwise the subcommand's
// own exit code is returned.
int main(int argc, char** argv) {
    if (argc < 2) {
        PrintUsage();
        return 2;
    }
    // Glyphs are drawn as the program draws them: in drawer processes.
    platform::gfx::drawer::DrawJobsInDrawers();
    // For "kelvtool metrics" the subcommand gets an empty argument list, since argv + 2 equals
    // argv + argc.
    for (const auto& command : kSubcommands)
        if (std::strcmp(argv[1], command.name) == 0) return command.run(Args(argv + 2, argv + argc));
    std::fprintf(stderr, "kelvtool: unknown subcommand '%s'\n", argv[1]);
    PrintUsage();
    return 2;
}
