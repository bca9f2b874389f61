/*
 * Drives the lucky chest service through a test world: an open rolls three cards onto a table, and
 * picks then take them off one at a time. Opening checks the points and saves the rolled drop; the
 * points are charged and the open count rises at the first pick, while later picks charge the
 * card's own price. The saved record in LuckyData carries the table, the shown troops and the
 * count between those calls and across a restart. A test seeds wallet and random draws first, then
 * acts, then compares wallet, table, save and published events.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "PickChestFixture.h"
#include "base/Exceptions.h"
#include "config/economy/LuckyChestSequenceConfig.h"

namespace {

using Meta::Economy::ChestDropSet;
using Meta::Economy::ChestProcessorSave;
using Meta::Economy::LuckyCardMeta;
using PickChestTesting::World;

// The message of the exception of type E the call throws; "none" when it returns.
template <class E>
std::string Failure(const std::function<void()>& call) {
    // Just E is caught here. An exception of another type passes through, and gtest reports it as
    // a failure of the running test.
    try {
        call();
    } catch (const E& e) {
        return e.what();
    }
    return "none";
}

// Six zero draws lay out footman_1, archer_1 and mage_1 (each roll takes the first entry left).
void OpenFirstThree(World& w) {
    // One roll uses two draws, so three rolls use six; the second draw of a pair is the index
    // among the entries left. The world must already hold the price of the current step (50 at
    // count 0), or the open throws and lays out nothing.
    w.random->script = {0, 0, 0, 0, 0, 0};
    w.Lucky().OpenCurrentLuckyChest();
}

TEST(LuckyChest, AnOpenLaysOutThreeDifferentFoundTroopsAndSpendsNothing) {
    World w;
    // Exactly the price of the first step, so the open passes its check. The balance still reads
    // 50 afterwards because opening checks the points but does not take them.
    w.Saved("lucky_points") = 50;
    OpenFirstThree(w);
    EXPECT_EQ(w.Table(), (std::vector<std::string>{"footman_1", "archer_1", "mage_1"}));
    EXPECT_EQ(w.random->draws, 6);
    EXPECT_EQ(w.Saved("lucky_points"), 50);
    EXPECT_EQ(w.Lucky().OpenNumber(), 0);
    // The shown troops are saved as troop keys without the number after the underscore, because a
    // repeated open may roll the same troop with another number.
    EXPECT_EQ(w.LuckyData().TroopsToShow, (std::vector<std::string>{"footman", "archer", "mage"}));
    ASSERT_TRUE(w.LuckyData().RolledDrop.has_value());
    // The 3 is the size of the table as rolled. It stays 3 when cards leave, so comparing it with
    // the cards left tells a first pick from a later one.
    EXPECT_EQ(*w.LuckyData().RolledDrop, ChestProcessorSave(3, {"footman_1", "archer_1", "mage_1"}));
    EXPECT_TRUE(w.Squads().empty());

    const auto calls = w.Of<Meta::Managers::EventLuckyChestRewardClaimCall>();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0]->ChestService, static_cast<Meta::Economy::IChestService*>(&w.Lucky()));
    EXPECT_EQ(calls[0]->Meta, LuckyCardMeta::Empty());
    // Three cards on the table: every one is free.
    EXPECT_EQ(w.Lucky().GetDropSet(LuckyCardMeta::Empty()),
              (std::vector<ChestDropSet>{ChestDropSet("footman_1", std::nullopt, 0),
                                         ChestDropSet("archer_1", std::nullopt, 0),
                                         ChestDropSet("mage_1", std::nullopt, 0)}));
}

TEST(LuckyChest, PicksChargeTheOpenPriceFirstAndThenEachCardsOwnPrice) {
    World w;
    w.Saved("lucky_points") = 60;
    w.Saved("gems") = 25;
    OpenFirstThree(w);
    // Both records are reset after the open, so the draw count and the events checked below come
    // from the picks alone.
    w.random->draws = 0;
    w.bus->messages.clear();

    // The first pick takes 60 - 50 = 10 for the open, and the card itself is free because three
    // lay on the table. The option is an index into the cards still there, so picking 0 three
    // times takes footman_1, archer_1 and mage_1 in turn.
    w.Lucky().PickCard(0, LuckyCardMeta::Empty());
    EXPECT_EQ(w.Saved("lucky_points"), 10);
    EXPECT_EQ(w.Lucky().OpenNumber(), 1);
    // The first pick also clears the list of shown troops, which ends the obligation to show the
    // same ones at the next open.
    EXPECT_FALSE(w.LuckyData().TroopsToShow.has_value());
    EXPECT_EQ(w.Table(), (std::vector<std::string>{"archer_1", "mage_1"}));
    EXPECT_EQ(*w.LuckyData().RolledDrop, ChestProcessorSave(3, {"archer_1", "mage_1"}));
    // Two cards left: each costs its lucky-time price.
    EXPECT_EQ(w.Lucky().GetDropSet(LuckyCardMeta::Empty()),
              (std::vector<ChestDropSet>{ChestDropSet("archer_1", std::string("gems"), 12),
                                         ChestDropSet("mage_1", std::string("gems"), 13)}));

    // The gems go 25 - 12 = 13, then 13 - 13 = 0. Lucky points stay at 10 and the count at 1,
    // since the open is paid once per table.
    w.Lucky().PickCard(0, LuckyCardMeta::Empty());
    EXPECT_EQ(w.Saved("gems"), 13);
    w.Lucky().PickCard(0, LuckyCardMeta::Empty());
    EXPECT_EQ(w.Saved("gems"), 0);
    EXPECT_EQ(w.Saved("lucky_points"), 10);
    EXPECT_EQ(w.Lucky().OpenNumber(), 1);
    EXPECT_TRUE(w.Table().empty());
    EXPECT_EQ(w.random->draws, 0);

    EXPECT_EQ(w.Squads(), (std::vector<std::string>{"footman 1", "archer 1", "mage 1"}));
    const std::string at = " at " + std::to_string(EconomyTesting::kNow);
    EXPECT_EQ(w.races->calls,
              (std::vector<std::string>{"footman_1 x1 source 3" + at, "archer_1 x1 source 3" + at,
                                        "mage_1 x1 source 3" + at}));
    ASSERT_EQ(w.analytics->fields.size(), 3u);
    EXPECT_EQ(w.analytics->fields[0],
              std::make_pair(static_cast<const void*>(&w.Troop("footman")), std::string("0 lucky_chest")));
    // The event reports the index at the time of the pick, hence three zeros and not 0, 1, 2.
    std::vector<int32_t> options;
    for (const auto* pick : w.Of<Meta::Managers::EventLuckyChestPick>())
        options.push_back(pick->Option);
    EXPECT_EQ(options, (std::vector<int32_t>{0, 0, 0}));

    // Three picks give three spends, but not one per card: the first is the open price without a
    // category, the free footman_1 adds none, and archer_1 and mage_1 follow with category and
    // item id.
    const auto spends = w.bus->CurrencyEvents();
    ASSERT_EQ(spends.size(), 3u);
    EXPECT_EQ(spends[0].Currency, "lucky_points");
    EXPECT_EQ(spends[0].ChangeCount, -50);
    EXPECT_EQ(spends[0].Category, std::nullopt);
    EXPECT_EQ(spends[1].Currency, "gems");
    EXPECT_EQ(spends[1].ChangeCount, -12);
    EXPECT_EQ(spends[1].Category, "lucky_chest");
    EXPECT_EQ(spends[1].ItemId, "archer_1");
    EXPECT_EQ(spends[2].ItemId, "mage_1");

    // With the table empty even index 0 is out of range.
    EXPECT_EQ(Failure<Ember::GameLogicMetaException>([&] { w.Lucky().PickCard(0, LuckyCardMeta::Empty()); }),
              "No card 0 to pick");
}

TEST(LuckyChest, TheStepFollowsTheCountThatRisesAtTheFirstPick) {
    World w;
    w.Saved("lucky_points") = 1000;
    int32_t spent = 0;
    // Two cards remain after each round's single pick. The next open replaces them with a full
    // table, so the following pick is a first pick again and charges the open price.
    for (int32_t open = 1; open <= 6; ++open) {
        SCOPED_TRACE(open);
        // The step is looked up with the count before the pick: counts 0 to 4 cost 50 and count 5
        // costs 80. After six rounds 5 * 50 + 80 = 330 points are spent and 670 remain.
        const int32_t price = open <= 5 ? 50 : 80;
        EXPECT_EQ(w.Lucky().GetCurrentChest()->LuckyPointsPrice(), price);
        w.Lucky().OpenCurrentLuckyChest();
        EXPECT_EQ(w.Lucky().OpenNumber(), open - 1);
        w.Lucky().PickCard(0, LuckyCardMeta::Empty());
        spent += price;
        EXPECT_EQ(w.Lucky().OpenNumber(), open);
        EXPECT_EQ(w.Saved("lucky_points"), 1000 - spent);
    }
}

TEST(LuckyChest, AnOpenFailsBeforeAnythingChangesWithoutAStepOrEnoughPoints) {
    {
        World w;
        // One point short of 50. The check runs before the first draw, so a refused open uses up
        // no random numbers and saves no drop.
        w.Saved("lucky_points") = 49;
        EXPECT_EQ(Failure<Ember::GameLogicMetaException>([&] { w.Lucky().OpenCurrentLuckyChest(); }),
                  "Not enough money to open lucky chest (ls_0) for attempt 0");
        EXPECT_EQ(w.random->draws, 0);
        EXPECT_FALSE(w.LuckyData().RolledDrop.has_value());
    }
    {
        World w;
        w.config.SetTable("luckyChestSequence", PickChestTesting::LuckySequence("tc_pick", "mod_main", 1));
        // 100 points would cover the usual price of 50, so the refusal comes from the missing step
        // and not from the wallet.
        w.Saved("lucky_points") = 100;
        EXPECT_EQ(Failure<Ember::GameLogicMetaException>([&] { w.Lucky().OpenCurrentLuckyChest(); }),
                  "No lucky chest to open for attempt 0");
    }
    {
        // A troop the open could lay out has no level row for its stars: refused before any draw.
        World w;
        w.config.SetTable("luckyChestSequence", PickChestTesting::LuckySequence("tc_bad"));
        w.Saved("lucky_points") = 100;
        // Broken configuration raises GameDesignException, unlike the two refusals above, which
        // raise GameLogicMetaException. A catch of one does not cover the other.
        EXPECT_EQ(Failure<Ember::GameDesignException>([&] { w.Lucky().OpenCurrentLuckyChest(); }),
                  "No level (2) for troop (mage) founded");
        EXPECT_EQ(w.random->draws, 0);
        EXPECT_FALSE(w.LuckyData().RolledDrop.has_value());
    }
}

TEST(LuckyChest, OpeningAgainBeforeAPickShowsTheSameTroopsAndChargesNothing) {
    World w;
    w.Saved("lucky_points") = 50;
    OpenFirstThree(w);
    // A troop found since is not shown: only the shown ones weigh.
    w.FoundTroops().push_back("knight");
    // footman@2 (index 1 of five), then archer@2 (index 1 of three), then mage@1.
    w.random->script = {0, 1, 0, 1, 0, 0};
    w.Lucky().OpenCurrentLuckyChest();
    EXPECT_EQ(w.Table(), (std::vector<std::string>{"footman_2", "archer_2", "mage_1"}));
    EXPECT_EQ(w.Saved("lucky_points"), 50);
    EXPECT_EQ(w.Lucky().OpenNumber(), 0);
    // The event is published again for the repeated open, although the open is neither counted nor
    // charged.
    EXPECT_EQ(w.Of<Meta::Managers::EventLuckyChestRewardClaimCall>().size(), 2u);

    // After the first pick the next open rolls among every found troop again.
    w.Lucky().PickCard(2, LuckyCardMeta::Empty());
    // Once the shown list is cleared, knight_1 follows the five entries above and sits at index 5.
    // Among the three shown troops alone the highest index would be 4.
    w.random->script = {0, 5, 0, 0, 0, 0};
    w.Saved("lucky_points") = 50;
    w.Lucky().OpenCurrentLuckyChest();
    EXPECT_EQ(w.Table().front(), "knight_1");
}

TEST(LuckyChest, WithTwoFoundTroopsTheThirdRollFallsBackAndRepeatsOne) {
    World w;
    w.config.SetTable("luckyChestSequence", PickChestTesting::LuckySequence("tc_two"));
    w.Saved("lucky_points") = 50;
    // The third roll finds both troops used, logs the error and takes index 0 among the found ones
    // again, which is footman_1. A table can therefore hold the same key twice, so a card has to
    // be addressed by its index.
    w.random->script = {0, 0, 0, 0, 0, 0};
    w.Lucky().OpenCurrentLuckyChest();
    EXPECT_EQ(w.Table(), (std::vector<std::string>{"footman_1", "archer_1", "footman_1"}));
    EXPECT_EQ(w.random->draws, 6);
    EXPECT_EQ(std::count(w.logger->lines.begin(), w.logger->lines.end(), "error Not enough troops in drop"),
              1);
    // The repeated card counts like the others, so the total is still 3.
    EXPECT_EQ(w.Lucky().Processor().TotalNumber, 3);
}

TEST(LuckyChest, ARestartBringsTheTableBackInOrderWithItsSavedCount) {
    World w;
    // The save is filled before the first call to Table() or Lucky(), because the service reads
    // its table back when it is first resolved.
    w.LuckyData().OpenNumber = 2;
    w.LuckyData().RolledDrop = ChestProcessorSave(3, {"archer_1", "mage_1"});
    w.Saved("lucky_points") = 100;
    w.Saved("gems") = 12;
    EXPECT_EQ(w.Table(), (std::vector<std::string>{"archer_1", "mage_1"}));
    EXPECT_EQ(w.Lucky().Processor().TotalNumber, 3);
    // Not the first pick: only the card's own price.
    w.Lucky().PickCard(0, LuckyCardMeta::Empty());
    // Two cards left of three rolled mark a later pick, so the open price is not asked. Only the
    // 12 gems of archer_1 are due, and 12 - 12 = 0.
    EXPECT_EQ(w.Saved("lucky_points"), 100);
    EXPECT_EQ(w.Saved("gems"), 0);
    EXPECT_EQ(w.Lucky().OpenNumber(), 2);

    World broken;
    broken.LuckyData().RolledDrop = ChestProcessorSave(3, {"archer_1", "ghost_1"});
    // A saved card that the configuration cannot resolve makes building the service throw; the
    // card is not dropped in silence.
    EXPECT_THROW((void)broken.Lucky(), Ember::GameDesignException);
}

TEST(LuckyChest, ARefusedPickChangesNothing) {
    const auto table = std::vector<std::string>{"footman_1", "archer_1", "mage_1"};
    struct Case {
        const char* name;
        int32_t option;
        int32_t luckyPoints;
        std::string message;
    };
    // The first two cases have enough points and fail on the index. The third has a valid index
    // but loses a point after the open, so it passes only if the price is checked again at the
    // first pick.
    for (const auto& c : {Case{"option past the table", 3, 50, "No card 3 to pick"},
                          Case{"negative option", -1, 50, "No card -1 to pick"},
                          Case{"points spent since the open", 0, 49,
                               "Not enough money to open lucky chest (ls_0) for attempt 0"}}) {
        SCOPED_TRACE(c.name);
        World w;
        w.Saved("lucky_points") = 50;
        OpenFirstThree(w);
        w.Saved("lucky_points") = c.luckyPoints;
        EXPECT_EQ(Failure<Ember::GameLogicMetaException>(
                      [&] { w.Lucky().PickCard(c.option, LuckyCardMeta::Empty()); }),
                  c.message);
        // A refusal must come before the first write: table, points, count, shown troops and
        // squads are compared with their state before the pick.
        EXPECT_EQ(w.Table(), table);
        EXPECT_EQ(w.Saved("lucky_points"), c.luckyPoints);
        EXPECT_EQ(w.Lucky().OpenNumber(), 0);
        EXPECT_TRUE(w.LuckyData().TroopsToShow.has_value());
        EXPECT_TRUE(w.Squads().empty());
    }
    {
        // A later card the wallet can't pay stays on the table.
        World w;
        w.Saved("lucky_points") = 50;
        OpenFirstThree(w);
        // The free first card uses up the 50 lucky points. Index 1 is then mage_1, whose 13 gems
        // the wallet lacks.
        w.Lucky().PickCard(0, LuckyCardMeta::Empty());
        EXPECT_EQ(
            Failure<Ember::GameLogicMetaException>([&] { w.Lucky().PickCard(1, LuckyCardMeta::Empty()); }),
            "Not enough money to pick card");
        EXPECT_EQ(w.Table(), (std::vector<std::string>{"archer_1", "mage_1"}));
        EXPECT_EQ(w.Squads().size(), 1u);
    }
    {
        // A first pick when no step is current.
        World w;
        w.config.SetTable("luckyChestSequence", PickChestTesting::LuckySequence("tc_pick", "mod_main", 1));
        // The drop goes straight into the save, because an open would already be refused without a
        // step. Three cards of three make this a first pick, which needs a step for its price and
        // so throws.
        w.LuckyData().RolledDrop = ChestProcessorSave(3, table);
        w.Saved("lucky_points") = 100;
        EXPECT_EQ(
            Failure<Ember::GameLogicMetaException>([&] { w.Lucky().PickCard(0, LuckyCardMeta::Empty()); }),
            "No lucky chest to open for attempt 0");
        EXPECT_EQ(w.Table(), table);
        EXPECT_EQ(w.Saved("lucky_points"), 100);
    }
}

TEST(LuckyChest, AFirstPickPricedInLuckyPointsNeedsBothPricesTogether) {
    // A table of two restored as rolled: the first pick pays the open and the card (30 lucky points).
    for (const int32_t points : {79, 80}) {
        SCOPED_TRACE(points);
        World w;
        // A total of 2 with two cards left makes this a first pick, while a table of two makes the
        // card cost its own price. With three cards the card would be free and the two prices
        // would not meet.
        w.LuckyData().RolledDrop = ChestProcessorSave(2, {"knight_1", "footman_1"});
        w.Saved("lucky_points") = points;
        const std::string failure =
            Failure<Ember::GameLogicMetaException>([&] { w.Lucky().PickCard(0, LuckyCardMeta::Empty()); });
        if (points == 79) {
            EXPECT_EQ(failure, "Not enough money to pick card");
            EXPECT_EQ(w.Saved("lucky_points"), 79);
            EXPECT_EQ(w.Lucky().OpenNumber(), 0);
            EXPECT_EQ(w.Table().size(), 2u);
        } else {
            EXPECT_EQ(failure, "none");
            EXPECT_EQ(w.Saved("lucky_points"), 0);
            EXPECT_EQ(w.Lucky().OpenNumber(), 1);
            EXPECT_EQ(w.Squads(), std::vector<std::string>{"knight 1"});
        }
    }
}

}  // namespace
