/*
 * Exercises the manager of campaign chests, which are held as wallet currency and opened for free
 * once a timer ends, or early for gems. A gain through the wallet reaches the manager, which
 * starts a timer in the saved section; an opening takes the price and the chest, grants a reward
 * chest, publishes events and starts a timer if another chest waits. The fixture supplies the
 * tables and gives access to manager, section and event bus; tests set clock and balances before
 * the call they check. The replay test drives the same opening through journal records and
 * compares state hashes.
 */
#include <gtest/gtest.h>

#include <exception>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "GachaFixture.h"
#include "config/battle/CampaignChestConfig.h"
#include "config/battle/CampaignChestSequenceConfig.h"
#include "config/economy/QuestCriteriaConfigs.h"
#include "meta/economy/CampaignChestManager.h"
#include "meta/processors/CommandsRegistration.h"
#include "meta/progression/criteria/CriteriaKinds.h"
#include "meta/progression/criteria/ICriteriaUIHelper.h"
#include "meta/state/JournalHelper.h"
#include "records/MetaSaveDataList.h"
#include "records/army/PlayerData.h"
#include "records/core/JournalIndexSaveData.h"
#include "records/economy/CampaignChestEvents.h"
#include "records/economy/CampaignChestsSaveData.h"
#include "records/economy/ChestEvents.h"
#include "records/serialization/HashEncoder.h"

namespace {

using Meta::Managers::CampaignChestManager;
using Meta::Managers::EventCampaignChestOpen;
using Meta::Managers::EventChestAdsRegenerated;
using Meta::Managers::EventChestBecameAvailable;
using Meta::Managers::EventNewCampaignChest;
using Meta::Managers::SaveData::Boxes::CampaignChestsSaveData;
using Model::Configs::CampaignChestConfig;

constexpr int64_t kNow = EconomyTesting::kNow;
constexpr const char* kTroops = "campaign_chest_troops";
constexpr const char* kHeroes = "campaign_chest_heroes";

inline const char* kChestCurrencies = R"({
  "gold": {"Key": "gold"},
  "gems": {"Key": "gems"},
  "campaign_chest_troops": {"Key": "campaign_chest_troops"},
  "campaign_chest_heroes": {"Key": "campaign_chest_heroes"},
  "box_broken": {"Key": "box_broken"}
})";
// Troops and heroes share their key with their wallet currency, but broken is held as box_broken:
// openings take the kind's key, gains the currency's.
inline const char* kChestKinds = R"({
  "campaign_chest_troops": {"Key": "campaign_chest_troops", "CurrencyInWalletId": "campaign_chest_troops"},
  "campaign_chest_heroes": {"Key": "campaign_chest_heroes", "CurrencyInWalletId": "campaign_chest_heroes"},
  "broken": {"Key": "broken", "CurrencyInWalletId": "box_broken"}
})";
// Out of order on purpose: the two rows from 3 opened tie, and the later one in the table wins.
inline const char* kSequence = R"({
  "t3_early": {"Key": "t3_early", "OpenNumber": 3, "CampaignChestId": "campaign_chest_troops", "CurrencyId": "gems", "CurrencyAmount": 99, "TimeChunkSec": 600, "OpenDuration": 5000, "RewardChestId": "rc_troops"},
  "t0": {"Key": "t0", "OpenNumber": 0, "CampaignChestId": "campaign_chest_troops", "CurrencyId": "gems", "CurrencyAmount": 10, "TimeChunkSec": 600, "OpenDuration": 3600, "RewardChestId": "rc_troops"},
  "t3": {"Key": "t3", "OpenNumber": 3, "CampaignChestId": "campaign_chest_troops", "CurrencyId": "gems", "CurrencyAmount": 10, "TimeChunkSec": 600, "OpenDuration": 7200, "RewardChestId": "rc_troops"},
  "h0": {"Key": "h0", "OpenNumber": 0, "CampaignChestId": "campaign_chest_heroes", "CurrencyId": "gems", "CurrencyAmount": 5, "TimeChunkSec": 60, "OpenDuration": 600, "RewardChestId": "rc_troops"},
  "b0": {"Key": "b0", "OpenNumber": 0, "CampaignChestId": "broken", "CurrencyId": "gems", "CurrencyAmount": 5, "TimeChunkSec": 60, "OpenDuration": 600, "RewardChestId": "rc_empty_troops"}
})";

