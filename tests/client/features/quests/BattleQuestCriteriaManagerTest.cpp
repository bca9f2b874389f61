// The battle quests' counting over the device's meta: which kills and heals count, the frame
// the war ends in, the hero used, and the one command sent after the battle.

#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <memory>
#include <string>
#include <vector>

#include "ClientMetaFixture.h"
#include "battle/kernel/BattleResult.h"
#include "battle/kernel/WarManagerEvents.h"
#include "battle/world/BattleEvents.h"
#include "battle/world/BusEvents.h"
#include "battle/world/Damage.h"
#include "battle/world/Unit.h"
#include "client/core/ServiceBus.h"
#include "client/features/quests/BattleQuestCriteriaManager.h"
#include "config/IConfigManager.h"
#include "config/battle/HeroConfig.h"
#include "config/battle/TroopsConfig.h"
#include "meta/army/HeroesManager.h"
#include "meta/progression/criteria/CriteriaCheckerFactory.h"
#include "meta/progression/criteria/CriteriaCheckers.h"

namespace QuestTests {
namespace {

using Battle::CharacterGroup;
using Meta::Managers::CriteriaCheckerKind;

// Plays battles by publishing their events on the bus. Watch() comes first, because the manager
// only counts for criteria that have a checker; then follow Start(), the kills and heals, End(),
// and Sent(), which runs the late update that may journal the command.
class BattleQuestCriteriaManagerTest : public FeatureTesting::ClientMetaFixture {
protected:
    void SetUp() override {
        ClientMetaFixture::SetUp();
        meta_->Register<Client::BattleQuestCriteriaManager>(std::make_shared<Client::BattleQuestCriteriaManager>());
        // Fetches the manager once up front. The tests otherwise ask for it only in Sent(), when
        // the battle's events have already gone by.
        static_cast<void>(Manager());
    }
    void TearDown() override {
        // The checkers were created with this meta's locator, so they are taken down while it
        // still exists.
        for (auto& checker : checkers_) checker->TearDown();
        checkers_.clear();
        ClientMetaFixture::TearDown();
    }

    Client::BattleQuestCriteriaManager& Manager() { return Get<Client::BattleQuestCriteriaManager>(); }
    void Watch(CriteriaCheckerKind kind) {
        // The id is built from the number of checkers so far, giving q0, q1 and so on, so that
        // several watched criteria in one test stay distinct.
        auto checker = factory_.CreateChecker(kind, "quest", "q" + std::to_string(checkers_.size()), nullptr, 0, 100,
                                              "d", Locator());
        checker->Initialize();
        checkers_.push_back(checker);
    }
    // A unit of the row with that key, on that side.
    std::unique_ptr<Battle::Unit> MakeUnit(const std::string& key, CharacterGroup group) {
        auto unit = std::make_unique<Battle::Unit>();
        auto& config = Get<Model::Configs::IConfigManager>();
        const Model::Configs::IUnit* row = nullptr;
        Model::Configs::TroopsConfig* troop = nullptr;
        Model::Configs::HeroConfig* hero = nullptr;
        // The troop table is tried before the hero table; a key found in neither leaves the unit
        // with a null config.
        if (config.TroopsTable()->TryGetValue(key, troop)) {
            row = troop;
        } else if (config.HeroTable()->TryGetValue(key, hero)) {
            row = hero;
        }
        // The aliasing constructor with an empty owner yields a pointer that refers to the row
        // without owning it. The config table keeps the row, and destroying the unit does not
        // delete it.
        unit->Config = std::shared_ptr<const Model::Configs::IUnit>(std::shared_ptr<void>(), row);
        unit->Group = group;
        return unit;
    }
    static void Publish(const auto& event) { Client::ServiceBus::Instance().Publish(event); }
    static void Kill(Battle::Unit& unit) {
        // The event goes out before the flag is set, so listeners see a first death with
        // IsDiedOnce still false. Killing the same unit again publishes with the flag set, which
        // is how a repeated death is told apart.
        Publish(Battle::EventUnitKilled(&unit));
        unit.IsDiedOnce = true;
    }
    static void Heal(Battle::Unit& source, Battle::Unit& target) {
        // The heal lives on the stack and the event holds its address, so it is valid only for the
        // duration of the publish.
        Battle::Heal heal(&source, &target, FixMath::F64::One);
        Publish(BusEvents::Units::HealthAbilities::EventUnitHealed(&heal));
    }
    static void Start() { Publish(Battle::EventWarManagerWarStarted{}); }
    static void End(bool win, bool cancelled = false) {
        Battle::BattleResult result;
        result.IsPlayerWin = win;
        result.IsCancelled = cancelled;
        result.BattleMode = Meta::Modes::BattleMode::Campaign;
        Publish(Battle::EventWarManagerWarEnded(result));
    }
    // The commands the late update sent.
    std::vector<std::string> Sent() {
        // Only commands from this one late update are returned, so a second call shows whether
        // anything is sent twice.
        const size_t before = JournalSize();
        Manager().LateUpdateService();
        return JournalNames(before);
    }
    boost::json::value Command() { return boost::json::parse(FirstCommandData("SetBattleCriteriaProgressCommand")); }

