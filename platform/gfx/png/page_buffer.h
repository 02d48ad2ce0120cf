#pragma once
// A large buffer of zero bytes taken straight from the system, in huge
// pages where the system gives them: the pages of a picture-sized buffer
// then cost a few hundred faults in place of tens of thousands, and the
// zeros cost no pass of their own.

#include <cstddef>
#include <cstdint>
#include <memory>

namespace platform::gfx {

class PageBuffer {
public:
    // Nothing when the memory cannot be had or `bytes` is 0.
    static std::unique_ptr<PageBuffer> Allocate(size_t bytes);
    ~PageBuffer();
    PageBuffer(const PageBuffer&) = delete;
    PageBuffer& operator=(const PageBuffer&) = delete;

    uint8_t* Data() const { return data_; }
    size_t Size() const { return size_; }

private:
    PageBuffer(uint8_t* data, size_t size) : data_(data), size_(size) {}
    uint8_t* data_;
    size_t size_;
};

}  // namespace platform::gfx
