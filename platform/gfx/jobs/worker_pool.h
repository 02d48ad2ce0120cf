#pragma once
// The threads glyph drawings run on: at most one fewer than the cores (at
// least one), below the interface thread's priority. Jobs start in the
// order posted; a job the caller no longer needs checks its own cancel flag.

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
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

    void Post(std::function<void()> job);
    unsigned Threads() const { return unsigned(threads_.size()); }
    // Jobs posted and not yet started.
    size_t Waiting() const;

private:
    void Work(std::stop_token stop);

    mutable std::mutex mutex_;
    std::condition_variable_any wake_;
    std::deque<std::function<void()>> jobs_;
    std::vector<std::jthread> threads_;
};

}  // namespace platform::gfx
