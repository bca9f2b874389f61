// The battle's hero collection questions reach the meta hero collection service unchanged.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/setup/HeroCollectionBattleService.h"
#include "client/battle/MetaHeroCollectionService.h"
#include "services/ServiceLocatorCore.h"

namespace Client {
namespace {

// Returns whatever bonus the test sets and counts how often it is asked.
struct ClaimedBonuses final : Meta::Managers::HeroCollectionService {
    void Initialize(Meta::Core::ServiceLocation::IServiceLocator&) override {}
    Meta::Army::HeroCollectionBonusStruct GetBonusAll() const override {
        ++asked;
        return bonus;
    }
    Meta::Army::HeroCollectionBonusStruct bonus;
    // Mutable because GetBonusAll is const and still has to count.
    mutable int asked = 0;
};

TEST(MetaHeroCollectionService, TheBattleReadsTheClaimedBonusesThroughIt) {
    auto collections = std::make_shared<ClaimedBonuses>();
    // The bonuses are percentages and become multipliers: 12.5 gives health 1 + 12.5 / 100 =
    // 1.125, and 30 gives attack 1 + 30 / 100 = 1.3.
    collections->bonus = {12.5f, 30};
    Meta::Core::ServiceLocation::ServiceLocatorCore locator;
    locator.Register<Battle::IHeroCollectionService>(std::make_shared<MetaHeroCollectionService>(collections));
    locator.Register<Battle::HeroCollectionBattleService>();

    auto battle = locator.GetInstance<Battle::HeroCollectionBattleService>();
    std::vector<std::string> lines;
    for (const auto& [id, modifier] : battle->CreatePlayerModifiers()) {
        lines.push_back(id + " " + modifier.ToString());
    }
    EXPECT_EQ(lines, (std::vector<std::string>{"HeroCollectionAttackModifier Type: AttackMultiplier, Value: 1.3",
                                               "HeroCollectionHealthModifier Type: HpMultiplier, Value: 1.125"}));
    // One question must serve both modifiers. This check has to stay ahead of the next line, which
    // asks again and raises the count to 2.
    EXPECT_EQ(collections->asked, 1);
    EXPECT_EQ(locator.GetInstance<Battle::IHeroCollectionService>()->GetBonusAll(), collections->bonus);
}

}  // namespace
}  // namespace Client
