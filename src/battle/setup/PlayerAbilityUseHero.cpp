#include "battle/setup/PlayerAbilityUseHero.h"

#include "battle/combat/AbilityManager.h"
#include "battle/combat/AttackMachineState.h"
#include "battle/kernel/IBattleServiceBus.h"
#include "battle/navigation/AwayUnitNavigationSystem.h"
#include "battle/setup/BattlefieldDisableHeroAbilityService.h"
#include "battle/world/BattleEvents.h"
#include "battle/world/Unit.h"
#include "config/battle/AbilityInfoConfig.h"
#include "config/battle/IAbility.h"
#include "config/battle/IUnitStats.h"

namespace Battle {

using FixMath::F64;

namespace {

const ::Model::Configs::IAbility* ActiveAbilityOf(const Unit& hero) {
    return hero.Stats != nullptr ? hero.Stats->ActiveAbility() : nullptr;
}

}  // namespace

PlayerAbilityUseHero::~PlayerAbilityUseHero() { TearDown(); }

void PlayerAbilityUseHero::Initialize(IServiceLocator& serviceLocator) {
    AbstractPlayerAbility::Initialize(serviceLocator);
    _abilityManager = serviceLocator.GetInstance<AbilityManager>().get();
    _disableHeroAbilityService = serviceLocator.GetInstance<BattlefieldDisableHeroAbilityService>().get();
    _awayNavigation = serviceLocator.GetInstance<AwayUnitNavigationSystem>().get();
    _bus = serviceLocator.GetInstance<IBattleServiceBus>();
    _bus->Subscribe<EventUnitCreated>(this, &PlayerAbilityUseHero::OnUnitCreated);
}

void PlayerAbilityUseHero::TearDown() {
    if (!_bus) {
        return;
    }
    _bus->Unsubscribe<EventUnitCreated>(this, &PlayerAbilityUseHero::OnUnitCreated);
    _bus.reset();
}

void PlayerAbilityUseHero::OnUnitCreated(const EventUnitCreated& event) {
    if (event.Unit != nullptr && event.Unit->Group == CharacterGroup::Player && event.Unit->IsHero()) {
        _hero = event.Unit;
    }
}

std::optional<std::string> PlayerAbilityUseHero::AbilityName() const {
    if (_hero == nullptr) {
        return std::nullopt;
    }
    const ::Model::Configs::IAbility* ability = ActiveAbilityOf(*_hero);
    if (ability == nullptr || ability->AbilityInfoIdRef() == nullptr) {
        return std::nullopt;
    }
    return ability->AbilityInfoIdRef()->Key();
}

F64 PlayerAbilityUseHero::NormalizedCooldown() const {
    if (_hero == nullptr) {
        return F64::Zero;
    }
    if (!_disableHeroAbilityService->IsHeroAbilityEnabled()) {
        return F64::One;
    }
    // A hero without an active ability has nothing to fill the button with.
    if (!_hero->IsActive() || ActiveAbilityState() == nullptr) {
        return F64::Zero;
    }
    bool isCooldownTimerSet = false;
    return _abilityManager->GetAbilityNormalizedCooldown(*_hero, ActiveAbilityOf(*_hero), isCooldownTimerSet);
}

F64 PlayerAbilityUseHero::CooldownDuration() const {
    if (ActiveAbilityState() == nullptr) {
        return F64::Zero;
    }
    return _abilityManager->GetAbilityCooldownDuration(*_hero, ActiveAbilityOf(*_hero));
}

bool PlayerAbilityUseHero::IsCooldownTimerEnabled() const {
    const AttackMachineState* state = ActiveAbilityState();
    return state != nullptr && state->CooldownTimerId.has_value();
}

AttackMachineState* PlayerAbilityUseHero::ActiveAbilityState() const {
    if (_hero == nullptr) {
        return nullptr;
    }
    AttackMachineState* state = nullptr;
    _abilityManager->TryGetAbilityState(*_hero, ActiveAbilityOf(*_hero), state);
    return state;
}

bool PlayerAbilityUseHero::IsReadyToUse() const {
    if (_hero == nullptr || _awayNavigation->IsActive()) {
        return false;
    }
    const AttackMachineState* state = ActiveAbilityState();
    if (state == nullptr || !state->IsInitialized) {
        return false;
    }
    return AbstractPlayerAbility::IsReadyToUse();
}

void PlayerAbilityUseHero::Update() {
    if (_hero != nullptr) {
        AbstractPlayerAbility::Update();
    }
}

void PlayerAbilityUseHero::Use() {
    if (_hero != nullptr) {
        AbstractPlayerAbility::Use();
    }
}

void PlayerAbilityUseHero::UseEffect() {
    AttackMachineState* state = ActiveAbilityState();
    if (state == nullptr || !state->IsInitialized) {
        return;
    }
    if (_hero->DefaultAttackState) {
        Unit* target = _hero->DefaultAttackState->Target();
        _hero->DefaultAttackState->Reset();
        _hero->DefaultAttackState->SetTarget(target);
    }
    state->ShouldAttack = true;
}

}  // namespace Battle
