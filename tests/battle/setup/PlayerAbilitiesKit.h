/*
 * Builds a whole battle for the ability tests and lets them step it by hand. The constructor wires
 * the locator, swaps in the recording report and fetches the shared services; Start then makes a
 * fresh context with two army factories and runs the war. After that a test moves time either with
 * AbilityStep, which touches only the clock, the timers and the abilities, or with the manager's
 * FullUpdateCycle, which also runs queued commands. Start can be called again on one kit for a
 * second war, and the services, the log and the report entries carry over.
 */
#pragma once
// A battle on the real wiring and the bundled sample world for the player abilities: one
// footman and one archer far apart, a war that never finishes by itself, and a report service
// that records the squads registered with it. Steps are driven by hand or by the systems
// manager.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../kit/UnitKit.h"
#include "battle/content/BattleConfigManagerFileDataProvider.h"
#include "battle/content/BattleConfigsContainer.h"
#include "battle/kernel/BattleTimeManager.h"
#include "battle/kernel/BattleTimerService.h"
#include "battle/kernel/SystemsManager.h"
#include "battle/setup/ArmyFactory.h"
#include "battle/setup/BattleContext.h"
#include "battle/setup/BattleCriteria.h"
#include "battle/setup/BattleService.h"
#include "battle/setup/BattlefieldService.h"
#include "battle/setup/Formation.h"
#include "battle/setup/PlayerAbilitiesSystem.h"
#include "battle/setup/PlayerAbilityFlag.h"
#include "battle/setup/PlayerAbilityUseHero.h"
#include "battle/wiring/Dependencies.h"
#include "battle/world/IBattleReportService.h"
#include "records/modes/BattleInfo.h"
#include "services/ServiceLocatorCore.h"

namespace Battle::TestKit {

// Keeps its entries for the life of the kit, so two wars on one kit leave two entries when the
// flag is enabled in both.
class RecordingReportService final : public IBattleReportService {
public:
    // Filled by position in RegisterGuid, so the field order has to match the argument order
    // there.
    struct Entry {
        std::string Guid;
        int32_t SquadId;
        std::string Key;
        CharacterGroup Group;
        BattleReportUnitType UnitType;
    };

    void RegisterGuid(const std::string& guid, int32_t squadId, const std::string& key, CharacterGroup group,
                      BattleReportUnitType unitType) override {
        Entries.push_back({guid, squadId, key, group, unitType});
    }

    std::vector<Entry> Entries;
};

struct AbilitiesBattleKit {
    using F64 = FixMath::F64;
    using F64Vec3 = FixMath::F64Vec3;

    // Tests fill this by position, as in Record{BattleMode::Missions, 3, true}, so the field order
    // matters. The defaults describe a battle in which the flag is enabled: Campaign at level 3,
    // the lowest level that earns warriors.
    struct Record {
        Meta::Modes::BattleMode Mode = Meta::Modes::BattleMode::Campaign;
        int32_t PlayerLevel = 3;
        bool IsVip = false;
    };

    AbilitiesBattleKit() {
        ServerDependencies::CreateBattle(Locator, Log, Configs, Container, JobsOf(1));
        // The lambda shares ownership of Report, so the services and the test see the same
        // Entries. The wrap has to come before the flag is initialized again below, or the flag
        // would keep the report it already has.
        Locator.Wrap(Meta::Core::ServiceLocation::ServiceType::Of<IBattleReportService>(),
                     [report = Report] { return report; });
        War = Locator.GetInstance<BattleService>();
        Manager = Locator.GetInstance<SystemsManager>();
        Time = Locator.GetInstance<BattleTimeManager>();
        Timers = Locator.GetInstance<BattleTimerService>();
        Battlefields = Locator.GetInstance<BattlefieldService>();
        Abilities = Locator.GetInstance<PlayerAbilitiesSystem>();
        Flag = Locator.GetInstance<PlayerAbilityFlag>();
        // The wiring made the flag with the silent report; it resolves again, now the recorder.
        Flag->Initialize(Locator);
        Hero = Locator.GetInstance<PlayerAbilityUseHero>();
    }

    // The factory lambdas hold the ArmyFactory and the squads. Dropping them here releases those
    // while the locator and the configs still exist, even if something else still holds the
    // context. Context is null when Start was never called.
    ~AbilitiesBattleKit() {
        if (Context) {
            Context->PlayerUnitArmyFactory.reset();
            Context->EnemyUnitArmyFactory.reset();
        }
    }

