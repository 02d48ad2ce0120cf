#include "platform/gfx/png/page_buffer.h"

#include <sys/mman.h>

namespace platform::gfx {

std::unique_ptr<PageBuffer> PageBuffer::Allocate(size_t bytes) {
    if (bytes == 0) return nullptr;
    void* data = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (data == MAP_FAILED) return nullptr;
    // Only advice: without huge pages the buffer works all the same.
    ::madvise(data, bytes, MADV_HUGEPAGE);
    return std::unique_ptr<PageBuffer>(new PageBuffer(static_cast<uint8_t*>(data), bytes));
}

PageBuffer::~PageBuffer() { ::munmap(data_, size_); }

}  // namespace platform::gfx
