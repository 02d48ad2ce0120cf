#pragma once
// The .kelv sample files of tests/data/kelv, as kelv_sample_writer writes
// them: good files the reader accepts and bad files it refuses.

#include <cstdint>
#include <string>
#include <vector>

struct KelvSample {
    std::string folder;  // "good" or "bad"
    std::string name;
    std::vector<uint8_t> bytes;
};

// Good files whose name starts with this are accepted, but the program would
// store what it loads from them differently.
inline constexpr const char* kLenientPrefix = "lenient_";

std::vector<KelvSample> KelvSamples();