struct Chests : GachaTesting::World {
    Chests() {
        config.SetTable("currency", kChestCurrencies);
        config.SetTable("campaignChest", kChestKinds);
        config.SetTable("campaignChestSequence", kSequence);
    }

    CampaignChestManager& Manager() { return *locator.GetInstance<CampaignChestManager>(); }
    CampaignChestsSaveData& Data() { return Section<CampaignChestsSaveData>(); }
    const CampaignChestConfig& Chest(const std::string& key) {
        return *config->CampaignChestTable()->Item(key);
    }
    // Goes through the wallet, so the manager is told and can start a timer. Assigning to Saved()
    // changes the balance alone, without events or timers, which lets a test set up a state
    // silently.
    void Gain(const std::string& currency, int32_t count) {
        Wallet().Add(Currency(currency), count, &Meta::Economy::CurrencyChangeInfo::NotRequired());
    }
    std::vector<std::string> ChestEvents() const {
        std::vector<std::string> names;
        for (const auto& m : bus->messages) {
            if (m.Name == "EventNewCampaignChest" || m.Name == "EventCampaignChestOpen" ||
                m.Name == "EventChestBecameAvailable" || m.Name == "EventChestAdsRegenerated")
                names.emplace_back(m.Name);
        }
        return names;
    }
    // Covers the chest section alone; balances and the seed have to be compared separately.
    int32_t SectionHash() {
        Meta::Utils::Serialization::HashEncoder encoder;
        return encoder.CalcHash(Data());
    }
};

// The counts show the steps: 2 opened still uses t0, 3 moves on to t3, and 50 stays there since
// the last row has no upper end.
TEST(CampaignChests, SequenceRowIsTheLastWithOpenNumberUpToTheCount) {
    Chests w;
    const struct {
        int32_t opened;
        const char* row;
    } cases[] = {{0, "t0"}, {1, "t0"}, {2, "t0"}, {3, "t3"}, {4, "t3"}, {50, "t3"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.opened);
        EXPECT_EQ(w.Manager().GetCampaignChestConfigForNumber(w.Chest(kTroops), c.opened).Key(), c.row);
    }
    // No row below the count is a data error.
    EXPECT_THROW(w.Manager().GetCampaignChestConfigForNumber(w.Chest(kTroops), -1),
                 Ember::GameDesignException);
}

TEST(CampaignChests, EarlyPriceShrinksWithTheTimeLeft) {
    Chests w;
    const auto& chest = w.Chest(kTroops);
    EXPECT_EQ(w.Manager().GetOpenPrice(chest, kNow).Amount, 0);  // no timer
    w.Data().BoxesOpenTimes.SetItem(kTroops, kNow);
    const struct {
        int64_t left;
        int32_t price;
    } cases[] = {{1200, 20}, {1201, 30}, {1750, 30}, {1, 10}, {0, 0}, {-500, 0}};
    // The price is the number of started 600-second chunks times 10 gems: 1200 s is 2 chunks and
    // 20 gems, 1201 s begins a third and costs 30, 1 s still costs 10. Once the time is up the
    // amount is 0, and the currency is still gems.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.left);
        // The timer's end stays at kNow; asking at an earlier moment makes the time left, and a
        // negative value asks after the end.
        const auto price = w.Manager().GetOpenPrice(chest, kNow - c.left);
        EXPECT_EQ(price.Amount, c.price);
        EXPECT_EQ(price.Currency, &w.Currency("gems"));
    }
}

