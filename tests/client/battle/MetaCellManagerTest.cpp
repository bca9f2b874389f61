// The battle's grid questions reach the meta cell manager of the player's state unchanged.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "client/battle/MetaCellManager.h"
#include "services/ServiceLocatorCore.h"

namespace Client {
namespace {

// Gives fixed answers and logs each cell index it is asked about, so a changed or dropped query
// shows up.
struct FixedCells final : Meta::Managers::CellManager {
    void Initialize(Meta::Core::ServiceLocation::IServiceLocator&) override {}
    Meta::Managers::BattlefieldSize GetCurrentBattlefieldSize() override {
        // The first point is the starting cell, the second the width and height. With 7 cells to a
        // row, columns 2 to 4 of two rows give 2, 3, 4 and 7 + 2 = 9, 10, 11.
        return Meta::Managers::BattlefieldSize(Meta::Utils::Point(2, 0), Meta::Utils::Point(3, 2));
    }
    Meta::Managers::BattlefieldSize GetMaxBattlefieldSize() override {
        // The full field has 7 * 4 = 28 cells.
        return Meta::Managers::BattlefieldSize(Meta::Utils::Point(0, 0), Meta::Utils::Point(7, 4));
    }
    bool IsCellAvailable(int32_t cellIndex) override {
        asked.push_back(cellIndex);
        return cellIndex == 3;
    }
    std::vector<int32_t> asked;
};

TEST(MetaCellManager, ForwardsEveryQueryToTheMetaCellManager) {
    auto cells = std::make_shared<FixedCells>();
    Meta::Core::ServiceLocation::ServiceLocatorCore locator;
    locator.Register<Battle::IMetaCellManager>(std::make_shared<MetaCellManager>(cells));
    auto battle = locator.GetInstance<Battle::IMetaCellManager>();
    ASSERT_NE(battle, nullptr);

    EXPECT_TRUE(battle->IsCellAvailable(3));
    EXPECT_FALSE(battle->IsCellAvailable(-1));
    // The -1 must arrive too: the adapter may not filter out an index that lies outside the field.
    EXPECT_EQ(cells->asked, (std::vector<int32_t>{3, -1}));
    EXPECT_EQ(battle->GetCurrentBattlefieldSize().CellIndices(), (std::vector<int32_t>{2, 3, 4, 9, 10, 11}));
    EXPECT_EQ(battle->GetMaxBattlefieldSize().CellIndices().size(), 28U);
}

}  // namespace
}  // namespace Client
