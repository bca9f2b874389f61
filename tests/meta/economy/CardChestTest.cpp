/*
 * Checks buying card chests: which are on sale and at what price, what a purchase grants and what
 * a refused one leaves untouched. Each test builds its own World, seeds the save data, scripts the
 * draws that matter and acts through w.Cards(). Results are read from the save data, the recorded
 * bus messages, the race calls and the analytics fields. One counter of opened chests spans all
 * card chests and picks the price step, so the order of purchases matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "PickChestFixture.h"
#include "base/Exceptions.h"
#include "config/economy/CardChestConfig.h"
#include "config/economy/CardChestSequenceConfig.h"
#include "config/economy/CurrencyConfig.h"
#include "config/economy/QuestCriteriaConfigs.h"
#include "meta/progression/criteria/CriteriaCheckerFactory.h"
#include "meta/progression/criteria/ICriteriaUIHelper.h"

namespace {

using PickChestTesting::World;

// Returns the message of a thrown E, or "none" when nothing is thrown. Another exception type
// passes through and fails the test, so the type is checked as well as the text.
template <class E>
std::string Failure(const std::function<void()>& call) {
    try {
        call();
    } catch (const E& e) {
        return e.what();
    }
    return "none";
}

std::vector<std::string> Keys(const std::vector<Model::Configs::CardChestConfig*>& chests) {
    std::vector<std::string> keys;
    for (const auto* chest : chests)
        keys.push_back(chest->Key());
    return keys;
}

// Gives the row held by the config table, not a copy, so tests can compare its address with the
// pointers carried by events. The key must exist.
Model::Configs::CardChestConfig& Chest(World& w, const std::string& key) {
    return *w.config->CardChestTable()->Item(key);
}

// The step in force for a chest is its row with the highest OpenNumber not above the total count.
// With the rows below, cc_bronze costs 100 at counts 0 to 2 and 250 from 3, while cc_late has no
// step until the count is 2.
TEST(CardChest, PricesFollowTheStepOfTheCountOverEveryCardChest) {
    World w;
    // cc_empty and cc_bad without steps: never on sale.
    w.config.SetTable("cardChestSequence", R"({
      "cc_b3": {"Key": "cc_b3", "OpenNumber": 3, "CardChestId": "cc_bronze", "TroopChestId": "tc_pick", "PriceSoft": 250},
      "cc_b0": {"Key": "cc_b0", "OpenNumber": 0, "CardChestId": "cc_bronze", "TroopChestId": "tc_pick", "PriceSoft": 100},
      "cc_l2": {"Key": "cc_l2", "OpenNumber": 2, "CardChestId": "cc_late", "TroopChestId": "tc_pick", "PriceSoft": 300}})");
    w.Saved("gold") = 10000;
    EXPECT_EQ(Keys(w.Cards().GetAvailableCardChestsToBuy()), std::vector<std::string>{"cc_bronze"});
    // One chest on sale: its step, whatever the stars asked for.
    EXPECT_EQ(w.Cards().GetNextCardChestToBuy(2)->Key(), "cc_b0");
    EXPECT_EQ(Failure<Ember::GameLogicMetaException>([&] { w.Cards().OpenCardChest("cc_late"); }),
              "No chest (cc_late) to open for attempt 0");
    EXPECT_EQ(
        Failure<Ember::InvalidOperationException>([&] { (void)w.Cards().GetPrice(Chest(w, "cc_late")); }),
        "No chest (cc_late) to open for attempt 0");

    w.Cards().OpenCardChest("cc_bronze");
    w.Cards().OpenCardChest("cc_bronze");
    EXPECT_EQ(Keys(w.Cards().GetAvailableCardChestsToBuy()),
              (std::vector<std::string>{"cc_bronze", "cc_late"}));
    // With two chests on sale the stars decide: 2 finds the step of cc_late, 1 that of cc_bronze,
    // and 5 matches neither and gives null.
    EXPECT_EQ(w.Cards().GetNextCardChestToBuy(2)->Key(), "cc_l2");
    EXPECT_EQ(w.Cards().GetNextCardChestToBuy(1)->Key(), "cc_b0");
    EXPECT_EQ(w.Cards().GetNextCardChestToBuy(5), nullptr);
    EXPECT_EQ(w.Cards().GetPrice(Chest(w, "cc_late")).Amount, 300);
    EXPECT_EQ(w.Cards().GetPrice(Chest(w, "cc_late")).Currency->Key(), "gold");
    // The count becomes 3, so the bronze price rises to 250 although only two bronze chests have
    // been opened.
    w.Cards().OpenCardChest("cc_late");
    EXPECT_EQ(w.Cards().GetPrice(Chest(w, "cc_bronze")).Amount, 250);
    w.Cards().OpenCardChest("cc_bronze");
    EXPECT_EQ(w.Cards().OpenNumber(), 4);

    std::vector<std::string> spends;
    // Lucky points raise currency events too, hence the filter. The item id is the key of the
    // sequence step, not of the chest, so both early purchases show cc_b0.
    for (const auto& e : w.bus->CurrencyEvents()) {
        if (e.Currency == "gold") {
            spends.push_back(std::to_string(e.ChangeCount) + " " + e.Category.value_or("") + " " +
                             e.ItemId.value_or(""));
        }
    }
    EXPECT_EQ(spends, (std::vector<std::string>{"-100 card_chest cc_b0", "-100 card_chest cc_b0",
                                                "-300 card_chest cc_l2", "-250 card_chest cc_b3"}));
    EXPECT_EQ(w.Saved("gold"), 10000 - 750);
}

// The third scripted draw picks the lucky modifier: 0 gives 1.25 and 8 points, 1 gives a modifier
// of 0 and no points. The first two draws choose the troop and are the same in both cases.
TEST(CardChest, APurchaseGrantsASquadAtTheChestsStarsAndDrawsLuckyPoints) {
    struct Case {
        int32_t luckyDraw;
        float modifier;
        int32_t points;
    };
    for (const Case c : {Case{0, 1.25F, 8}, Case{1, 0.0F, 0}}) {
        SCOPED_TRACE(c.luckyDraw);
        World w;
        w.Saved("gold") = 100;
        w.random->script = {0, 0, c.luckyDraw};
        w.Cards().OpenCardChest("cc_bronze");
        EXPECT_EQ(w.random->draws, 3);
        EXPECT_EQ(w.Saved("gold"), 0);
        EXPECT_EQ(w.Saved("lucky_points"), c.points);
        EXPECT_EQ(w.Squads(), std::vector<std::string>{"footman 1"});
        const auto drops = w.Of<Meta::Managers::EventCardChestDrop>();
        ASSERT_EQ(drops.size(), 1u);
        EXPECT_EQ(drops[0]->CardChestConfig, &Chest(w, "cc_bronze"));
        EXPECT_EQ(drops[0]->TroopsConfig, &w.Troop("footman"));
        EXPECT_EQ(drops[0]->LuckyModifier, c.modifier);
        EXPECT_EQ(drops[0]->LuckyPoints, c.points);
        const auto opened = w.Of<Meta::Managers::EventLuckyChestOpened>();
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened[0]->Config, &Chest(w, "cc_bronze"));
        // The drop comes before the open.
        size_t drop = 0;
        // The size checks above ensure that both events are present, so a starting value of 0
        // cannot hide a missing one.
        size_t open = 0;
        for (size_t i = 0; i < w.bus->messages.size(); ++i) {
            if (w.bus->messages[i].Name == "EventCardChestDrop")
                drop = i;
            if (w.bus->messages[i].Name == "EventLuckyChestOpened")
                open = i;
        }
        EXPECT_LT(drop, open);
        // A purchase that yields no points must not raise a lucky_points event for a change of 0.
        const auto lucky = w.bus->CurrencyEvents();
        EXPECT_EQ(std::count_if(lucky.begin(), lucky.end(),
                                [](const auto& e) { return e.Currency == "lucky_points"; }),
                  c.points > 0 ? 1 : 0);
        ASSERT_EQ(w.analytics->fields.size(), 1u);
        EXPECT_EQ(w.analytics->fields[0].second, "0 card_chest");
    }
}

// The rolled entry and the chest can differ in stars. The squad and the level row for the points
// follow the chest, the race call follows the roll.
TEST(CardChest, TheSquadTakesTheChestsStarsWhileTheRaceCountsTheRolledOnes) {
    World w;
    w.Cards().SetOpenNumber(2);
    w.Saved("gold") = 600;
    // footman@1 on a two-star chest: squad at 2, race footman_1, points from footman_2 (3 x 1.25).
    w.random->script = {0, 0, 0};
    w.Cards().OpenCardChest("cc_late");
    EXPECT_EQ(w.Squads(), std::vector<std::string>{"footman 2"});
    const std::string at = " at " + std::to_string(EconomyTesting::kNow);
    EXPECT_EQ(w.races->calls, std::vector<std::string>{"footman_1 x1 source 0" + at});
    // 3 x 1.25 is 3.75, and the fraction is dropped.
    EXPECT_EQ(w.Saved("lucky_points"), 3);

    // mage@1 (the fifth entry) has no level row at two stars: no lucky draw, no points.
    w.random->script = {0, 4};
    // Restarts the tally so that the check covers the second purchase alone. Two draws instead of
    // three show that the lucky draw is skipped.
    w.random->draws = 0;
    w.Cards().OpenCardChest("cc_late");
    EXPECT_EQ(w.random->draws, 2);
    EXPECT_EQ(w.Squads(), (std::vector<std::string>{"footman 2", "mage 2"}));
    EXPECT_EQ(w.Saved("lucky_points"), 3);
    const auto drops = w.Of<Meta::Managers::EventCardChestDrop>();
    ASSERT_EQ(drops.size(), 2u);
    EXPECT_EQ(drops[1]->LuckyModifier, 0.0F);
    EXPECT_EQ(drops[1]->LuckyPoints, 0);
}

// The override replaces the troop of every entry but not the entry's stars. Draw 3 lands on the
// fourth entry, so the race sees knight_2 while the squad takes the one star of cc_bronze.
TEST(CardChest, TheForcedTroopComesOnceAtTheChestsStars) {
    World w;
    w.Saved("gold") = 200;
    w.Cards().OverrideNextTroop(w.Troop("knight"));
    EXPECT_EQ(w.CardData().NextTroopsId, "knight");
    // Every entry is the knight with weight 1; the fourth (archer@2) sets the rolled stars.
    w.random->script = {0, 3, 0};
    w.Cards().OpenCardChest("cc_bronze");
    EXPECT_EQ(w.Squads(), std::vector<std::string>{"knight 1"});
    const std::string at = " at " + std::to_string(EconomyTesting::kNow);
    EXPECT_EQ(w.races->calls, std::vector<std::string>{"knight_2 x1 source 0" + at});
    EXPECT_EQ(w.Saved("lucky_points"), 5);
    // The first purchase uses up the override, so the next one gives footman again for draws of 0.
    EXPECT_EQ(w.CardData().NextTroopsId, std::nullopt);

    w.random->script = {0, 0, 0};
    w.Cards().OpenCardChest("cc_bronze");
    EXPECT_EQ(w.Squads(), (std::vector<std::string>{"knight 1", "footman 1"}));
}

// Every refusal here has to come before the first draw, the spending and the count, so that a
// failed purchase leaves both the saved state and the random sequence as they were.
TEST(CardChest, ARefusedPurchaseSpendsNothingAndKeepsTheCount) {
    struct Case {
        const char* name;
        std::function<void(World&)> setUp;
        const char* chest;
        std::string message;
    };
    const std::vector<Case> cases{
        {"unknown chest", [](World&) {}, "x", "No card chest found, key: x"},
        {"too little gold", [](World& w) { w.Saved("gold") = 99; }, "cc_bronze",
         "Currency is not enough, type: gold, amount: 100"},
        {"no lucky step", [](World& w) { w.config.SetTable("luckyChestSequence", "{}"); }, "cc_bronze",
         "No lucky chest to open for attempt 0"},
        {"nothing to drop", [](World&) {}, "cc_empty",
         "No troops to drop in card chest (cc_empty) for attempt 0"},
        {"forced troop without a row", [](World& w) { w.CardData().NextTroopsId = "ghost"; }, "cc_bronze",
         "No troops (ghost) for the next card chest"},
        {"modifier without weight",
         [](World& w) {
             w.config.SetTable("luckyChestSequence", PickChestTesting::LuckySequence("tc_pick", "mod_empty"));
         },
         "cc_bronze", "Lucky modifier (mod_empty) of lucky chest (ls_0) has no weight"},
        {"entry without level row", [](World&) {}, "cc_bad", "No level (2) for troop (mage) founded"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        World w;
        // Set before setUp, so that a case can lower it, as the one with 99 gold does; the balance
        // to compare with is read afterwards.
        w.Saved("gold") = 1000;
        c.setUp(w);
        const int32_t gold = w.Saved("gold");
        std::string message = "none";
        try {
            w.Cards().OpenCardChest(c.chest);
        } catch (const Ember::Exception& e) {
            message = e.what();
        }
        EXPECT_EQ(message, c.message);
        EXPECT_EQ(w.Saved("gold"), gold);
        EXPECT_EQ(w.Cards().OpenNumber(), 0);
        EXPECT_EQ(w.random->draws, 0);
        EXPECT_TRUE(w.Squads().empty());
    }
}

TEST(CardChest, TheShopPopupsCardIsSaved) {
    World w;
    w.Cards().SetCurrentCardIndex(3);
    EXPECT_EQ(w.Cards().UICardIndex(), 3);
    EXPECT_EQ(w.CardData().UICardIndex, 3);
}

}  // namespace

namespace {

// The two checkers react to different steps. The card chest purchase moves only the unit checker,
// opening the lucky chest moves neither, and picking a card moves only the troops checker.
TEST(PickChestCriteria, QuestsCountCardChestPurchasesAndLuckyPicks) {
    World w;
    w.Saved("gold") = 100;
    w.Saved("lucky_points") = 50;
    w.locator.Register<Meta::Managers::ICriteriaUIHelper>(
        std::make_shared<Meta::Managers::DummyCriteriaUIHelper>());
    Meta::Managers::CriteriaCheckerFactory factory;
    auto units = factory.CreateChecker(Meta::Managers::CriteriaCheckerKind::CriteriaLuckyChestUnit, "quest",
                                       "units", nullptr, 0, 10, "d", w.locator);
    Model::Configs::QuestCriteriaAcquireTroopsConfig row;
    row.SetSource(std::string("luckyChest"));
    auto troops = factory.CreateChecker(Meta::Managers::CriteriaCheckerKind::CriteriaAcquireTroops, "quest",
                                        "troops", &row, 0, 10, "d", w.locator);
    units->Initialize();
    troops->Initialize();

    w.Cards().OpenCardChest("cc_bronze");
    EXPECT_EQ(units->Progress(), 1);
    EXPECT_EQ(troops->Progress(), 0);
    w.Lucky().OpenCurrentLuckyChest();
    EXPECT_EQ(troops->Progress(), 0);
    w.Lucky().PickCard(0, Meta::Economy::LuckyCardMeta::Empty());
    EXPECT_EQ(troops->Progress(), 1);
    EXPECT_EQ(units->Progress(), 1);
}

}  // namespace
