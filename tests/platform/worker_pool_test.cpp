/*
 * Tests job order in a one-worker pool. The first job blocks that worker until all five jobs are
 * posted, so they are queued together. Their run order shows that higher priorities run first and
 * that equal priorities run in posting order.
 */
#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <vector>

#include "platform/gfx/jobs/worker_pool.h"

namespace {

using platform::gfx::WorkerPool;

TEST(WorkerPool, JobsOfAHigherPriorityStartFirstThoseOfOneInTheOrderPosted) {
    WorkerPool pool(1);
    std::mutex mutex;
    std::condition_variable changed;
    bool started = false, open = false;
    // Holds the one worker until every job below is posted.
    pool.Post([&] {
        std::unique_lock lock(mutex);
        started = true;
        changed.notify_all();
        changed.wait(lock, [&] { return open; });
    });
    {
        std::unique_lock lock(mutex);
        // Waiting until the blocker runs keeps it out of the queue the five jobs are sorted in.
        changed.wait(lock, [&] { return started; });
    }
    std::vector<int> order;
    const int priorities[] = {0, 2, 1, 2, 0};
    for (int i = 0; i < 5; ++i) pool.Post([&order, i] { order.push_back(i); }, priorities[i]);
    {
        const std::lock_guard lock(mutex);
        open = true;
    }
    changed.notify_all();
    pool.WaitUntilIdle();
    // Priority 2 runs jobs 1 then 3, priority 1 runs job 2, and priority 0 runs jobs 0 then 4.
    EXPECT_EQ(order, (std::vector<int>{1, 3, 2, 0, 4}));
    EXPECT_EQ(pool.Waiting(), 0u);
}

}  // namespace
