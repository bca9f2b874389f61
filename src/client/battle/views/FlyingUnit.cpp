/*
 * Lifts and drops a unit's animator node with a tween while the view's own transform sync is held
 * back. Until the war runs, Update pins the animator to the ground and keeps sync off. The war
 * start event begins the rise, during which the tween callback moves the view itself, and sync
 * returns when the rise completes. The kill event of the same unit can start the fall. SetModel
 * subscribes to both events and Dispose unsubscribes, with one flag that lets either be called
 * repeatedly.
 */
#include "client/battle/views/FlyingUnit.h"

#include "battle/kernel/WarManagerEvents.h"
#include "battle/world/BattleEvents.h"
#include "battle/world/IBattleService.h"
#include "client/battle/views/AnimationServiceClient.h"
#include "client/battle/views/UnitAnimator.h"
#include "client/battle/views/UnitView.h"
#include "client/core/FindService.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "platform/Engine.h"

namespace Client {

FlyingUnit::FlyingUnit() : ViewElement(Platform::ComponentUpdates::Update) {}
FlyingUnit::~FlyingUnit() {
    // The tween callbacks and the bus subscriptions all point at this object, so both must be gone
    // before its members are.
    tween_.Kill();
    Dispose();
}

const Platform::SerializedMembers<FlyingUnit>& FlyingUnit::Serialized() {
    using M = Platform::SerializedMembers<FlyingUnit>;
    static const M members{
        M::Member<&FlyingUnit::upTime_>("_upTime"),
        M::Member<&FlyingUnit::downTime_>("_downTime"),
        M::Member<&FlyingUnit::shadow_>("_shadow"),
        M::Member<&FlyingUnit::isMoveOnKill_>("_isMoveOnKill"),
        M::Member<&FlyingUnit::flyYAddition_>("_flyYAddition"),
    };
    return members;
}

void FlyingUnit::OnCreate() {
    // Takes the nearest UnitView, starting at this node and walking up through the parents. If
    // there is none, view_ stays null, and the later methods test for that.
    for (Platform::SceneNode* node = Node(); node != nullptr && !view_; node = node->Parent()) {
        view_ = node->GetComponent<UnitView>();
    }
    animationServiceClient_ = FindService<AnimationServiceClient>(ServiceLocator::Instance());
}

Platform::SceneNode* FlyingUnit::AnimatorNode() const {
    const auto animator = view_ ? view_->Animator() : nullptr;
    return animator ? animator->Node() : nullptr;
}

float FlyingUnit::AnimatorHeight() const {
    Platform::SceneNode* node = AnimatorNode();
    return node ? node->GetTransform().Position().y : 0.0f;
}

void FlyingUnit::SetAnimatorHeight(float y) {
    if (Platform::SceneNode* node = AnimatorNode()) {
        Platform::Vector3 p = node->GetTransform().Position();
        p.y = y;
        node->GetTransform().SetPosition(p);
    }
}

void FlyingUnit::SetModel(const Battle::Unit& unit) {
    unit_ = &unit;
    if (!subscribed_) {
        auto& bus = ServiceBus::Instance();
        bus.Subscribe<Battle::EventWarManagerWarStarted>(this, &FlyingUnit::OnWarStarted);
        bus.Subscribe<Battle::EventUnitKilled>(this, &FlyingUnit::OnUnitKilled);
        subscribed_ = true;
    }
    // The surface height is the base of the lift: a surface at 3 and an addition of 0.5 make the
    // rise end at 3.5. Without a surface flyY_ keeps its earlier value.
    if (view_ && view_->NavmeshSurface() != nullptr) flyY_ = view_->NavmeshSurface()->Position().y;
    if (Platform::SceneNode* shadow = shadow_.Get()) Platform::Engine::Current()->SetActive(*shadow, true);
}

void FlyingUnit::Dispose() {
    if (!subscribed_) return;
    subscribed_ = false;
    auto& bus = ServiceBus::Instance();
    bus.Unsubscribe<Battle::EventWarManagerWarStarted>(this, &FlyingUnit::OnWarStarted);
    bus.Unsubscribe<Battle::EventUnitKilled>(this, &FlyingUnit::OnUnitKilled);
}

void FlyingUnit::Update() {
    auto battle = FindService<Battle::IBattleService>(ServiceLocator::Instance());
    // Once the war runs, the tweens own the height. Writing DefaultY after that would pull the
    // unit back down on each update.
    if (!view_ || (battle && battle->IsWarRunning())) return;
    view_->SetTransformSyncEnabled(false);
    SetAnimatorHeight(DefaultY);
    if (Platform::SceneNode* shadow = shadow_.Get(); shadow != nullptr && AnimatorNode() != nullptr) {
        Platform::Vector3 p = AnimatorNode()->GetTransform().Position();
        p.y += ShadowHeight;
        shadow->GetTransform().SetPosition(p);
    }
}

void FlyingUnit::OnWarStarted(const Battle::EventWarManagerWarStarted&) {
    if (!view_ || unit_ == nullptr) return;
    if (animationServiceClient_) animationServiceClient_->SetAnimation(*unit_, Battle::CharacterAnimationType::Idle);
    // One handle serves both the rise and the fall. The old tween has to end before it is
    // replaced, or two tweens would write the same height.
    tween_.Kill();
    tween_ = Platform::Tween::To([this] { return AnimatorHeight(); }, [this](float y) { SetAnimatorHeight(y); },
                                 flyY_ + flyYAddition_, upTime_);
    tween_.OnUpdate([this] {
        // The view follows the model meanwhile, at this component's own height.
        Platform::Vector3 p = view_->GetInterpolatedViewPosition();
        if (Node() != nullptr) p.y = Node()->GetTransform().Position().y;
        if (Platform::SceneNode* viewNode = view_->Node()) {
            viewNode->GetTransform().SetPosition(p);
            viewNode->GetTransform().SetRotation(view_->GetInterpolatedViewRotation());
        }
    });
    // Sync had to stay off until now because the update callback was writing the view's transform.
    tween_.OnComplete([this] { view_->SetTransformSyncEnabled(true); });
    if (Platform::SceneNode* shadow = shadow_.Get()) Platform::Engine::Current()->SetActive(*shadow, false);
}

void FlyingUnit::OnUnitKilled(const Battle::EventUnitKilled& e) {
    // The bus delivers kills of other units too, so the event's unit is compared with the bound
    // one.
    if (e.Unit != unit_ || unit_ == nullptr || !isMoveOnKill_) return;
    tween_.Kill();
    tween_ = Platform::Tween::To([this] { return AnimatorHeight(); }, [this](float y) { SetAnimatorHeight(y); }, 0.0f,
                                 downTime_);
}

}  // namespace Client