    Meta::Managers::CriteriaCheckerFactory factory_;
    std::vector<std::shared_ptr<Meta::Managers::ICriteriaChecker>> checkers_;
};

TEST_F(BattleQuestCriteriaManagerTest, ABattleWithNothingWatchedSendsNothing) {
    auto enemy = MakeUnit("footman", CharacterGroup::Enemy);
    auto healer = MakeUnit("archer", CharacterGroup::Player);
    Start();
    // Both a kill and a heal that would count take place, so the silence below comes from the
    // missing checkers.
    Kill(*enemy);
    Heal(*healer, *healer);
    End(true);
    EXPECT_TRUE(Sent().empty());
}

TEST_F(BattleQuestCriteriaManagerTest, CountsFirstDeathsOfWatchedEnemiesAndHeroesInBothMaps) {
    Watch(CriteriaCheckerKind::CriteriaKillTroops);
    Watch(CriteriaCheckerKind::CriteriaKillHero);
    Watch(CriteriaCheckerKind::CriteriaBattleHealCount);
    auto footman = MakeUnit("footman", CharacterGroup::Enemy);
    auto other = MakeUnit("footman", CharacterGroup::Enemy);
    auto mine = MakeUnit("wolf", CharacterGroup::Player);
    auto hero = MakeUnit("ash_mage", CharacterGroup::Enemy);
    auto enemyHealer = MakeUnit("archer", CharacterGroup::Enemy);

    Kill(*footman);  // before any war: not counted
    // Kill() has set the flag. It is reset so that the death during the war is again the unit's
    // first.
    footman->IsDiedOnce = false;
    RunFrames(1);
    Start();
    Kill(*footman);
    Kill(*footman);  // brought back and killed again
    Kill(*other);
    Kill(*mine);
    Kill(*hero);
    Heal(*mine, *other);
    Heal(*mine, *mine);
    Heal(*enemyHealer, *other);
    End(true);
    EXPECT_EQ(Sent(), std::vector<std::string>{"SetBattleCriteriaProgressCommand"});
    const auto command = Command();
    // Footman comes to 2: one first death each for two units, with the repeated death left out.
    // The player's own wolf is missing, and the enemy hero is listed here as well as among the
    // heroes.
    EXPECT_EQ(boost::json::serialize(command.at("KilledUnits")), R"({"footman":2,"ash_mage":1})");
    EXPECT_EQ(boost::json::serialize(command.at("KilledHeroes")), R"({"ash_mage":1})");
    // The healer's side decides, not the target's: two heals by the player's wolf count, even the
    // one on an enemy, while the enemy archer's does not. The value counts heals, not health
    // points.
    EXPECT_EQ(command.at("HealedUnitsCount").as_int64(), 2);
    EXPECT_TRUE(command.at("IsWin").as_bool());
    EXPECT_TRUE(command.at("UsedHeroKey").is_null());

    // Sent once; the counts stay until the next war.
    EXPECT_TRUE(Sent().empty());
    // Two different keys, footman and ash_mage, although three kills were counted.
    EXPECT_EQ(Manager().KilledTroops().Count(), 2);
    Start();
    EXPECT_EQ(Manager().KilledTroops().Count(), 0);
    EXPECT_EQ(Manager().HealedUnitsCount(), 0);
}

TEST_F(BattleQuestCriteriaManagerTest, KillsCountUpToTheFrameTheWarEndsIn) {
    Watch(CriteriaCheckerKind::CriteriaKillTroops);
    auto first = MakeUnit("footman", CharacterGroup::Enemy);
    auto second = MakeUnit("archer", CharacterGroup::Enemy);
    Start();
    End(false);
    // The war has ended, but this is still the same frame, so the kill counts. After the next
    // frame has run, the archer's death comes too late.
    Kill(*first);
    RunFrames(1);
    Kill(*second);
    EXPECT_EQ(Sent().size(), 1U);
    const auto command = Command();
    EXPECT_EQ(boost::json::serialize(command.at("KilledUnits")), R"({"footman":1})");
    // A war with no hero kill journals null for this map, even though the other one is filled.
    EXPECT_TRUE(command.at("KilledHeroes").is_null());
    EXPECT_FALSE(command.at("IsWin").as_bool());
}

TEST_F(BattleQuestCriteriaManagerTest, ACancelledBattleSendsNothing) {
    Watch(CriteriaCheckerKind::CriteriaKillTroops);
    auto enemy = MakeUnit("footman", CharacterGroup::Enemy);
    Start();
    Kill(*enemy);
    // The kill was counted during the war; it is the cancelled flag alone that keeps the command
    // back.
    End(false, true);
    EXPECT_TRUE(Sent().empty());
}

TEST_F(BattleQuestCriteriaManagerTest, TheUsedHeroAloneIsWorthACommand) {
    // Only the use of a hero is watched, and no kill or heal follows, so the active hero's key is
    // the sole content that can justify sending.
    Watch(CriteriaCheckerKind::CriteriaUseHero);
    Get<Meta::Managers::HeroesManager>().AddHeroCard("ember_knight", 1);
    Get<Meta::Managers::HeroesManager>().SetActiveHero(std::string("ember_knight"));
    Start();
    End(true);
    EXPECT_EQ(Sent().size(), 1U);
    const auto command = Command();
    EXPECT_EQ(command.at("UsedHeroKey").as_string(), "ember_knight");
    // Nothing killed: both maps are journalled as null, not as empty objects.
    EXPECT_TRUE(command.at("KilledUnits").is_null());
    EXPECT_TRUE(command.at("KilledHeroes").is_null());
    EXPECT_EQ(command.at("HealedUnitsCount").as_int64(), 0);
    // Null exists only in the journalled command; the manager itself still answers with empty
    // maps, so callers can ask for their count.
    EXPECT_EQ(Manager().KilledTroops().Count(), 0);
    EXPECT_EQ(Manager().KilledHeroes().Count(), 0);
}

}  // namespace
}  // namespace QuestTests
