#pragma once
// The common part of the boss player abilities: a cooldown in battle seconds that starts at 0
// (ready when the battle starts), runs down by one step per update and restarts on each use.

#include <memory>
#include <optional>
#include <string>

#include "base/Exceptions.h"
#include "battle/kernel/BattleTimeManager.h"
#include "battle/kernel/Services.h"
#include "battle/setup/IBossPlayerAbility.h"
#include "math/F64.h"

namespace Battle {

template <class T>
class BossPlayerAbility : public IBossPlayerAbility {
public:
    BossPlayerAbility(const T& ability, FixMath::F64 cooldown, IServiceLocator& locator)
        : Ability(&ability),
          cooldown_(cooldown),
          abilityInfo_(ability.AbilityInfoIdRef()),
          timeManager_(locator.GetInstance<BattleTimeManager>()) {}

    FixMath::F64 NormalizedCooldown() const override { return FixMath::F64::Clamp01(currentCooldown_ / cooldown_); }
    FixMath::F64 CooldownDuration() const override { return cooldown_; }
    FixMath::F64 Cooldown() const override { return cooldown_; }
    std::string Key() const override { return "boss"; }
    bool IsReadyToUse() const override { return NormalizedCooldown() <= FixMath::F64::Zero; }
    bool IsCooldownTimerEnabled() const override { return true; }
    std::optional<std::string> AdditionalInfo() const override { return std::nullopt; }
    bool IsEnabled() const override { return isEnabled_; }
    ::Model::Configs::AbilityInfoConfig* AbilityInfo() const override { return abilityInfo_; }

    void Initialize() override {}

    void Update() override {
        currentCooldown_ -= timeManager_->deltaTime;
        if (isAutoUse_) {
            Use();
        }
    }

    void Use() override {
        if (!IsReadyToUse()) {
            return;
        }
        ApplyAbility();
        currentCooldown_ = cooldown_;
    }

    void SetCurrentCooldown(FixMath::F64 value) override { currentCooldown_ = value; }
    void ResetCooldown() { currentCooldown_ = cooldown_; }
    void SetAutoUse(bool isAutoUse) override { isAutoUse_ = isAutoUse; }
    // Unclamped: keeps falling below 0 while the ability waits unused.
    FixMath::F64 CurrentCooldown() const { return currentCooldown_; }

    // The player abilities system resets only its own abilities, never this one.
    void Reset() override { throw Ember::NotImplementedException("The method or operation is not implemented."); }

    void Subscribe() override {}
    void Unsubscribe() override {}
    void StartBattle() override {}

protected:
    virtual void ApplyAbility() = 0;

    const T* Ability;

private:
    FixMath::F64 currentCooldown_ = FixMath::F64::Zero;
    FixMath::F64 cooldown_;
    ::Model::Configs::AbilityInfoConfig* abilityInfo_;
    bool isEnabled_ = true;
    bool isAutoUse_ = false;
    std::shared_ptr<BattleTimeManager> timeManager_;
};

}  // namespace Battle