TEST(CampaignChests, GainingAndOpeningTwoChestsRunsOneTimerAtATime) {
    Chests w;
    w.Gain(kTroops, 2);
    // Two chests arrived at once, but one timer starts, with the 3600 s of row t0.
    EXPECT_EQ(w.Data().BoxesOpenTimes.Item(kTroops), kNow + 3600);
    EXPECT_EQ(w.ChestEvents(), std::vector<std::string>{"EventNewCampaignChest"});

    w.bus->messages.clear();
    w.clock->SetTimestamp(kNow + 4000);  // timer ended: free
    w.Manager().OpenBox(kTroops);
    EXPECT_EQ(w.Data().OpenedBoxes.Item(kTroops), 1);
    // The next timer counts from the opening at +4000, not from the old end at +3600, so it ends
    // at +7600 and the second opening at +9000 is free again.
    EXPECT_EQ(w.Data().BoxesOpenTimes.Item(kTroops), kNow + 4000 + 3600);
    EXPECT_EQ(w.ChestEvents(), (std::vector<std::string>{"EventNewCampaignChest", "EventCampaignChestOpen"}));
    EXPECT_EQ(w.Saved(kTroops), 1);

    w.bus->messages.clear();
    w.clock->SetTimestamp(kNow + 9000);
    w.Manager().OpenBox(kTroops);
    EXPECT_EQ(w.Data().OpenedBoxes.Item(kTroops), 2);
    // No chest is left, so the finished timer is removed and no new one begins.
    EXPECT_FALSE(w.Data().BoxesOpenTimes.ContainsKey(kTroops));
    EXPECT_EQ(w.ChestEvents(), std::vector<std::string>{"EventCampaignChestOpen"});
    EXPECT_EQ(w.Saved("gems"), 0);

    // The fourth opening's timer comes from the row for three opened.
    w.Data().OpenedBoxes.SetItem(kTroops, 3);
    w.Gain(kTroops, 1);
    // 3 opened selects t3 and not the tied t3_early, whose 5000 s would show here.
    EXPECT_EQ(w.Data().BoxesOpenTimes.Item(kTroops), kNow + 9000 + 7200);
}

TEST(CampaignChests, CurrencyChangesOnlyConcernChestCurrencies) {
    Chests w;
    w.Gain("gold", 5);
    // The handler is called directly, so the wallet still holds no troops chest; naming a chest
    // currency is not enough to start a timer.
    w.Manager().OnCurrencyChanged(w.Currency(kTroops), 0, 3);
    EXPECT_TRUE(w.ChestEvents().empty());
    EXPECT_EQ(w.Data().BoxesOpenTimes.Count(), 0);

    // Another chest while the timer runs: the event again, the timer stays.
    w.Gain(kTroops, 1);
    w.clock->SetTimestamp(kNow + 100);
    w.Gain(kTroops, 1);
    EXPECT_EQ(w.Data().BoxesOpenTimes.Item(kTroops), kNow + 3600);
    EXPECT_EQ(w.ChestEvents(), (std::vector<std::string>{"EventNewCampaignChest", "EventNewCampaignChest"}));
}

