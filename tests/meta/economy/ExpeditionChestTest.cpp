/*
 * Follows the expedition chest through its life: faction progress buys a claim, the claim lays
 * cards on a table, and picks pay for cards and grant their troops. Most claims run on a scripted
 * random source, so their cards are known in advance. Tests compare the live table, its saved
 * copy, the wallet, the squads and the published events, and use a hash of the full state to show
 * that a refused call changed nothing. The last test runs claims and picks as journal commands on
 * two fresh states and expects the same hashes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "PickChestFixture.h"
#include "base/Exceptions.h"
#include "config/economy/ExpeditionFactionConfig.h"
#include "meta/composition/Dependencies.h"
#include "meta/economy/ExpeditionChestService.h"
#include "meta/processors/CommandsRegistration.h"
#include "meta/state/ISaveDataHashProvider.h"
#include "meta/state/JournalHelper.h"
#include "records/army/PlayerData.h"
#include "records/core/JournalIndexSaveData.h"
#include "records/economy/ExpeditionChestSaveData.h"
#include "records/modes/ExpeditionSaveData.h"

namespace {

using Meta::Economy::ChestDropSet;
using Meta::Economy::ChestProcessorSave;
using Meta::Economy::LuckyCardMeta;
using Meta::Managers::EventExpeditionRewardFactionClaimCall;
using Meta::Managers::EventExpeditionRewardFactionSelected;

// red: 3 cards from 10 progress; blue: 4 cards; zero: no cards; bad: a chest whose only troop
// has no level row for its stars; free: needs no progress.
inline const char* kFactions = R"({
  "red": {"Key": "red", "RewardRequired": 10, "RewardsCount": 3, "TroopChestId": "tc_pick"},
  "blue": {"Key": "blue", "RewardRequired": 5, "RewardsCount": 4, "TroopChestId": "tc_pick"},
  "zero": {"Key": "zero", "RewardRequired": 2, "RewardsCount": 0, "TroopChestId": "tc_pick"},
  "bad": {"Key": "bad", "RewardRequired": 1, "RewardsCount": 2, "TroopChestId": "tc_bad"},
  "free": {"Key": "free", "RewardRequired": 0, "RewardsCount": 3, "TroopChestId": "tc_pick"}
})";

struct World : PickChestTesting::World {
    // The base world is complete before this body runs, so just the faction table and the mode
    // services are added.
    World() {
        config.SetTable("expeditionFaction", kFactions);
        Meta::Dependencies::RegisterModes(locator);
    }

    // Resolved when called and not in the constructor, so a test can write the saved table first.
    // The service reads that table while it is being built, and a broken one makes this call
    // throw.
    Meta::Managers::ExpeditionChestService& Chest() {
        return *locator.GetInstance<Meta::Managers::ExpeditionChestService>();
    }
    Meta::Managers::SaveData::Boxes::ExpeditionChestSaveData& ChestData() {
        return Section<Meta::Managers::SaveData::Boxes::ExpeditionChestSaveData>();
    }
    // Writes the entry directly. A faction that is not set has no entry at all, which differs from
    // an entry of 0: the claim for "free" is refused for that reason although it needs no
    // progress.
    void SetProgress(const std::string& faction, int32_t progress) {
        Section<Meta::Managers::SaveData::Expeditions::ExpeditionSaveData>().CurrentFactionProgress.SetItem(
            faction, progress);
    }
    int32_t Progress(const std::string& faction) {
        int32_t progress = -1;
        Section<Meta::Managers::SaveData::Expeditions::ExpeditionSaveData>()
            .CurrentFactionProgress.TryGetValue(faction, progress);
        return progress;
    }
    // Reads the live table of the processor and not the saved copy, so a test can check one
    // against the other.
    std::vector<std::string> Cards() {
        std::vector<std::string> keys;
        for (const auto* card : Chest().Processor().DropList)
            keys.push_back(card->Key());
        return keys;
    }
    // Stands for the whole saved state in one number: equal hashes before and after a call show
    // that it left no change.
    int32_t Hash() {
        return locator.GetInstance<Meta::Managers::SaveData::ISaveDataHashProvider>()->GetFullStateHash();
    }
    // Each roll with zero draws takes the first entry left: footman_1, archer_1, mage_1.
    void Claim(const std::string& faction) {
        // Sixteen zeros are more than the six draws of a three-card claim, so the real generator
        // does not step in. The rest is cleared afterwards, so a later draw does not take a
        // leftover zero.
        random->script = std::deque<int32_t>(16, 0);
        Chest().OpenFactionLuckyChest(faction);
        random->script.clear();
    }
    // Amounts paid, in pick order.
    std::vector<int32_t> Paid() {
        std::vector<int32_t> paid;
        // A free pick publishes its event too, with 0, so the list has one entry for each pick.
        for (const auto* e : Of<EventExpeditionRewardFactionSelected>())
            paid.push_back(e->RewardValue);
        return paid;
    }
};

// The message of the exception the call throws; "none" when it returns.
std::string Failure(const std::function<void()>& call) {
    try {
        call();
    } catch (const std::exception& e) {
        // Catches what derives from std::exception; anything else goes on to gtest and fails the
        // test there.
        return e.what();
    }
    return "none";
}

TEST(ExpeditionChest, AClaimLaysOutTheCardsThenLowersTheProgress) {
    World w;
    w.SetProgress("red", 13);
    w.Claim("red");
    EXPECT_EQ(w.Cards(), (std::vector<std::string>{"footman_1", "archer_1", "mage_1"}));
    // Three cards take six counted draws. The recorder leaves out calls whose bounds are equal.
    EXPECT_EQ(w.random->draws, 6);
    ASSERT_TRUE(w.ChestData().RolledDrop.has_value());
    // The saved copy holds the number of cards as well as their keys, and it must follow the live
    // table after each claim and pick.
    EXPECT_EQ(*w.ChestData().RolledDrop, ChestProcessorSave(3, {"footman_1", "archer_1", "mage_1"}));
    // The claim takes the required 10 and no more, so 13 leaves 3 towards the next one.
    EXPECT_EQ(w.Progress("red"), 3);
    // Laying out cards grants nothing yet; a troop arrives when its card is picked.
    EXPECT_TRUE(w.Squads().empty());

    const auto calls = w.Of<EventExpeditionRewardFactionClaimCall>();
    ASSERT_EQ(calls.size(), 1u);
    // The event carries the service as its interface, so the expected pointer is converted to the
    // same type before the addresses are compared.
    EXPECT_EQ(calls[0]->ExpeditionChestService, static_cast<Meta::Economy::IChestService*>(&w.Chest()));
    EXPECT_EQ(calls[0]->LuckyCardMeta, LuckyCardMeta(std::string("red")));
    EXPECT_EQ(w.Chest().GetDropSet(LuckyCardMeta()),
              (std::vector<ChestDropSet>{ChestDropSet("footman_1", std::nullopt, 0),
                                         ChestDropSet("archer_1", std::nullopt, 0),
                                         ChestDropSet("mage_1", std::nullopt, 0)}));
}

TEST(ExpeditionChest, AClaimReplacesTheCardsLeftOnTheTable) {
    World w;
    // Enough for two claims at 10 each, with 3 left over.
    w.SetProgress("red", 23);
    w.Saved("gems") = 100;
    w.Claim("red");
    // Removes footman and leaves two cards, so the second claim meets a table that is not empty.
    w.Chest().PickCard(0, LuckyCardMeta(std::string("red")));
    EXPECT_EQ(w.Cards(), (std::vector<std::string>{"archer_1", "mage_1"}));
    w.Claim("red");
    // The table was emptied first, so footman can come back.
    EXPECT_EQ(w.Cards(), (std::vector<std::string>{"footman_1", "archer_1", "mage_1"}));
    EXPECT_EQ(w.Progress("red"), 3);
}

TEST(ExpeditionChest, ThreeCardsMakeTheFirstPickFreeAndEachPickGrantsItsTroop) {
    World w;
    w.SetProgress("red", 10);
    // Exactly covers the two paid picks, 12 for archer and 13 for mage; footman comes first and is
    // free.
    w.Saved("gems") = 25;
    w.Claim("red");
    // The count and the messages are reset after the claim, so the checks below see the picks
    // alone.
    w.random->draws = 0;
    w.bus->messages.clear();
    const LuckyCardMeta red(std::string("red"));

    // A picked card leaves the table and the rest move up, so index 0 means footman, then archer,
    // then mage.
    w.Chest().PickCard(0, red);
    EXPECT_EQ(w.Saved("gems"), 25);
    EXPECT_EQ(*w.ChestData().RolledDrop, ChestProcessorSave(2, {"archer_1", "mage_1"}));
    EXPECT_EQ(w.Chest().GetDropSet(red),
              (std::vector<ChestDropSet>{ChestDropSet("archer_1", std::string("gems"), 12),
                                         ChestDropSet("mage_1", std::string("gems"), 13)}));
    w.Chest().PickCard(0, red);
    w.Chest().PickCard(0, red);
    EXPECT_EQ(w.Saved("gems"), 0);
    EXPECT_TRUE(w.Cards().empty());
    // Picks draw nothing, because the claim has already settled which troops lie on the table.
    EXPECT_EQ(w.random->draws, 0);

    EXPECT_EQ(w.Squads(), (std::vector<std::string>{"footman 1", "archer 1", "mage 1"}));
    const std::string at = " at " + std::to_string(EconomyTesting::kNow);
    EXPECT_EQ(w.races->calls,
              (std::vector<std::string>{"footman_1 x1 source 4" + at, "archer_1 x1 source 4" + at,
                                        "mage_1 x1 source 4" + at}));
    ASSERT_EQ(w.analytics->fields.size(), 3u);
    // The owner is the troop's config row, compared by address; the text is the property number
    // followed by the value.
    EXPECT_EQ(w.analytics->fields[0], std::make_pair(static_cast<const void*>(&w.Troop("footman")),
                                                     std::string("0 expedition_chest")));

    const auto picks = w.Of<EventExpeditionRewardFactionSelected>();
    ASSERT_EQ(picks.size(), 3u);
    EXPECT_EQ(picks[0]->Faction, w.config->ExpeditionFactionTable()->Item("red"));
    EXPECT_EQ(picks[1]->RewardId, "archer_1");
    EXPECT_EQ(w.Paid(), (std::vector<int32_t>{0, 12, 13}));

    const auto spends = w.bus->CurrencyEvents();
    // Three picks but two spends: the free pick publishes no currency change.
    ASSERT_EQ(spends.size(), 2u);
    EXPECT_EQ(spends[0].Currency, "gems");
    EXPECT_EQ(spends[0].ChangeCount, -12);
    EXPECT_EQ(spends[0].Category, "lucky_chest");
    EXPECT_EQ(spends[0].ItemId, "archer_1");
    EXPECT_EQ(spends[1].ItemId, "mage_1");
}

TEST(ExpeditionChest, FourCardsMakeTheSecondPickFreeAndAShortChestFallsBack) {
    World w;
    // Exactly the required 5, which shows that progress equal to the requirement is enough.
    w.SetProgress("blue", 5);
    w.Saved("gems") = 100;
    w.Claim("blue");
    // Three found troops: the fourth roll fails and the chest's own analyzer repeats one.
    EXPECT_EQ(w.Cards(), (std::vector<std::string>{"footman_1", "archer_1", "mage_1", "footman_1"}));
    EXPECT_EQ(std::count(w.logger->lines.begin(), w.logger->lines.end(), "error Not enough troops in drop"),
              1);

    for (int i = 0; i < 4; ++i)
        w.Chest().PickCard(0, LuckyCardMeta());
    // The second pick is the free one, so archer's price is skipped. Footman lies on the table
    // twice and is paid for twice, which leaves 100 - 35 = 65 gems.
    EXPECT_EQ(w.Paid(), (std::vector<int32_t>{11, 0, 13, 11}));
    EXPECT_EQ(w.Saved("gems"), 100 - 11 - 13 - 11);
    // No faction on the meta: the event names none.
    for (const auto* e : w.Of<EventExpeditionRewardFactionSelected>())
        EXPECT_EQ(e->Faction, nullptr);
}

TEST(ExpeditionChest, RefusedClaimsAndPicksChangeNothing) {
    World w;
    // Each refusal gets its own cause: red pays for one claim and ends at 0, blue is one short of
    // its 5, and 5 gems do not reach archer's price of 12.
    w.SetProgress("red", 10);
    w.SetProgress("blue", 4);
    w.Saved("gems") = 5;
    w.Claim("red");
    w.Chest().PickCard(0, LuckyCardMeta());
    ASSERT_EQ(w.Cards(), (std::vector<std::string>{"archer_1", "mage_1"}));

    struct Case {
        std::function<void(World&)> call;
        std::string message;
    };
    // The cases run on one world in turn. As each must leave it unchanged, none depends on those
    // before it.
    const Case cases[] = {
        {[](World& x) { x.Chest().OpenFactionLuckyChest("x"); }, "Faction is not found: x"},
        {[](World& x) { x.Chest().OpenFactionLuckyChest("blue"); }, "Faction progress is not enough: blue"},
        {[](World& x) { x.Chest().OpenFactionLuckyChest("red"); }, "Faction progress is not enough: red"},
        // Nothing to lower without a progress entry, so the claim stops before it rolls.
        {[](World& x) { x.Chest().OpenFactionLuckyChest("free"); }, "Faction progress is not enough: free"},
        {[](World& x) { x.Chest().PickCard(0, LuckyCardMeta(std::string("x"))); }, "Faction is not found: x"},
        {[](World& x) { x.Chest().PickCard(2, LuckyCardMeta()); }, "none"},
        {[](World& x) { x.Chest().PickCard(-1, LuckyCardMeta()); }, "none"},
        {[](World& x) { x.Chest().PickCard(0, LuckyCardMeta()); }, "Not enough money to pick card"},
    };
    for (const auto& c : cases) {
        const int32_t hash = w.Hash();
        const size_t events = w.bus->messages.size();
        const int draws = w.random->draws;
        const std::string message = Failure([&] { c.call(w); });
        // Here "none" marks an index outside the two cards: the type of the exception is checked
        // and not its text. The call runs a second time for this, and the comparisons below cover
        // both runs.
        if (c.message == "none") {
            EXPECT_THROW(c.call(w), Ember::ArgumentOutOfRangeException);
        } else {
            EXPECT_EQ(message, c.message);
        }
        EXPECT_EQ(w.Hash(), hash) << c.message;
        EXPECT_EQ(w.bus->messages.size(), events) << c.message;
        EXPECT_EQ(w.random->draws, draws) << c.message;
        EXPECT_EQ(w.Cards(), (std::vector<std::string>{"archer_1", "mage_1"})) << c.message;
    }
    EXPECT_EQ(w.Progress("red"), 0);
    EXPECT_EQ(w.Saved("gems"), 5);
}

TEST(ExpeditionChest, AMissingLevelRowFailsTheClaimBeforeAnyDraw) {
    World w;
    w.SetProgress("bad", 1);
    const int32_t hash = w.Hash();
    EXPECT_THROW(w.Claim("bad"), Ember::GameDesignException);
    // The same failure comes again on a second try, so the first one left nothing behind that
    // alters the outcome.
    EXPECT_EQ(Failure([&] { w.Claim("bad"); }), "No level (2) for troop (mage) founded");
    // The level rows are looked up before the cards are rolled. In the other order a failed claim
    // could already have moved the random state.
    EXPECT_EQ(w.random->draws, 0);
    EXPECT_EQ(w.Progress("bad"), 1);
    EXPECT_EQ(w.Hash(), hash);
}

TEST(ExpeditionChest, AClaimWithoutCardsStillLowersTheProgressAndCallsThePopup) {
    World w;
    w.SetProgress("red", 10);
    w.SetProgress("zero", 3);
    // Fills the table first, so the empty table below shows that a claim for no cards still clears
    // what was there.
    w.Claim("red");
    w.Chest().OpenFactionLuckyChest("zero");
    EXPECT_TRUE(w.Cards().empty());
    EXPECT_EQ(*w.ChestData().RolledDrop, ChestProcessorSave(0, {}));
    // The claim costs 2 even though it gives no cards: 3 - 2 = 1.
    EXPECT_EQ(w.Progress("zero"), 1);
    EXPECT_EQ(w.Of<EventExpeditionRewardFactionClaimCall>().size(), 2u);
    // All six draws belong to the red claim; laying out no cards takes none.
    EXPECT_EQ(w.random->draws, 6);
}

TEST(ExpeditionChest, TheSavedTableComesBackAndItsLengthIsTheCount) {
    World w;
    // Written before the service is first resolved, so the service starts from this table.
    w.ChestData().RolledDrop = ChestProcessorSave(5, {"archer_1", "mage_1", "footman_2"});
    EXPECT_EQ(w.Cards(), (std::vector<std::string>{"archer_1", "mage_1", "footman_2"}));
    // Three on the table: free, whatever count was saved.
    EXPECT_EQ(w.Chest().GetPickPrice(1, LuckyCardMeta()).Currency, nullptr);

    World broken;
    broken.ChestData().RolledDrop = ChestProcessorSave(1, {"nobody_1"});
    // A saved card without a level row stops the service from being built; it is not dropped
    // quietly.
    EXPECT_THROW(broken.Chest(), Ember::GameDesignException);

    World old;
    // A save that holds no rolled drop gives an empty table and not an error.
    old.ChestData().RolledDrop.reset();
    EXPECT_TRUE(old.Cards().empty());
}

// A born player with gems and faction progress 13, as the device and the server both hold it;
// the draws come from the saved seed.
struct Replay : World {
    // Device and server are built by this same constructor, which is why their first hashes can be
    // compared.
    Replay() {
        // Journal records name their command as text, so the commands have to be registered before
        // a record can run.
        Meta::CommandProcessor::CommandsRegistration::RegisterCommands(locator);
        Section<Meta::Managers::SaveData::PlayerData>().WasBorn = true;
        Saved("gems") = 100;
        SetProgress("red", 13);
    }

    int64_t Index() { return Section<Meta::Managers::SaveData::JournalIndexSaveData>().Index; }
    // Runs one record and returns its exception, or null on success. Both clocks are first set to
    // the record's own time, so a replay sees the moment at which the command was given.
    std::exception_ptr Run(const Meta::Journal::JournalRecord& record) {
        clock->SetTimestamp(record.Timestamp);
        serverClock->SetNow(record.Timestamp);
        const auto task = locator.GetInstance<Meta::Managers::JournalHelper>()->ExecuteCommand(record, false);
        // Nothing here waits, so the task must already be finished before its exception is read.
        EXPECT_TRUE(task.IsCompleted());
        return task.Exception();
    }
};

TEST(ExpeditionChestReplay, ClaimsAndPicksReplayOnAFreshState) {
    using Meta::Journal::JournalRecord;
    using Meta::Journal::JournalRecordExtended;
    const int64_t at = EconomyTesting::kNow;
    const std::string open = R"({"FactionKey":"red"})";
    // LuckyCardMeat is the spelling the command reads: the refused pick below depends on the
    // faction given under that key.
    const std::string pick = R"({"Option":1,"LuckyCardMeat":{"FactionKey":"red"}})";

    Replay device;
    const int32_t h0 = device.Hash();
    EXPECT_EQ(device.Run(JournalRecord(1, at, "ExpeditionChestOpenLuckyCommand", open)), nullptr);
    const int32_t h1 = device.Hash();
    EXPECT_NE(h1, h0);
    // No draws are scripted here, so the test counts the cards; their keys are compared between
    // device and server at the end.
    EXPECT_EQ(device.Cards().size(), 3u);
    EXPECT_EQ(device.Progress("red"), 3);
    EXPECT_EQ(device.Run(JournalRecord(2, at + 1, "ExpeditionChestPickCommand", pick)), nullptr);
    const int32_t h2 = device.Hash();
    EXPECT_NE(h2, h1);
    EXPECT_EQ(device.Cards().size(), 2u);

    // A refused record must leave both hash and index as they were. The server therefore skips
    // record 3, runs just 1 and 2, and still ends at h2.
    const int64_t index = device.Index();
    EXPECT_NE(device.Run(JournalRecord(3, at + 2, "ExpeditionChestPickCommand",
                                       R"({"Option":0,"LuckyCardMeat":{"FactionKey":"x"}})")),
              nullptr);
    EXPECT_EQ(device.Hash(), h2);
    EXPECT_EQ(device.Index(), index);

    Replay server;
    EXPECT_EQ(server.Hash(), h0);
    // The extended record adds the hash the device had after that command: h1 for the claim, h2
    // for the pick.
    EXPECT_EQ(server.Run(JournalRecordExtended(1, at, h1, "ExpeditionChestOpenLuckyCommand", open)), nullptr);
    EXPECT_EQ(server.Run(JournalRecordExtended(2, at + 1, h2, "ExpeditionChestPickCommand", pick)), nullptr);
    EXPECT_EQ(server.Hash(), h2);
    EXPECT_EQ(server.Cards(), device.Cards());
}

}  // namespace
