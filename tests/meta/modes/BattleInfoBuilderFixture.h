/*
 * Builds a complete player in memory for the battle tests: fakes stand in for the host, the real
 * services are registered over them, and the save sections are filled by hand. The order matters,
 * because the services need the host entries and the clock, and the closing warm-up record needs
 * the filled sections. After the warm-up, tests can compare state hashes without first-use changes
 * getting in the way. Tests then edit sections directly, call services through Get or send
 * commands through Run, and read the fakes' logs afterwards.
 */
#pragma once
// A small player over the game data with the real meta services: one hero saved under its
// squad-info name at level 5, a talent, two battlefield squads out of id order, a VIP subscription, the
// head-hunt rounds and the first library season. The arena runner and the opponent validator
// record their calls and can refuse.

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../army/PlayerFixture.h"
#include "../economy/NoOffers.h"
#include "../progression/NoDailyQuests.h"
#include "../state/MetaStateFixture.h"
#include "base/Exceptions.h"
#include "config/IConfigManager.h"
#include "config/battle/FixtureConfigManager.h"
#include "meta/composition/Dependencies.h"
#include "meta/core/DummyBusPublisher.h"
#include "meta/economy/EconomyServices.h"
#include "meta/modes/BattleInfoBuilder.h"
#include "meta/modes/ModesHostServices.h"
#include "meta/progression/DailyQuestManager.h"
#include "meta/state/ICommandProcessor.h"
#include "records/army/HeroCollectionSaveData.h"
#include "records/army/HeroData.h"
#include "records/army/HeroTalentSaveData.h"
#include "records/army/PlayerData.h"
#include "records/army/PlayerSquadsSaveData.h"
#include "records/economy/VipServiceSaveData.h"
#include "records/modes/LibrarySaveData.h"
#include "records/modes/MissionsManagerSaveData2.h"
#include "services/IAnalyticsManager.h"
#include "services/IBusPublisher.h"
#include "services/ILogger.h"

