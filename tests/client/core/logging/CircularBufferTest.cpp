/*
 * Fills buffers of several capacities and checks size, indexes and contents, then checks that a
 * capacity below one is refused. Items are the numbers from 1 up, so an item's value also tells
 * when it was added.
 */
#include "client/core/logging/CircularBuffer.h"

#include <gtest/gtest.h>

namespace Client {
namespace {

struct FillCase {
    int32_t capacity;
    int32_t adds;  // items 1..adds
    int32_t size, start, end;
    int32_t oldest, newest;
};

TEST(CircularBufferTest, KeepsTheLatestItemsAndMovesStartOnlyWhenFull) {
    // With capacity 3, the third item wraps the end index to 0 while start stays 0; the fourth
    // overwrites item 1 and moves both to 1, leaving 2, 3, 4. Start and end are equal in a full
    // buffer, so Size is what tells the count.
    const FillCase cases[] = {
        {1, 1, 1, 0, 0, 1, 1},
        {1, 5, 1, 0, 0, 5, 5},
        {3, 2, 2, 0, 2, 1, 2},
        {3, 3, 3, 0, 0, 1, 3},
        {3, 4, 3, 1, 1, 2, 4},
        {100, 101, 100, 1, 1, 2, 101},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "capacity " << c.capacity << ", adds " << c.adds);
        CircularBuffer<int> buffer(c.capacity);
        for (int i = 1; i <= c.adds; ++i) {
            buffer.Add(i);
        }
        EXPECT_EQ(buffer.Size(), c.size);
        EXPECT_EQ(buffer.StartIndex(), c.start);
        EXPECT_EQ(buffer.EndIndex(), c.end);
        EXPECT_EQ(buffer.At(0), c.oldest);
        EXPECT_EQ(buffer.At(buffer.Size() - 1), c.newest);
        for (int32_t i = 1; i < buffer.Size(); ++i) {
            EXPECT_EQ(buffer.At(i), buffer.At(i - 1) + 1);
        }
    }
}

TEST(CircularBufferTest, CapacityBelowOneIsRefused) {
    for (const int32_t capacity : {0, -3}) {
        try {
            CircularBuffer<int> buffer(capacity);
            ADD_FAILURE() << "capacity " << capacity << " accepted";
        } catch (const Ember::ArgumentOutOfRangeException& e) {
            EXPECT_STREQ(e.what(), "Capacity must be greater than 0");
            EXPECT_EQ(e.ParamName(), "capacity");
            EXPECT_EQ(e.ActualValue(), std::to_string(capacity));
        }
    }
}

}  // namespace
}  // namespace Client
