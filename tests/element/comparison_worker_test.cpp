#include "element/comparison_worker.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <stdexcept>
#include <thread>

namespace kelvane {
namespace {

TEST(ComparisonWorker, TakesOneTaskAtATimeAndHandsBackWhatItThrew) {
    ComparisonWorker worker;
    worker.wait();  // nothing started: nothing to wait for
    std::promise<void> go;
    std::shared_future<void> released = go.get_future().share();
    int ran = 0;
    ASSERT_TRUE(worker.start([&] {
        released.wait();
        ++ran;
    }));
    EXPECT_FALSE(worker.start([&] { ++ran; }));
    go.set_value();
    worker.wait();
    EXPECT_EQ(ran, 1);

    ASSERT_TRUE(worker.start([] { throw std::runtime_error("out of memory"); }));
    // A failure keeps its place until it is handed back: a walk within the one
    // that handed over the failed task must not take the worker and wipe it out.
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(50);
    bool taken = false;
    while (!taken && std::chrono::steady_clock::now() < until) {
        taken = worker.start([&] { ++ran; });
        EXPECT_EQ(worker.idle(), false);
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    EXPECT_FALSE(taken);
    EXPECT_THROW(worker.wait(), std::runtime_error);
    worker.wait();  // the error is handed back once
    EXPECT_TRUE(worker.idle());
    ASSERT_TRUE(worker.start([&] { ++ran; }));
    worker.wait();
    EXPECT_EQ(ran, 2);
    EXPECT_EQ(worker.started(), 3u);
}

}  // namespace
}  // namespace kelvane
