#pragma once
// The player's abilities in a battle, the third battle system: it owns the flag and the hero
// button, updates them once per step in that order, resets them at every war start, finds
// them by key for the battle commands (a boss battle's ability too) and adds their cooldowns
// to the battlefield hash.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/kernel/IBaseSystem.h"
#include "battle/kernel/ServiceDelegate.h"
#include "battle/setup/IPlayerAbility.h"
#include "battle/world/BattleCommandTargets.h"
#include "math/OrderedDictionary.h"

namespace Battle {

class BattleBossManager;
class EventWarManagerWarStarted;
class IBattleService;
class IBattleServiceBus;

class PlayerAbilitiesSystem : public virtual IBaseSystem,
                              public virtual IPlayerAbilitiesInput,
                              public virtual IServiceLocationTear {
public:
    // The player's abilities in their fixed order, as the composition root lists them.
    EMBER_SERVICE_DELEGATE(GetPlayerAbilities, std::vector<std::shared_ptr<IPlayerAbility>>);

    ~PlayerAbilitiesSystem() override;

    // The ability with that key: one of the system's own, else in a boss battle the boss's
    // ability when its key matches; null otherwise.
    virtual IPlayerAbility* GetPlayerAbility(const std::string& key);
    // Switches the system's own abilities only, not the boss's.
    void SetAutoUseAbilities(bool autoUse) override;
    // A key that finds no ability is logged as a warning and changes nothing.
    void UsePlayerAbility(const std::string& key) override;
    // Read by the attack states when they enable a hero's special ability.
    bool IsAutoUse() const { return isAutoUse_; }

    // Fails on a second ability with a key already taken.
    void Initialize(IServiceLocator& locator) override;
    void TearDown() override;
    void UpdateSystem() override;
    int32_t GetSystemHashCode() override;
    void Dispose() override {}
    std::string_view GetSystemTypeName() const override;

    void OnEventWarStarted(const EventWarManagerWarStarted& event);

private:
    Utils::OrderedCollections::OrderedDictionary<std::string, std::shared_ptr<IPlayerAbility>> defaultAbilities_;
    // Not owned: the battle's locator holds them.
    BattleBossManager* bossManager_ = nullptr;
    IBattleService* battleService_ = nullptr;
    bool isAutoUse_ = false;
    ILogger* log_ = nullptr;
    std::shared_ptr<IBattleServiceBus> bus_;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::PlayerAbilitiesSystem, "Battle.PlayerAbilitiesSystem")
EMBER_TYPE_NAME(Battle::PlayerAbilitiesSystem::GetPlayerAbilities, "Battle.PlayerAbilitiesSystem.GetPlayerAbilities")
