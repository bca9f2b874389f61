/*
 * Checks a pooling allocator through std::allocate_shared, which puts each object and its control
 * block in one allocation. A destructor that writes to a log shows when an object dies, and the
 * addresses show whether memory is reused. The log must outlive the objects, so the tests declare
 * it first.
 */
#include "battle/kernel/PoolAllocator.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using Battle::PoolAllocator;

struct Shot {
    explicit Shot(int damage, std::string* log) : Damage(damage), Log(log) {}
    ~Shot() { *Log += "gone " + std::to_string(Damage) + ";"; }
    int Damage;
    std::string* Log;
};

TEST(PoolAllocatorTest, FreedBlocksAreHandedOutAgain) {
    for (PoolAllocator<Shot> pool : {PoolAllocator<Shot>(), PoolAllocator<Shot>::Shared()}) {
        std::string log;
        auto first = std::allocate_shared<Shot>(pool, 1, &log);
        // Kept for its address alone: after the reset below it must not be dereferenced.
        const void* block = first.get();
        first.reset();
        EXPECT_EQ(log, "gone 1;");
        auto second = std::allocate_shared<Shot>(pool, 2, &log);
        EXPECT_EQ(second.get(), block);
        auto third = std::allocate_shared<Shot>(pool, 3, &log);
        EXPECT_NE(third.get(), second.get());
        EXPECT_EQ(second->Damage, 2);
        EXPECT_EQ(third->Damage, 3);
    }
}

TEST(PoolAllocatorTest, ObjectsOutliveTheAllocatorThatMadeThem) {
    std::string log;
    std::shared_ptr<Shot> kept;
    // Still holds the control block after the last owner is gone, so the reset runs the destructor
    // without yet freeing the memory.
    std::weak_ptr<Shot> watch;
    {
        PoolAllocator<Shot> pool;
        kept = std::allocate_shared<Shot>(pool, 7, &log);
        watch = kept;
    }
    // The control block's copy of the allocator keeps the pool: the object is still whole.
    EXPECT_EQ(kept->Damage, 7);
    kept.reset();
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(log, "gone 7;");
}

TEST(PoolAllocatorTest, CopiesShareTheirPool) {
    PoolAllocator<Shot> a;
    const PoolAllocator<Shot> b = a;
    const PoolAllocator<int> rebound(a);
    EXPECT_TRUE(a == b);
    EXPECT_TRUE(a == rebound);
    // A default-constructed allocator gets a pool of its own.
    EXPECT_FALSE(a == PoolAllocator<Shot>());
    EXPECT_TRUE(PoolAllocator<Shot>::Shared() == PoolAllocator<Shot>::Shared());
}

}  // namespace