TEST(CampaignChests, EarlyOpeningPaysThenGrantsTheRewardChest) {
    Chests w;
    w.Gain(kTroops, 1);
    w.Gain(kHeroes, 1);
    w.Saved("gems") = 100;
    w.bus->messages.clear();
    w.clock->SetTimestamp(kNow + 2400);  // 1,200 s left: 20 gems
    // A troops-chest quest counts the opening before the event goes out.
    Model::Configs::QuestCriteriaOpenChestConfig row;
    row.SetType("troops");
    w.locator.Register<Meta::Managers::ICriteriaUIHelper>(
        std::make_shared<Meta::Managers::DummyCriteriaUIHelper>());
    auto questPtr = std::make_shared<Meta::Managers::CriteriaOpenChest>("g", "q", &row, 0, 5, "d", w.locator);
    auto& quest = *questPtr;
    quest.Initialize();
    // Holds how many messages were on the bus when the quest progressed. At the end it must be one
    // less than the total, so the opening event alone came after.
    size_t seenAt = 0;
    quest.SubscribeProgressChanged(
        [&](const std::string&, const std::string&, int32_t, int32_t) { seenAt = w.bus->messages.size(); });

    w.Manager().OpenBox(kTroops);
    EXPECT_EQ(quest.Progress(), 1);
    EXPECT_EQ(w.bus->messages.back().Name, "EventCampaignChestOpen");
    EXPECT_EQ(seenAt, w.bus->messages.size() - 1);
    EXPECT_EQ(w.Saved("gems"), 80);
    EXPECT_EQ(w.Saved(kTroops), 0);
    // Two spends in this order: the price, tagged with a category and the chest key, then the
    // chest itself, which carries no category.
    const auto spends = w.bus->CurrencyEvents();
    ASSERT_EQ(spends.size(), 2U);
    EXPECT_EQ(spends[0].Currency, "gems");
    EXPECT_EQ(spends[0].ChangeCount, -20);
    EXPECT_EQ(spends[0].Category, "open_campaign_chest");
    EXPECT_EQ(spends[0].ItemId, kTroops);
    EXPECT_EQ(spends[1].Currency, kTroops);
    EXPECT_EQ(spends[1].Category, std::nullopt);

    const void* reward = &w.RewardChest("rc_troops");
    ASSERT_FALSE(w.analytics->fields.empty());
    EXPECT_EQ(w.analytics->fields.back(),
              std::make_pair(reward, std::string("0 campaign_campaign_chest_troops")));
    ASSERT_EQ(w.races->calls.size(), 1U);
    // Troops chests grant under source 1; the blank after the digit keeps a number such as 10 from
    // matching.
    EXPECT_NE(w.races->calls[0].find("source 1 "), std::string::npos);
    const auto opened = w.Of<EventCampaignChestOpen>();
    ASSERT_EQ(opened.size(), 1U);
    EXPECT_EQ(opened[0]->ChestConfig, &w.Chest(kTroops));
    EXPECT_EQ(opened[0]->Count, 1);
    EXPECT_GT(w.SquadCount(), 0U);

    // The hero kind grants under its own source.
    w.clock->SetTimestamp(kNow + 5000);
    // The hero timer ended at +600, so this opening costs no gems.
    w.Manager().OpenBox(kHeroes);
    ASSERT_EQ(w.races->calls.size(), 2U);
    EXPECT_NE(w.races->calls[1].find("source 2 "), std::string::npos);
}

TEST(CampaignChests, RefusedOpeningsChangeNothing) {
    Chests w;
    w.Gain(kTroops, 1);
    w.Gain("box_broken", 1);
    w.Saved("gems") = 19;
    w.clock->SetTimestamp(kNow + 2400);  // 20 gems due
    w.bus->messages.clear();
    // Taken after the gains and the clock change, so a difference can come only from the calls
    // that follow.
    const int32_t before = w.SectionHash();
    const int32_t seed = w.Seed();

    try {
        w.Manager().OpenBox(kTroops);
        ADD_FAILURE() << "opened without the price";
    } catch (const Ember::GameLogicMetaException& e) {
        EXPECT_STREQ(e.what(), "Not enough currency, type: gems, amount: 20");
    }
    // A reward chest that cannot grant is refused before the price is spent.
    w.Saved("gems") = 100;
    EXPECT_THROW(w.Manager().OpenBox("broken"), Ember::GameDesignException);
    // A key that names no row fails the lookup.
    EXPECT_ANY_THROW(w.Manager().OpenBox("nothing"));
    EXPECT_ANY_THROW(w.Manager().SkipTimeByAds("nothing"));

    // One check after several refusals: section, balances, seed and bus must be untouched, so
    // whatever refuses an opening has to come before the first change. The seed is included
    // because a grant that had begun to draw rewards could move it.
    EXPECT_EQ(w.SectionHash(), before);
    EXPECT_EQ(w.Saved("gems"), 100);
    EXPECT_EQ(w.Saved(kTroops), 1);
    EXPECT_EQ(w.Saved("box_broken"), 1);
    EXPECT_EQ(w.Seed(), seed);
    EXPECT_TRUE(w.bus->messages.empty());

    // No chest waiting: nothing paid, granted or published, even with a stale timer.
    w.Saved(kHeroes) = 0;
    w.Data().BoxesOpenTimes.SetItem(kHeroes, kNow + 9999);
    // At +2400 this timer has 7599 s left: 127 chunks of 60 s at 5 gems make 635 gems, more than
    // the 100 held. Looking at the price before the chest count would throw; the call must return
    // quietly instead.
    w.Manager().OpenBox(kHeroes);
    EXPECT_EQ(w.Saved("gems"), 100);
    EXPECT_TRUE(w.bus->messages.empty());
    EXPECT_TRUE(w.races->calls.empty());
}

