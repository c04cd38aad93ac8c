// A thread that runs the tasks posted to it, in order.
#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace backend {

class Worker {
public:
    using Task = std::function<void()>;

    // It takes all the tasks that are waiting as one batch, and runs `afterBatch` after each.
    explicit Worker(Task afterBatch = nullptr) : afterBatch(std::move(afterBatch)) {}

    // From any thread.
    void Post(Task task);
    // Whether tasks wait for the next batch.
    bool HasWaiting();
    // Runs what is waiting and ends the thread. Later tasks never run.
    void Stop() { thread = {}; }

private:
    void Run(const std::stop_token& stop);

    Task afterBatch;
    std::mutex mutex;
    std::condition_variable_any wake;
    std::vector<Task> waiting;
    std::jthread thread{std::bind_front(&Worker::Run, this)};
};

}  // namespace backend
