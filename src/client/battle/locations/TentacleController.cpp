/*
 * Moves a tentacle and the views of the units it holds along a timeline built from tweens.
 * MoveToPoint starts a reach and schedules the drop; OnGrab fills grabbedUnitViews_, which
 * LateUpdate keeps at the tip until isDropping_ is set. From there the views either pass to
 * eatenUnitViews_ and wait for OnUnitsThrown, or fall back to the ground after a cannon hit, and
 * both ways end in Release. The tween callbacks hold a plain pointer to the component, so they
 * must be killed before it goes away.
 */
#include "client/battle/locations/TentacleController.h"

#include <algorithm>

#include "battle/combat/AbilityManager.h"
#include "battle/combat/TentacleMachineState.h"
#include "battle/world/BattleEvents.h"
#include "battle/world/BusEvents.h"
#include "battle/world/Unit.h"
#include "client/battle/locations/KrakenUnitViews.h"
#include "client/battle/locations/LocationManager.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/util/F64Convert.h"
#include "config/battle/AbilityTentacleConfig.h"
#include "platform/Engine.h"
#include "platform/EngineRandom.h"
#include "platform/Transform.h"
#include "platform/anim/Animator.h"
#include "platform/anim/Rig.h"
#include "platform/math/FloatMath.h"

