#pragma once
// One kraken tentacle: it reaches for the point the model chose, holds the grabbed units'
// views at its tip, pulls them to the jaws and drops them below the scene, and puts them back
// when the cannon breaks the grab or the model throws the eaten units out. It only moves views;
// the model decides every grab, eat and throw.

#include <memory>
#include <vector>

#include "base/TypeName.h"
#include "client/config/settings/UnitPresentationSettings.h"
#include "platform/Component.h"
#include "platform/SceneNode.h"
#include "platform/math/Vector3.h"
#include "platform/resources/SerializedMembers.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace Battle {
class TentacleMachineState;
class Unit;
}  // namespace Battle

namespace BusEvents::Abilities::Kraken {
class EventKrakenCannonHit;
class EventKrakenGrabTentacle;
class EventKrakenUnitsThrown;
}  // namespace BusEvents::Abilities::Kraken

namespace Platform {
class Animator;
class Rig;
}  // namespace Platform

namespace Client {

class IKrakenUnitView;

struct ViewAttraction {
    Battle::Unit* Unit = nullptr;
    IKrakenUnitView* View = nullptr;
    Platform::Vector3 Offset;
    Platform::TweenHandle DropTween;
};

class TentacleController : public Platform::Component {
public:
    static constexpr float GrabRadius = 0.6f;
    static constexpr float BreakUnweightTime = 0.5f;

    TentacleController();
    ~TentacleController() override;

    void MoveToPoint(Platform::Vector3 point);
    Battle::TentacleMachineState* State() const { return state_; }

    const std::vector<ViewAttraction>& GrabbedUnitViews() const { return grabbedUnitViews_; }
    const std::vector<ViewAttraction>& EatenUnitViews() const { return eatenUnitViews_; }
    bool IsDropping() const { return isDropping_; }
    bool IsInProgress() const { return isInProgress_; }

    // Set in the scene (the values it starts with).
    Platform::NodeHandle targetTransform;
    Platform::NodeHandle jawsTransform;
    Platform::NodeHandle tentacleTransform;
    Platform::NodeHandle tentacleTip;
    std::weak_ptr<Platform::Animator> tentacleAnimator;
    std::weak_ptr<Platform::Rig> rig;
    float targetHeight = 0.0f;
    float timeToWeight = 1.0f;
    float delayToWeight = 0.1f;
    Platform::AnimationCurve weightEasyCurve;
    float timeToUnWeight = 1.0f;
    float delayToUnWeight = 0.1f;
    bool useUnweight = true;
    Platform::AnimationCurve unweightEasyCurve;
    float moveToJawsTime = 1.0f;
    float moveToJawsDelay = 0.9f;
    Platform::AnimationCurve moveToJawsTimeCurve;
    Platform::AnimationCurve moveToJawsCurve_X;
    Platform::AnimationCurve moveToJawsCurve_Y;
    Platform::AnimationCurve moveToJawsCurve_Z;
    float curveKoef = 1.0f;
    bool useMoveToJaws = true;
    float delayToDrop = 1.9f;
    float dropDuration = 0.5f;
    float delayToBrakeDrop = 1.0f;
    float fallOffDuration = 0.5f;
    Platform::NodeHandle throwStartPivot;
    float throwDuration = 1.0f;
    MinMaxCurve throwCurveY;
    float throwAmplitude = 1.0f;
    static const Platform::SerializedMembers<TentacleController>& Serialized();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void KillTweens();
    void DropUnits();
    void BreakDrop();
    void Release(std::vector<ViewAttraction>& list);
    void OnGrab(BusEvents::Abilities::Kraken::EventKrakenGrabTentacle& event);
    void OnCannonHit(BusEvents::Abilities::Kraken::EventKrakenCannonHit& event);
    void OnUnitsThrown(BusEvents::Abilities::Kraken::EventKrakenUnitsThrown& event);

    Platform::Vector3 zeroPosition_;
    Battle::Unit* sourceUnit_ = nullptr;
    Battle::TentacleMachineState* state_ = nullptr;
    std::vector<ViewAttraction> grabbedUnitViews_;
    std::vector<ViewAttraction> eatenUnitViews_;
    bool isDropping_ = false;
    bool isInProgress_ = false;
    bool subscribed_ = false;
    Platform::SequenceHandle mainTween_;
    Platform::TweenHandle weightUpTween_;
    Platform::TweenHandle weightDownTween_;
    Platform::TweenHandle breakTween_;
    Platform::SequenceHandle breakDropUnitsTween_;
    Platform::SequenceHandle throwUnitsTween_;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::TentacleController, "Client.TentacleController")
