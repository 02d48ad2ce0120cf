// Writes the .kelv sample files into FOLDER/good and FOLDER/bad.

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "tests/document/kelv_samples.h"

int main(int argc, char** argv) {
    // Exactly one argument, the folder, is accepted. Anything else prints the usage and exits with
    // 2.
    if (argc != 2) {
        std::fprintf(stderr, "usage: kelv_sample_writer FOLDER\n");
        return 2;
    }
    for (const KelvSample& sample : KelvSamples()) {
        const auto folder = std::filesystem::path(argv[1]) / sample.folder;
        std::filesystem::create_directories(folder);
        std::ofstream out(folder / sample.name, std::ios::binary);
        out.write(reinterpret_cast<const char*>(sample.bytes.data()), static_cast<std::streamsize>(sample.bytes.size()));
        // A failed open also fails the write, so this one check reports both and stops at the
        // first bad sample with exit code 1.
        if (!out) {
            std::fprintf(stderr, "kelv_sample_writer: cannot write %s\n", (folder / sample.name).c_str());
            return 1;
        }
    }
    return 0;
}
