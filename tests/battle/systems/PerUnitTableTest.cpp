#include <gtest/gtest.h>

#include <climits>
#include <cstdint>

#include "battle/systems/PerUnitTable.h"
#include "battle/world/Unit.h"

namespace Battle {
namespace {

// Keyed by the unit object: units sharing an id (one registered in another battle, one not yet
// registered) each keep their own value, and a later id far past the list grows it.
TEST(PerUnitTableTest, EachUnitObjectKeepsItsOwnValueWhateverItsId) {
    struct Case {
        int32_t FirstId;
        int32_t SecondId;
    };
    const Case cases[] = {{0, 0}, {3, 3}, {0, 1000}, {INT32_MIN, INT32_MIN}, {INT32_MIN, 2}, {5, INT32_MIN}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.FirstId << " / " << c.SecondId);
        Unit first;
        Unit second;
        Unit never;
        first.SetId(c.FirstId);
        second.SetId(c.SecondId);
        never.SetId(c.FirstId);
        PerUnitTable<int32_t> table;
        EXPECT_EQ(table.Find(first), nullptr);
        table.Set(first, 1);
        table.Set(second, 20);
        table.Set(first, 2);
        ASSERT_NE(table.Find(first), nullptr);
        ASSERT_NE(table.Find(second), nullptr);
        EXPECT_EQ(*table.Find(first), 2);
        EXPECT_EQ(*table.Find(second), 20);
        EXPECT_EQ(table.Find(never), nullptr);
    }
}

}  // namespace
}  // namespace Battle
