/*
 * Sets up the real battle service for tests, with a settable clock, fixed boss data and recording
 * fakes around it. The location double, the battlefield service fake and the event recorder share
 * one journal, so a test can check how loads, service calls and war events follow one another.
 * Constructing WarKit registers the parts and resolves the battle service; the test then drives
 * War and reads Journal, or Events.Results for the outcome of each war.
 */
#pragma once
// A battle locator with the war manager and recording fakes of its collaborators.

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "BattleTestKit.h"
#include "battle/content/BattleConfigManagerFileDataProvider.h"
#include "battle/content/LocationSharedDataRegistry.h"
#include "battle/kernel/BattleRandom.h"
#include "battle/kernel/IWallClock.h"
#include "battle/kernel/ParallelJob.h"
#include "battle/kernel/WarManagerEvents.h"
#include "battle/navigation/LocationWrap.h"
#include "battle/navigation/NavigationSystem.h"
#include "battle/setup/BattleBossManager.h"
#include "battle/setup/BattleService.h"
#include "battle/setup/BossPlayerAbilityFactory.h"
#include "battle/world/BattleEvents.h"
#include "config/JsonFixtureRegistry.h"

namespace Battle::TestKit {

// Journals each load with the boss loaded at that moment.
class RecordingLocation final : public LocationWrap {
public:
    explicit RecordingLocation(std::vector<std::string>& journal) : journal_(&journal) {}
    // Does not call the base class, so no location data is loaded. With golem as the current boss,
    // "arena" gives "LoadLocationData arena boss golem"; while Bosses is null the boss part is
    // left out.
    void LoadLocationData(const std::string& locationKey) override {
        journal_->push_back("LoadLocationData " + locationKey +
                            (Bosses != nullptr ? " boss " + Bosses->BossId() : std::string()));
    }

    const BattleBossManager* Bosses = nullptr;

private:
    std::vector<std::string>* journal_;
};

// The game data of the war tests: the boss "golem" (60 s, a target-minions ability, one damage
// cap). A test may add or replace tables before the first read.
inline std::shared_ptr<Model::Configs::Testing::JsonFixtureRegistry> WarConfigs() {
    // The rows refer to each other by id: the boss's PlayerAbilityId names the target-minions row,
    // whose AbilityInfoId names the info row, and the nested cap points back to golem_caps through
    // its BossDamageThresholdId. Renaming one id means changing its partners too. Each call builds
    // a fresh registry, so tables changed for one kit do not reach another.
    auto configs = std::make_shared<Model::Configs::Testing::JsonFixtureRegistry>();
    configs->Files["boss"] = R"({"golem": {"Key": "golem", "BattleTimer": 60, "PlayerAbilityId": "golem_minions",
        "BossDamageThresholdId": "golem_caps"}})";
    configs->Files["abilityInfo"] = R"({"golem_minions": {"Key": "golem_minions"}})";
    configs->Files["abilityTargetMinions"] =
        R"({"golem_minions": {"Key": "golem_minions", "AbilityInfoId": "golem_minions", "Cooldown": 2.5}})";
    configs->Files["bossDamageThreshold"] = R"({"golem_caps": {"Key": "golem_caps"}})";
    configs->Files["bossDamageThresholdNested"] = R"({"golem_caps_1": {"Key": "golem_caps_1",
        "BossDamageThresholdId": "golem_caps", "MaxPower": 0, "MaxDamage": 500}})";
    return configs;
}

class FixedClock final : public IWallClock {
public:
    // Time stands still until a test assigns Now, so two reads without a change between them give
    // the same instant.
    std::chrono::system_clock::time_point UtcNow() const override { return Now; }
    std::chrono::system_clock::time_point Now{std::chrono::seconds(1800000000)};
};

