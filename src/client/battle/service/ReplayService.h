#pragma once
// Keeps both formations of the last battle and starts the same match-up again as a local
// battle of mode Replay, from the JSON text it writes. A replay gives no rewards and changes no
// player state. Subscribed to the army creation for the life of the client.

#include <memory>
#include <optional>
#include <string>

#include "base/TypeName.h"
#include "battle/setup/Formation.h"
#include "client/battle/service/BattleServiceHooks.h"
#include "services/IServiceLocator.h"

namespace Battle {
class EventArmiesCreated;
class HeroCollectionBattleService;
class IBattleServiceBus;
class UnitArmy;
namespace Setup {
class ArmyFactory;
}
}  // namespace Battle
namespace Meta::Modes {
struct BattleInfo;
}
namespace Model::Configs {
class IConfigManager;
}
namespace JsonConverters {
class JsonSerializer;
}

namespace Client {

// The two formations of one battle.
struct BattleState {
    BattleState(std::shared_ptr<const Battle::Formation> playerFormation,
                std::shared_ptr<const Battle::Formation> enemyFormation)
        : PlayerFormation(std::move(playerFormation)), EnemyFormation(std::move(enemyFormation)) {}

    std::shared_ptr<const Battle::Formation> PlayerFormation;
    std::shared_ptr<const Battle::Formation> EnemyFormation;
};

class ReplayService final : public IBattleServiceFinisherClient,
                            public virtual Meta::Core::ServiceLocation::IServiceLocation,
                            public virtual Meta::Core::ServiceLocation::IServiceLocationInitialize,
                            public std::enable_shared_from_this<ReplayService> {
public:
    static constexpr const char* ReplayToken = "replayToken";

    ReplayService();
    ~ReplayService() override;

    void Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) override;
    void InitializeSystem() override;

    // "null" before any armies were created.
    std::string SerializeCurrentState() const;
    // Reads the text (failing as the reader fails, before anything starts), then sets up a
    // Replay battle of its two formations and shows the battle set-up.
    void LoadState(const std::string& serializedState);
    const std::optional<BattleState>& CurrentState() const { return currentState_; }

    std::shared_ptr<Battle::UnitArmy> CreatePlayerArmy();
    std::shared_ptr<Battle::UnitArmy> CreateEnemyArmy();

    // The finisher: no rewards, nothing applied, multiplier 1.
    void CreateRewards(Battle::BattleContext&, const Battle::BattleResult&) override {}
    Tasks::Task<Rewards> CreateRewardsAsync(Battle::BattleContext& battleContext,
                                            const Battle::BattleResult& battleResult) override;
    void ApplyRewards(bool, bool, bool, bool) override {}
    double GetSoftRewardMultiplier() const { return 1.0; }

private:
    void OnArmiesCreated(const Battle::EventArmiesCreated& event);
    // Every unit names a troop, hero or boss row; KeyNotFoundException for one that does not.
    void CheckKeys(const Battle::Formation& formation) const;
    std::shared_ptr<const Meta::Modes::BattleInfo> ReplayBattleInfo() const;
    std::shared_ptr<Battle::UnitArmy> Create(const std::shared_ptr<const Battle::Formation>& formation,
                                             Battle::CharacterGroup group);

    Meta::Core::ServiceLocation::IServiceLocator* locator_ = nullptr;
    std::shared_ptr<Battle::Setup::ArmyFactory> armyFactory_;
    std::shared_ptr<Battle::HeroCollectionBattleService> heroCollectionBattleService_;
    std::shared_ptr<Battle::IBattleServiceBus> bus_;
    std::shared_ptr<Model::Configs::IConfigManager> configs_;
    std::unique_ptr<JsonConverters::JsonSerializer> jsonSerializerSettings_;
    std::optional<BattleState> currentState_;
    bool subscribed_ = false;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::ReplayService, "Client.ReplayService")
