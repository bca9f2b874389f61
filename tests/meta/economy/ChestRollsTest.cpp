/*
 * Checks how the box service turns chest configs into rewards, and how the two card processors
 * keep and price what they receive. Scripted draws feed the rolls and Collect records the result,
 * so a draw can be linked to its reward. The number of draws is checked too, because one draw more
 * or less would shift the sequence for later rolls. Analyze exposes the weighted tree behind a
 * troop roll without rolling it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GachaFixture.h"
#include "config/economy/CurrencyConfig.h"
#include "meta/economy/ChestProcessors.h"
#include "meta/economy/IChestService.h"

namespace {

using GachaTesting::World;
using Meta::Managers::CommonChestProcessor;
using Meta::Managers::LuckyChestProcessor;

// Records what a roll hands over, by key.
struct Collect final : Meta::Managers::IBoxTroopsRewardProcessor, Meta::Managers::IBoxHeroRewardProcessor {
    // Troops are noted as key and stars, heroes with a hero prefix, so both kinds of reward can
    // share one list.
    void AddTroops(const Model::Configs::TroopsConfig& troop, int32_t stars) override {
        got.push_back(troop.Key() + " " + std::to_string(stars));
    }
    Model::Configs::CurrencyPrice GetPickPrice(int32_t) override { return Model::Configs::CurrencyPrice::Free(); }
    void AddHero(const Model::Configs::HeroConfig& hero) override { got.push_back("hero " + hero.Key()); }
    std::vector<std::string> got;
};

// The weights are 3 and 1, so draws 0 to 2 fall to the troop chest and draw 3 to the hero chest.
// The other two draws belong to the chosen chest's own roll.
TEST(ChestRolls, TheRewardChestPicksItsSubChestByTheFirstDraw) {
    struct Case {
        int32_t draw;
        const char* expected;
    };
    for (const Case c : {Case{0, "footman 1"}, Case{1, "footman 1"}, Case{2, "footman 1"}, Case{3, "hero mira"}}) {
        World w;
        Collect collect;
        w.random->script = {c.draw, 0, 0};
        w.Boxes().GetRandomRewardForBox(w.RewardChest("rc_3_1"), collect, collect);
        EXPECT_EQ(collect.got, std::vector<std::string>{c.expected}) << c.draw;
        EXPECT_EQ(w.random->draws, 3) << c.draw;
    }
    // Both weights 0: the hero chest, without a draw for the choice; its total of 1 still draws.
    World w;
    Collect collect;
    const int32_t seed = w.Seed();
    w.Boxes().GetRandomRewardForBox(w.RewardChest("rc_zero"), collect, collect);
    EXPECT_EQ(collect.got, std::vector<std::string>{"hero mira"});
    EXPECT_EQ(w.random->draws, 2);
    EXPECT_NE(w.Seed(), seed);
}

// Draws run from 0 to the total minus 1, and each item takes a slice as wide as its weight: of a
// total of 7, footman holds 0 to 4 and mage holds 5 and 6. Items of weight 0 are not in the tree
// at all.
TEST(ChestRolls, TheWeightedPickGivesEachItemItsSliceAndZeroWeightsNone) {
    World w;
    const auto tree = w.Boxes().Analyze(w.TroopChest("tc_weights"));
    ASSERT_EQ(tree.Probabilities.size(), 1u);
    const auto& items = tree.Probabilities[0].Probabilities;
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].TroopsConfig()->Key(), "footman");
    EXPECT_EQ(items[1].TroopsConfig()->Key(), "mage");
    EXPECT_EQ(tree.Probabilities[0].TotalWeight(), 7);

    for (const auto& [draw, expected] : std::vector<std::pair<int32_t, std::string>>{
             {0, "footman 1"}, {4, "footman 1"}, {5, "mage 1"}, {6, "mage 1"}}) {
        Collect collect;
        w.random->script = {0, draw};
        // The World is shared by the loop, so the tally starts over for each draw.
        w.random->draws = 0;
        EXPECT_TRUE(w.Boxes().GetRandomRewardTroops(w.TroopChest("tc_weights"), collect));
        EXPECT_EQ(collect.got, std::vector<std::string>{expected}) << draw;
        // The rarity total is 1 and still draws.
        EXPECT_EQ(w.random->draws, 2);
    }
}

// When no entry may drop, the roll returns false, hands over nothing and neither draws nor moves
// the seed.
TEST(ChestRolls, OnlyTheOrdinalAllLetsTroopsNotYetFoundDrop) {
    struct Case {
        const char* chest;
        bool rolls;
    };
    for (const Case c : {Case{"tc_locked", false}, Case{"tc_locked_empty_text", false},
                         Case{"tc_locked_lower", false}, Case{"tc_locked_absent", false},
                         Case{"tc_locked_all", true}}) {
        World w;
        Collect collect;
        const int32_t seed = w.Seed();
        EXPECT_EQ(w.Boxes().GetRandomRewardTroops(w.TroopChest(c.chest), collect), c.rolls) << c.chest;
        EXPECT_EQ(collect.got.size(), c.rolls ? 1u : 0u) << c.chest;
        EXPECT_EQ(w.random->draws, c.rolls ? 2 : 0) << c.chest;
        if (!c.rolls) {
            EXPECT_EQ(w.Seed(), seed) << c.chest;
        }
    }
}

// Weights are summed over what survives: one rarity of 70, holding a single two-star item of 10.
TEST(ChestRolls, TheTreeDropsWhatCannotDropAndFollowsTheCollection) {
    World w;
    const auto tree = w.Boxes().Analyze(w.TroopChest("tc_tree"));
    ASSERT_EQ(tree.Probabilities.size(), 1u);
    EXPECT_EQ(tree.TotalWeight, 70);
    EXPECT_EQ(tree.Probabilities[0].Weight(), 70);
    EXPECT_EQ(tree.Probabilities[0].TotalWeight(), 10);
    ASSERT_EQ(tree.Probabilities[0].Probabilities.size(), 1u);
    EXPECT_EQ(tree.Probabilities[0].Probabilities[0].Stars(), 2);

    const auto empty = w.Boxes().Analyze(w.TroopChest("tc_empty"));
    EXPECT_TRUE(empty.IsEmpty());
    EXPECT_EQ(empty.TotalWeight, 0);
    Collect collect;
    EXPECT_FALSE(w.Boxes().GetRandomRewardTroops(w.TroopChest("tc_empty"), collect));
    // The hero roll gives no result to check, so the draw count shows that nothing was rolled.
    w.Boxes().GetRandomRewardHero(w.HeroChest("hc_empty"), collect);
    EXPECT_EQ(w.random->draws, 0);

    EXPECT_TRUE(w.Boxes().Analyze(w.TroopChest("tc_locked")).IsEmpty());
    // The tree is built from the current collection, so the same chest gains archer once a squad
    // of it is added.
    w.Cards().AddSquad(w.Troop("archer"), 1, 1, -1);
    const auto found = w.Boxes().Analyze(w.TroopChest("tc_locked"));
    ASSERT_EQ(found.Probabilities.size(), 1u);
    ASSERT_EQ(found.Probabilities[0].Probabilities.size(), 1u);
    EXPECT_EQ(found.Probabilities[0].Probabilities[0].TroopsConfig()->Key(), "archer");
    EXPECT_EQ(found.TotalWeight, 1);
}

// Prices depend on how many cards remain in DropList, while TotalNumber still counts those taken
// out. With all three left a pick is free; with footman gone, option 0 costs 20 gems, option 1
// costs 10, and option 2 lies past the end and is free again.
TEST(ChestRolls, PickPricesAreFreeWithThreeCardsOrPastTheEnd) {
    World w;
    LuckyChestProcessor lucky;
    lucky.AddTroops(w.Troop("footman"), 1);
    lucky.AddTroops(w.Troop("archer"), 2);
    lucky.AddTroops(w.Level("mage_1"));
    EXPECT_EQ(lucky.TotalNumber, 3);
    for (int32_t option = 0; option < 3; ++option) {
        EXPECT_EQ(lucky.GetPickPrice(option), Model::Configs::CurrencyPrice::Free()) << option;
    }
    lucky.DropList.erase(lucky.DropList.begin());
    EXPECT_EQ(lucky.TotalNumber, 3);
    const auto first = lucky.GetPickPrice(0);
    ASSERT_NE(first.Currency, nullptr);
    EXPECT_EQ(first.Currency->Key(), "gems");
    EXPECT_EQ(first.Amount, 20);
    EXPECT_EQ(lucky.GetPickPrice(1).Amount, 10);
    EXPECT_EQ(lucky.GetPickPrice(2), Model::Configs::CurrencyPrice::Free());
    EXPECT_THROW(lucky.GetPickPrice(-1), Ember::ArgumentOutOfRangeException);
    // WasDropped looks at the cards still in DropList, so footman, erased above, no longer counts.
    EXPECT_TRUE(lucky.WasDropped(w.Troop("archer")));
    EXPECT_FALSE(lucky.WasDropped(w.Troop("footman")));
    lucky.Reset();
    EXPECT_EQ(lucky.TotalNumber, 0);
    EXPECT_TRUE(lucky.DropList.empty());

    // A free price becomes a missing currency key, which the text form prints as nothing, and an
    // amount of 0.
    const auto free = Meta::Economy::IChestService::MakeDropSet(w.Level("mage_1"), Model::Configs::CurrencyPrice::Free());
    EXPECT_EQ(free.CurrencyConfigKey, std::nullopt);
    EXPECT_EQ(free.CurrencyAmount, 0);
    EXPECT_EQ(free.ToString(), "TroopsConfigKey: mage_1, CurrencyConfigKey: , CurrencyAmount: 0");
    EXPECT_EQ(Meta::Economy::IChestService::MakeDropSet(w.Level("archer_2"), first).CurrencyConfigKey, "gems");

    // With duplicates allowed, the processor counts the troop but still reports it as not dropped,
    // so it can come again.
    CommonChestProcessor duplicates(true);
    CommonChestProcessor unique(false);
    for (auto* p : {&duplicates, &unique}) {
        p->AddTroops(w.Troop("footman"), 3);
        EXPECT_EQ(p->TotalNumber(), 1);
        try {
            p->AddTroops(w.Troop("footman"), 9);
            ADD_FAILURE() << "no level row";
        } catch (const Ember::GameDesignException& e) {
            EXPECT_STREQ(e.what(), "No level (9) for troop (footman) founded");
        }
    }
    EXPECT_FALSE(duplicates.WasDropped(w.Troop("footman")));
    EXPECT_TRUE(unique.WasDropped(w.Troop("footman")));
    unique.Reset();
    EXPECT_EQ(unique.TotalNumber(), 0);
}

}  // namespace