TEST(CampaignChests, AdSkipsCutTheTimerAndRunOutForTheDay) {
    Chests w;
    w.Gain(kTroops, 1);
    const int64_t t = kNow;
    w.Data().BoxesOpenTimes.SetItem(kTroops, t + 5000);  // 5,000 s left

    EXPECT_TRUE(w.Manager().IsNewDay(t));  // a new save refills at its first check
    w.bus->messages.clear();
    w.Manager().ProcessNewDay(t);
    EXPECT_EQ(w.Manager().AdsTimesLeft(), 3);
    // The next UTC midnight: whole days since the epoch plus one. For t = 100000 that is (1 + 1) *
    // 86400 = 172800.
    EXPECT_EQ(w.Manager().AdsResetTime(), (t / 86400 + 1) * 86400);
    EXPECT_EQ(w.ChestEvents(), std::vector<std::string>{"EventChestAdsRegenerated"});
    // The reset moment itself still belongs to the old day; the new one starts a second later.
    EXPECT_FALSE(w.Manager().IsNewDay(w.Manager().AdsResetTime()));
    EXPECT_TRUE(w.Manager().IsNewDay(w.Manager().AdsResetTime() + 1));

    // One skip takes off 3600 s: 5000 left becomes 1400, and the second skip puts the end 2200 s
    // into the past.
    w.Manager().SkipTimeByAds(kTroops);
    EXPECT_EQ(*w.Manager().GetOpenBoxTime(w.Chest(kTroops)) - t, 1400);
    EXPECT_EQ(w.Manager().AdsTimesLeft(), 2);
    w.Manager().SkipTimeByAds(kTroops);
    EXPECT_TRUE(w.Manager().IsAvailableForOpening(w.Chest(kTroops), t));  // may go into the past
    // A skip is used up even though the timer has already ended.
    w.Manager().SkipTimeByAds(kTroops);
    EXPECT_EQ(w.Manager().AdsTimesLeft(), 0);

    // A fourth skip must fail before it touches the timer or the counter.
    const int32_t before = w.SectionHash();
    try {
        w.Manager().SkipTimeByAds(kTroops);
        ADD_FAILURE() << "skipped with no skips left";
    } catch (const Ember::GameLogicMetaException& e) {
        EXPECT_STREQ(e.what(), "No ad skips left");
    }
    EXPECT_EQ(w.SectionHash(), before);
}

