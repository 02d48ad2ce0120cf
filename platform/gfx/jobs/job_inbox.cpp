#include "platform/gfx/jobs/job_inbox.h"

#include <utility>

namespace platform::gfx {

void JobInbox::SetNotice(std::function<void()> notice) {
    const std::lock_guard lock(mutex_);
    notice_ = std::move(notice);
}

// The notice is called under the lock: once SetNotice has cleared it, no
// job calls the old one.
void JobInbox::Put(LandedJob landed) {
    const std::lock_guard lock(mutex_);
    landed_.push_back(std::move(landed));
    arrived_.notify_all();
    if (noticed_ || !notice_) return;
    noticed_ = true;
    notice_();
}

std::vector<LandedJob> JobInbox::Take() {
    const std::lock_guard lock(mutex_);
    return TakeLocked();
}

std::vector<LandedJob> JobInbox::TakeWhenAny(std::chrono::steady_clock::time_point until) {
    std::unique_lock lock(mutex_);
    arrived_.wait_until(lock, until, [this] { return !landed_.empty(); });
    return TakeLocked();
}

std::vector<LandedJob> JobInbox::TakeLocked() {
    noticed_ = false;
    return std::exchange(landed_, {});
}

}  // namespace platform::gfx
