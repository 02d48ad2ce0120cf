#pragma once
// A job's cancel flag: set on any thread, read at the drawing's checks.

#include <atomic>

namespace platform::gfx {

class CancelFlag {
public:
    void Cancel() noexcept { cancelled_.store(true, std::memory_order_relaxed); }
    bool Cancelled() const noexcept { return cancelled_.load(std::memory_order_relaxed); }

private:
    std::atomic<bool> cancelled_{false};
};

}  // namespace platform::gfx
