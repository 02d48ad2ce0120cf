#pragma once
// The threads glyph drawings run on: at most one fewer than the cores (at
// least one), below the interface thread's priority. Jobs of a higher
// priority start first, those of one priority in the order posted; a job
// the caller no longer needs checks its own cancel flag.

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace platform::gfx {

class WorkerPool {
public:
    explicit WorkerPool(unsigned threads = DefaultThreads());
    // Runs the jobs already started to their end, drops those not started.
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // The pool the program's drawings share.
    static WorkerPool& Shared();
    // One fewer than the cores, at least one.
    static unsigned DefaultThreads();

    void Post(std::function<void()> job, int priority = 0);
    unsigned Threads() const { return unsigned(threads_.size()); }
    // Jobs posted and not yet started.
    size_t Waiting() const;
    // Blocks until no job waits or runs.
    void WaitUntilIdle() const;

private:
    void Work(std::stop_token stop);
    // The next job to start, taken from the queue; the lock is held.
    std::function<void()> TakeNext();

    mutable std::mutex mutex_;
    std::condition_variable_any wake_;
    mutable std::condition_variable idle_;
    std::map<int, std::deque<std::function<void()>>, std::greater<>> jobs_;  // by priority, highest first
    size_t waiting_ = 0;
    size_t running_ = 0;
    std::vector<std::jthread> threads_;
};

}  // namespace platform::gfx
