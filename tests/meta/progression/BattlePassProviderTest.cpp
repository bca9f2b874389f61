// The battle passes by type as the offer rows reach them, and the experience of bought levels.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../../config/TestRegistry.h"
#include "base/Exceptions.h"
#include "config/economy/AliasConfig.h"
#include "meta/progression/AbstractBattlePassManager.h"
#include "meta/progression/BattlePassProvider.h"
#include "services/ServiceLocatorCore.h"

namespace {

// Steps of 100 up to the maximum level 30, 500 beyond it.
struct Pass final : Meta::Managers::BattlePassManager {
    int32_t GetCurrentLevel() override { return Level; }
    int32_t CurrentMaxLevel() override { return 30; }
    int32_t ExperienceStep() override { return 100; }
    int32_t ExperienceStepEndlessLevel() override { return 500; }
    void Upgrade(int32_t additionalLevels) override { Upgrades.push_back(additionalLevels); }
    Meta::Core::PlacementTokenPtr Placement() override { return Token; }
    int32_t Level = 1;
    std::vector<int32_t> Upgrades;
    Meta::Core::PlacementTokenPtr Token = std::make_shared<const Meta::Core::PlacementToken>();
};

struct Arena final : Meta::Managers::BattlePassArenaManager {
    void Upgrade(int32_t additionalLevels) override { Upgrades.push_back(additionalLevels); }
    std::vector<int32_t> Upgrades;
};

class BattlePassProviderTest : public ::testing::Test {
public:
    BattlePassProviderTest() {
        locator.Register<Model::Configs::IConfigManager>(registry);
        locator.Register<Meta::Managers::BattlePassManager>(pass);
        locator.Register<Meta::Managers::BattlePassArenaManager>(arena);
        auto& alias = registry->Single<Model::Configs::AliasConfig>("alias");
        alias.SetBattlepassNormalTypeId("season");
        alias.SetBattlepassArenaTypeId("arena");
    }

    std::shared_ptr<Model::Configs::Testing::TestRegistry> registry =
        std::make_shared<Model::Configs::Testing::TestRegistry>();
    std::shared_ptr<Pass> pass = std::make_shared<Pass>();
    std::shared_ptr<Arena> arena = std::make_shared<Arena>();
    Meta::Core::ServiceLocation::ServiceLocatorCore locator;
    Meta::Managers::BattlePassProvider provider{locator};
};

TEST_F(BattlePassProviderTest, BoughtLevelsCountNormalStepsUpToTheMaximumAndEndlessStepsBeyond) {
    struct Case {
        int32_t level;
        int32_t levels;
        int32_t experience;
    };
    // Two below the maximum and three bought: two normal steps and one endless step.
    const Case cases[] = {{28, 3, 700}, {29, 2, 600}, {30, 2, 1000}, {10, 2, 200}, {27, 3, 300}, {35, 1, 500}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        pass->Level = c.level;
        EXPECT_EQ(provider.GetExperienceRequiredForNextLevels("season", c.levels), c.experience);
    }
}

TEST_F(BattlePassProviderTest, EachCallReachesThePassOfItsTypeAndAnyOtherTypeFails) {
    provider.Upgrade("season", 5);
    provider.Upgrade("arena", 3);
    EXPECT_EQ(pass->Upgrades, std::vector<int32_t>{5});
    EXPECT_EQ(arena->Upgrades, std::vector<int32_t>{3});
    EXPECT_EQ(provider.Placement("season"), pass->Token);
    for (const char* type : {"Season", "", "other"}) {
        SCOPED_TRACE(type);
        try {
            provider.Upgrade(type, 1);
            ADD_FAILURE() << "no error";
        } catch (const Ember::ArgumentException& e) {
            EXPECT_EQ(e.Message(), std::string("Invalid battle pass type: ") + type);
        }
    }
    EXPECT_EQ(pass->Upgrades.size(), 1u);
}

}  // namespace
