#pragma once
// The device's animation service: the same timings from the same shared data as the
// simulation's, so a battle steps identically, and on top the animation requests played on
// the unit views' animators. Requests are filed by the model unit, at priority 0.

#include <memory>
#include <optional>
#include <string>

#include "base/TypeName.h"
#include "battle/world/IAnimationService.h"
#include "math/F64.h"
#include "services/IServiceLocator.h"

namespace Battle {
class BattleTimeManager;
class CharacterAnimationSharedDataRegistry;
class EventBattleFinished;
class EventUnitKilled;
}  // namespace Battle

namespace Client {

class ViewService;

class AnimationServiceClient final : public virtual Battle::IAnimationService,
                                     public virtual Meta::Core::ServiceLocation::IServiceLocation {
public:
    // Two battle steps.
    static const FixMath::F64 IdleTimeoutSeconds;

    AnimationServiceClient();
    ~AnimationServiceClient() override;

    void Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) override;
    std::optional<FixMath::F64> GetSwingProportion(Battle::Unit& unit, Battle::CharacterAnimationType type) override;
    FixMath::F64 GetSwingDuration(Battle::Unit& unit, Battle::CharacterAnimationType type) override;
    FixMath::F64 GetAnimationDuration(Battle::Unit& unit, Battle::CharacterAnimationType type) override;
    void ForceSetAnimationFlag(Battle::Unit& unit, bool flag) override;
    void SetAnimation(Battle::Unit& unit, Battle::CharacterAnimationType type, FixMath::F64 overrideDuration) override;
    void ResetAnimation(Battle::Unit& unit, Battle::CharacterAnimationType type, bool isSetPrevAnimation) override;
    void UpdateIdle(Battle::Unit& unit) override;
    void UpdateTeleport(Battle::Unit& unit) override;
    std::optional<FixMath::F64> GetSwingProportion(const std::string& key, Battle::CharacterAnimationType type) override;

    // With the registry's length of the type.
    void SetAnimation(const Battle::Unit& unit, Battle::CharacterAnimationType type);
    FixMath::F64 GetAnimationDuration(const Battle::Unit& unit, Battle::CharacterAnimationType type) const;
    void UnFreeze(Battle::Unit& unit);

    void OnUnitKilled(const Battle::EventUnitKilled& e);
    void OnBattleFinished(const Battle::EventBattleFinished& e);

    // The shared data's length of the type for a unit key; zero when none is registered.
    FixMath::F64 GetAnimationDuration(const std::string& key, Battle::CharacterAnimationType type) const;

private:
    void Play(const Battle::Unit& unit, Battle::CharacterAnimationType type, FixMath::F64 duration);

    std::shared_ptr<Battle::CharacterAnimationSharedDataRegistry> registry_;
    std::shared_ptr<ViewService> viewService_;
    std::shared_ptr<Battle::BattleTimeManager> battleTimeManager_;
    bool subscribed_ = false;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::AnimationServiceClient, "Client.AnimationServiceClient")
