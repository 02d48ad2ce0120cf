#pragma once
// Accelerator tables: key sequences (in Qt's portable text form) and the
// command each sends.

#include <span>

namespace res {

struct Accelerator {
    const char* keys;
    int id;
};

// Table 130, which acts while a document window is open; empty for other ids.
std::span<const Accelerator> LoadAccelerators(int id);

}  // namespace res
