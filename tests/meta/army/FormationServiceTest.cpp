/*
 * Follows formation slots from opening and purchase through copying the army, merging, applying,
 * renaming and export. Each test builds its own World, acts through the services and then reads
 * the saved slots, squad lists and published events. Two directions of data flow matter: changes
 * of the army are copied into the current slot, whereas ApplyFormation rebuilds the army from a
 * slot and must hold that copying back while it works. Most failures are checked by their exact
 * message.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "FormationFixture.h"
#include "base/Exceptions.h"
#include "config/battle/PlayerFormationConfig.h"
#include "records/army/HeroSkinData.h"

namespace {

using namespace FormationTesting;
using Meta::Army::FormationAnalyticsData;
using Meta::Army::FormationUnlockReason;
using Meta::Managers::EventFormationNameUpdated;
using Meta::Managers::EventFormationUnlocked;
using Strings = std::vector<std::string>;

// Returns the message of an exception of type E, or "no failure" when nothing is thrown. An
// exception of another type passes through and fails the test, so the type is checked along with
// the text.
template <class E, class F>
std::string Failure(F&& f) {
    try {
        f();
    } catch (const E& e) {
        return e.what();
    }
    return "no failure";
}

// Writes each unlock as key, reason, level and amount, with -1 where a number does not apply.
// "formation_1 2 5 -1" is reason 2 at level 5 with no price.
std::vector<std::string> Unlocked(const World& w) {
    std::vector<std::string> text;
    for (const auto* e : w.Of<EventFormationUnlocked>()) {
        const auto& a = e->FormationAnalyticsData;
        text.push_back(e->FormationConfig->Key() + " " + std::to_string(static_cast<int>(a.Reason)) + " " +
                       std::to_string(a.LevelReached) + " " + std::to_string(a.CurrencyAmount));
    }
    return text;
}

TEST(FormationSlots, OpenByLevelOnceTheLevelExceedsTheRequirementAndByPurchase) {
    World w;
    w.Formations().InitializeSystem();
    // The player is at level 1, so just the two slots without a level or price to meet are opened.
    // Both report reason 0.
    EXPECT_EQ(w.Owned(), (Strings{"formation_0", "formation_3"}));
    EXPECT_EQ(w.Data().CurrentFormationId, "formation_0");
    EXPECT_EQ(Unlocked(w), (Strings{"formation_0 0 -1 -1", "formation_3 0 -1 -1"}));

    w.bus->messages.clear();
    // The comparison is strict: level 5 does not exceed the requirement of 5, so nothing opens
    // until level 6. The event then carries the required level 5 and not the level reached.
    w.Player().SetCurrentLevel(5);
    EXPECT_EQ(w.Owned().size(), 2U);
    w.Player().SetCurrentLevel(6);
    EXPECT_EQ(w.Owned(), (Strings{"formation_0", "formation_3", "formation_1"}));
    EXPECT_EQ(Unlocked(w), (Strings{"formation_1 2 5 -1"}));

    // The priced slot waits to be bought; buying spends its price once.
    w.Saved("hard") = 150;
    w.bus->messages.clear();
    const FormationAnalyticsData bought(FormationUnlockReason::Bought, -1, 100);
    w.Formations().UnlockFormation("formation_2", bought);
    EXPECT_EQ(w.Saved("hard"), 50);
    const auto spent = w.bus->CurrencyEvents();
    ASSERT_EQ(spent.size(), 1U);
    EXPECT_EQ(spent[0].Category, "formations");
    EXPECT_EQ(spent[0].ItemId, "formation_2");
    EXPECT_EQ(Unlocked(w), (Strings{"formation_2 1 -1 100"}));
    // A bought slot starts blank, with no name, squads or hero; the army standing at that moment
    // is not copied into it.
    const auto& slot = w.Slot("formation_2");
    EXPECT_FALSE(slot.Name().has_value());
    EXPECT_TRUE(slot.Squads().empty());
    EXPECT_FALSE(slot.HeroId().has_value());
    EXPECT_EQ(slot.HeroPointId(), 0);

    // An owned slot bought again costs nothing.
    w.bus->messages.clear();
    // Ownership is checked before payment, so the balance stays at 50 and neither a spending event
    // nor an unlock event follows.
    w.Formations().UnlockFormation("formation_2", bought);
    EXPECT_EQ(w.Saved("hard"), 50);
    EXPECT_TRUE(w.bus->messages.empty());
    EXPECT_EQ(w.Owned().size(), 4U);

    EXPECT_EQ(Failure<Ember::GameLogicMetaException>([&] { w.Formations().UnlockFormation("nope", bought); }),
              "Player formation is not found: nope");
}

TEST(FormationSlots, ARefusedPaymentSucceedsAndChangesNothing) {
    World w;
    w.Formations().InitializeSystem();
    // One short of the price of 100. The call returns normally, so a caller learns of the refusal
    // by asking whether the slot is there, not from an exception.
    w.Saved("hard") = 99;
    w.bus->messages.clear();
    w.Formations().UnlockFormation("formation_2", FormationAnalyticsData(FormationUnlockReason::Bought, -1, 100));
    EXPECT_EQ(w.Saved("hard"), 99);
    EXPECT_FALSE(w.Formations().ContainsFormation("formation_2"));
    EXPECT_TRUE(w.bus->messages.empty());
}

TEST(FormationSlots, StartUpPicksTheFirstRowByOrderThenKeyOnlyForAnEmptySection) {
    {
        World w;
        w.config.SetTable("playerFormation", R"({
          "late": {"Key": "late", "Order": 1},
          "z": {"Key": "z", "Order": 0},
          "y": {"Key": "y", "Order": 0}
        })");
        w.Formations().InitializeSystem();
        // Both z and y have order 0 and come before late with 1; the tie goes to the smaller key,
        // y.
        EXPECT_EQ(w.Data().CurrentFormationId, "y");
        // Slots are added in table order. The sorting by order and key serves just the choice of
        // the current one.
        EXPECT_EQ(w.Owned(), (Strings{"late", "z", "y"}));
    }
    {
        World w;
        // The section is filled before start-up, as for a returning player. The saved choice
        // stays, formation_3 is not added twice, and the missing formation_0 goes to the end.
        w.Data().Formations.push_back(std::make_shared<FormationDataEntry>("formation_3"));
        w.Data().CurrentFormationId = "formation_3";
        w.Formations().InitializeSystem();
        EXPECT_EQ(w.Data().CurrentFormationId, "formation_3");
        EXPECT_EQ(w.Owned(), (Strings{"formation_3", "formation_0"}));
    }
    {
        World w;
        // With no rows there is no slot to make current, so start-up fails instead of leaving an
        // empty choice.
        w.config.SetTable("playerFormation", "{}");
        EXPECT_EQ(Failure<Ember::GameDesignException>([&] { w.Formations().InitializeSystem(); }),
                  "No formations available!");
    }
}

TEST(FormationFollowing, TheCurrentSlotCopiesTheHeroAndWhileOneIsPlacedTheBattlefield) {
    World w;
    w.Start();
    w.Inventory(1, "footman", 1);
    w.Inventory(2, "archer", 1);
    w.Heroes().SetActivePoint(2);
    // Placing squad 2 first gives it cell 2, the first open one, and squad 1 gets cell 3. The
    // slot's order follows the order of placement, not the ids.
    w.Squads().AddSquadToFirstFreeCell(w.Squads().FindInInventory(2));
    w.Squads().AddSquadToFirstFreeCell(w.Squads().FindInInventory(1));
    auto& current = w.Slot("formation_0");
    EXPECT_EQ(current.HeroId(), "mira");
    EXPECT_EQ(current.HeroPointId(), 2);
    EXPECT_EQ(w.Layout("formation_0"), (Strings{"2@2", "1@3"}));
    // formation_3 is owned too, but only the current slot follows the army.
    EXPECT_TRUE(w.Slot("formation_3").Squads().empty());

    // Without a hero the squads stay as they were, until a hero is placed again.
    w.Heroes().SetActiveHero(std::nullopt);
    EXPECT_FALSE(current.HeroId().has_value());
    w.Squads().TryMoveBattlefieldSquad(w.Squads().FindInBattlefield(1), 10);
    EXPECT_EQ(w.Layout("formation_0"), (Strings{"2@2", "1@3"}));
    // Placing a hero copies the whole battlefield, so the move of squad 1 to cell 10 made in the
    // meantime appears now.
    w.Heroes().SetActiveHero(std::string("bram"));
    EXPECT_EQ(current.HeroId(), "bram");
    EXPECT_EQ(w.Layout("formation_0"), (Strings{"2@2", "1@10"}));

    // A current id without a slot is an error as soon as the army changes, even when the change
    // only removes squads.
    w.Data().CurrentFormationId = "x";
    EXPECT_EQ(Failure<Ember::GameLogicMetaException>([&] { w.Squads().WithdrawAll(); }),
              "Current formation is not found: x");
}

TEST(FormationFollowing, MergesMoveTheSurvivorIntoTheConsumedSquadsCell) {
    using Merged = Meta::Managers::FormationService::MergedIds;
    struct Case {
        const char* name;
        std::vector<FormationSquad> slot;
        Merged merged;
        Strings after;
    };
    Merged chain;
    // The order of these pairs matters. For a slot of 2@4, 4@9 and 5@1, the first pair finds no
    // squad 1; then 4 takes cell 4 from 2 and gives up 9, and finally 5 takes cell 4 and gives up
    // 1, which leaves 5@4. With the last two pairs swapped, 4 would come back into the slot after
    // it had been consumed.
    chain.Add(1, 5);  // A -> E, A held nowhere
    chain.Add(2, 4);  // B -> D
    chain.Add(4, 5);  // D -> E
    Merged single;
    single.Add(7, 3);
    // In the first two cases squad 3 takes cell 10 from squad 7 and is added at the end of the
    // layout, whether or not it had a cell of its own before. It never appears twice.
    const Case cases[] = {
        {"the survivor leaves its own cell", {{7, 10}, {3, 2}}, single, {"3@10"}},
        {"a survivor not in the slot joins it", {{7, 10}, {8, 2}}, single, {"8@2", "3@10"}},
        {"a slot without the consumed squad is left alone", {{3, 2}}, single, {"3@2"}},
        {"chains resolve in merge order", {{2, 4}, {4, 9}, {5, 1}}, chain, {"5@4"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        World w;
        w.Formations().InitializeSystem();
        w.Slot("formation_3").MutableSquads() = c.slot;
        w.Formations().UpdateFormations(c.merged);
        EXPECT_EQ(w.Layout("formation_3"), c.after);
    }

    // A single merge on the battlefield updates the slots that held the consumed squad.
    World w;
    w.Start();
    const auto target = w.Field(3, "footman", 1, 2);
    const auto consumed = w.Field(7, "footman", 1, 3);
    // Here the cells in the slot differ from those on the battlefield, so the results can be told
    // apart: formation_3 ends with 3@10, the cell it had stored for squad 7, while the current
    // formation_0 shows 3@2, where the target really stands.
    w.Slot("formation_3").MutableSquads() = {{7, 10}, {3, 2}};
    ASSERT_TRUE(w.Squads().TryMergeBattlefieldSquads(consumed, target));
    EXPECT_EQ(target->Level, 2);
    EXPECT_EQ(w.Layout("formation_3"), (Strings{"3@10"}));
    EXPECT_EQ(w.Layout("formation_0"), (Strings{"3@2"}));
}

TEST(FormationApply, RebuildsTheArmyFromTheSlotWithoutRewritingIt) {
    World w;
    w.Start();
    w.Inventory(1, "footman", 1);
    w.Inventory(2, "archer", 1);
    w.Inventory(3, "footman", 2);
    w.Field(4, "archer", 2, 11);
    auto& slot = w.Slot("formation_3");
    // Squad 99 is not owned. Applying the slot skips it and still places the others at cells 9 and
    // 10.
    slot.MutableSquads() = {{2, 9}, {99, 4}, {1, 10}};
    slot.SetHeroId(std::string("bram"));
    slot.SetHeroPointId(3);

    w.Formations().ApplyFormation("formation_3");
    EXPECT_EQ(w.Data().CurrentFormationId, "formation_3");
    EXPECT_EQ(w.Describe(w.SquadLists().BattlefieldSquads), (Strings{"2@9", "1@10"}));
    // Squad 4 was on the battlefield but is not in the slot, so it moves to the inventory and
    // keeps its old cell number 11. Squad 3 was never placed and stays at -1.
    EXPECT_EQ(w.Describe(w.SquadLists().InventorySquads), (Strings{"3@-1", "4@11"}));
    EXPECT_EQ(w.Heroes().ActiveHeroKey(), "bram");
    EXPECT_EQ(w.Heroes().ActivePointIndex(), 3);
    // Squad 99 is still listed, which shows that the slot was not overwritten while the army was
    // being rebuilt. Had it followed each step, the withdrawal at the start would already have
    // emptied it.
    EXPECT_EQ(w.Layout("formation_3"), (Strings{"2@9", "99@4", "1@10"}));

    // The next change of the army is followed again.
    w.Heroes().SetActivePoint(5);
    EXPECT_EQ(slot.HeroPointId(), 5);
    // A change of the hero's point rewrites the squads as well, from what is really on the
    // battlefield, and the entry for 99 disappears.
    EXPECT_EQ(w.Layout("formation_3"), (Strings{"2@9", "1@10"}));

    EXPECT_EQ(Failure<Ember::GameLogicMetaException>([&] { w.Formations().ApplyFormation("x"); }),
              "Formation is not found: x");
    // A slot whose hero the player does not have is refused before the army moves.
    w.Slot("formation_0").SetHeroId(std::string("ghost"));
    // The hero is checked before anything else changes, so the current slot and the battlefield
    // are the same after the refusal.
    EXPECT_EQ(Failure<Ember::GameLogicMetaException>([&] { w.Formations().ApplyFormation("formation_0"); }),
              "Can't set active hero ghost, it is not in found list");
    EXPECT_EQ(w.Data().CurrentFormationId, "formation_3");
    EXPECT_EQ(w.Describe(w.SquadLists().BattlefieldSquads), (Strings{"2@9", "1@10"}));
}

TEST(FormationApply, DeletedSquadsLeaveEverySlotAndAnEmptySlotSetsOnlyTheHero) {
    World w;
    w.Start();
    const auto one = w.Inventory(1, "footman", 1);
    const auto two = w.Inventory(2, "archer", 1);
    w.Field(5, "archer", 2, 4);
    w.Slot("formation_0").MutableSquads() = {{1, 2}, {2, 3}};
    w.Slot("formation_3").MutableSquads() = {{2, 9}, {1, 10}};
    w.Slot("formation_3").SetHeroId(std::string("bram"));
    w.Slot("formation_3").SetHeroPointId(1);

    // Both slots held the two squads, so this covers a slot that is not current as well as the one
    // that is.
    w.Squads().DeleteFromInventory({one, two});
    EXPECT_TRUE(w.Slot("formation_0").Squads().empty());
    EXPECT_TRUE(w.Slot("formation_3").Squads().empty());

    // A slot without squads still clears the battlefield: squad 5 goes to the inventory with its
    // old cell 4, and then the hero is placed.
    w.Formations().ApplyFormation("formation_3");
    EXPECT_TRUE(w.SquadLists().BattlefieldSquads.empty());
    EXPECT_EQ(w.Describe(w.SquadLists().InventorySquads), (Strings{"5@4"}));
    EXPECT_EQ(w.Heroes().ActiveHeroKey(), "bram");
    EXPECT_EQ(w.Heroes().ActivePointIndex(), 1);
}

TEST(FormationApply, AFailedStepStillResumesTheFollowing) {
    World w;
    w.Start();
    // Broken lists: one id on both sides makes the withdrawal fail.
    w.Inventory(6, "footman", 1);
    w.Field(6, "footman", 1, 2);
    // The exception comes after the current slot has already been switched to formation_3, and
    // that switch is not undone.
    EXPECT_THROW(w.Formations().ApplyFormation("formation_3"), Ember::GameLogicMetaException);
    // Removes the duplicate, so that the lists are valid again and the next change can go through.
    w.SquadLists().InventorySquads.clear();
    w.Heroes().SetActivePoint(4);
    // The new point reaches formation_3, so following was switched on again despite the exception.
    // Squad 6 had not left the battlefield and is copied with its cell 2.
    EXPECT_EQ(w.Slot("formation_3").HeroPointId(), 4);
    EXPECT_EQ(w.Layout("formation_3"), (Strings{"6@2"}));
}

TEST(FormationNames, ARenameIsPublishedAndAnyNameIsAccepted) {
    World w;
    w.Formations().InitializeSystem();
    // A name of 500 characters is stored unchanged; the service sets no limit that it would meet.
    const std::string name(500, 'n');
    w.Formations().ChangeName("formation_3", name);
    EXPECT_EQ(w.Slot("formation_3").Name(), name);
    const auto events = w.Of<EventFormationNameUpdated>();
    ASSERT_EQ(events.size(), 1U);
    EXPECT_EQ(events[0]->Formation->Key(), "formation_3");
    EXPECT_EQ(Failure<Ember::GameLogicMetaException>([&] { w.Formations().ChangeName("x", std::string("a")); }),
              "Formation is not found: x");
}

TEST(FormationExport, RenumbersTheSquadsAndGivesTheHeroId1000) {
    World w;
    w.Start();
    w.Heroes().SetLevel("mira", 2, false);
    w.Section<Meta::Managers::SaveData::HeroSkin::HeroSkinData>().SetSelectedHeroSkin("mira", "mira_gold");
    w.Inventory(11, "footman", 2);
    w.Field(12, "archer", 1, 4);
    auto& slot = w.Slot("formation_3");
    // One squad is on the battlefield and one in the inventory, so the export has to look in both
    // lists. Squad 12 stands in cell 4 but is exported with the slot's cell 9.
    slot.MutableSquads() = {{12, 9}, {11, 3}};
    slot.SetHeroId(std::string("mira"));
    slot.SetHeroPointId(2);

    const auto record = w.Formations().ToPvpFormationSquad("formation_3");
    // Ids become positions in the slot, so 12 turns into 0 and 11 into 1, while name and level
    // come from the owned squads. The hero gets his current level 2 and the slot's point 2.
    EXPECT_EQ(record.Squads, (std::vector<SquadData>{{0, "archer", 1, 9}, {1, "footman", 2, 3}}));
    EXPECT_EQ(record.Hero, SquadData(1000, "mira", 2, 2));
    ASSERT_TRUE(record.Skins.has_value());
    EXPECT_EQ(record.Skins->Count(), 1);
    EXPECT_EQ(record.Skins->Item("mira"), "mira_gold");
    EXPECT_FALSE(record.HeroTalents.has_value());
    EXPECT_FALSE(record.Modifiers.has_value());
    const std::string& text = record.SerializedString();
    // Collects where each key first appears in the text; sorted positions prove that the keys are
    // written in this order. The absent talents and modifiers must have their keys too.
    std::vector<size_t> at;
    for (const char* key : {"\"Hero\"", "\"Squads\"", "\"Skins\"", "\"HeroTalents\"", "\"Modifiers\""}) {
        at.push_back(text.find(key));
        EXPECT_NE(at.back(), std::string::npos) << key;
    }
    EXPECT_TRUE(std::is_sorted(at.begin(), at.end())) << text;

    // Export is stricter than applying: a squad that is not owned makes it fail instead of being
    // skipped.
    slot.MutableSquads().emplace_back(77, 5);
    EXPECT_EQ(Failure<Ember::GameLogicMetaException>([&] { w.Formations().ToPvpFormationSquad("formation_3"); }),
              "Unit with id: 77 is not found");
    // formation_2 has a config row but has not been bought here, and export looks among owned
    // slots.
    EXPECT_EQ(Failure<Ember::GameLogicMetaException>([&] { w.Formations().ToPvpFormationSquad("formation_2"); }),
              "Formation is not found: formation_2");
}

}  // namespace
