/*
 * Runs posted jobs on jthreads that each lower their own priority and then loop. Each loop waits
 * on wake_ for a job or a stop, takes the highest-priority job, runs it unlocked and counts it
 * done. waiting_ and running_ let WaitUntilIdle block until both are zero.
 */
#include "platform/gfx/jobs/worker_pool.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>

namespace platform::gfx {

namespace {

// How far below the interface thread the workers run (a nice value).
constexpr int kWorkerNiceness = 5;

void LowerThisThreadsPriority() {
    // Linux takes a thread's id where the process's is asked for.
    ::setpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()), kWorkerNiceness);
}

}  // namespace

WorkerPool::WorkerPool(unsigned threads) {
    // Asking for zero threads still gives one.
    for (unsigned t = 0; t < std::max(1u, threads); ++t)
        threads_.emplace_back([this](std::stop_token stop) { Work(stop); });
}

WorkerPool::~WorkerPool() {
    {
        const std::lock_guard lock(mutex_);
        // Emptied under the lock so that woken workers find nothing and return, while jobs already
        // running go on.
        jobs_.clear();
        waiting_ = 0;
    }
    for (auto& thread : threads_) thread.request_stop();
    wake_.notify_all();
    // Destroying the jthreads joins them, each after its running job ends.
    threads_.clear();
}

WorkerPool& WorkerPool::Shared() {
    static WorkerPool pool;
    return pool;
}

unsigned WorkerPool::DefaultThreads() {
    const unsigned cores = std::thread::hardware_concurrency();
    // With 8 cores this gives 7; with 1, or 0 when unknown, it gives 1.
    return cores > 1 ? cores - 1 : 1;
}

void WorkerPool::Post(std::function<void()> job, int priority) {
    {
        const std::lock_guard lock(mutex_);
        jobs_[priority].push_back(std::move(job));
        ++waiting_;
    }
    wake_.notify_one();
}

size_t WorkerPool::Waiting() const {
    const std::lock_guard lock(mutex_);
    return waiting_;
}

void WorkerPool::WaitUntilIdle() const {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return waiting_ == 0 && running_ == 0; });
}

std::function<void()> WorkerPool::TakeNext() {
    const auto first = jobs_.begin();
    // The caller holds the lock and has seen waiting_ above zero, so the highest-priority deque is
    // not empty.
    std::function<void()> job = std::move(first->second.front());
    first->second.pop_front();
    if (first->second.empty()) jobs_.erase(first);
    --waiting_;
    ++running_;
    return job;
}

void WorkerPool::Work(std::stop_token stop) {
    LowerThisThreadsPriority();
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(mutex_);
            // Returns false only when a stop is requested with no job waiting, which the
            // destructor ensures by clearing the queue.
            if (!wake_.wait(lock, stop, [this] { return waiting_ > 0; })) return;
            job = TakeNext();
        }
        job();
        job = nullptr;  // what the job holds goes before the pool counts it done
        const std::lock_guard lock(mutex_);
        // Idle is signalled only when the last running job ends and nothing waits.
        if (--running_ == 0 && waiting_ == 0) idle_.notify_all();
    }
}

}  // namespace platform::gfx
