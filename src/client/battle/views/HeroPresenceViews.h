/*
 * Declares view components that receive a battle unit through SetModel and react to it by polling
 * in LateUpdate, by event handlers, or both. The unit is const and held by raw pointer, so a view
 * can read the battle but neither changes nor owns it. Scene nodes are held by handle and the unit
 * view by weak pointer, so a view must cope with either being gone. Each class that keeps a unit
 * pointer starts with it null until a model is bound.
 */
#pragma once
// View elements of single heroes that follow no attack: decorations glued to animated body
// points, reactions to the unit's death, rebirth or the battle's end, and markers scaled to an
// ability's radius. Several also work on display views with no unit bound.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/TypeName.h"
#include "battle/kernel/Event.h"
#include "client/battle/views/AttackEffectView.h"
#include "client/battle/views/ViewElement.h"
#include "platform/SceneNode.h"
#include "platform/Transform.h"
#include "platform/resources/SerializedMembers.h"
#include "platform/tween/Tween.h"

namespace Battle {
// Forward declarations are enough here because these types appear only as pointers and references.
// A source file that reads their members needs the full headers.
class EventBattleFinished;
class EventUnitKilled;
class RebirthLimitedMachineState;
}  // namespace Battle

namespace Client {

class AnimationServiceClient;
class EventArmyDrag;
class LocationManager;
class UnitView;
class VfxService;
class ViewService;

// Pairs four effect nodes with four pivots: chest, left hand, right hand and tail. It asks the
// base for late updates, which come after the frame's ordinary updates, so effects are placed on
// body points that have already moved.
class PhoenixIdleEffectView : public ViewElement {
public:
    PhoenixIdleEffectView() : ViewElement(Platform::ComponentUpdates::LateUpdate) {}
    ~PhoenixIdleEffectView() override;
    void SetModel(const Battle::Unit& unit) override;

    // Weak, so it must be locked at each use and may yield nothing.
    std::weak_ptr<UnitView> unitView_;
    Platform::NodeHandle chestVfx_;
    Platform::NodeHandle leftHandVfx_;
    Platform::NodeHandle rightHandVfx_;
    Platform::NodeHandle tailVfx_;

    static const Platform::SerializedMembers<PhoenixIdleEffectView>& Serialized();

protected:
    void LateUpdate() override;

private:
    void Initialize();
    void Place();

    // Starts false, and the pivots below start default-constructed, so a fresh component has no
    // pivots ready for placing.
    bool isInitialized_ = false;
    PivotInfo chest_, leftHand_, rightHand_, tail_;
    const Battle::Unit* unit_ = nullptr;
};

// Driven by events instead of a per-frame update: it declares no update override and passes no
// update flag to the base. The two optional subscriptions match the two private handlers,
// OnDamaged and OnRebirth.
class PhoenixDeathEffectView : public ViewElement {
public:
    ~PhoenixDeathEffectView() override;
    void SetModel(const Battle::Unit& unit) override;
    void ResetView() override;
    void Dispose() override;

    std::weak_ptr<UnitView> unitView_;
    Platform::NodeHandle chestVfx_;
    Platform::NodeHandle leftHandVfx_;
    Platform::NodeHandle rightHandVfx_;
    Platform::NodeHandle tailVfx_;
    float yOffsetFromGround_ = 1.0f;
    EffectTemplateRef eggGroundHitVfxTemplate_;
    EffectTemplateRef deathVfxTemplate_;
    // The point the egg's ground effect follows.
    Platform::NodeHandle groundPivot_;

    static const Platform::SerializedMembers<PhoenixDeathEffectView>& Serialized();

protected:
    void OnCreate() override;

private:
    void OnDamaged();
    void OnRebirth(bool isRegenerating);
    void SetBody(bool visible);
    bool IsWarRunning() const;
    Platform::SceneNode* AnimatorNode() const;

