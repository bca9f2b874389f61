#pragma once
// The boss of a boss battle: which boss the battle context names, its player ability and the
// boss unit with the damage it has received. The war manager loads the boss of every context
// it sets up; only the boss modes run the ability.

#include <cstdint>
#include <memory>
#include <string>

#include "battle/kernel/Services.h"

namespace Model::Configs {
class IAbility;
class IConfigManager;
}  // namespace Model::Configs

namespace Battle {

class BossPlayerAbilityFactory;
class EventUnitCreated;
class EventWarManagerWarEnded;
class EventWarManagerWarStarted;
class IBattleService;
class IBattleServiceBus;
class IBossPlayerAbility;
class UnitBoss;

class BattleBossManager : public virtual IServiceLocation, public virtual IServiceLocationTear {
public:
    ~BattleBossManager() override;

    void Initialize(IServiceLocator& locator) override;
    void TearDown() override;

    // The boss of the next battle; empty for none. Drops the previous battle's ability and
    // boss unit; with an id, makes the ability its row names (not yet subscribed).
    void LoadBoss(const std::string& bossId);

    // Once per step, before the units act: the ability's cooldown and auto use.
    void Update();

    const std::string& BossId() const { return bossId_; }
    // The boss unit's received damage, rounded down; 0 without a boss unit.
    int32_t ReceivedDamage() const;

    IBossPlayerAbility* CurrentAbility() const { return currentAbility_.get(); }
    // The row CurrentAbility was made from; null without a boss.
    const ::Model::Configs::IAbility* PlayerAbility() const { return playerAbility_; }
    // The last boss unit created since the boss was loaded; null before.
    Battle::UnitBoss* UnitBoss() const { return unitBoss_; }
    // For hand-built battles; unit creation sets it otherwise.
    void SetUnitBoss(Battle::UnitBoss* unit) { unitBoss_ = unit; }

    void OnWarStarted(const EventWarManagerWarStarted& event);
    void OnWarEnded(const EventWarManagerWarEnded& event);
    void OnUnitCreated(const EventUnitCreated& event);

private:
    std::shared_ptr<BossPlayerAbilityFactory> bossPlayerAbilityFactory_;
    bool isBattleInProgress_ = false;
    std::shared_ptr<IBattleServiceBus> bus_;
    // Not owned: the war manager holds this manager, and the locator owns both.
    IBattleService* battleService_ = nullptr;
    std::string bossId_;
    std::shared_ptr<::Model::Configs::IConfigManager> configManager_;
    std::shared_ptr<IBossPlayerAbility> currentAbility_;
    const ::Model::Configs::IAbility* playerAbility_ = nullptr;
    Battle::UnitBoss* unitBoss_ = nullptr;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::BattleBossManager, "Battle.BattleBossManager")
