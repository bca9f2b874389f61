/*
 * Runs reward grants for chests, offers, heroes, skins, troops and mail through w.Gacha() and
 * checks what they leave behind. A World collects those traces: bus events in publishing order,
 * race and analytics calls, the random draw count, squads and hero progress. Events() compares the
 * whole ordered list, so swapping a grant's own event with its EventGachaDrop report fails a test.
 * Within one test the state accumulates: clearing the bus drops old messages, while heroes and
 * squads from earlier grants still shape later numbers.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "GachaFixture.h"
#include "meta/state/ISaveDataHashProvider.h"

namespace {

using GachaTesting::World;
using Meta::Managers::EventGachaDrop;
using Meta::Managers::GachaHeroEntry;
using Meta::Managers::HeroConfigCountPair;
using Meta::Managers::IAnalyticsManager;
using Meta::Managers::RewardChestConfigCountPair;
using Meta::Managers::TroopsLevelConfigCountPair;
using Source = Meta::Progression::TroopsAcquireSource;

// Holds the four numeric parts of a hero entry so that one EXPECT_EQ can compare them. The order
// is level, shards before the grant, shards added, newly found; {2, 4, 1, false} therefore means
// an owned level 2 hero going from 4 to 5 shards. The skin pointer is left out and has its own
// checks.
struct EntryView {
    int32_t level;
    int32_t shards;
    int32_t add;
    bool isNew;
    friend bool operator==(const EntryView&, const EntryView&) = default;
};
EntryView View(const GachaHeroEntry& e) { return {e.InitialLevel, e.InitialShards, e.AddShards, e.IsNew}; }

// Keeps order and duplicates, so a comparison also pins the order in which levels were listed.
// Each pointer is dereferenced and must not be null.
std::vector<std::string> Keys(const std::vector<const Model::Configs::TroopsLevelConfig*>& levels) {
    std::vector<std::string> keys;
    for (const auto* level : levels) keys.push_back(level->Key());
    return keys;
}

TEST(GachaChests, AddChestRollsMultiplierTimesCountAndReportsOnce) {
    World w;
    auto& chest = w.RewardChest("rc_three");
    w.Gacha().AddChest(chest, 2, Source::Shop);
    // Two openings of three units make 6 rolls, and each roll takes 3 draws: 2 * 3 * 3 = 18.
    EXPECT_EQ(w.random->draws, 18);
    EXPECT_EQ(w.Events(), (std::vector<std::string>{"GachaAddChestEvent", "EventGachaDrop"}));
    const auto* event = w.Of<Meta::Managers::GachaAddChestEvent>().at(0);
    // An assertion, not an expectation, because the lines below dereference the processor.
    ASSERT_NE(event->Processor, nullptr);
    EXPECT_EQ(event->RewardChestConfig, &chest);
    // The draws are not scripted here, so the split between troops and heroes is left open and
    // only the sum is fixed. The later checks compare against the processor's own sizes for the
    // same reason.
    EXPECT_EQ(event->Processor->Troops.size() + event->Processor->Heroes.size(), 6u);
    const auto* drop = w.Of<EventGachaDrop>().at(0);
    EXPECT_EQ(drop->Owner, IAnalyticsManager::OwnerOf(chest));
    EXPECT_EQ(drop->RewardId, "rc_three");
    EXPECT_EQ(drop->Troops, event->Processor->Troops);
    // Just the sizes are compared, since the processor lists hero entries while the drop lists
    // hero configs.
    EXPECT_EQ(drop->Heroes.size(), event->Processor->Heroes.size());
    // Every rolled unit inherits the chest's analytics source; every troop counts for races.
    EXPECT_EQ(w.analytics->copies.size(), 6u);
    for (const auto& copy : w.analytics->copies) EXPECT_EQ(copy.from, IAnalyticsManager::OwnerOf(chest));
    EXPECT_EQ(w.races->calls.size(), event->Processor->Troops.size());
    EXPECT_EQ(w.SquadCount(), event->Processor->Troops.size());
}

TEST(GachaChests, RolledUnitsAreGrantedAtOnceAndListedInRollOrder) {
    World w;
    // Mira starts owned at level 2 with 3 shards, which makes both rolls below shard grants for a
    // known hero.
    w.Stored("mira_unit", 2, 3);
    // troop chest: footman; then the hero chest twice: mira.
    w.random->script = {0, 0, 0, 3, 0, 0, 3, 0, 0};
    w.Gacha().AddChest(w.RewardChest("rc_3_1"), 3, Source::CardChest);
    const auto& processor = *w.Of<Meta::Managers::GachaAddChestEvent>().at(0)->Processor;
    EXPECT_EQ(Keys(processor.Troops), std::vector<std::string>{"footman_1"});
    ASSERT_EQ(processor.Heroes.size(), 2u);
    EXPECT_EQ(View(processor.Heroes[0]), (EntryView{2, 3, 1, false}));
    // The second entry starts at 4 shards because the first roll was granted before this one was
    // built. Collecting all rolls first and granting them afterwards would show 3 twice.
    EXPECT_EQ(View(processor.Heroes[1]), (EntryView{2, 4, 1, false}));
    EXPECT_EQ(processor.Heroes[0].HeroSkinConfig, nullptr);
    // 3 stored shards plus one from each of the two rolls.
    EXPECT_EQ(w.Manager().GetLevelProgress(std::string("mira")), 5);
    // One race call for three rolled units: the two heroes add none.
    EXPECT_EQ(w.races->calls, std::vector<std::string>{"footman_1 x1 source 0 at 1700000000"});
    EXPECT_TRUE(w.SquadsState().SquadIsFound(w.Troop("footman")));
}

TEST(GachaChests, ChestTroopsAndManyChestsRollTheirCounts) {
    World w;
    w.Gacha().AddChestTroops(w.Lobby("lobby"), w.Entries("lobby"), 2, Source::AnyRealOffer);
    const auto* event = w.Of<Meta::Managers::GachaAddChestTroopsEvent>().at(0);
    EXPECT_EQ(event->Owner, &w.Lobby("lobby"));
    // A multiplier of 2 gives 4 troops, so one opening of this offer rolls two.
    EXPECT_EQ(event->Processor->Troops.size(), 4u);
    EXPECT_EQ(w.logger->lines.front(), "GachaManager open chest troops in offer lobby");

    // Without the clear, Events() would still list the offer's messages and at(0) on the drops
    // would return the offer's report.
    w.bus->messages.clear();
    const int marker = 7;
    w.Gacha().AddManyChests("many", {{&w.TroopChest("tc_weights"), 2}, {&w.TroopChest("tc_locked_all"), 1}}, &marker,
                            "daily", Source::AnyRealOffer);
    EXPECT_EQ(w.Events(), (std::vector<std::string>{"GachaAddManyChestsEvent", "EventGachaDrop"}));
    const auto* many = w.Of<Meta::Managers::GachaAddManyChestsEvent>().at(0);
    EXPECT_EQ(many->ChestKey, "many");
    // Two troops from the first pair and one from the second, gathered in a single event.
    EXPECT_EQ(many->TotalTroops.size(), 3u);
    EXPECT_TRUE(many->TotalHeroes.empty());
    EXPECT_EQ(w.Of<EventGachaDrop>().at(0)->Owner, &marker);
    EXPECT_EQ(w.Of<EventGachaDrop>().at(0)->RewardId, "daily");

    // The mail form opens each pair Count times, whatever the row's own Count.
    w.bus->messages.clear();
    // The counter runs on across grants, so it is reset to measure the mail form alone.
    w.random->draws = 0;
    w.Gacha().AddManyChests(&marker, "mail_chests", "mail_1", {{&w.RewardChest("rc_three"), 1}}, Source::Mail);
    // One roll of 3 draws. AddChest with multiplier 1 would roll this same row three times, for 9
    // draws.
    EXPECT_EQ(w.random->draws, 3);
    EXPECT_EQ(w.Of<Meta::Managers::GachaAddManyChestsEvent>().at(0)->TotalTroops.size() +
                  w.Of<Meta::Managers::GachaAddManyChestsEvent>().at(0)->TotalHeroes.size(),
              1u);

    w.bus->messages.clear();
    // An empty list is accepted and still publishes both events with nothing in them, unlike a
    // pair whose count is 0, which is refused.
    w.Gacha().AddManyChests("none", {}, &marker, "none", Source::Mail);
    EXPECT_EQ(w.Events(), (std::vector<std::string>{"GachaAddManyChestsEvent", "EventGachaDrop"}));
    EXPECT_TRUE(w.Of<EventGachaDrop>().at(0)->Troops.empty());
}

TEST(GachaChests, ChestsThatCouldComeOutEmptyAreRefusedBeforeAnyDraw) {
    // Each grant is a callback taking a World, so the table can be built first and every case then
    // runs on a fresh state.
    struct Case {
        const char* name;
        std::function<void(World&)> grant;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"count 0", [](World& w) { w.Gacha().AddChest(w.RewardChest("rc_count0"), 1, Source::Shop); },
         "No rewards for RewardChestConfig rc_count0"},
        {"multiplier 0", [](World& w) { w.Gacha().AddChest(w.RewardChest("rc_3_1"), 0, Source::Shop); },
         "No rewards for RewardChestConfig rc_3_1"},
        {"empty troop tree", [](World& w) { w.Gacha().AddChest(w.RewardChest("rc_empty_troops"), 1, Source::Shop); },
         "No rewards for RewardChestConfig rc_empty_troops"},
        {"empty hero tree", [](World& w) { w.Gacha().AddChest(w.RewardChest("rc_empty_heroes"), 1, Source::Shop); },
         "No rewards for RewardChestConfig rc_empty_heroes"},
        {"no level row", [](World& w) { w.Gacha().AddChest(w.RewardChest("rc_bad"), 1, Source::Shop); },
         "No level (9) for troop (footman) founded"},
        {"offer without rollable entry",
         [](World& w) { w.Gacha().AddChestTroops(w.Lobby("lobby_empty"), w.Entries("lobby_empty"), 1, Source::Shop); },
         "No rewards for AddChestTroops in offer lobby_empty"},
        {"troop pair of 0 after a good one",
         [](World& w) {
             // The first pair is valid on its own. Expecting zero draws here means that all pairs
             // must be checked before the first one is opened.
             w.Gacha().AddManyChests("k", {{&w.TroopChest("tc_weights"), 2}, {&w.TroopChest("tc_weights"), 0}},
                                     nullptr, "r", Source::Shop);
         },
         "No rewards for RewardChestConfig tc_weights"},
        {"mail pair of 0 after a good one",
         [](World& w) {
             // The mail form names the reward id in its message, here mail_1, where the troop
             // chest form above names the chest's key.
             w.Gacha().AddManyChests(nullptr, "k", "mail_1",
                                     {{&w.RewardChest("rc_3_1"), 1}, {&w.RewardChest("rc_3_1"), 0}}, Source::Mail);
         },
         "No rewards for RewardChestConfig mail_1"},
        {"mail pair with an empty sub-chest",
         [](World& w) {
             w.Gacha().AddManyChests(nullptr, "k", "mail_2",
                                     {{&w.RewardChest("rc_3_1"), 1}, {&w.RewardChest("rc_empty_troops"), 1}},
                                     Source::Mail);
         },
         "No rewards for RewardChestConfig mail_2"},
    };
    for (const auto& c : cases) {
        World w;
        // Gives the hero a known progress of 2, so a stray shard would show up in the check after
        // the refusal.
        w.Stored("mira_unit", 1, 2);
        auto hash = w.locator.GetInstance<Meta::Managers::SaveData::ISaveDataHashProvider>();
        const int32_t before = hash->GetFullStateHash();
        const int32_t seed = w.Seed();
        // Caught by hand rather than with EXPECT_THROW because the message is compared too.
        // ADD_FAILURE does not stop the test, so the state checks below run even if a grant goes
        // through.
        try {
            c.grant(w);
            ADD_FAILURE() << c.name << ": granted";
        } catch (const Ember::GameDesignException& e) {
            EXPECT_EQ(e.what(), c.message) << c.name;
        }
        EXPECT_EQ(w.random->draws, 0) << c.name;
        EXPECT_EQ(w.Seed(), seed) << c.name;
        EXPECT_EQ(w.SquadCount(), 0u) << c.name;
        EXPECT_EQ(w.Manager().GetLevelProgress(std::string("mira")), 2) << c.name;
        // The full hash backs up the individual checks: it must match the value taken before the
        // grant.
        EXPECT_EQ(hash->GetFullStateHash(), before) << c.name;
        EXPECT_TRUE(w.Events().empty()) << c.name;
    }
}

TEST(GachaHeroes, SkinGrantsFindOrFeedTheHero) {
    World w;
    w.Stored("mira_unit", 4, 7);
    auto& gold = *w.config->HeroSkinTable()->Item("mira_gold");
    w.Gacha().AddHeroSkin(gold, Source::Shop);
    const auto& owned = w.Of<Meta::Managers::GachaAddHeroSkinEvent>().at(0)->HeroEntry;
    // For an owned hero the entry reports 0 added shards, while the stored progress still moves
    // from 7 to 8.
    EXPECT_EQ(View(owned), (EntryView{4, 7, 0, false}));
    EXPECT_EQ(owned.HeroSkinConfig, &gold);
    EXPECT_EQ(w.Manager().GetLevelProgress(std::string("mira")), 8);
    EXPECT_TRUE(w.Skins().IsSkinUnlocked(gold));

    auto& dark = *w.config->HeroSkinTable()->Item("bram_dark");
    w.Gacha().AddHeroSkin(dark, Source::Shop);
    // Index 1 because the bus was not cleared after the first skin. The same holds for the
    // analytics fields and the drop below.
    const auto& found = w.Of<Meta::Managers::GachaAddHeroSkinEvent>().at(1)->HeroEntry;
    // An unowned hero is found at level 1 by its skin, and here the entry does report the one
    // shard.
    EXPECT_EQ(View(found), (EntryView{1, 0, 1, true}));
    EXPECT_EQ(w.Manager().GetLevel(w.Hero("bram")), 1);
    EXPECT_EQ(w.Manager().GetLevelProgress(std::string("bram")), 1);
    ASSERT_EQ(w.analytics->fields.size(), 2u);
    EXPECT_EQ(w.analytics->fields[1], std::make_pair(IAnalyticsManager::OwnerOf(w.Hero("bram")), std::string("0 skin")));
    // The drop lists the hero the skin belongs to, not the skin.
    EXPECT_EQ(w.Of<EventGachaDrop>().at(1)->Heroes, std::vector<const Model::Configs::HeroConfig*>{&w.Hero("bram")});
}

TEST(GachaHeroes, HeroGrantsBuildEachEntryFromTheStateBeforeIt) {
    World w;
    auto& mira = w.Hero("mira");
    w.Gacha().AddHeroes({&mira, &mira}, Source::Shop);
    // The list form reports one drop per hero and then publishes a single event for the whole
    // list.
    EXPECT_EQ(w.Events(), (std::vector<std::string>{"EventGachaDrop", "EventGachaDrop", "GachaAddHeroesEvent"}));
    const auto& entries = w.Of<Meta::Managers::GachaAddHeroesEvent>().at(0)->HeroesDrop;
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(View(entries[0]), (EntryView{1, 0, 1, true}));
    // The same hero twice: the first grant finds it and adds a shard, so the second entry starts
    // at 1 and is no longer new.
    EXPECT_EQ(View(entries[1]), (EntryView{1, 1, 1, false}));
    EXPECT_EQ(entries[0].HeroSkinConfig, mira.PrimarySkinIdRef());

    w.bus->messages.clear();
    w.Gacha().AddHeroes({}, Source::Shop);
    // No heroes means no drop reports, but the list event is still published.
    EXPECT_EQ(w.Events(), std::vector<std::string>{"GachaAddHeroesEvent"});
    EXPECT_TRUE(w.Of<Meta::Managers::GachaAddHeroesEvent>().at(0)->HeroesDrop.empty());

    // The mail form reports before its event.
    w.bus->messages.clear();
    const int marker = 1;
    w.Gacha().AddHeroes(&marker, "mail", {HeroConfigCountPair(&w.Hero("bram"), 0)}, Source::Mail);
    EXPECT_EQ(w.Events(), (std::vector<std::string>{"EventGachaDrop", "GachaAddHeroesEvent"}));
    EXPECT_EQ(View(w.Of<Meta::Managers::GachaAddHeroesEvent>().at(0)->HeroesDrop.at(0)), (EntryView{1, 0, 0, true}));
    // A count of 0 still finds the hero.
    EXPECT_EQ(w.Manager().GetLevel(w.Hero("bram")), 1);
    EXPECT_EQ(w.Manager().GetLevelProgress(std::string("bram")), 0);

    w.bus->messages.clear();
    w.Gacha().AddHero(mira, 3, Source::Shop);
    // Mira's 2 starting shards come from the pair of grants at the top of this test. The entry
    // shows the state before the 3 are added.
    EXPECT_EQ(View(w.Of<Meta::Managers::GachaAddHeroEvent>().at(0)->HeroEntry), (EntryView{1, 2, 3, false}));
    EXPECT_EQ(w.Of<EventGachaDrop>().at(0)->Owner, IAnalyticsManager::OwnerOf(mira));
}

TEST(GachaTroops, TroopGrantsPlaceSquadsCountRacesAndReportTheLevel) {
    World w;
    // Sets the time 100 seconds past the one recorded in the chest test, to show that the race
    // call carries the clock's current time.
    w.clock->SetTimestamp(1'700'000'100);
    auto& level = w.Level("archer_2");
    w.Gacha().AddTroops(level, 2, Source::Race);
    EXPECT_EQ(w.SquadCount(), 2u);
    // Two squads of one level make one race call with x2, whereas chest rolls make a call for each
    // troop.
    EXPECT_EQ(w.races->calls, std::vector<std::string>{"archer_2 x2 source 20 at 1700000100"});
    EXPECT_EQ(w.Events(), (std::vector<std::string>{"GachaAddTroopsEvent", "EventGachaDrop"}));
    EXPECT_EQ(w.Of<EventGachaDrop>().at(0)->Owner, IAnalyticsManager::OwnerOf(level));

    // The single AddUnits reports only the troop level.
    w.bus->messages.clear();
    // The 2 is the hero's shard count and the 0 the troop amount.
    w.Gacha().AddUnits(w.Hero("mira"), 2, w.Level("footman_1"), 0, Source::Shop);
    const auto* drop = w.Of<EventGachaDrop>().at(0);
    EXPECT_EQ(Keys(drop->Troops), std::vector<std::string>{"footman_1"});
    EXPECT_TRUE(drop->Heroes.empty());
    const auto* units = w.Of<Meta::Managers::GachaAddUnitsEvent>().at(0);
    EXPECT_EQ(View(units->HeroEntry), (EntryView{1, 0, 2, true}));
    EXPECT_EQ(units->TroopsAmount, 0);
    // A troop count of 0 marks the troop found and adds no squad.
    EXPECT_TRUE(w.SquadsState().SquadIsFound(w.Troop("footman")));
    EXPECT_EQ(w.SquadCount(), 2u);

    w.bus->messages.clear();
    const int marker = 2;
    const std::vector<TroopsLevelConfigCountPair> pairs = {{&w.Level("mage_1"), 1}, {&w.Level("footman_2"), 1}};
    w.Gacha().AddUnits(&marker, "mail", {HeroConfigCountPair(&w.Hero("bram"), 1)}, pairs, Source::Mail);
    EXPECT_EQ(w.Events(), (std::vector<std::string>{"EventGachaDrop", "GachaAddManyUnitsEvent"}));
    EXPECT_EQ(Keys(w.Of<EventGachaDrop>().at(0)->Troops), (std::vector<std::string>{"mage_1", "footman_2"}));
    EXPECT_EQ(w.Of<EventGachaDrop>().at(0)->Heroes.size(), 1u);
    // Two archers from the start, none from the zero count, and one from each of the two pairs.
    EXPECT_EQ(w.SquadCount(), 4u);

    w.bus->messages.clear();
    w.Gacha().AddTroops(&marker, "mail", pairs, Source::Mail);
    // Here the grant event precedes the drop, the reverse of the mixed mail form above. Both
    // orders are pinned.
    EXPECT_EQ(w.Events(), (std::vector<std::string>{"GachaAddManyTroopsEvent", "EventGachaDrop"}));
    EXPECT_EQ(w.Of<Meta::Managers::GachaAddManyTroopsEvent>().at(0)->Troops.size(), 2u);
}

// Seen from outside: the grant moves the state hash the same way on two states from one save.
TEST(GachaState, AChestMovesTheFullHashAlikeOnTwoStatesAndARefusalLeavesIt) {
    std::vector<int32_t> hashes;
    // Each run builds its own World with the same stored hero, so equal final hashes mean the
    // grant depends on nothing outside that state.
    for (int run = 0; run < 2; ++run) {
        World w;
        w.Stored("mira_unit", 1, 2);
        auto hash = w.locator.GetInstance<Meta::Managers::SaveData::ISaveDataHashProvider>();
        const int32_t before = hash->GetFullStateHash();
        w.Gacha().AddChest(w.RewardChest("rc_three"), 1, Source::Shop);
        const int32_t after = hash->GetFullStateHash();
        EXPECT_NE(after, before);
        EXPECT_THROW(w.Gacha().AddChest(w.RewardChest("rc_empty_troops"), 1, Source::Shop), Ember::GameDesignException);
        // Compared with the hash after the chest, so the refusal is tested on a state that has
        // already changed.
        EXPECT_EQ(hash->GetFullStateHash(), after);
        hashes.push_back(after);
    }
    EXPECT_EQ(hashes[0], hashes[1]);
}

}  // namespace