    // Shared pointers keep these services alive for as long as the view holds them, unlike the raw
    // battle pointers below, which keep nothing alive.
    std::shared_ptr<VfxService> vfxService_;
    std::shared_ptr<AnimationServiceClient> animationService_;
    std::shared_ptr<LocationManager> locationManager_;
    std::shared_ptr<ViewService> viewService_;
    const Battle::Unit* unit_ = nullptr;
    const Battle::RebirthLimitedMachineState* rebirthLimitedMachineState_ = nullptr;
    // An empty optional means the view is not listening. Resetting it drops the subscription,
    // which has to happen before the pointers above are moved to another unit.
    std::optional<Battle::Subscription> damaged_;
    std::optional<Battle::Subscription> rebirth_;
};

class MageStudentNormalEffectView : public ViewElement {
public:
    MageStudentNormalEffectView() : ViewElement(Platform::ComponentUpdates::LateUpdate) {}
    ~MageStudentNormalEffectView() override;
    void SetModel(const Battle::Unit& unit) override;
    void ResetView() override;
    bool IsShowTrails() const { return isShowTrails_; }

    std::weak_ptr<UnitView> unitView_;
    Platform::NodeHandle leftFireball_;
    Platform::NodeHandle rightFireball_;
    std::vector<Platform::NodeHandle> trailEffects_;

    static const Platform::SerializedMembers<MageStudentNormalEffectView>& Serialized();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void Initialize();
    void SetTrails(bool visible);
    void OnArmyDrag(const EventArmyDrag& e);

    bool isInitialized_ = false;
    const Battle::Unit* unit_ = nullptr;
    PivotInfo leftHand_, rightHand_;
    // Starts true, so IsShowTrails answers true on a fresh view, before a model is bound or a drag
    // event arrives.
    bool isShowTrails_ = true;
};

class TombEffectView : public ViewElement {
public:
    // A compile-time constant and not an instance field like moveDuration_ below, so a change
    // affects every tomb view at once.
    static constexpr float DelayBeforeIdle = 0.96f;

    ~TombEffectView() override;
    void SetModel(const Battle::Unit& unit) override;

    Platform::NodeHandle spawnObject_;
    Platform::NodeHandle idleObject_;
    Platform::NodeHandle deathObject_;
    std::vector<Platform::NodeHandle> radiusesObjects_;

    static const Platform::SerializedMembers<TombEffectView>& Serialized();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    const Battle::Unit* unit_ = nullptr;
    std::optional<Battle::Subscription> damaged_;
    std::string idleTimerId_;
};

// Besides its own event handlers, this view is driven from outside: BoneDragonUltaEffectView calls
// MoveToGround when a blink comes up while the war is no longer running.
class BoneDragonFlyView : public ViewElement {
public:
    ~BoneDragonFlyView() override;
    void SetModel(const Battle::Unit& unit) override;
    // Lowers the flying model to the ground over the move duration.
    void MoveToGround();
    float NormalPosY() const { return normalPosY_; }

    Platform::NodeHandle modelObject_;
    float moveDuration_ = 0.5f;

    static const Platform::SerializedMembers<BoneDragonFlyView>& Serialized();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnUnitKilled(const Battle::EventUnitKilled& e);
    void OnBattleFinished(const Battle::EventBattleFinished& e);

    const Battle::Unit* unit_ = nullptr;
    // Zero until a height has been recorded, so NormalPosY means nothing on a fresh view.
    float normalPosY_ = 0.0f;
    Platform::TweenHandle tween_;
};

// Binds to nothing: the undead area attack shows its marks through its projectile.
class UndeadAoeAttackView : public ViewElement {
public:
    ~UndeadAoeAttackView() override;
    void SetModel(const Battle::Unit& unit) override;

    static const Platform::SerializedMembers<UndeadAoeAttackView>& Serialized();
};

void RegisterHeroPresenceViewTypes();

}  // namespace Client

// Each string is the qualified class name with a dot for the double colon. These lines stand
// outside the namespace, so the type must be written in full, and a renamed class needs its line
// changed in step.
EMBER_TYPE_NAME(Client::PhoenixIdleEffectView, "Client.PhoenixIdleEffectView")
EMBER_TYPE_NAME(Client::PhoenixDeathEffectView, "Client.PhoenixDeathEffectView")
EMBER_TYPE_NAME(Client::MageStudentNormalEffectView, "Client.MageStudentNormalEffectView")
EMBER_TYPE_NAME(Client::TombEffectView, "Client.TombEffectView")
EMBER_TYPE_NAME(Client::BoneDragonFlyView, "Client.BoneDragonFlyView")
EMBER_TYPE_NAME(Client::UndeadAoeAttackView, "Client.UndeadAoeAttackView")
