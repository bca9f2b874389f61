// The battle report's cost on the battle bus with 400 squads a side: one damage event, and one
// kill (with the squad's unit made again, so the squad never ends).

#include <benchmark/benchmark.h>

#include <deque>
#include <memory>
#include <string>

#include "battle/kernel/BattleServiceBus.h"
#include "battle/kernel/BattleTimeManager.h"
#include "battle/kernel/WarManagerEvents.h"
#include "battle/setup/BattleContext.h"
#include "battle/setup/BattleReportSessionMeta.h"
#include "battle/setup/BattlefieldService.h"
#include "battle/world/BattleEvents.h"
#include "battle/world/Battlefield.h"
#include "battle/world/BusEvents.h"
#include "battle/world/Damage.h"
#include "battle/world/Unit.h"
#include "client/battle/effects/BattleReportService.h"
#include "services/ILogger.h"
#include "services/ServiceLocatorCore.h"

namespace {

// Opens a battle report session on a locator and a bus of its own, registers 800 squads with 1,600
// units, and then publishes events in the timed loops. The report is reached through the bus, so
// the times cover the dispatch as well as the report's own work. Each benchmark call builds a new
// War, but within a call the session carries its state from one iteration to the next.
constexpr int kSquads = 400;

// Gives the report its battlefield through the service interface, while War fills the same
// battlefield directly through the public field. The raw pointer is valid as long as this service
// keeps the field.
class Field final : public Battle::BattlefieldService {
public:
    void Initialize(Battle::IServiceLocator&) override {}
    Battle::Battlefield* CurrentBattlefield() const override { return field.get(); }
    std::shared_ptr<Battle::Battlefield> field = std::make_shared<Battle::Battlefield>();
};

// Drops each message, so writing logs takes no part in the measured time.
class Quiet final : public Meta::Managers::ILogger {
public:
    void LogError(const std::string&) override {}
    void Log(const std::string&) override {}
    void LogWarning(const std::string&) override {}
};

// Supplies only the mode; the empty hooks add nothing to the session's metadata.
class Starter final : public Battle::IBattleReportServiceSessionStarter {
public:
    Meta::Modes::BattleMode GetMode() const override { return Meta::Modes::BattleMode::Campaign; }
    void EnrichPlayerMeta(Battle::BattleReportSessionMeta&) override {}
    void EnrichEnemyMeta(Battle::BattleReportSessionMeta&) override {}
    void ContextChangedPlayer(Battle::BattleReportSessionMeta&, const Battle::BattleContext&) override {}
    void ContextChangedEnemy(Battle::BattleReportSessionMeta&, const Battle::BattleContext&) override {}
};

// Two sides of kSquads squads of two units each, the war started.
struct War {
    // The order matters: services first, then the session, then the squads and their units, and
    // the start of the war last, when everything it concerns is in place.
    War() {
        locator.Register<Meta::Managers::ILogger>(std::make_shared<Quiet>());
        locator.Register<Battle::IBattleServiceBus>(bus);
        locator.Register<Battle::BattleTimeManager>(std::make_shared<Battle::BattleTimeManager>());
        locator.Register<Battle::BattlefieldService>(field);
        locator.Register<Client::BattleReportService>(report);
        // The result is dropped, as the call is made for its effect in the locator. It comes after
        // the registrations, so the other services can already be found.
        locator.GetInstance<Client::BattleReportService>();
        // Time stands still at 1, so events do not differ by when they happen.
        report->SetGameTime([] { return 1.0f; });
        report->StartNewSession(starter);
        for (int side = 0; side < 2; ++side) {
            const auto group = side == 0 ? Battle::CharacterGroup::Player : Battle::CharacterGroup::Enemy;
            for (int squad = 0; squad < kSquads; ++squad) {
                // The side is part of the name because squad numbers repeat: squad 5 is "0-5" for
                // the player and "1-5" for the enemy.
                const std::string guid = std::to_string(side) + "-" + std::to_string(squad);
                report->RegisterGuid(guid, squad, "troop", group, Battle::BattleReportUnitType::Default);
                for (int i = 0; i < 2; ++i) {
                    // Each unit is allocated separately, so its address stays the same while the
                    // container grows; the battlefield keeps raw pointers to it.
                    auto& unit = *units.emplace_back(std::make_unique<Battle::Unit>());
                    unit.SquadGuid = guid;
                    unit.Group = group;
                    field->field->Units.push_back(&unit);
                }
            }
        }
        bus->Publish(Battle::EventWarManagerWarStarted{});
    }
    // Units lie in the order they were made, with the player's 800 first and two to a squad. Index
    // 801 wraps to 1, the second unit of squad 0. The index must not be negative.
    Battle::Unit& Player(int i) { return *units[static_cast<size_t>(i % (2 * kSquads))]; }
    // Skips the player's 800 units: index 3 gives element 803, the second unit of enemy squad 1.
    Battle::Unit& Enemy(int i) { return *units[static_cast<size_t>(2 * kSquads + i % (2 * kSquads))]; }

    Meta::Core::ServiceLocation::ServiceLocatorCore locator;
    std::shared_ptr<Battle::BattleServiceBus> bus = std::make_shared<Battle::BattleServiceBus>();
    std::shared_ptr<Field> field = std::make_shared<Field>();
    std::shared_ptr<Client::BattleReportService> report = std::make_shared<Client::BattleReportService>();
    Starter starter;
    std::deque<std::unique_ptr<Battle::Unit>> units;
};

void BM_ReportUnitDamaged(benchmark::State& state) {
    War war;
    int i = 0;
    for (auto _ : state) {
        // The step of 7 shares no factor with 800, so the enemy index still visits all 800 units
        // before it repeats, while consecutive events fall on different squads. Building the
        // damage is part of the measured time.
        Battle::Damage damage(&war.Player(i), &war.Enemy(i * 7), FixMath::F64::One, std::nullopt, true, nullptr,
                              FixMath::F64::One, false);
        war.bus->Publish(BusEvents::Units::HealthAbilities::EventUnitDamaged(&damage));
        ++i;
    }
}
BENCHMARK(BM_ReportUnitDamaged);

void BM_ReportUnitKilled(benchmark::State& state) {
    War war;
    int i = 0;
    for (auto _ : state) {
        Battle::Unit& unit = war.Enemy(i);
        war.bus->Publish(Battle::EventUnitKilled(&unit));
        // The same unit object is announced again, so its squad is back to two units before its
        // next turn, and each iteration times two publications.
        war.bus->Publish(Battle::EventUnitCreated(&unit));
        ++i;
    }
}
BENCHMARK(BM_ReportUnitKilled);

}  // namespace

// Supplies main, which runs all the benchmarks registered in the linked program, not just those
// above. A program can hold only one of these.
BENCHMARK_MAIN();
