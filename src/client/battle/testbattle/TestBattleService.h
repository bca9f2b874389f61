#pragma once
// The developer sandbox's battles: sets up battles of mode TestBattle through the client's
// battle service, keeps the units placed by hand per side, places single units and squads,
// erases around a point, re-places saved formations, and is the finisher (no rewards) and the
// report starter of those battles. Main thread only; it holds no UI.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/TypeName.h"
#include "battle/setup/BattleReportSessionMeta.h"
#include "battle/world/CharacterGroup.h"
#include "client/battle/service/BattleServiceHooks.h"
#include "math/OrderedDictionary.h"
#include "platform/math/Vector3.h"
#include "services/IServiceLocator.h"

namespace Model::Configs {
class IUnit;
class IUnitStats;
}  // namespace Model::Configs

namespace Battle {
class Battlefield;
class BattlefieldService;
class FieldUnit;
class Unit;
class UnitArmy;
class UnitFactory;
class UnitSquadFactory;
namespace Setup {
class ArmyFactory;
}
}  // namespace Battle

namespace Client {

class TestBattleArmyFactory;

// A saved sandbox formation: single units by key, level and world position per side.
struct TestBattleFormationUnit {
    std::string UnitKey;
    int32_t UnitLevel = 0;
    Platform::Vector3 Position;
};

struct TestBattleFormation {
    std::string FormationName;
    std::vector<TestBattleFormationUnit> Player;
    std::vector<TestBattleFormationUnit> Enemy;
};

class TestBattleService final : public Meta::Core::ServiceLocation::IServiceLocation,
                                public IBattleServiceFinisherClient,
                                public Battle::IBattleReportServiceSessionStarter,
                                public std::enable_shared_from_this<TestBattleService> {
public:
    using SpawnedUnits =
        Battle::Utils::OrderedCollections::OrderedDictionary<Battle::CharacterGroup, std::vector<Battle::Unit*>>;

    static constexpr float EraseSqRadius = 1.0f;
    static constexpr const char* BattleToken = "testBattleToken";
    static constexpr const char* PlayerFormationKey = "PlayerFormation";
    static constexpr const char* EnemyFormationKey = "testBattleFormation";
    static constexpr const char* TimeScaleOwnerName = "TestBattleService";
    // The game time controller tells owners apart by address: one for the process, shared with
    // the battle auto-test runner.
    static const void* TimeControlModifier();

    TestBattleService(std::shared_ptr<TestBattleArmyFactory> playerArmyFactory,
                      std::shared_ptr<Battle::UnitFactory> unitFactory,
                      std::shared_ptr<Battle::UnitSquadFactory> squadFactory,
                      std::shared_ptr<Battle::BattlefieldService> battlefieldService,
                      std::shared_ptr<Battle::Setup::ArmyFactory> armyFactory);
    ~TestBattleService() override;

    void Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) override;

    // Empties both lists (nothing is disposed) and hands the client's battle service a new
    // test battle context; the armies are built from the lists when the service asks.
    void SetupArmies(bool isLoadPlayerFormation);
    std::shared_ptr<Battle::UnitArmy> CreatePlayerArmy(bool isLoadPlayerFormation);
    std::shared_ptr<Battle::UnitArmy> CreateEnemyArmy();
    std::vector<Battle::FieldUnit> CreateFieldUnits(Battle::CharacterGroup group);

    void SelectDrawUnit(const ::Model::Configs::IUnit* unit, const ::Model::Configs::IUnitStats* stats);
    const ::Model::Configs::IUnit* CurrentUnit() const { return currentUnit_; }
    void SetCurrentUnit(const ::Model::Configs::IUnit* unit) { currentUnit_ = unit; }
    const ::Model::Configs::IUnitStats* CurrentStats() const { return currentStats_; }
    void SetCurrentStats(const ::Model::Configs::IUnitStats* stats) { currentStats_ = stats; }

    // Nothing without a selection or without a current battlefield.
    Battle::Unit* Spawn(Platform::Vector3 position, Battle::CharacterGroup group);
    std::optional<std::vector<Battle::Unit*>> SpawnSquad(Platform::Vector3 position, Battle::CharacterGroup group);
    void Erase(Platform::Vector3 position);
    void ClearSpawn();
    void SpawnFormation(const TestBattleFormation& formation);

    const SpawnedUnits& GetCurrentSpawn() const { return spawnedUnits_; }
    const SpawnedUnits& Spawned() const { return spawnedUnits_; }

    // The finisher: test battles give nothing.
    void CreateRewards(Battle::BattleContext& battleContext, const Battle::BattleResult& battleResult) override;
    void ApplyRewards(bool useAds, bool useX2, bool useX4, bool isPlayerWin) override;
    Tasks::Task<Rewards> CreateRewardsAsync(Battle::BattleContext& battleContext,
                                            const Battle::BattleResult& battleResult) override;
    float GetSoftRewardMultiplier() const { return 1.0f; }

    // The report starter: no metadata.
    Meta::Modes::BattleMode GetMode() const override;
    void EnrichPlayerMeta(Battle::BattleReportSessionMeta& meta) override;
    void EnrichEnemyMeta(Battle::BattleReportSessionMeta& meta) override;
    void ContextChangedPlayer(Battle::BattleReportSessionMeta& meta, const Battle::BattleContext& context) override;
    void ContextChangedEnemy(Battle::BattleReportSessionMeta& meta, const Battle::BattleContext& context) override;

private:
    Battle::Battlefield* CurrentBattlefield() const;
    // Disposes the unit through the battlefield and takes it off its list, when it holds it.
    static void DisposeFromBattlefield(Battle::Battlefield& battlefield, Battle::Unit& unit);
    // The army's units made for field units this service handed out replace the stale
    // entries they were made from.
    void AdoptRecreated(const Battle::UnitArmy& army, Battle::CharacterGroup group);
    void Place(Battle::Battlefield& battlefield, Battle::Unit& unit);

    std::vector<Battle::Unit*> erasedUnits_;
    std::shared_ptr<TestBattleArmyFactory> playerArmyFactory_;
    std::shared_ptr<Battle::UnitFactory> unitFactory_;
    std::shared_ptr<Battle::UnitSquadFactory> squadFactory_;
    std::shared_ptr<Battle::BattlefieldService> battlefieldService_;
    std::shared_ptr<Battle::Setup::ArmyFactory> armyFactory_;
    SpawnedUnits spawnedUnits_;
    const ::Model::Configs::IUnit* currentUnit_ = nullptr;
    const ::Model::Configs::IUnitStats* currentStats_ = nullptr;
    Meta::Core::ServiceLocation::IServiceLocator* locator_ = nullptr;
    // Squad id handed out by CreateFieldUnits to the spawned unit it stands for.
    std::vector<std::pair<std::string, Battle::Unit*>> handedOut_;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::TestBattleService, "Client.TestBattleService")