namespace BattleInfoTesting {

using Meta::CommandProcessor::CommandTask;

// 2026-06-01, inside the first library window.
constexpr int64_t kNow = 1'780'272'000;
// One hour after kNow: kNow lies inside the subscription, and kVipEnd is the first second outside
// it.
constexpr int64_t kVipEnd = kNow + 3600;

// Both calls are logged before the refusal is considered, so a refused call still appears in the
// log. Refusing means a failed task, not a thrown exception.
struct Runner final : Meta::Managers::IArenaBattleRunner {
    CommandTask PrepareBattle(const std::optional<std::string>& token,
                              const Meta::Modes::BattleInfo& info) override {
        // An absent token is written as <null>, which keeps it apart from an empty one.
        calls.push_back("prepare " + token.value_or("<null>"));
        // Keeps a copy, since the record is passed by reference and tests inspect it after the
        // command has ended.
        prepared = info;
        return refuse ? CommandTask::Failed(std::make_exception_ptr(Ember::Exception("runner refused")))
                      : CommandTask::Completed();
    }
    CommandTask RunBattle(const std::optional<std::string>& token, bool isWin, int32_t steps,
                          const std::optional<std::string>& input,
                          const std::optional<std::string>& additional) override {
        calls.push_back("run " + token.value_or("<null>") + " " + (isWin ? "win" : "loss") + " " +
                        std::to_string(steps) + " " + input.value_or("<null>") + " " +
                        additional.value_or("<null>"));
        return refuse ? CommandTask::Failed(std::make_exception_ptr(Ember::Exception("runner refused")))
                      : CommandTask::Completed();
    }
    std::vector<std::string> calls;
    std::optional<Meta::Modes::BattleInfo> prepared;
    bool refuse = false;
};

// Unlike the runner, this fake refuses by throwing, so a refusal leaves the command as an
// exception. It logs the token first and ignores the formation text.
struct Validator final : Meta::Managers::IPvpEnemyFormationValidator {
    CommandTask Validate(const std::optional<std::string>& token,
                         const std::optional<std::string>&) override {
        calls.push_back(token.value_or("<null>"));
        if (refuse)
            throw Ember::GameLogicMetaException("formation refused");
        return CommandTask::Completed();
    }
    std::vector<std::string> calls;
    bool refuse = false;
};

// Satisfies the services that ask for analytics and discards the fields they send.
struct Analytics final : Meta::Managers::IAnalyticsManager {
    void AddPayloadField(const void*, Meta::Managers::PayloadProperty, std::any) override {}
    void CopyPayloadField(const void*, const void*, Meta::Managers::PayloadProperty) override {}
};

struct Logger final : Meta::Managers::ILogger {
    void LogError(const std::string& m) override { lines.push_back("error " + m); }
    void Log(const std::string& m) override { lines.push_back(m); }
    void LogWarning(const std::string& m) override { lines.push_back("warning " + m); }
    std::vector<std::string> lines;
};

// The members below have default initializers, so the configs and fakes already exist when the
// constructor body registers them. The given level becomes the saved campaign level.
struct Player : MetaStateTesting::MetaState {
    explicit Player(int32_t campaignLevel = 4) : MetaState(MetaStateTesting::HostOnly{}) {
        // An aliasing pointer with an empty owner: the locator can use the manager but does not
        // delete it, so the config member has to live as long as the services do.
        locator.Register<Model::Configs::IConfigManager>(
            std::shared_ptr<Model::Configs::IConfigManager>(std::shared_ptr<void>(), config.Manager()));
        locator.Register<Meta::Core::Bus::IBusPublisher>(
            std::make_shared<Meta::Core::Bus::DummyBusPublisher>());
        locator.Register<Meta::Managers::ILogger>(logger);
        locator.Register<Meta::Managers::IAnalyticsManager>(std::make_shared<Analytics>());
        locator.Register<Meta::Managers::IArenaBattleRunner>(runner);
        locator.Register<Meta::Managers::IPvpEnemyFormationValidator>(validator);
        Meta::Dependencies::RegisterMeta(locator);
        Meta::Dependencies::RegisterServerWallet(locator);
        // The factory captures this, so the fixture must not move to another address while the
        // locator can still call it.
        locator.Wrap<Meta::Command::IProcessor>(std::function<std::shared_ptr<Meta::Command::IProcessor>()>(
            [this] { return std::make_shared<PlayerTesting::RecordingProcessor>(rules); }));
        locator.Wrap<Meta::Managers::DailyQuestManager>(ProgressionTesting::NoDailyQuestsFactory());
        locator.Wrap<Meta::Managers::OfferService>(EconomyTesting::NoOffersFactory());
        // Set before the warm-up, so that services coming up for the first time see a moment
        // inside the VIP and library windows.
        clock->SetTimestamp(kNow);

        Section<Meta::Managers::SaveData::PlayerData>().NewCampaignLevel = campaignLevel;
        auto& heroes = Section<Meta::Managers::SaveData::Heroes::HeroData>();
        // The hero is saved as "EmberKnight", while the record's skin and talent maps use the key
        // "ember_knight". The point index 2 ends up as the last value of the hero's squad entry.
        heroes.HeroId = "EmberKnight";
        heroes.ActivePointIndex = 2;
        heroes.StoredHeroesProgress.SetItem(
            "EmberKnight", std::make_shared<Meta::Managers::SaveData::Heroes::HeroDataProgress>(5, 0, false));
        // With her the starter collection's first task is done and claimed.
        heroes.StoredHeroesProgress.SetItem(
            "AshMage", std::make_shared<Meta::Managers::SaveData::Heroes::HeroDataProgress>(5, 0, false));
        auto& talents = Section<Meta::Managers::SaveData::HeroTalent::HeroTalentSaveData>();
        // The record joins name and level, so this entry appears there as
        // "ember_knight_rallyingCry_2".
        talents.Talents.push_back({"ember_knight_rallyingCry", 2, false});
        Section<Meta::Managers::SaveData::HeroCollection::HeroCollectionSaveData>().Progress.emplace_back(
            "collection_starters", 0);
        auto& squads = Section<Meta::Managers::SaveData::PlayerSquadsSaveData>();
        // Id 7 stands before id 3 so that a test can tell stored order from sorted order. The
        // record drops the suffix: "footman_squad" becomes "footman".
        squads.StoredBattlefieldSquads = {{7, "footman_squad", 2, 9}, {3, "archer_squad", 1, 0}};
        // One above the highest id in use, 7, so a newly numbered squad does not collide with a
        // stored one.
        squads.SquadDataIdCounter = 8;
        Meta::Managers::SaveData::Vip::VipServiceSubscriptionSaveData vip;
        vip.Key = "vip";
        vip.EndTs = kVipEnd;
        Section<Meta::Managers::SaveData::Vip::VipServiceSaveData>().SubscriptionEndTs.SetItem("vip", vip);
        for (const auto& [name, set] : {std::pair<std::string, std::string>{"Normal", "hh_normal_valley"},
                                        std::pair<std::string, std::string>{"Hard", "hh_hard_gorge"}}) {
            Meta::Managers::SaveData::Missions2::MissionsManagerSaveDataDifficulty2 entry;
            // Level key is set plus level: "hh_normal_valley" at level 2 is played as
            // "hh_normal_valley_2".
            entry.CurrentLevel = 2;
            entry.CurrentLevelSet = set;
            // A day ahead of kNow, so the rounds are not yet due for a reset. The sum, 1780358400,
            // still fits a 32-bit integer.
            entry.ResetTimeTs = static_cast<int32_t>(kNow + 86400);
            Section<Meta::Managers::SaveData::Missions2::MissionsManagerSaveData2>().Missions.SetItem(name,
                                                                                                      entry);
        }
        auto& library = Section<Meta::Managers::SaveData::LibrarySaveData>();
        library.CurrentSeasonId = "library_window_1";
        // Floors are stored from zero, so floor 0 is fought as "library_floor_1".
        library.CurrentFloor = 0;
        // The services come up on first use and may settle their sections then.
        Meta::Modes::BattleInfoBuilder::Create(0, "warm-up", Meta::Modes::BattleMode::Campaign, locator,
                                               std::nullopt, std::nullopt);
    }

    // Hands out a bare reference, so it suits services that the locator itself keeps alive.
    template <class T>
    T& Get() {
        return *locator.GetInstance<T>();
    }

    // Puts the clock back to kNow on every call, which overrides a time set by the test. A test
    // that needs another moment must call the processor itself. The processor is found by the
    // command's type.
    template <class TCommand>
    CommandTask Run(const TCommand& command) {
        clock->SetTimestamp(kNow);
        return locator.GetInstance<Meta::CommandProcessor::ICommandProcessor<TCommand>>()->Process(command);
    }

    Model::Configs::Testing::FixtureConfigManager config{EMBER_SOURCE_DIR "/data/configs"};
    PlayerTesting::Log rules;
    std::shared_ptr<Logger> logger = std::make_shared<Logger>();
    std::shared_ptr<Runner> runner = std::make_shared<Runner>();
    std::shared_ptr<Validator> validator = std::make_shared<Validator>();
};

}  // namespace BattleInfoTesting
