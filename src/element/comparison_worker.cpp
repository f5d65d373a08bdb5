#include "element/comparison_worker.h"

#include <system_error>
#include <utility>

namespace kelvane {

ComparisonWorker::~ComparisonWorker() {
    if (!thread_.joinable()) return;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

bool ComparisonWorker::start(std::function<void()> task) {
    std::unique_lock<std::mutex> lock(mutex_);
    if (!takesTasks()) return false;
    if (!thread_.joinable()) {
        try {
            thread_ = std::thread([this] { serve(); });
        } catch (const std::system_error&) {
            // No thread to be had: the caller walks on alone.
            return false;
        }
    }
    task_ = std::move(task);
    error_ = nullptr;
    busy_ = true;
    ++started_;
    lock.unlock();
    changed_.notify_all();
    return true;
}

bool ComparisonWorker::idle() {
    std::lock_guard<std::mutex> lock(mutex_);
    return takesTasks();
}

void ComparisonWorker::wait() {
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [this] { return !busy_; });
    if (error_ != nullptr) std::rethrow_exception(std::exchange(error_, nullptr));
}

void ComparisonWorker::serve() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return stopping_ || (busy_ && task_); });
        if (stopping_) return;
        std::function<void()> task = std::move(task_);
        task_ = nullptr;
        lock.unlock();
        std::exception_ptr error;
        try {
            task();
        } catch (...) {
            error = std::current_exception();
        }
        task = nullptr;
        lock.lock();
        error_ = error;
        busy_ = false;
        changed_.notify_all();
    }
}

}  // namespace kelvane
