#pragma once
// What every step of an export gives back: its value, or the message, shown
// to the user as it is, that says why there is none.

#include <string>
#include <utility>

#include "platform/base/result.h"

namespace exporter {

template <class T>
using ExportResult = platform::Result<T>;

// The failure of an export step, told by `message`.
inline platform::ReadError ExportFailure(std::string message) {
    platform::ReadError failure;
    failure.message = std::move(message);
    return failure;
}

}  // namespace exporter
