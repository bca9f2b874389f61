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
          _cooldown(cooldown),
          _abilityInfo(ability.AbilityInfoIdRef()),
          _timeManager(locator.GetInstance<BattleTimeManager>()) {}

    FixMath::F64 NormalizedCooldown() const override { return FixMath::F64::Clamp01(_currentCooldown / _cooldown); }
    FixMath::F64 CooldownDuration() const override { return _cooldown; }
    FixMath::F64 Cooldown() const override { return _cooldown; }
    std::string Key() const override { return "boss"; }
    bool IsReadyToUse() const override { return NormalizedCooldown() <= FixMath::F64::Zero; }
    bool IsCooldownTimerEnabled() const override { return true; }
    std::optional<std::string> AdditionalInfo() const override { return std::nullopt; }
    bool IsEnabled() const override { return _isEnabled; }
    ::Model::Configs::AbilityInfoConfig* AbilityInfo() const override { return _abilityInfo; }

    void Initialize() override {}

    void Update() override {
        _currentCooldown -= _timeManager->deltaTime;
        if (_isAutoUse) {
            Use();
        }
    }

    void Use() override {
        if (!IsReadyToUse()) {
            return;
        }
        ApplyAbility();
        _currentCooldown = _cooldown;
    }

    void SetCurrentCooldown(FixMath::F64 value) override { _currentCooldown = value; }
    void ResetCooldown() { _currentCooldown = _cooldown; }
    void SetAutoUse(bool isAutoUse) override { _isAutoUse = isAutoUse; }
    // Unclamped: keeps falling below 0 while the ability waits unused.
    FixMath::F64 CurrentCooldown() const { return _currentCooldown; }

    // The player abilities system resets only its own abilities, never this one.
    void Reset() override { throw Ember::NotImplementedException("The method or operation is not implemented."); }

    void Subscribe() override {}
    void Unsubscribe() override {}
    void StartBattle() override {}

protected:
    virtual void ApplyAbility() = 0;

    const T* Ability;

private:
    FixMath::F64 _currentCooldown = FixMath::F64::Zero;
    FixMath::F64 _cooldown;
    ::Model::Configs::AbilityInfoConfig* _abilityInfo;
    bool _isEnabled = true;
    bool _isAutoUse = false;
    std::shared_ptr<BattleTimeManager> _timeManager;
};

}  // namespace Battle