// Writes the war manager's events into the journal.
class EventRecorder {
public:
    // Subscribes with its own address, so a recorder must not be copied or moved elsewhere while
    // the bus may still call it.
    EventRecorder(IBattleServiceBus& bus, std::vector<std::string>& journal) : journal_(&journal) {
        bus.Subscribe<EventWarManagerResetArmy>(this, &EventRecorder::OnResetArmy);
        bus.Subscribe<EventArmiesCreated>(this, &EventRecorder::OnArmiesCreated);
        bus.Subscribe<EventBattleSetup>(this, &EventRecorder::OnBattleSetup);
        bus.Subscribe<EventWarManagerWarStarted>(this, &EventRecorder::OnWarStarted);
        bus.Subscribe<EventWarManagerPrepareBattleEnd>(this, &EventRecorder::OnPrepareBattleEnd);
        bus.Subscribe<EventWarManagerWarEnded>(this, &EventRecorder::OnWarEnded);
    }

    std::vector<BattleResult> Results;

private:
    void OnResetArmy(const EventWarManagerResetArmy&) { journal_->push_back("EventWarManagerResetArmy"); }
    void OnArmiesCreated(const EventArmiesCreated&) { journal_->push_back("EventArmiesCreated"); }
    void OnBattleSetup(const EventBattleSetup&) { journal_->push_back("EventBattleSetup"); }
    void OnWarStarted(const EventWarManagerWarStarted&) { journal_->push_back("EventWarManagerWarStarted"); }
    void OnPrepareBattleEnd(const EventWarManagerPrepareBattleEnd&) {
        journal_->push_back("EventWarManagerPrepareBattleEnd");
    }
    void OnWarEnded(const EventWarManagerWarEnded& event) {
        journal_->push_back("EventWarManagerWarEnded");
        // Gains one entry per war end, so the first result belongs to the first
        // EventWarManagerWarEnded line and so on, as long as a test does not clear one without the
        // other.
        Results.push_back(event.BattleResult);
    }

    std::vector<std::string>* journal_;
};

struct WarKit : BattleKit {
    WarKit() {
        // The default member initializers have already run here, so Journal exists and Events is
        // subscribed before the battle service is resolved below.
        Battlefields->Journal = &Journal;
        Locator.Register<BattleRandom>(Random);
        Locator.Register<BattlefieldService>(Battlefields);
        Locator.RegisterInterface<IBattlefieldActivity, BattlefieldService>();
        // The location takes the document and the crowd when it is first resolved.
        Locator.Register<LocationSharedDataRegistry>(std::make_shared<LocationSharedDataRegistry>(
            std::make_shared<BattleConfigManagerFileDataProvider>(EMBER_SOURCE_DIR "/data/battle/Configs")));
        Locator.Register<IParallelJob::ParallelJobFactory>(ParallelJob::Factory());
        Locator.Register<NavigationSystem>(Navigation);
        Locator.Register<LocationWrap>(Location);
        Locator.Register<Model::Configs::IConfigManager>(Configs);
        Locator.Register<BossPlayerAbilityFactory>();
        Locator.Register<BattleBossManager>(BossManager);
        Locator.Register<IWallClock>(Clock);
        Locator.Register<BattleService>(War);
        Locator.RegisterInterface<IBattleService, BattleService>();
        Locator.GetInstance<BattleService>();
        // Set after the battle service is resolved, so a load during that step would be journalled
        // without a boss part.
        Location->Bosses = BossManager.get();
    }

    std::vector<std::string> Journal;
    std::shared_ptr<BattleRandom> Random = std::make_shared<BattleRandom>();
    std::shared_ptr<NavigationSystem> Navigation = std::make_shared<NavigationSystem>();
    std::shared_ptr<FakeBattlefieldService> Battlefields = std::make_shared<FakeBattlefieldService>();
    std::shared_ptr<FixedClock> Clock = std::make_shared<FixedClock>();
    std::shared_ptr<BattleService> War = std::make_shared<BattleService>();
    std::shared_ptr<RecordingLocation> Location = std::make_shared<RecordingLocation>(Journal);
    std::shared_ptr<Model::Configs::Testing::JsonFixtureRegistry> Configs = WarConfigs();
    std::shared_ptr<BattleBossManager> BossManager = std::make_shared<BattleBossManager>();
    // Must stay below Journal, which its constructor takes by reference; Bus comes from the base
    // and so exists already.
    EventRecorder Events{*Bus, Journal};
};

}  // namespace Battle::TestKit
