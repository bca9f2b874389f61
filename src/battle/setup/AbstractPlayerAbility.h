#pragma once
// The common run of a player ability: a reload in battle seconds that runs down only while the
// war runs, a completion hook when it is done, automatic use, and a use that fires the effect
// and starts the reload again.

#include <optional>
#include <string>

#include "battle/kernel/Services.h"
#include "battle/setup/IPlayerAbility.h"
#include "math/F64.h"

namespace Battle {

class BattleTimeManager;
class IBattleService;

class AbstractPlayerAbility : public virtual IPlayerAbility, public virtual IServiceLocation {
public:
    virtual std::optional<std::string> AbilityName() const = 0;

    virtual bool IsAutoUse() const { return isAutoUse_; }
    bool IsEnabled() const override { return true; }
    bool IsReadyToUse() const override;
    bool IsCooldownTimerEnabled() const override { return true; }
    virtual void SetCooldown() {}
    void Update() override;
    void Use() override;
    void Reset() override {}
    void Initialize(IServiceLocator& serviceLocator) override;

    void SetAutoUse(bool isAutoUse) final { isAutoUse_ = isAutoUse; }
    void ResetToZeroCurrentReloadTime() { CurrentReloadTime = FixMath::F64::Zero; }

    bool IsBlocked() const { return isBlocked_; }

    // Seconds left in the current reload.
    FixMath::F64 CurrentReloadTime = FixMath::F64::Zero;

protected:
    virtual void CooldownCompleted() = 0;
    virtual void UseEffect() = 0;

    void SetIsBlocked(bool value) { isBlocked_ = value; }

    // Not owned: the battle's locator holds the services and outlives the abilities' use.
    IBattleService& BattleService() const { return *battleService_; }

private:
    bool isAutoUse_ = false;
    BattleTimeManager* timeManager_ = nullptr;
    IBattleService* battleService_ = nullptr;
    bool isBlocked_ = false;
};

}  // namespace Battle
