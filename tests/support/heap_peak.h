#pragma once
// The heap a test executable holds through operator new, counted as glibc's
// malloc holds it (each block rounded up with its header), and the most it
// held at once. Only an executable that links heap_peak.cpp counts: that file
// replaces the global operator new and delete.

#include <cstddef>

namespace heap_peak {

// The bytes held now.
size_t Held();
// Starts a new peak at what is held now.
void ResetPeak();
// The most held at once since the last ResetPeak.
size_t Peak();

}  // namespace heap_peak
