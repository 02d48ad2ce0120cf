// standinpen: writes the stand-in pens, glyph art drawn to every key's
// metrics, into a folder that the program can use as its current folder and
// drive root.

#include <cstdio>

#include "tools/standin_pen/pen_folder.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: standinpen FOLDER\n"
                             "  writes FOLDER/MetaFiles/ (pen 01 and lett_info.dat) and FOLDER/Dalvek/font010/ (pen 10)\n");
        return 2;
    }
    if (auto failure = standin_pen::WriteStandInPens(argv[1])) {
        std::fprintf(stderr, "standinpen: %s\n", failure->c_str());
        return 1;
    }
    return 0;
}