namespace Client {
namespace {

namespace K = BusEvents::Abilities::Kraken;

// An unset curve leaves the tween linear.
void EaseBy(Platform::TweenHandle& tween, const Platform::AnimationCurve& curve) {
    if (curve.Keys().empty()) {
        tween.SetEase(Platform::Ease::Linear);
    } else {
        // The tween gets its own copy of the curve, so a later change to the component's field
        // does not reach a running tween.
        tween.SetEase(std::make_shared<const Platform::AnimationCurve>(curve));
    }
}

// A point inside the ball of that radius, from the engine's random source.
Platform::Vector3 InsideSphere(float radius) {
    // Draws points from the cube around the unit ball and retries those outside the ball. (0.9,
    // 0.9, 0) gives 1.62 and is drawn again; (0.5, 0.5, 0.5) gives 0.75 and, with radius 0.6,
    // becomes (0.3, 0.3, 0.3).
    for (;;) {
        const Platform::Vector3 point{Platform::EngineRandom::Range(-1.0f, 1.0f),
                                      Platform::EngineRandom::Range(-1.0f, 1.0f),
                                      Platform::EngineRandom::Range(-1.0f, 1.0f)};
        if (point.x * point.x + point.y * point.y + point.z * point.z <= 1.0f) {
            return point * radius;
        }
    }
}

void SetActive(const std::weak_ptr<Platform::Animator>& animator, bool active) {
    if (auto live = animator.lock(); live && live->Node() != nullptr) {
        Platform::Engine::Current()->SetActive(*live->Node(), active);
    }
}

}  // namespace

IKrakenUnitView::~IKrakenUnitView() = default;
IKrakenUnitViews::~IKrakenUnitViews() = default;

namespace {
// A local static is built on first use, so the slot does not depend on the order in which other
// statics are built.
std::shared_ptr<IKrakenUnitViews>& ViewsSlot() {
    static std::shared_ptr<IKrakenUnitViews> slot;
    return slot;
}
}  // namespace

std::shared_ptr<IKrakenUnitViews> IKrakenUnitViews::Current() { return ViewsSlot(); }
// Hands back the views installed before, so that a caller can put them back later. While null is
// installed, OnGrab takes no views.
std::shared_ptr<IKrakenUnitViews> IKrakenUnitViews::Install(std::shared_ptr<IKrakenUnitViews> next) {
    auto previous = std::move(ViewsSlot());
    ViewsSlot() = std::move(next);
    return previous;
}

const Platform::SerializedMembers<TentacleController>& TentacleController::Serialized() {
    using T = TentacleController;
    using M = Platform::SerializedMembers<T>;
    // The keys are written out apart from the field names: the four throw fields have keys with a
    // leading underscore, so key and field must not be assumed equal.
    static const M members{
        M::Member<&T::targetTransform>("targetTransform"), M::Member<&T::jawsTransform>("jawsTransform"),
        M::Member<&T::tentacleTransform>("tentacleTransform"), M::Member<&T::tentacleTip>("tentacleTip"),
        M::Member<&T::tentacleAnimator>("tentacleAnimator"), M::Member<&T::rig>("rig"),
        M::Member<&T::targetHeight>("targetHeight"), M::Member<&T::timeToWeight>("timeToWeight"),
        M::Member<&T::delayToWeight>("delayToWeight"), M::Member<&T::weightEasyCurve>("weightEasyCurve"),
        M::Member<&T::timeToUnWeight>("timeToUnWeight"), M::Member<&T::delayToUnWeight>("delayToUnWeight"),
        M::Member<&T::useUnweight>("useUnweight"), M::Member<&T::unweightEasyCurve>("unweightEasyCurve"),
        M::Member<&T::moveToJawsTime>("moveToJawsTime"), M::Member<&T::moveToJawsDelay>("moveToJawsDelay"),
        M::Member<&T::moveToJawsTimeCurve>("moveToJawsTimeCurve"),
        M::Member<&T::moveToJawsCurve_X>("moveToJawsCurve_X"), M::Member<&T::moveToJawsCurve_Y>("moveToJawsCurve_Y"),
        M::Member<&T::moveToJawsCurve_Z>("moveToJawsCurve_Z"), M::Member<&T::curveKoef>("curveKoef"),
        M::Member<&T::useMoveToJaws>("useMoveToJaws"), M::Member<&T::delayToDrop>("delayToDrop"),
        M::Member<&T::dropDuration>("dropDuration"), M::Member<&T::delayToBrakeDrop>("delayToBrakeDrop"),
        M::Member<&T::fallOffDuration>("fallOffDuration"), M::Member<&T::throwStartPivot>("_throwStartPivot"),
        M::Member<&T::throwDuration>("_throwDuration"), M::Member<&T::throwCurveY>("_throwCurveY"),
        M::Member<&T::throwAmplitude>("_throwAmplitude")};
    return members;
}

TentacleController::TentacleController() : Platform::Component(Platform::ComponentUpdates::LateUpdate) {}
TentacleController::~TentacleController() = default;

// Keeps the root's resting local position, which MoveToPoint restores at the start of each reach.
void TentacleController::OnCreate() {
    if (auto* root = tentacleTransform.Get()) {
        zeroPosition_ = root->GetTransform().LocalPosition();
    }
}

void TentacleController::OnEnable() {
    // The flag keeps the subscriptions paired: a second enable without a disable between them
    // would otherwise add each handler again.
    if (subscribed_) {
        return;
    }
    auto& bus = ServiceBus::Instance();
    bus.Subscribe<K::EventKrakenGrabTentacle>(this, &TentacleController::OnGrab);
    bus.Subscribe<K::EventKrakenCannonHit>(this, &TentacleController::OnCannonHit);
    bus.Subscribe<K::EventKrakenUnitsThrown>(this, &TentacleController::OnUnitsThrown);
    subscribed_ = true;
}

void TentacleController::OnDisable() {
    if (subscribed_) {
        auto& bus = ServiceBus::Instance();
        bus.Unsubscribe<K::EventKrakenGrabTentacle>(this, &TentacleController::OnGrab);
        bus.Unsubscribe<K::EventKrakenCannonHit>(this, &TentacleController::OnCannonHit);
        bus.Unsubscribe<K::EventKrakenUnitsThrown>(this, &TentacleController::OnUnitsThrown);
        subscribed_ = false;
    }
    // KillTweens does not cover the tweens that move single views; those hang on the list entries
    // and have to be killed before the lists are cleared, while their handles can still be
    // reached.
    KillTweens();
    for (auto* list : {&grabbedUnitViews_, &eatenUnitViews_}) {
        for (auto& attraction : *list) {
            attraction.DropTween.Kill();
        }
        list->clear();
    }
    isInProgress_ = false;
    state_ = nullptr;
    sourceUnit_ = nullptr;
}

// Ends the timelines and rig blends and resets their handles, except for the tweens stored in the
// view lists. Callbacks still pending in a killed sequence do not run.
void TentacleController::KillTweens() {
    weightUpTween_.Kill();
    weightDownTween_.Kill();
    weightUpTween_ = {};
    weightDownTween_ = {};
    mainTween_.Kill();
    breakTween_.Kill();
    breakDropUnitsTween_.Kill();
    throwUnitsTween_.Kill();
    mainTween_ = {};
    breakTween_ = {};
    breakDropUnitsTween_ = {};
    throwUnitsTween_ = {};
}

// Starts a new reach. Clearing isDropping_ lets LateUpdate hold views at the tip again, and
// showing the animator undoes the hiding at the end of the previous reach. The rig weight and root
// position go back to their start values so that the blend begins from rest.
void TentacleController::MoveToPoint(Platform::Vector3 point) {
    isDropping_ = false;
    SetActive(tentacleAnimator, true);
    if (auto* target = targetTransform.Get()) {
        // Has to come before the pull to the jaws is set up, because the start distance there is
        // measured from this raised position.
        target->GetTransform().SetPosition(point + Platform::Vector3::Up() * targetHeight);
    }
    auto weighted = rig.lock();
    if (weighted) {
        weighted->SetWeight(0.0f);
    }
    if (auto* root = tentacleTransform.Get()) {
        root->GetTransform().SetLocalPosition(zeroPosition_);
    }
    // The previous reach must be gone before the new sequence is built, or its leftover callbacks
    // would drop or hide the tentacle in the middle of this one.
    KillTweens();

    mainTween_ = Platform::Tween::Sequence();
    isInProgress_ = true;
    if (auto animator = tentacleAnimator.lock()) {
        animator->SetTrigger("Catch");
    }
    // The weight blends run beside the sequence, timed from its start, so that once they end a
    // cannon hit's blend owns the weight (a sequence keeps writing its ended children).
    if (weighted) {
        weightUpTween_ = weighted->TweenWeight(1.0f, timeToWeight);
        EaseBy(weightUpTween_, weightEasyCurve);
        weightUpTween_.SetDelay(delayToWeight);
        if (useUnweight) {
            weightDownTween_ = weighted->TweenWeight(0.0f, timeToUnWeight);
            EaseBy(weightDownTween_, unweightEasyCurve);
            weightDownTween_.SetDelay(delayToUnWeight);
        }
    }
    auto* target = targetTransform.Get();
    auto* jaws = jawsTransform.Get();
    if (useMoveToJaws && target != nullptr && jaws != nullptr) {
        // The jaws position is read once here, so the pull goes to where the jaws stood when the
        // reach began, even if they move later.
        const Platform::Vector3 jawsPosition = jaws->GetTransform().Position();
        const float startDistance = (target->GetTransform().Position() - jawsPosition).Magnitude();
        auto& targetTransformRef = target->GetTransform();
        auto pull = Platform::Tween::Move(targetTransformRef, jawsPosition, moveToJawsTime);
        pull.SetLink(*target);
        EaseBy(pull, moveToJawsTimeCurve);
        // The callback looks the node up through its handle on each update, as the target may be
        // gone by then. A start distance of zero would divide by zero below, so such a pull gets
        // no curve offset.
        Platform::NodeHandle handle = target->Handle();
        pull.OnUpdate([this, handle, jawsPosition, startDistance] {
            auto* node = handle.Get();
            if (node == nullptr || startDistance <= 0.0f) {
                return;
            }
            auto& transform = node->GetTransform();
            // Turns the distance left into progress: with 10 units at the start and 4 left, t is 1
            // - 4 / 10 = 0.6, and the three curves are read at 0.6. Progress thus follows the path
            // covered, not the time passed.
            const float t = 1.0f - (transform.Position() - jawsPosition).Magnitude() / startDistance;
            const Platform::Vector3 offset{moveToJawsCurve_X.Evaluate(t), moveToJawsCurve_Y.Evaluate(t),
                                           moveToJawsCurve_Z.Evaluate(t)};
            transform.SetPosition(transform.Position() + offset * curveKoef);
        });
        mainTween_.Insert(moveToJawsDelay, pull);
    }
    // With the default settings the drop starts at 1.9 + 0.1 = 2.0 s, the views count as eaten at
    // 1.9 + 0.5 = 2.4 s, and the tentacle is hidden at 1.9 + 2.1 = 4.0 s.
    mainTween_.InsertCallback(delayToDrop + 0.1f, [this] { DropUnits(); });
    // Moving the entries to the eaten list is what makes them available to OnUnitsThrown, which
    // does not look at the grabbed list.
    mainTween_.InsertCallback(delayToDrop + dropDuration, [this] {
        for (auto& attraction : grabbedUnitViews_) {
            eatenUnitViews_.push_back(attraction);
        }
        grabbedUnitViews_.clear();
    });
    mainTween_.InsertCallback(delayToDrop + 2.1f, [this] {
        SetActive(tentacleAnimator, false);
        isInProgress_ = false;
    });
}

// Takes over the units the model has grabbed. The source's ability state is stored before the
// early return, so State() is up to date even when there are no views or no tip to attach them to.
void TentacleController::OnGrab(K::EventKrakenGrabTentacle& event) {
    sourceUnit_ = event.Source;
    state_ = event.Source != nullptr
                 ? Battle::AbilityManager::GetAbilityState<Model::Configs::AbilityTentacleConfig,
                                                           Battle::TentacleMachineState>(*event.Source)
                 : nullptr;
    auto views = IKrakenUnitViews::Current();
    auto* tip = tentacleTip.Get();
    if (!views || tip == nullptr) {
        return;
    }
    for (auto* unit : event.Units) {
        auto& view = views->GetView(*unit);
        view.SetShadowVisible(false);
        ViewAttraction attraction;
        attraction.Unit = unit;
        attraction.View = &view;
        // Each view gets its own random offset, so that several grabbed units do not sit in one
        // spot. The offset is kept in world axes and does not turn with the tip.
        attraction.Offset = InsideSphere(GrabRadius);
        auto& transform = view.Node().GetTransform();
        transform.SetPosition(tip->GetTransform().Position() + attraction.Offset);
        transform.SetRotation(tip->GetTransform().Rotation());
        grabbedUnitViews_.push_back(attraction);
    }
}

// Holds the grabbed views at the tip, with the placement OnGrab gave them. Once isDropping_ is set
// it stays out of the way, as it would otherwise overwrite the positions the drop tweens write.
void TentacleController::LateUpdate() {
    auto* tip = tentacleTip.Get();
    if (isDropping_ || tip == nullptr) {
        return;
    }
    for (auto& attraction : grabbedUnitViews_) {
        if (attraction.Unit == nullptr) {
            continue;
        }
        auto& transform = attraction.View->Node().GetTransform();
        transform.SetPosition(tip->GetTransform().Position() + attraction.Offset);
        transform.SetRotation(tip->GetTransform().Rotation());
    }
}

// Sends the grabbed views to one common point far below the scene. The flag is set first so that
// LateUpdate lets go of them.
void TentacleController::DropUnits() {
    isDropping_ = true;
    static const Platform::Vector3 dropPoint{0.0f, -50.0f, 0.0f};
    for (auto& attraction : grabbedUnitViews_) {
        if (attraction.Unit == nullptr) {
            continue;
        }
        // With the sync left on, the view would follow its unit's position and work against the
        // tween. It stays off while the unit counts as eaten, until Release turns it on again.
        attraction.View->SetTransformSyncEnabled(false);
        auto& node = attraction.View->Node();
        attraction.DropTween = Platform::Tween::Move(node.GetTransform(), dropPoint, dropDuration);
        attraction.DropTween.SetEase(Platform::Ease::Linear).SetLink(node);
    }
}

// Lets the rig go slack within BreakUnweightTime. An earlier break blend is killed first, so a
// second hit restarts the blend instead of running two side by side.
void TentacleController::OnCannonHit(K::EventKrakenCannonHit&) {
    if (auto weighted = rig.lock()) {
        breakTween_.Kill();
        breakTween_ = weighted->TweenWeight(0.0f, BreakUnweightTime);
        breakTween_.SetEase(Platform::Ease::Linear);
    }
    // The grab can be broken only during a reach and before the drop has begun. BreakDrop sets
    // isDropping_ itself, so another hit in the same reach does not start a second fall.
    if (isInProgress_ && !isDropping_) {
        BreakDrop();
    }
}

void TentacleController::BreakDrop() {
    isDropping_ = true;
    breakDropUnitsTween_ = Platform::Tween::Sequence();
    breakDropUnitsTween_.InsertCallback(delayToBrakeDrop, [this] {
        if (grabbedUnitViews_.empty()) {
            return;
        }
        auto locations = ServiceLocator::Instance().GetInstance<LocationManager>();
        for (auto& attraction : grabbedUnitViews_) {
            auto* view = attraction.View;
            auto& node = view->Node();
            node.GetTransform().SetRotation(Platform::Quaternion::Identity());
            // The unit's position gives x and z, and the surface for the view's kind of movement
            // gives the height: a unit at (3, 0, 7) over a surface at height 0.2 lands at (3, 0.2,
            // 7). A location must be current when this runs.
            Platform::Vector3 landing = F64Convert::ToEngine(attraction.Unit->Position);
            landing.y = locations->GetNavMeshSurface(view->NavMeshKind()).Position().y;
            attraction.DropTween = Platform::Tween::Move(node.GetTransform(), landing, fallOffDuration);
            attraction.DropTween.SetEase(Platform::Ease::OutBounce).SetLink(node);
            attraction.DropTween.OnComplete([view] { view->SetTransformSyncEnabled(true); });
        }
    });
    breakDropUnitsTween_.InsertCallback(delayToBrakeDrop + fallOffDuration, [this] { Release(grabbedUnitViews_); });
}

// Throws the eaten views out of the pivot towards their units. All flights run side by side in one
// sequence and last throwDuration, after which Release hands the views back.
void TentacleController::OnUnitsThrown(K::EventKrakenUnitsThrown&) {
    auto* pivot = throwStartPivot.Get();
    throwUnitsTween_.Kill();
    throwUnitsTween_ = Platform::Tween::Sequence();
    for (auto& attraction : eatenUnitViews_) {
        auto& node = attraction.View->Node();
        auto& transform = node.GetTransform();
        if (pivot != nullptr) {
            transform.SetPosition(pivot->GetTransform().Position());
        }
        transform.SetRotation(Platform::Quaternion::Identity());
        // Drawn once per view and kept for the whole flight, so each view follows a steady arc of
        // its own rather than jittering between frames.
        const float blend = Platform::EngineRandom::Value();
        // Shared by the getter, the setter and the update callback, which outlive this pass of the
        // loop.
        auto progress = std::make_shared<float>(0.0f);
        Platform::NodeHandle pivotHandle = pivot != nullptr ? pivot->Handle() : Platform::NodeHandle();
        Battle::Unit* unit = attraction.Unit;
        auto flight = Platform::Tween::To([progress] { return *progress; }, [progress](float p) { *progress = p; },
                                          1.0f, throwDuration);
        flight.SetEase(Platform::Ease::OutSine).SetLink(node);
        Platform::NodeHandle viewHandle = node.Handle();
        flight.OnUpdate([this, progress, pivotHandle, viewHandle, unit, blend] {
            auto* view = viewHandle.Get();
            if (view == nullptr) {
                return;
            }
            const float p = *progress;
            const float clamped = std::clamp(p, 0.0f, 1.0f);
            // Both ends are read again on each update, so the flight follows a moving pivot and a
            // moving unit. Without a pivot it starts from the view's present position, so each
            // step covers a share of the distance still left.
            const Platform::Vector3 from = pivotHandle.Get() != nullptr ? pivotHandle.Get()->GetTransform().Position()
                                                                        : view->GetTransform().Position();
            const Platform::Vector3 to = F64Convert::ToEngine(unit->Position);
            Platform::Vector3 at = from + (to - from) * clamped;
            // The arc is added on top of the straight line. Halfway from (0, 0, 0) to (10, 0, 0),
            // a curve value of 0.8 and an amplitude of 1 give (5, 0.8, 0).
            at.y += throwCurveY.Evaluate(p, blend) * throwAmplitude;
            view->GetTransform().SetPosition(at);
        });
        attraction.DropTween = flight;
        throwUnitsTween_.Join(flight);
    }
    throwUnitsTween_.InsertCallback(throwDuration, [this] { Release(eatenUnitViews_); });
}

// The common end of a broken grab and of a throw: the views follow their units again, get back the
// shadow OnGrab hid, and return to the idle animation. The event goes out last for each unit, when
// its view is already restored.
void TentacleController::Release(std::vector<ViewAttraction>& list) {
    // Taken first: a subscriber of the event may look at the list.
    std::vector<ViewAttraction> released;
    released.swap(list);
    for (auto& attraction : released) {
        attraction.View->SetTransformSyncEnabled(true);
        attraction.View->SetShadowVisible(true);
        attraction.View->RequestAnimation("Idle", 0, -1.0f, attraction.Unit);
        Battle::EventUnitReturnedToNavMesh event(attraction.Unit);
        ServiceBus::Instance().Publish(event);
    }
}

}  // namespace Client
