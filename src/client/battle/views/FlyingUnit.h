#pragma once
// A flying unit sits on the ground before the war, lifts once when the war starts and stays up
// until it is killed; it falls only when asked to.

#include <memory>

#include "base/TypeName.h"
#include "client/battle/views/ViewElement.h"
#include "platform/SceneNode.h"
#include "platform/resources/SerializedMembers.h"
#include "platform/tween/Tween.h"

namespace Battle {
class EventUnitKilled;
class EventWarManagerWarStarted;
class Unit;
}  // namespace Battle

namespace Client {

class AnimationServiceClient;
class UnitView;

class FlyingUnit final : public ViewElement {
public:
    static constexpr float DefaultY = 0.0f;
    static constexpr float ShadowHeight = 0.01f;

    FlyingUnit();
    ~FlyingUnit() override;

    void SetModel(const Battle::Unit& unit) override;
    void Dispose() override;
    float FlyY() const { return flyY_; }

    float upTime_ = 0.5f;
    float downTime_ = 0.5f;
    Platform::NodeHandle shadow_;
    bool isMoveOnKill_ = false;
    float flyYAddition_ = 0.0f;
    static const Platform::SerializedMembers<FlyingUnit>& Serialized();

protected:
    void OnCreate() override;
    void Update() override;

private:
    void OnWarStarted(const Battle::EventWarManagerWarStarted& e);
    void OnUnitKilled(const Battle::EventUnitKilled& e);
    Platform::SceneNode* AnimatorNode() const;
    void SetAnimatorHeight(float y);
    float AnimatorHeight() const;

    std::shared_ptr<UnitView> view_;
    std::shared_ptr<AnimationServiceClient> animationServiceClient_;
    const Battle::Unit* unit_ = nullptr;
    float flyY_ = 0.0f;
    Platform::TweenHandle tween_;
    bool subscribed_ = false;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::FlyingUnit, "Client.FlyingUnit")
