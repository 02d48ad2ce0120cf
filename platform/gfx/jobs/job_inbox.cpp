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
    if (landed_.size() == wanted_) arrived_.notify_one();
    if (noticed_ || !notice_) return;
    noticed_ = true;
    notice_();
}

std::vector<LandedJob> JobInbox::Take() {
    const std::lock_guard lock(mutex_);
    return TakeLocked();
}

std::vector<LandedJob> JobInbox::TakeWhen(size_t count, std::chrono::steady_clock::time_point until) {
    std::unique_lock lock(mutex_);
    wanted_ = count;
    arrived_.wait_until(lock, until, [&] { return landed_.size() >= count; });
    wanted_ = 0;
    return TakeLocked();
}

std::vector<LandedJob> JobInbox::TakeLocked() {
    noticed_ = false;
    return std::exchange(landed_, {});
}

}  // namespace platform::gfx
