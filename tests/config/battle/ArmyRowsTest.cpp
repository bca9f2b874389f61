// Rows of army composition: formation sets, formation slots and rarities.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/ConfigRows.h"
#include "FixtureConfigManager.h"

namespace Model::Configs {
namespace {

using Testing::FixtureConfigManager;

constexpr const char* kArmy = EMBER_SOURCE_DIR "/tests/config/battle/data/army";

// Each test gets a new manager, so the read counters used below start at zero.
class ArmyRowsTest : public ::testing::Test {
protected:
    FixtureConfigManager manager{kArmy};
};

TEST_F(ArmyRowsTest, FormationSetsHoldTheirOwnMembersOnce) {
    auto* bronze = manager->FormationSetTable()->Item("bronze");
    std::vector<std::string> keys;
    for (const auto* formation : bronze->Formations()) keys.push_back(formation->Key());
    // "x1" names "Bronze", which is no set.
    EXPECT_EQ(keys, (std::vector<std::string>{"b1", "b2"}));
    auto* empty = manager->FormationSetTable()->Item("empty");
    EXPECT_TRUE(empty->Formations().empty());
    // Equal addresses show that the getter returns one stored list, even when it is empty, instead
    // of building a new one per call.
    EXPECT_EQ(&empty->Formations(), &empty->Formations());
}

TEST_F(ArmyRowsTest, RarityReferencesResolveOnFirstUse) {
    auto* epic = manager->RarityTable()->Item("epic");
    // This has to come before the first NameRef(), which is what loads the localization table.
    // Reading the rarity row alone must not touch it.
    EXPECT_EQ(manager.Reads("localization"), 0);
    ASSERT_NE(epic->NameRef(), nullptr);
    EXPECT_EQ(epic->NameRef()->Key(), "rarity_epic");
    // NameRef() has been called twice by now, yet the table was read only once.
    EXPECT_EQ(manager.Reads("localization"), 1);
    EXPECT_EQ(epic->FusePriceCurrenyRef(), nullptr);  // no such currency
    EXPECT_EQ(epic->FusePrice(), 600);
}

TEST_F(ArmyRowsTest, ASlotIsForSaleAfterItsLevelAndItsLowerSlot) {
    using Check = PlayerFormationConfig::BuyCheck;
    const auto& slots = *manager->PlayerFormationTable();
    struct Case {
        const char* slot;
        int32_t campaignLevel;
        std::vector<std::string> held;
        bool available;
        std::optional<std::string> message;
        std::optional<int32_t> argument;
        bool dataError;
    };
    // The campaign level must be above the slot's level, not equal to it: "slot_2" is refused at 5
    // and offered at 6. Slots already held count as well, so at level 6 without "slot_1" it is
    // refused with another message. The argument is the number that goes with the message, and
    // only a gap in the data sets the error flag.
    const std::vector<Case> cases{
        {"slot_1", 1, {}, true, std::nullopt, std::nullopt, false},  // the first slot needs no lower one
        {"slot_1", 0, {}, false, "caption_formation_requires_level", 0, false},
        {"slot_2", 5, {"slot_1"}, false, "caption_formation_requires_level", 5, false},
        {"slot_2", 6, {"slot_1"}, true, std::nullopt, std::nullopt, false},
        {"slot_2", 6, {}, false, "caption_formation_unavailable", 2, false},
        // No slot of Order 3 although lower slots exist: a gap in the data.
        {"slot_4", 10, {"slot_1", "slot_2"}, false, "description_internal_error", std::nullopt, true},
    };
    for (const auto& c : cases) {
        // The check is given the slots, the level and the held keys as arguments, so it can be
        // tested without any player state.
        Check check = PlayerFormationConfig::CheckAvailableForBuy(*slots[c.slot], slots, c.campaignLevel, c.held);
        EXPECT_EQ(check.IsAvailable, c.available) << c.slot << " " << c.campaignLevel;
        EXPECT_EQ(check.MessageKey, c.message) << c.slot << " " << c.campaignLevel;
        EXPECT_EQ(check.MessageArgument, c.argument) << c.slot << " " << c.campaignLevel;
        EXPECT_EQ(check.IsDataError, c.dataError) << c.slot << " " << c.campaignLevel;
    }
}

}  // namespace
}  // namespace Model::Configs
