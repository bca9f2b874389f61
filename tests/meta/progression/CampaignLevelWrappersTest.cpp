#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Exceptions.h"
#include "config/battle/ICampaignMigration.h"
#include "meta/progression/CampaignLevelWrappers.h"
#include "records/army/PlayerData.h"

namespace {

using Meta::Managers::CampaignLevelController;
using Meta::Managers::CampaignLevelWrapper0;
using Meta::Managers::CampaignLevelWrapper1;
using Meta::Managers::SaveData::PlayerData;

struct Row final : Model::Configs::ICampaignMigration {
    Row(int32_t oldFrom, int32_t oldTo, int32_t newFrom, int32_t newTo)
        : oldFrom_(oldFrom), oldTo_(oldTo), newFrom_(newFrom), newTo_(newTo) {}
    const std::string& Key() const override { return key_; }
    int32_t OldLevelFromIn() const override { return oldFrom_; }
    int32_t OldLevelToIn() const override { return oldTo_; }
    int32_t NewLevelFromIn() const override { return newFrom_; }
    int32_t NewLevelToIn() const override { return newTo_; }

private:
    std::string key_ = "row";
    int32_t oldFrom_, oldTo_, newFrom_, newTo_;
};

TEST(CampaignLevelMigration, MapsThroughTheFirstRowHoldingTheLevel) {
    const Row first(10, 20, 5, 9);
    const Row second(15, 30, 100, 200);
    const Row single(40, 40, 50, 60);
    const Row onlyOld30(30, 30, 12, 14);
    const struct {
        int32_t stored, migrated;
        bool finished;
    } cases[] = {
        {15, 7, true},  {20, 9, true},   {10, 5, true}, {12, 5, true},  {21, 140, true},
        {40, 60, true}, {35, 35, false}, {1, 1, false}, {-7, 1, false}, {2, 2, false},
        {18, 8, true},  {0, 1, false},   {30, 14, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        PlayerData player;
        bool finished = false;
        CampaignLevelWrapper1 wrapper(player, {&onlyOld30, &first, &second, &single}, [&] { finished = true; });
        EXPECT_EQ(wrapper.Migrate(c.stored), c.migrated);
        EXPECT_EQ(finished, c.finished);
    }
}

TEST(CampaignLevelMigration, VersionZeroIsOnlyRead) {
    PlayerData player;
    player.CurrentLevel = 4;
    CampaignLevelWrapper0 wrapper(player);
    EXPECT_EQ(wrapper.Get(), 4);
    EXPECT_TRUE(wrapper.IsCurrentVersionByUserState());
    const auto message = [](auto&& call) {
        try {
            call();
        } catch (const Ember::GameLogicMetaException& e) {
            return e.Message();
        }
        return std::string("no failure");
    };
    EXPECT_EQ(message([&] { wrapper.Set(3); }),
              "Set is not implemented for this version : CampaignLevelWrapper0");
    EXPECT_EQ(message([&] { wrapper.Migrate(3); }),
              "Migrate is not implemented for this version : CampaignLevelWrapper0");
    EXPECT_EQ(message([&] { (void)wrapper.IsCurrentVersionByConfig(); }),
              "Current version is not implemented for this version : CampaignLevelWrapper0");

    CampaignLevelController controller(wrapper, 0);
    EXPECT_EQ(controller.Get(), 1);
    controller.Set(8, false);
    EXPECT_EQ(controller.Get(), 8);
    EXPECT_EQ(player.CurrentLevel, 4);
}

}  // namespace
