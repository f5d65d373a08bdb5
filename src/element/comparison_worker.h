// A second thread for one comparison: a long sorted walk hands it the second
// half of its pairs, which it files into a group of its own that is appended
// to the walk's records afterwards, so the records and their order are those
// of a walk on one thread.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>

namespace kelvane {

class ComparisonWorker {
public:
    ComparisonWorker() = default;
    ~ComparisonWorker();
    ComparisonWorker(const ComparisonWorker&) = delete;
    ComparisonWorker& operator=(const ComparisonWorker&) = delete;

    // Runs `task` on the worker, whose thread starts with the first task;
    // false, leaving the task to the caller, while an earlier one is under way
    // or has failed and not been waited for.
    bool start(std::function<void()> task);
    // Whether start() would take a task now.
    bool idle();
    // Waits for the task started last and rethrows what it threw.
    void wait();
    // Tasks taken so far.
    std::size_t started() const { return started_; }

private:
    void serve();
    // Under the lock. A failure nobody has waited for yet keeps the worker for
    // the walk that handed over the failed task: a walk within it must not
    // start another and wipe the failure out.
    bool takesTasks() const { return !busy_ && error_ == nullptr; }

    std::mutex mutex_;
    std::condition_variable changed_;
    std::function<void()> task_;
    std::exception_ptr error_;
    bool busy_ = false;
    bool stopping_ = false;
    std::size_t started_ = 0;
    std::thread thread_;
};

}  // namespace kelvane
