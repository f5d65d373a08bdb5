#include "element/comparison_worker.h"

#include <gtest/gtest.h>

#include <future>
#include <stdexcept>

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
    EXPECT_THROW(worker.wait(), std::runtime_error);
    worker.wait();  // the error is handed back once
    ASSERT_TRUE(worker.start([&] { ++ran; }));
    worker.wait();
    EXPECT_EQ(ran, 2);
    EXPECT_EQ(worker.started(), 3u);
}

}  // namespace
}  // namespace kelvane