    // Sets up and starts a war of that record. Extra player heroes stand behind the footman.
    void Start(const Record& record, std::vector<FieldUnit> heroes = {}) {
        auto armies = Locator.GetInstance<Setup::ArmyFactory>();
        auto player = Squad("footman", "footman_1", F64Vec3(F64::Zero, F64::Zero, F64(-10)));
        player->Heroes = std::move(heroes);
        auto enemy = Squad("archer", "archer_1", F64Vec3(F64::Zero, F64::Zero, F64(-10)));
        using Factory = LambdaArmyFactory;
        Context = std::make_shared<BattleContext>();
        // The mode goes into both the context and its BattleInfo, from the same record, so that
        // the two agree.
        Context->Mode = record.Mode;
        auto info = std::make_shared<Meta::Modes::BattleInfo>();
        info->Mode = record.Mode;
        info->PlayerLevel = record.PlayerLevel;
        info->IsVip = record.IsVip;
        info->LocationKey = "location_ember_valley";
        Context->BattleInfo = info;
        // The lambdas capture by value: they outlive Start, and the copied pointers keep the
        // factory and the formation alive until the army is asked for.
        Context->PlayerUnitArmyFactory = std::make_shared<Factory>(
            [=](const Meta::Modes::BattleInfo&) { return armies->Create(player, CharacterGroup::Player); });
        Context->EnemyUnitArmyFactory = std::make_shared<Factory>(
            [=](const Meta::Modes::BattleInfo&) { return armies->Create(enemy, CharacterGroup::Enemy); });
        Context->FinishCriteria = Endless::Instance();
        Context->StartCriteria = NoneUnitsStartBattleCriteria::Instance();
        War->SetupContext(Context);
        War->StartWar();
    }

    // Battle time, the timers and the player abilities only: the units stand still.
    void AbilityStep() {
        // The clock moves first, because an ability's Update takes off the time of the last
        // AddTime; the timers follow, so that the abilities see this step's timer state.
        Time->AddTime(SystemsManager::TimeStep);
        Timers->UpdateSystem();
        Abilities->UpdateSystem();
    }
    void AbilitySteps(int count) {
        for (int i = 0; i < count; ++i) {
            AbilityStep();
        }
    }

    // Needs a war set up by Start, since the current battlefield is dereferenced unchecked.
    Battlefield& Field() const { return *Battlefields->CurrentBattlefield(); }

    // A formation of a single unit whose guid comes from its key: "footman" gives "footman_squad".
    // The level key picks the stats row, so it has to exist in the troops table.
    std::shared_ptr<Formation> Squad(const std::string& key, const std::string& levelKey, F64Vec3 offset) const {
        FieldUnit unit(key, offset);
        unit.SquadGuid = key + "_squad";
        unit.Stats = UnownedStats(Configs->TroopsLevelTable()->Item(levelKey));
        return std::make_shared<Formation>(std::vector<FieldUnit>{unit}, std::nullopt, key);
    }

    // Declared first and so destroyed last, after the service pointers below have let go.
    Meta::Core::ServiceLocation::ServiceLocatorCore Locator;
    std::shared_ptr<RecordingLogger> Log = std::make_shared<RecordingLogger>();
    std::shared_ptr<Model::Configs::IConfigManager> Configs = DataConfigManager();
    // EMBER_SOURCE_DIR has to expand to a string literal, as it is joined to the path by literal
    // concatenation.
    BattleConfigsContainer Container{
        std::make_shared<BattleConfigManagerFileDataProvider>(EMBER_SOURCE_DIR "/data/battle/Configs")};
    std::shared_ptr<RecordingReportService> Report = std::make_shared<RecordingReportService>();
    std::shared_ptr<BattleContext> Context;
    std::shared_ptr<BattleService> War;
    std::shared_ptr<SystemsManager> Manager;
    std::shared_ptr<BattleTimeManager> Time;
    std::shared_ptr<BattleTimerService> Timers;
    std::shared_ptr<BattlefieldService> Battlefields;
    std::shared_ptr<PlayerAbilitiesSystem> Abilities;
    std::shared_ptr<PlayerAbilityFlag> Flag;
    std::shared_ptr<PlayerAbilityUseHero> Hero;
};

}  // namespace Battle::TestKit
