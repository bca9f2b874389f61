// The card-draw panels publish the reveal of the chosen unit and change nothing saved.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "ArmyEditorsFixture.h"
#include "SquadCardMeta.h"
#include "client/core/ServiceBus.h"
#include "config/battle/HeroConfig.h"
#include "config/battle/TroopsLevelConfig.h"
#include "meta/army/HeroesManager.h"
#include "meta/economy/GachaEvents.h"
#include "meta/state/ISaveDataHashProvider.h"
#include "platform/ui/Selectable.h"
#include "tools/dev/GachaEditors.h"

namespace DevTools::Tests {
namespace {

using Meta::Managers::GachaAddHeroEvent;
using Meta::Managers::GachaAddTroopsEvent;

// Records what the card-draw panels publish, so a test can compare a reveal with the config and
// progress the meta itself reports. A recorder subscribes to both reveal events for its own
// lifetime, and each test creates it before touching a panel, since only events published after
// that reach it. The tests then call the panel's add directly or go through its list, level
// dropdown and button. The state hash taken once the panel is shown has to match at the end, and
// no command may have been sent; together these show that a reveal is display only.
class Reveals {
public:
    Reveals() {
        Client::ServiceBus::Instance().Subscribe<GachaAddHeroEvent>(this, &Reveals::OnHero);
        Client::ServiceBus::Instance().Subscribe<GachaAddTroopsEvent>(this, &Reveals::OnTroops);
    }
    // The bus outlives this object, which lives on a test's stack, and it was handed a plain
    // pointer to it. Both subscriptions are therefore taken back here, or a later event would call
    // into a destroyed recorder.
    ~Reveals() {
        Client::ServiceBus::Instance().Unsubscribe<GachaAddHeroEvent>(this, &Reveals::OnHero);
        Client::ServiceBus::Instance().Unsubscribe<GachaAddTroopsEvent>(this, &Reveals::OnTroops);
    }
    void OnHero(const GachaAddHeroEvent& event) { Heroes.push_back(event.HeroEntry); }
    // Keeps the key of the level row and the count as plain values, so the reveal of five from the
    // second footman row is stored as "footman_2" and 5.
    void OnTroops(const GachaAddTroopsEvent& event) {
        Troops.emplace_back(event.TroopsLevelConfig->Key(), event.Count);
    }
    std::vector<Meta::Managers::GachaHeroEntry> Heroes;
    std::vector<std::pair<std::string, int32_t>> Troops;
};

class GachaEditorsTest : public ArmyEditorsFixture {
protected:
    // Condenses the full state into one number. Equal values before and after the clicks stand for
    // an unchanged state without comparing records one by one.
    int32_t StateHash() {
        return meta_->Locator().GetInstance<Meta::Managers::SaveData::ISaveDataHashProvider>()->GetFullStateHash();
    }
};

TEST_F(GachaEditorsTest, AHeroRevealCarriesTheSavedProgressAndChangesNothing) {
    Reveals reveals;
    auto& panel = Show<UICheatsEditorGachaHeroes>("GachaHeroes");
    const int32_t hash = StateHash();
    // The second argument is a zero-based level index: 0 comes out as InitialLevel 1 and marks the
    // hero as new. The third is the shard count, which arrives as AddShards.
    panel.AddSquad("ember_knight", 0, 3);
    ASSERT_EQ(reveals.Heroes.size(), 1U);
    const auto& entry = reveals.Heroes[0];
    auto heroes = meta_->Locator().GetInstance<Meta::Managers::HeroesManager>();
    EXPECT_EQ(entry.HeroConfig, heroes->GetHeroConfig("ember_knight"));
    EXPECT_EQ(entry.HeroSkinConfig, entry.HeroConfig->PrimarySkinIdRef());
    EXPECT_EQ(entry.InitialLevel, 1);
    EXPECT_TRUE(entry.IsNew);
    EXPECT_EQ(entry.AddShards, 3);
    EXPECT_EQ(entry.InitialShards, heroes->GetLevelProgress("ember_knight"));

    // Through the panel's own add: the selected level, not new.
    ClickRow("GachaHeroes", "Library", "ember_knight");
    // The dropdown value is a zero-based index as well, so 4 is revealed as level 5, and above the
    // first level the hero no longer counts as new.
    Levels("GachaHeroes").SetValue(4);
    Click("GachaHeroes", "Add");
    ASSERT_EQ(reveals.Heroes.size(), 2U);
    EXPECT_EQ(reveals.Heroes[1].InitialLevel, 5);
    EXPECT_FALSE(reveals.Heroes[1].IsNew);
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(StateHash(), hash);
}

TEST_F(GachaEditorsTest, ATroopRevealPlaysTheChosenLevelRowOfAtMostFour) {
    Reveals reveals;
    auto& panel = Show<UICheatsEditorGachaTroops>("GachaTroops");
    const int32_t hash = StateHash();
    ClickRow("GachaTroops", "Library", "footman");
    EXPECT_EQ(Levels("GachaTroops").Options().size(), 4U);
    // Index 1 picks the second level row, hence "footman_2" in the reveal.
    Levels("GachaTroops").SetValue(1);
    Type("GachaTroops", "Count", "5");
    Click("GachaTroops", "Add");
    EXPECT_EQ(reveals.Troops, (std::vector<std::pair<std::string, int32_t>>{{"footman_2", 5}}));

    // A direct call can pass an index that the four options above do not offer. With no such row
    // the panel logs the index as given and publishes nothing, so the list still holds only the
    // footman reveal.
    panel.AddSquad("dawn_cleric", 11, 1);
    EXPECT_EQ(reveals.Troops.size(), 1U);
    EXPECT_NE(std::find(Logged().begin(), Logged().end(), "No level 11 for troop dawn_cleric"), Logged().end());
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(StateHash(), hash);
}

}  // namespace
}  // namespace DevTools::Tests
