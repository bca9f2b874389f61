/*
 * Checks the hero manager from stored progress through shards, upgrades and activation to the text
 * shown on a leaderboard. A test seeds the save section and wallet, starts the manager with the
 * first Manager() call, often clears what has been recorded by then, and runs one operation. It
 * then compares the resulting state and the exact order of events and service calls. Refused
 * operations are checked for their message and, for upgrades, for having left the state as it was.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HeroFixture.h"
#include "base/Exceptions.h"
#include "config/battle/HeroLevelConfig.h"
#include "meta/army/HeroEvents.h"
#include "meta/progression/criteria/CriteriaCheckerFactory.h"
#include "meta/progression/criteria/ICriteriaUIHelper.h"
#include "records/army/PlayerData.h"

namespace {

using HeroTesting::Heroes;
using Meta::Managers::EventHeroProgressChanged;
using Meta::Managers::EventHeroUpgraded;
using Strings = std::vector<std::string>;

// Checks the type and the full text of a failure. An exception that is not an E passes through and
// fails the test, and a run without one is reported without ending the test.
template <class E, class F>
void ExpectThrowWith(F&& run, const std::string& message) {
    try {
        run();
        ADD_FAILURE() << "no failure, expected: " << message;
    } catch (const E& e) {
        EXPECT_EQ(std::string(e.what()), message);
    }
}

TEST(HeroRoster, TheFirstShardsFindTheHeroAndMakeItActive) {
    Heroes w;
    // A hero-acquisition quest sees the grant before the bus does.
    w.locator.Register<Meta::Managers::ICriteriaUIHelper>(
        std::make_shared<Meta::Managers::DummyCriteriaUIHelper>());
    // The checker looks up its collaborators in the same locator as the manager, so the UI helper
    // is registered first.
    Meta::Managers::CriteriaCheckerFactory factory;
    const auto quest = factory.CreateChecker(Meta::Managers::CriteriaCheckerKind::CriteriaAcquireHero,
                                             "quest", "q", nullptr, 0, 100, "d", w.locator);
    quest->Initialize();
    // The quest writes into the same list as the recorders, which places its progress between the
    // two progress events in the order below.
    quest->SubscribeProgressChanged([&w](const std::string&, const std::string&, int32_t, int32_t progress) {
        w.calls.entries.emplace_back(w.bus->messages.size(), "quest " + std::to_string(progress));
    });
    w.Manager().AddHeroCard("mira", 7);
    // No hero was active and none was stored, so this one grant finds, activates and levels mira.
    // The collection update comes last, when her level and shards are already in place.
    EXPECT_EQ(w.Order(), (Strings{"EventHeroFound", "EventHeroNewStatusChanged", "EventHeroActivated",
                                  "formation", "glory", "talents mira 1", "EventHeroProgressChanged",
                                  "quest 7", "EventHeroProgressAdded", "collections"}));
    // The orders further down expect no quest entries, so the checker is shut down before the next
    // cards are added.
    quest->TearDown();
    EXPECT_EQ(w.Manager().GetLevel("mira"), 1);
    EXPECT_EQ(w.Manager().GetLevelProgress("mira"), 7);
    EXPECT_TRUE(w.Manager().IsNew("mira"));
    EXPECT_EQ(w.Manager().ActiveHeroKey(), "mira");
    EXPECT_EQ(w.Manager().FoundHeroes(), Strings{"mira"});
    const auto changed = w.Of<EventHeroProgressChanged>();
    ASSERT_EQ(changed.size(), 1U);
    EXPECT_EQ(changed[0]->PrevProgress, 0);
    EXPECT_EQ(changed[0]->Progress, 7);
    const auto added = w.Of<Meta::Managers::EventHeroProgressAdded>();
    ASSERT_EQ(added.size(), 1U);
    // Shards is the amount just granted, while Progress in the other event is the new total.
    EXPECT_EQ(added[0]->Shards, 7);
    EXPECT_EQ(added[0]->Level, 1);
    EXPECT_TRUE(w.Of<Meta::Managers::EventHeroNewStatusChanged>()[0]->IsNew);

    // A second hero is found but the active one stays; more shards just add up.
    w.ClearOrder();
    w.Manager().AddHeroCard("bram", 3);
    EXPECT_EQ(w.Order(), (Strings{"EventHeroFound", "EventHeroNewStatusChanged", "talents bram 1",
                                  "EventHeroProgressChanged", "EventHeroProgressAdded", "collections"}));
    EXPECT_EQ(w.Manager().ActiveHeroKey(), "mira");
    w.ClearOrder();
    w.Manager().AddHeroCard("mira", 5);
    EXPECT_EQ(w.Order(), (Strings{"EventHeroProgressChanged", "EventHeroProgressAdded", "collections"}));
    // 12 shards exceed the 10 that level 1 asks for, yet the order shows no upgrade: shards pile
    // up until an upgrade is called for.
    EXPECT_EQ(w.Manager().GetLevelProgress("mira"), 12);
    EXPECT_EQ(w.Manager().FoundHeroes(), (Strings{"mira", "bram"}));

    ExpectThrowWith<Ember::GameLogicMetaException>([&] { w.Manager().AddHeroCard("ghost", 1); },
                                                   "Can't find hero: key ghost");
}

TEST(HeroRoster, AnEmptyActiveKeyKeepsNewHeroesInactive) {
    Heroes w;
    // An empty key differs from an unset one. In the test above nothing was set and the first hero
    // became active; here the empty key counts as a choice and stays.
    w.Data().HeroId = "";
    w.Manager().AddHeroCard("mira", 1);
    EXPECT_EQ(w.Manager().ActiveHeroKey(), "");
    EXPECT_FALSE(w.Manager().IsHeroSet());
    EXPECT_TRUE(w.Of<Meta::Managers::EventHeroActivated>().empty());
}

TEST(HeroRoster, AnUpgradePaysTheLevelPriceAndSpendsItsShards) {
    Heroes w;
    // At level 2 the row mira_2 applies: 25 - 15 leaves 10 shards and 500 - 200 leaves 300 gold.
    w.Stored("mira_unit", 2, 25);
    w.Saved("gold") = 500;
    w.Manager();
    w.ClearOrder();
    w.Manager().UpgradeLevel("mira");
    EXPECT_EQ(w.Manager().GetLevel("mira"), 3);
    EXPECT_EQ(w.Manager().GetLevelProgress("mira"), 10);
    EXPECT_EQ(w.Saved("gold"), 300);
    EXPECT_TRUE(w.Section<Meta::Managers::SaveData::PlayerData>().FirstUpgrade);
    // The payment is missing from this list because Order() drops wallet events; it is checked
    // separately below. Talents and glory road are updated before the upgrade is announced.
    EXPECT_EQ(w.Order(),
              (Strings{"talents mira 3", "glory", "EventHeroUpgraded", "EventHeroProgressChanged"}));
    const auto spent = w.bus->CurrencyEvents();
    ASSERT_EQ(spent.size(), 1U);
    EXPECT_EQ(spent[0].Category, "hero_upgrade");
    EXPECT_EQ(spent[0].ItemId, "mira");
    const auto upgraded = w.Of<EventHeroUpgraded>();
    ASSERT_EQ(upgraded.size(), 1U);
    EXPECT_EQ(upgraded[0]->PrevLevel, 2);
    EXPECT_EQ(upgraded[0]->Level, 3);
    const auto changed = w.Of<EventHeroProgressChanged>();
    EXPECT_EQ(changed[0]->PrevProgress, 25);
    EXPECT_EQ(changed[0]->Progress, 10);
}

TEST(HeroRoster, AnUpgradeThatCantHappenIsRefusedBeforeAnythingIsPaid) {
    struct Case {
        const char* name;
        int32_t level;
        int32_t shards;
        int32_t gems;
        const char* hero;
        const char* message;
    };
    // One condition fails in each row. 12 shards are below the 15 of level 2, level 4 is the top,
    // bram has no entry, ghost has no config row, and in the last row the 20 shards suffice but 29
    // gems are one short of 30.
    const Case cases[] = {
        {"too few shards", 2, 12, 100, "mira", "Hero can't be upgraded: mira"},
        {"at the top level", 4, 99, 100, "mira", "Hero can't be upgraded: mira"},
        {"not found", 0, 0, 100, "bram", "Hero can't be upgraded: bram"},
        {"unknown", 0, 0, 100, "ghost", "Hero is not found: ghost"},
        // The message names the price's own currency.
        {"short of gems", 3, 20, 29, "mira", "Currency is not enough: type gems, amount: 30"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Heroes w;
        // Level 0 means that no entry is stored, so mira reads as level 0 with 0 shards in the
        // checks below.
        if (c.level > 0)
            w.Stored("mira_unit", c.level, c.shards);
        // There is plenty of gold in each case, so a price taken from the wrong currency would
        // show up as a changed balance.
        w.Saved("gold") = 1000;
        w.Saved("gems") = c.gems;
        w.Manager();
        w.ClearOrder();
        ExpectThrowWith<Ember::GameLogicMetaException>([&] { w.Manager().UpgradeLevel(c.hero); }, c.message);
        EXPECT_EQ(w.Saved("gold"), 1000);
        EXPECT_EQ(w.Saved("gems"), c.gems);
        EXPECT_FALSE(w.Section<Meta::Managers::SaveData::PlayerData>().FirstUpgrade);
        EXPECT_EQ(w.Manager().GetLevel("mira"), c.level);
        EXPECT_EQ(w.Manager().GetLevelProgress("mira"), c.shards);
        // A refusal must be silent as well: no event is sent and no recorder is called.
        EXPECT_TRUE(w.Order().empty());
    }
}

TEST(HeroRoster, SetLevelSpendsOnlyTheShardsOfTheLevelItLeaves) {
    // Going from 2 to 4 spends the 15 shards of level 2 and not the 20 of level 3, so 40 becomes
    // 25. Without spending it stays 40.
    for (const bool spend : {true, false}) {
        SCOPED_TRACE(spend);
        Heroes w;
        w.Stored("mira_unit", 2, 40);
        w.Manager();
        w.ClearOrder();
        w.Manager().SetLevel("mira", 4, spend);
        EXPECT_EQ(w.Manager().GetLevel("mira"), 4);
        EXPECT_EQ(w.Manager().GetLevelProgress("mira"), spend ? 25 : 40);
        EXPECT_EQ(w.Order(),
                  (Strings{"talents mira 4", "glory", "EventHeroUpgraded", "EventHeroProgressChanged"}));
    }

    Heroes w;
    w.Stored("mira_unit", 3, 5);
    w.Manager();
    ExpectThrowWith<Ember::GameLogicMetaException>(
        [&] { w.Manager().SetLevel("mira", 2, true); },
        "Lowering hero 'mira' level is forbidden, target: 2, current: 3");
    // The same level spends the bound (never below zero) and still reports the progress.
    w.ClearOrder();
    // Level 3 asks for 20 shards and 5 are there, so the result stops at 0 instead of -15. The
    // level did not rise, so the glory road is not updated and no upgrade is announced.
    w.Manager().SetLevel("mira", 3, true);
    EXPECT_EQ(w.Manager().GetLevelProgress("mira"), 0);
    EXPECT_EQ(w.Order(), (Strings{"talents mira 3", "EventHeroProgressChanged"}));
    // A hero without entry gets one; an unknown key does nothing.
    w.Manager().SetLevel("bram", 2, true);
    EXPECT_EQ(w.Manager().GetLevel("bram"), 2);
    EXPECT_TRUE(w.Manager().IsHeroFound("bram"));
    w.Manager().SetLevel("ghost", 2, true);
    EXPECT_FALSE(w.Data().IsHeroFound("ghost"));
}

TEST(HeroRoster, TheActiveHeroAndItsPoint) {
    Heroes w;
    w.Stored("mira_unit", 1, 0);
    w.Stored("bram", 1, 0);
    w.Data().HeroId = "mira";
    // Restoring a saved active hero that is found sends no event and updates neither formation nor
    // glory road.
    w.Manager().InitializeSystem();
    EXPECT_TRUE(w.Order().empty());

    w.Manager().SetActiveHero(std::string("mira"));
    EXPECT_TRUE(w.Order().empty());
    w.Manager().SetActiveHero(std::string("bram"));
    // The old hero is released before the new one is announced, and formation and glory road
    // follow once the change is complete.
    EXPECT_EQ(w.Order(), (Strings{"EventHeroDeactivated", "EventHeroActivated", "formation", "glory"}));
    EXPECT_EQ(w.Of<Meta::Managers::EventHeroDeactivated>()[0]->HeroConfig, &w.Hero("mira"));
    w.ClearOrder();
    // An absent key means no active hero, so there is a deactivation without an activation. A
    // second call changes nothing and stays silent.
    w.Manager().SetActiveHero(std::nullopt);
    EXPECT_EQ(w.Order(), (Strings{"EventHeroDeactivated", "formation", "glory"}));
    w.ClearOrder();
    w.Manager().SetActiveHero(std::nullopt);
    EXPECT_TRUE(w.Order().empty());
    // The empty key passes the found test and activates no row.
    w.Manager().SetActiveHero(std::string());
    EXPECT_EQ(w.Order(), (Strings{"EventHeroActivated", "formation", "glory"}));
    EXPECT_EQ(w.Of<Meta::Managers::EventHeroActivated>()[0]->HeroConfig, nullptr);

    ExpectThrowWith<Ember::GameLogicMetaException>([&] { w.Manager().SetActiveHero(std::string("x")); },
                                                   "Can't set active hero x, it is not in found list");

    w.ClearOrder();
    // Unlike the active hero, the point is not compared with its old value: setting 7 twice
    // updates the formation and sends the event twice.
    for (int i = 0; i < 2; ++i)
        w.Manager().SetActivePoint(7);
    EXPECT_EQ(w.Order(),
              (Strings{"formation", "EventHeroPositionChanged", "formation", "EventHeroPositionChanged"}));
    EXPECT_EQ(w.Manager().ActivePointIndex(), 7);

    w.ClearOrder();
    // Setting the flag on the section sends no event, so the first status event below comes from
    // SetHeroNewView.
    w.Data().SetIsNew("bram", true);
    w.Manager().SetHeroNewView("bram");
    EXPECT_FALSE(w.Manager().IsNew("bram"));
    EXPECT_FALSE(w.Of<Meta::Managers::EventHeroNewStatusChanged>()[0]->IsNew);
    ExpectThrowWith<Ember::GameLogicMetaException>([&] { w.Manager().SetHeroNewView("ghost"); },
                                                   "Hero is not found: ghost");
}

TEST(HeroRoster, ASavedActiveHeroThatIsNotFoundFailsTheStart) {
    Heroes w;
    w.Data().HeroId = "bram";
    // No stored entry exists for bram, so the saved key fails the found test. The lookup of the
    // manager is inside the macro too, so a failure there would also count.
    EXPECT_THROW(w.Manager().InitializeSystem(), Ember::GameLogicMetaException);
}

TEST(HeroRoster, LoadingMapsStoredNamesToHeroKeys) {
    Heroes w;
    // A stored level of 0 is read as 1, the lowest level of a found hero. Storing bram first makes
    // the file order differ from the table order.
    w.Stored("bram", 0, 4, true);
    w.Stored("mira_unit", 2, 9);
    EXPECT_EQ(w.Manager().GetLevel("bram"), 1);
    EXPECT_EQ(w.Manager().GetLevel("mira"), 2);
    // Table order, not file order; the working map keeps file order.
    EXPECT_EQ(w.Manager().FoundHeroes(), (Strings{"mira", "bram"}));
    EXPECT_EQ(w.Manager().GetFoundHeroesConfigs(), (Strings{"bram", "mira"}));
    EXPECT_EQ(w.Data().GetFoundHeroes(), (Strings{"bram", "mira_unit"}));
    w.Manager().AddHeroCard("mira", 1);
    // The manager's change shows at once in the entry under the stored name, 9 + 1 = 10, with no
    // separate step to copy it back.
    EXPECT_EQ(w.Data().StoredHeroesProgress.Item("mira_unit")->LevelProgress, 10);

    // A stored name without a hero fails at the lookup of the manager, before any operation is
    // called.
    Heroes broken;
    broken.Stored("nobody", 1, 0);
    ExpectThrowWith<Ember::GameLogicMetaException>([&] { broken.Manager(); },
                                                   "Saved hero 'nobody' names no hero");
}

TEST(HeroRoster, TwoStoredNamesOfOneHeroFailAndLeaveTheSectionAsItWas) {
    Meta::Managers::SaveData::Heroes::HeroData data;
    using Progress = Meta::Managers::SaveData::Heroes::HeroDataProgress;
    data.StoredHeroesProgress.Add("old_name", std::make_shared<Progress>(2, 0, false));
    data.StoredHeroesProgress.Add("new_name", std::make_shared<Progress>(3, 0, false));
    // Both names map to mira, so keeping both would merge two different levels into one hero.
    const auto both = [](const std::string&) { return std::string("mira"); };
    EXPECT_THROW(data.Initialize(both, both), Ember::GameLogicMetaException);
    // The failure leaves no half-built state: no hero counts as found, and both stored entries are
    // still there.
    EXPECT_FALSE(data.IsAnyHeroFound());
    EXPECT_EQ(data.StoredHeroesProgress.Count(), 2);
}

TEST(HeroRoster, QueriesOfUnfoundHeroesAndLevels) {
    Heroes w;
    w.Stored("mira_unit", 4, 0);
    w.Stored("bram", 1, 4);
    auto& m = w.Manager();
    // Level and progress queries answer 0 for an absent, empty or unknown key and do not fail.
    EXPECT_EQ(m.GetLevel(std::nullopt), 0);
    EXPECT_EQ(m.GetLevel(std::string()), 0);
    EXPECT_EQ(m.GetLevelProgress(std::string("ghost")), 0);
    EXPECT_FALSE(m.IsHeroFound(""));
    EXPECT_TRUE(m.IsMaxLevel(w.Hero("mira")));
    EXPECT_FALSE(m.IsMaxLevel(w.Hero("bram")));
    // At the top level the answer is yes even with 0 shards. bram needs the 5 shards of level 1 to
    // reach the top level 2, so 4 are too few and the added shard tips it.
    EXPECT_TRUE(m.IsProgressEnoughForMaxLevel("mira"));
    EXPECT_FALSE(m.IsProgressEnoughForMaxLevel("bram"));
    m.AddHeroCard("bram", 1);
    EXPECT_TRUE(m.IsProgressEnoughForMaxLevel("bram"));
    EXPECT_FALSE(m.IsProgressEnoughForMaxLevel("ghost"));
    EXPECT_EQ(m.GetUpgradePrice(w.Hero("bram")).Amount, 50);
    Heroes fresh;
    // A hero that is not found has a price of 0, but the price still names gold, so the caller has
    // a currency to read.
    const auto free = fresh.Manager().GetUpgradePrice(fresh.Hero("mira"));
    EXPECT_EQ(free.Amount, 0);
    EXPECT_EQ(free.Currency, &fresh.Currency("gold"));
    // The bound belongs to the level being left, as in the upgrade test, and a level without a row
    // fails.
    EXPECT_EQ(Meta::Managers::HeroesManager::BoundsForLevel(w.Hero("mira"), 3), 20);
    ExpectThrowWith<Ember::Exception>(
        [&] { Meta::Managers::HeroesManager::BoundsForLevel(w.Hero("mira"), 9); }, "No level (9), hero mira");
}

TEST(HeroRoster, TheActiveHeroAsLeaderboardText) {
    EXPECT_EQ(Heroes().Serializer().GetSerializedActiveHeroData(), std::nullopt);
    Heroes w;
    w.Stored("mira_unit", 2, 0);
    w.Data().HeroId = "mira";
    // The text is the hero key and the level joined by an underscore, here the same as the key of
    // the level row.
    EXPECT_EQ(w.Serializer().GetSerializedActiveHeroData(), "mira_2");
    EXPECT_EQ(w.Manager().GetActiveHeroLevelConfig()->Key(), "mira_2");
    // The stored entry is changed behind the manager's back, and the serializer sees it because
    // both use the same progress. Level 7 has no row, so there is no text to give.
    w.Data().StoredHeroesProgress.Item("mira_unit")->Level = 7;
    ExpectThrowWith<Ember::GameDesignException>([&] { (void)w.Serializer().GetSerializedActiveHeroData(); },
                                                "Could not find level config for hero 'mira' of level 7");

    // Parsing relies on the text alone: it gives level 3 although the entry of mira now says 7.
    const auto parsed = w.Serializer().ParseHeroData(std::string("mira_3"));
    EXPECT_EQ(parsed.HeroAvatar, "mira_face");
    EXPECT_EQ(parsed.HeroLevel, 3);
    // Absent text, empty text and a text without a level part give no avatar and level 0 instead
    // of a failure.
    for (const std::optional<std::string>& text :
         {std::optional<std::string>(), std::optional<std::string>(""), std::optional<std::string>("mira")}) {
        const auto none = w.Serializer().ParseHeroData(text);
        EXPECT_EQ(none.HeroAvatar, std::nullopt);
        EXPECT_EQ(none.HeroLevel, 0);
    }
}

}  // namespace
