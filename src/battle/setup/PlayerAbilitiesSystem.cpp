/*
 * Keeps the player's abilities in a dictionary by key and runs update, reset, auto-use and hash
 * over it. Initialize fills the dictionary and subscribes to the war start event, which resets the
 * abilities and switches auto-use off. Commands reach an ability through GetPlayerAbility, which
 * also looks at the boss's ability; updates and the hash leave that one out.
 */
#include "battle/setup/PlayerAbilitiesSystem.h"

#include "base/Format.h"
#include "battle/kernel/IBattleServiceBus.h"
#include "battle/kernel/WarManagerEvents.h"
#include "battle/setup/BattleBossManager.h"
#include "battle/setup/IBossPlayerAbility.h"
#include "battle/world/BattlefieldHashCalculator.h"
#include "battle/world/IBattleService.h"
#include "records/modes/BattleMode.h"

namespace Battle {

PlayerAbilitiesSystem::~PlayerAbilitiesSystem() { TearDown(); }

void PlayerAbilitiesSystem::Initialize(IServiceLocator& locator) {
    const auto abilities = (*locator.GetInstance<GetPlayerAbilities>())();
    for (const auto& ability : abilities) {
        if (ability == nullptr) {
            throw Ember::ArgumentNullException("ability");
        }
        defaultAbilities_.Add(ability->Key(), ability);
        // Reset may use an ability's own services, as the flag's does, so the abilities must be
        // initialised before the delegate returns them.
        ability->Reset();
    }
    bossManager_ = locator.GetInstance<BattleBossManager>().get();
    battleService_ = locator.GetInstance<IBattleService>().get();
    log_ = locator.GetInstance<ILogger>().get();
    bus_ = locator.GetInstance<IBattleServiceBus>();
    bus_->Subscribe<EventWarManagerWarStarted>(this, &PlayerAbilitiesSystem::OnEventWarStarted);
}

void PlayerAbilitiesSystem::TearDown() {
    // The bus pointer doubles as the subscribed mark, so a repeated call, such as the destructor's
    // after an explicit teardown, does nothing.
    if (!bus_) {
        return;
    }
    bus_->Unsubscribe<EventWarManagerWarStarted>(this, &PlayerAbilitiesSystem::OnEventWarStarted);
    bus_.reset();
}

IPlayerAbility* PlayerAbilitiesSystem::GetPlayerAbility(const std::string& key) {
    std::shared_ptr<IPlayerAbility> ability;
    if (defaultAbilities_.TryGetValue(key, ability)) {
        return ability.get();
    }
    // The system's own abilities were tried first, so they win if a boss ability has the same key.
    if (battleService_ != nullptr && Meta::Modes::IsBoss(battleService_->CurrentBattleMode()) &&
        bossManager_ != nullptr) {
        IBossPlayerAbility* boss = bossManager_->CurrentAbility();
        if (boss != nullptr && boss->Key() == key) {
            return boss;
        }
    }
    return nullptr;
}

void PlayerAbilitiesSystem::SetAutoUseAbilities(bool autoUse) {
    isAutoUse_ = autoUse;
    for (const auto& [key, ability] : defaultAbilities_) {
        ability->SetAutoUse(autoUse);
    }
}

void PlayerAbilitiesSystem::UsePlayerAbility(const std::string& key) {
    IPlayerAbility* ability = GetPlayerAbility(key);
    if (ability == nullptr) {
        log_->LogWarning(Ember::Format("No player ability with key '{0}' in this battle; the use is ignored", key));
        return;
    }
    ability->Use();
}

void PlayerAbilitiesSystem::OnEventWarStarted(const EventWarManagerWarStarted& /*event*/) {
    // Auto-use does not carry over from one war to the next; it has to be switched on again after
    // this event.
    isAutoUse_ = false;
    for (const auto& [key, ability] : defaultAbilities_) {
        ability->Reset();
        ability->SetAutoUse(false);
    }
}

void PlayerAbilitiesSystem::UpdateSystem() {
    for (const auto& [key, ability] : defaultAbilities_) {
        ability->Update();
    }
}

int32_t PlayerAbilitiesSystem::GetSystemHashCode() {
    // The sum is unsigned so that it wraps on overflow, which is undefined for signed integers.
    // Cooldowns go in as their raw fixed-point value, with no rounding through a float.
    uint32_t hash = 0;
    for (const auto& [key, ability] : defaultAbilities_) {
        hash += static_cast<uint32_t>(BattlefieldHashCalculator::Calculate(key));
        hash += static_cast<uint32_t>(BattlefieldHashCalculator::Calculate(ability->NormalizedCooldown().Raw));
    }
    return static_cast<int32_t>(hash);
}

std::string_view PlayerAbilitiesSystem::GetSystemTypeName() const {
    return Ember::TypeName<PlayerAbilitiesSystem>();
}

}  // namespace Battle