TEST(CampaignChests, EndedTimersAreAnnouncedOnce) {
    Chests w;
    w.Gain(kHeroes, 1);  // opens at +600
    w.Gain(kTroops, 1);  // opens at +3600
    w.bus->messages.clear();
    w.Manager().ActivateAvailableChests();
    EXPECT_FALSE(w.Manager().HasAvailableForOpening(kNow));
    EXPECT_TRUE(w.ChestEvents().empty());

    w.clock->SetTimestamp(kNow + 4000);
    EXPECT_TRUE(w.Manager().HasAvailableForOpening(kNow + 4000));
    // Both ends, +600 and +3600, lie behind +4000, and neither has been announced yet.
    EXPECT_EQ(w.Manager().GetAvailableForOpeningCount(kNow + 4000), 2);
    w.Manager().ActivateAvailableChests();
    const auto announced = w.Of<EventChestBecameAvailable>();
    ASSERT_EQ(announced.size(), 2U);
    EXPECT_EQ(announced[0]->ChestConfig, &w.Chest(kTroops));  // walked from the end
    EXPECT_EQ(announced[1]->ChestConfig, &w.Chest(kHeroes));
    w.Manager().ActivateAvailableChests();
    EXPECT_EQ(w.Of<EventChestBecameAvailable>().size(), 2U);
    // Announcing takes a chest off the manager's pending ones, so this answer means that nothing
    // new has ended, not that no chest can be opened.
    EXPECT_FALSE(w.Manager().HasAvailableForOpening(kNow + 4000));

    // A fresh manager lists only the running timers that have not ended.
    w.Data().BoxesOpenTimes.SetItem(kHeroes, kNow + 5000);
    CampaignChestManager fresh;
    // Initialize reads the section at +4000: the troops timer ended at +3600 and is left out,
    // while the hero timer ends at +5000 and is pending.
    fresh.Initialize(w.locator);
    EXPECT_FALSE(fresh.HasAvailableForOpening(kNow + 4999));
    // The end second itself already counts as ended.
    EXPECT_TRUE(fresh.HasAvailableForOpening(kNow + 5000));
    w.clock->SetTimestamp(kNow + 6000);
    w.bus->messages.clear();
    fresh.ActivateAvailableChests();
    ASSERT_EQ(w.Of<EventChestBecameAvailable>().size(), 1U);
    EXPECT_EQ(w.Of<EventChestBecameAvailable>()[0]->ChestConfig, &w.Chest(kHeroes));
}

TEST(CampaignChests, SectionHashesEveryMemberAndSurvivesASaveAndReload) {
    Chests w;
    Meta::Utils::Serialization::HashEncoder encoder;
    const int32_t empty = w.SectionHash();
    std::vector<int32_t> hashes{empty};
    // From here one member changes at a time and neighbouring hashes are compared, so a member
    // missing from the hash shows up as an equal pair.
    w.Data().OpenedBoxes.SetItem(kTroops, 2);
    hashes.push_back(w.SectionHash());
    w.Data().BoxesOpenTimes.SetItem(kTroops, kNow + 5);
    hashes.push_back(w.SectionHash());
    w.Data().AdsTimesLeft = 2;
    hashes.push_back(w.SectionHash());
    w.Data().AdsResetTime = kNow + 86400;
    hashes.push_back(w.SectionHash());
    for (size_t i = 1; i < hashes.size(); ++i)
        EXPECT_NE(hashes[i], hashes[i - 1]) << i;

    // Finds the section among the registered types by its save path, so the registered reader and
    // writer are what is tested.
    for (const auto& type : Meta::Managers::SaveData::MetaSaveDataList::RegisteredMetaSaveDataTypes()) {
        if (std::string(type.Entry.SavablePath) != "campaignChests")
            continue;
        const auto* section = w.provider->Get(type.Type);
        const std::string text = type.Write(*section);
        const auto reloaded = type.Read(text);
        EXPECT_EQ(encoder.CalcHash(*reloaded), encoder.CalcHash(*section));
        // Equal text after a second write shows that reading loses nothing that writing puts out.
        EXPECT_EQ(type.Write(*reloaded), text);

        std::ifstream in(EMBER_SOURCE_DIR "/data/SaveData/campaignChests.json");
        ASSERT_TRUE(in);
        std::stringstream shipped;
        shipped << in.rdbuf();
        // The shipped data must load to the same state as an untouched section, whose hash was
        // taken before the first change above.
        EXPECT_EQ(encoder.CalcHash(*type.Read(shipped.str())), empty);
    }
}

