#include "config/OnceValue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

namespace Model::Configs {
namespace {

// Many first readers at once: one build, and every reader sees its value.
TEST(OnceValueTest, ConcurrentFirstReadsBuildOnce) {
    OnceValue<std::vector<int>> value;
    std::atomic<int> builds = 0;
    std::vector<std::thread> readers;
    std::atomic<int> wrong = 0;
    for (int i = 0; i < 8; ++i) {
        readers.emplace_back([&] {
            const auto& read = value.Get([&] {
                ++builds;
                return std::vector<int>{1, 2, 3};
            });
            if (read != std::vector<int>{1, 2, 3}) ++wrong;
        });
    }
    for (auto& reader : readers) reader.join();
    EXPECT_EQ(builds.load(), 1);
    EXPECT_EQ(wrong.load(), 0);
}

// A build that throws leaves nothing behind, the next read builds again; a copy starts unbuilt.
TEST(OnceValueTest, AFailedBuildIsTriedAgainAndACopyBuildsItsOwn) {
    OnceValue<int> value;
    EXPECT_THROW(value.Get([]() -> int { throw std::runtime_error("table missing"); }), std::runtime_error);
    EXPECT_EQ(value.Get([] { return 7; }), 7);
    EXPECT_EQ(value.Get([] { return 8; }), 7);

    const OnceValue<int> copy = value;
    EXPECT_EQ(copy.Get([] { return 9; }), 9);
}

// Assigning over a built value leaves it unbuilt, so the next read builds again instead of
// reading storage that the assignment emptied.
TEST(OnceValueTest, AnAssignedValueBuildsAgain) {
    OnceValue<std::vector<int>> built;
    EXPECT_EQ(built.Get([] { return std::vector<int>{1}; }), std::vector<int>{1});
    const OnceValue<std::vector<int>> unbuilt;
    built = unbuilt;
    EXPECT_EQ(built.Get([] { return std::vector<int>{2, 3}; }), (std::vector<int>{2, 3}));

    OnceFlag flag;
    int runs = 0;
    flag.Run([&] { ++runs; });
    flag = OnceFlag();
    flag.Run([&] { ++runs; });
    EXPECT_EQ(runs, 2);
}

}  // namespace
}  // namespace Model::Configs
