/*
 * Post appends under the lock and wakes the thread, which swaps out the whole list and runs it
 * unlocked, so a task may itself post more.
 */
#include "backend/server/worker.h"

#include "platform/engine/log.h"

namespace backend {

void Worker::Post(Task task) {
    {
        const std::scoped_lock lock(mutex);
        waiting.push_back(std::move(task));
    }
    wake.notify_one();
}

bool Worker::HasWaiting() {
    const std::scoped_lock lock(mutex);
    return !waiting.empty();
}

void Worker::Run(const std::stop_token& stop) {
    for (std::vector<Task> batch;; batch.clear()) {
        {
            std::unique_lock lock(mutex);
            // False only when a stop is asked for and nothing waits, so tasks posted earlier still
            // run.
            if (!wake.wait(lock, stop, [this] { return !waiting.empty(); })) return;
            batch.swap(waiting);
        }
        for (const Task& task : batch) platform::Guard("a task", task);
        if (afterBatch) afterBatch();
    }
}

}  // namespace backend