// A born player holding one troops chest whose timer started at kNow, on device and server alike.
struct Replay : Chests {
    Replay() {
        // Journal records name their command as text, so the commands are registered before Run
        // needs them.
        Meta::CommandProcessor::CommandsRegistration::RegisterCommands(locator);
        serverClock->SetNow(kNow);
        Section<Meta::Managers::SaveData::PlayerData>().WasBorn = true;
        // Balance and timer are written by hand to match what a gain at kNow leaves, without its
        // events.
        Saved(kTroops) = 1;
        Data().BoxesOpenTimes.SetItem(kTroops, kNow + 3600);
        Saved("gems") = 100;
    }
    int32_t Hash() {
        return locator.GetInstance<Meta::Managers::SaveData::ISaveDataHashProvider>()->GetFullStateHash();
    }
    int64_t JournalIndex() { return Section<Meta::Managers::SaveData::JournalIndexSaveData>().Index; }
    std::exception_ptr Run(const Meta::Journal::JournalRecord& record) {
        // Both clocks are set from the record, so the price depends on the recorded moment and not
        // on when the replay runs.
        clock->SetTimestamp(record.Timestamp);
        serverClock->SetNow(record.Timestamp);
        const auto task = locator.GetInstance<Meta::Managers::JournalHelper>()->ExecuteCommand(record, false);
        EXPECT_TRUE(task.IsCompleted());
        // A command's failure is handed back instead of thrown: null means success, and the caller
        // has to check it.
        return task.Exception();
    }
};

TEST(CampaignChestReplay, AnOpeningReplaysOnAFreshStateAndRefusalsLeaveTheStateAlone) {
    using Meta::Journal::JournalRecord;
    using Meta::Journal::JournalRecordExtended;
    const std::string open = std::string(R"({"CampaignChestConfigKey":")") + kTroops + "\"}";
    const int64_t at = kNow + 600;

    Replay device;
    const int32_t h0 = device.Hash();
    EXPECT_EQ(device.Run(JournalRecord(1, at, "CampaignChestOpenCommand", open)), nullptr);
    const int32_t h1 = device.Hash();
    EXPECT_NE(h1, h0);
    // At +600 there are 3000 s left, 5 chunks at 10 gems, so 50 of the 100 gems remain.
    EXPECT_EQ(device.Saved("gems"), 50);
    EXPECT_EQ(device.Saved(kTroops), 0);

    // Nothing waits any more: completes and changes nothing but the journal's position.
    const auto stateHash = [&] {
        // Hashes two sections and leaves the journal's position out, since a completed record
        // moves it. The sum is unsigned, where overflow wraps instead of being undefined.
        Meta::Utils::Serialization::HashEncoder encoder;
        const auto a = static_cast<uint32_t>(encoder.CalcHash(device.Data()));
        const auto b =
            static_cast<uint32_t>(encoder.CalcHash(device.Section<Meta::Managers::SaveData::PlayerData>()));
        return a + b;
    };
    const uint32_t beforeEmpty = stateHash();
    EXPECT_EQ(device.Run(JournalRecord(2, at + 1, "CampaignChestOpenCommand", open)), nullptr);
    EXPECT_EQ(stateHash(), beforeEmpty);

    // No ad skips left: fails, nothing moves, not even the journal.
    const int32_t beforeSkip = device.Hash();
    const int64_t index = device.JournalIndex();
    const std::string skip = std::string(R"({"ChestConfigKey":")") + kTroops + "\"}";
    // No new day was processed for this state, so its skip count was never filled.
    EXPECT_NE(device.Run(JournalRecord(3, at + 2, "CampaignChestSkipByAdsCommand", skip)), nullptr);
    EXPECT_EQ(device.Hash(), beforeSkip);
    EXPECT_EQ(device.JournalIndex(), index);

    Replay server;
    // A second state built the same way must start from the same hash; otherwise the replay could
    // not be expected to end on h1.
    EXPECT_EQ(server.Hash(), h0);
    // The extended record also carries h1, the hash the device reached; the replay must succeed
    // and end on it.
    EXPECT_EQ(server.Run(JournalRecordExtended(1, at, h1, "CampaignChestOpenCommand", open)), nullptr);
    EXPECT_EQ(server.Hash(), h1);
}

}  // namespace
