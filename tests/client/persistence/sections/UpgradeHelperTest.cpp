/*
 * Checks when a squad counts as upgradable: another squad of the same name and level must exist in
 * the inventory or on the field, and the level must be below the top. It also checks how long
 * cached answers last. The helper finds the army through a process-wide locator, so each test
 * connects its own army first and disconnects it afterwards.
 */
#include "client/persistence/sections/UpgradeHelper.h"

#include <gtest/gtest.h>

#include "client/core/SingletonMandatory.h"
#include "meta/army/ArmyFixture.h"
#include "services/ServiceLocatorCore.h"

namespace Client {
namespace {

using Meta::Core::ServiceLocation::ServiceLocatorCore;

// The process locator asks the army fixture's locator; archer tops at level 3 (three rows).
class UpgradeHelperTest : public testing::Test {
protected:
    void SetUp() override {
        SingletonMandatory<ServiceLocatorCore>::Instance().SetParent(&army.locator);
        UpgradeHelper::ClearCache();
    }
    // Runs before the army is destroyed, so the locator is not left pointing at a dead parent.
    void TearDown() override {
        UpgradeHelper::ClearCache();
        SingletonMandatory<ServiceLocatorCore>::Instance().SetParent(nullptr);
    }

    ArmyTesting::Army army;
};

TEST_F(UpgradeHelperTest, MarksASquadWithAnotherCopyBelowItsTopLevel) {
    const auto top = army.Inventory(1, "archer", 3);
    army.Inventory(2, "archer", 3);
    army.Field(3, "archer", 3, 0);
    army.Field(4, "archer", 3, 1);
    // Three other level 3 archers exist, but at the top level both counts are 0.
    EXPECT_EQ(UpgradeHelper::GetDuplicatesFromInventoryCells(top), 0);
    EXPECT_EQ(UpgradeHelper::GetDuplicatedFromBattleCells(top), 0);
    EXPECT_FALSE(UpgradeHelper::IsCanUpgradeCached(top));

    const auto withFieldCopy = army.Inventory(5, "footman", 4);
    army.Field(6, "footman", 4, 2);
    army.Field(7, "footman", 5, 3);
    // The level 4 copy on the field decides this; the level 5 one does not match.
    EXPECT_TRUE(UpgradeHelper::IsCanUpgradeCached(withFieldCopy));

    const auto alone = army.Inventory(8, "archer", 1);
    army.Field(9, "archer", 2, 4);
    EXPECT_FALSE(UpgradeHelper::IsCanUpgradeCached(alone));

    const auto withInventoryCopy = army.Inventory(10, "footman", 7);
    army.Inventory(11, "footman", 7);
    EXPECT_TRUE(UpgradeHelper::IsCanUpgradeCached(withInventoryCopy));

    EXPECT_FALSE(UpgradeHelper::IsCanUpgradeCached(nullptr));
}

TEST_F(UpgradeHelperTest, CachedAnswersLastUntilCleared) {
    const auto squad = army.Inventory(1, "footman", 2);
    EXPECT_FALSE(UpgradeHelper::IsCanUpgradeCached(squad));

    // The copy arrives after false was cached, so only the uncached call sees it.
    army.Inventory(2, "footman", 2);
    // An equal record, not the same object, finds the kept answer.
    const auto equal = std::make_shared<Meta::Army::SquadData>(*squad);
    EXPECT_FALSE(UpgradeHelper::IsCanUpgradeCached(equal));
    EXPECT_TRUE(UpgradeHelper::IsCanUpgrade(squad));

    UpgradeHelper::ClearCache();
    EXPECT_TRUE(UpgradeHelper::IsCanUpgradeCached(squad));

    // A changed squad forms another key and gets a fresh answer.
    squad->Level = 3;
    // The other footman is still level 2, so at level 3 there is no match.
    EXPECT_FALSE(UpgradeHelper::IsCanUpgradeCached(squad));
}

TEST_F(UpgradeHelperTest, SquadWithoutATroopFails) {
    const auto unknown = army.Inventory(1, "dragon", 1);
    // Unlike null, which gives false, a name with no troop throws.
    EXPECT_THROW(UpgradeHelper::IsCanUpgradeCached(unknown), Ember::GameLogicMetaException);
}

}  // namespace
}  // namespace Client
