#pragma once
// What a reader gives back: either the value it read or the error that
// stopped it. Readers report every failure this way and never throw.

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace platform {

// What stopped a read, for callers that explain it in their own words.
enum class ReadFault {
    Other,
    EndOfData,  // the bytes ended in the middle of an item
    PastLimit,  // sound as far as read, but holding more than the reader was told to take
};

struct ReadError {
    // The whole text: "<reason> at byte offset <n>" when the failure has a
    // place in the bytes, the system's reason when the file itself could not
    // be read.
    std::string message;
    // Where in the bytes the read failed; none for a file that could not be read.
    std::optional<size_t> offset;
    ReadFault fault = ReadFault::Other;

    static ReadError AtOffset(const std::string& reason, size_t offset, ReadFault fault = ReadFault::Other) {
        return {reason + " at byte offset " + std::to_string(offset), offset, fault};
    }
};

template <class T>
class Result {
public:
    // Implicit both ways, so a reader returns either its value or its error.
    Result(T value) : state_(std::move(value)) {}
    Result(ReadError error) : state_(std::move(error)) {}

    bool ok() const { return std::holds_alternative<T>(state_); }

    // The value read; only when ok().
    T& value() & { return std::get<T>(state_); }
    const T& value() const& { return std::get<T>(state_); }
    T&& value() && { return std::get<T>(std::move(state_)); }
    T& operator*() & { return value(); }
    const T& operator*() const& { return value(); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }

    // Why the read failed; only when !ok().
    const ReadError& error() const { return std::get<ReadError>(state_); }

private:
    std::variant<T, ReadError> state_;
};

}  // namespace platform
