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
        _defaultAbilities.Add(ability->Key(), ability);
        ability->Reset();
    }
    _bossManager = locator.GetInstance<BattleBossManager>().get();
    _battleService = locator.GetInstance<IBattleService>().get();
    _log = locator.GetInstance<ILogger>().get();
    _bus = locator.GetInstance<IBattleServiceBus>();
    _bus->Subscribe<EventWarManagerWarStarted>(this, &PlayerAbilitiesSystem::OnEventWarStarted);
}

void PlayerAbilitiesSystem::TearDown() {
    if (!_bus) {
        return;
    }
    _bus->Unsubscribe<EventWarManagerWarStarted>(this, &PlayerAbilitiesSystem::OnEventWarStarted);
    _bus.reset();
}

IPlayerAbility* PlayerAbilitiesSystem::GetPlayerAbility(const std::string& key) {
    std::shared_ptr<IPlayerAbility> ability;
    if (_defaultAbilities.TryGetValue(key, ability)) {
        return ability.get();
    }
    if (_battleService != nullptr && Meta::Modes::IsBoss(_battleService->CurrentBattleMode()) &&
        _bossManager != nullptr) {
        IBossPlayerAbility* boss = _bossManager->CurrentAbility();
        if (boss != nullptr && boss->Key() == key) {
            return boss;
        }
    }
    return nullptr;
}

void PlayerAbilitiesSystem::SetAutoUseAbilities(bool autoUse) {
    _isAutoUse = autoUse;
    for (const auto& [key, ability] : _defaultAbilities) {
        ability->SetAutoUse(autoUse);
    }
}

void PlayerAbilitiesSystem::UsePlayerAbility(const std::string& key) {
    IPlayerAbility* ability = GetPlayerAbility(key);
    if (ability == nullptr) {
        _log->LogWarning(Ember::Format("No player ability with key '{0}' in this battle; the use is ignored", key));
        return;
    }
    ability->Use();
}

void PlayerAbilitiesSystem::OnEventWarStarted(const EventWarManagerWarStarted& /*event*/) {
    _isAutoUse = false;
    for (const auto& [key, ability] : _defaultAbilities) {
        ability->Reset();
        ability->SetAutoUse(false);
    }
}

void PlayerAbilitiesSystem::UpdateSystem() {
    for (const auto& [key, ability] : _defaultAbilities) {
        ability->Update();
    }
}

int32_t PlayerAbilitiesSystem::GetSystemHashCode() {
    uint32_t hash = 0;
    for (const auto& [key, ability] : _defaultAbilities) {
        hash += static_cast<uint32_t>(BattlefieldHashCalculator::Calculate(key));
        hash += static_cast<uint32_t>(BattlefieldHashCalculator::Calculate(ability->NormalizedCooldown().Raw));
    }
    return static_cast<int32_t>(hash);
}

std::string_view PlayerAbilitiesSystem::GetSystemTypeName() const {
    return Ember::TypeName<PlayerAbilitiesSystem>();
}

}  // namespace Battle
