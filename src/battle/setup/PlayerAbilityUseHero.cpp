/*
 * Lets the player trigger the active ability of their own hero. The hero is picked up from
 * unit-created events; until one arrives the ability has no name, reports zero cooldown and is not
 * ready, and Update and Use do nothing. Cooldowns come from the ability manager, and
 * ActiveAbilityState looks up the matching attack state afresh at each call instead of storing it.
 * UseEffect then marks that state to attack.
 */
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
    abilityManager_ = serviceLocator.GetInstance<AbilityManager>().get();
    disableHeroAbilityService_ = serviceLocator.GetInstance<BattlefieldDisableHeroAbilityService>().get();
    awayNavigation_ = serviceLocator.GetInstance<AwayUnitNavigationSystem>().get();
    bus_ = serviceLocator.GetInstance<IBattleServiceBus>();
    bus_->Subscribe<EventUnitCreated>(this, &PlayerAbilityUseHero::OnUnitCreated);
}

void PlayerAbilityUseHero::TearDown() {
    // Clearing bus_ at the end makes a repeated call, as from the destructor, return at once.
    if (!bus_) {
        return;
    }
    bus_->Unsubscribe<EventUnitCreated>(this, &PlayerAbilityUseHero::OnUnitCreated);
    bus_.reset();
}

void PlayerAbilityUseHero::OnUnitCreated(const EventUnitCreated& event) {
    // A player hero created later replaces the earlier one; enemy heroes and ordinary troops are
    // passed over.
    if (event.Unit != nullptr && event.Unit->Group == CharacterGroup::Player && event.Unit->IsHero()) {
        hero_ = event.Unit;
    }
}

std::optional<std::string> PlayerAbilityUseHero::AbilityName() const {
    if (hero_ == nullptr) {
        return std::nullopt;
    }
    const ::Model::Configs::IAbility* ability = ActiveAbilityOf(*hero_);
    if (ability == nullptr || ability->AbilityInfoIdRef() == nullptr) {
        return std::nullopt;
    }
    return ability->AbilityInfoIdRef()->Key();
}

F64 PlayerAbilityUseHero::NormalizedCooldown() const {
    if (hero_ == nullptr) {
        return F64::Zero;
    }
    // Tested before the hero's own state, so while hero abilities are disabled the button shows a
    // full cooldown even for an inactive hero.
    if (!disableHeroAbilityService_->IsHeroAbilityEnabled()) {
        return F64::One;
    }
    // A hero without an active ability has nothing to fill the button with.
    if (!hero_->IsActive() || ActiveAbilityState() == nullptr) {
        return F64::Zero;
    }
    // The call needs this out value, but only the returned cooldown is used.
    bool isCooldownTimerSet = false;
    return abilityManager_->GetAbilityNormalizedCooldown(*hero_, ActiveAbilityOf(*hero_), isCooldownTimerSet);
}

F64 PlayerAbilityUseHero::CooldownDuration() const {
    if (ActiveAbilityState() == nullptr) {
        return F64::Zero;
    }
    return abilityManager_->GetAbilityCooldownDuration(*hero_, ActiveAbilityOf(*hero_));
}

bool PlayerAbilityUseHero::IsCooldownTimerEnabled() const {
    const AttackMachineState* state = ActiveAbilityState();
    return state != nullptr && state->CooldownTimerId.has_value();
}

AttackMachineState* PlayerAbilityUseHero::ActiveAbilityState() const {
    if (hero_ == nullptr) {
        return nullptr;
    }
    // The lookup's result is not tested: state starts as null, and the callers take null to mean
    // that there is no ability state to work with.
    AttackMachineState* state = nullptr;
    abilityManager_->TryGetAbilityState(*hero_, ActiveAbilityOf(*hero_), state);
    return state;
}

bool PlayerAbilityUseHero::IsReadyToUse() const {
    if (hero_ == nullptr || awayNavigation_->IsActive()) {
        return false;
    }
    // A state can exist before it is initialised, and UseEffect would ignore it then, so the
    // ability must not count as ready.
    const AttackMachineState* state = ActiveAbilityState();
    if (state == nullptr || !state->IsInitialized) {
        return false;
    }
    return AbstractPlayerAbility::IsReadyToUse();
}

void PlayerAbilityUseHero::Update() {
    if (hero_ != nullptr) {
        AbstractPlayerAbility::Update();
    }
}

void PlayerAbilityUseHero::Use() {
    if (hero_ != nullptr) {
        AbstractPlayerAbility::Use();
    }
}

void PlayerAbilityUseHero::UseEffect() {
    AttackMachineState* state = ActiveAbilityState();
    // A state that is not null also proves that hero_ is set, which is why hero_ is used below
    // without a test.
    if (state == nullptr || !state->IsInitialized) {
        return;
    }
    if (hero_->DefaultAttackState) {
        // The target is read before Reset and put back afterwards, so the hero's default attack
        // keeps its target whatever the reset does to it.
        Unit* target = hero_->DefaultAttackState->Target();
        hero_->DefaultAttackState->Reset();
        hero_->DefaultAttackState->SetTarget(target);
    }
    // Only a request is raised here; the attack itself is not carried out in this method.
    state->ShouldAttack = true;
}

}  // namespace Battle
