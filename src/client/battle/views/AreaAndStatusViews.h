/*
 * Declares views that turn what a battle unit does into effects, sounds and node movement. The
 * special-attack views receive their unit through SetModel and react to attack-state changes in
 * OnStateChanged, with step methods and stored sequences, tweens or timer ids for work that
 * outlasts one call. They watch the battle without steering it: units and ability states are held
 * through const pointers that own nothing. Two views also work per frame, and the last class is a
 * plain component driven by animation changes instead of attack states.
 */
#pragma once
// Special-attack views of abilities that act on an area or put other units into a state: the
// cleric's blessing waves, the nun's strike, the baron's gold wave, the fire mage's sunrise,
// the sand mage's sleep areas, the wind elemental's vortex, the headless undead's mind-control
// ray and the flying monster's fear wave with its effects pivot.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/TypeName.h"
#include "battle/kernel/Event.h"
#include "client/battle/views/SpecialAttackEffectView.h"
#include "client/config/settings/SettingsEnums.h"
#include "config/battle/CharacterAnimationType.h"
#include "client/util/SerializableDictionary.h"
#include "math/F64Quat.h"
#include "math/F64Vec3.h"
#include "platform/SceneNode.h"
#include "platform/resources/SerializedMembers.h"
#include "platform/tween/Tween.h"

namespace Battle {
// Forward declarations are enough here because these types appear only as pointers, references or
// smart-pointer arguments. A source file that reads their members has to include the full headers.
class AoeAttackReductionMachineState;
class EventWarManagerWarEnded;
class ExtraGoldMachineState;
class MindControlMachineState;
class SleepMachineState;
class SunriseMachineState;
class Unit;
class VortexMachineState;
}  // namespace Battle

namespace BusEvents::Abilities {
class EventAbilitySleepStop;
}

namespace Platform {
class Renderer;
}

namespace Client {

class SleepAttackVFX;
class UnitAnimator;
class UnitView;

// Declares no SetModel of its own, so binding to the unit is left entirely to the base class. It
// also has no member for a running wave: once one is started, this class holds nothing with which
// to stop it.
class ClericUltaEffectView : public SpecialAttackEffectView {
public:
    static constexpr float WaveVfxScaleFactorToOneMeter = 0.16f;

    ~ClericUltaEffectView() override;
    void OnStateChanged(Battle::AttackState from, Battle::AttackState to) override;

    EffectTemplateRef waveTemplate_;

    static const Platform::SerializedMembers<ClericUltaEffectView>& Serialized();

private:
    // Takes its position in the battle's fixed-point coordinates but its radius as an engine
    // float, so callers convert only the radius. Being const, it can't record the wave in the
    // view.
    void Wave(FixMath::F64Vec3 position, float radius) const;
};

// Works with two nodes, strike and explosion, that are handles held by the view and not templates
// to instantiate. They therefore have to be hidden again between attacks, and both can be hidden
// in one call.
class NunUltaEffectView : public SpecialAttackEffectView {
public:
    static constexpr float DeactivateDelay = 3.0f;

    ~NunUltaEffectView() override;
    void SetModel(const Battle::Unit& unit) override;
    void ResetView() override;
    void OnStateChanged(Battle::AttackState from, Battle::AttackState to) override;

    Platform::NodeHandle strikeVfx_;
    Platform::NodeHandle explosionVfx_;
    // The strike and the explosion have separate delays. Both start at 1.0, so changing one leaves
    // the other where it was.
    float strikeDelay_ = 1.0f;
    float explosionDelay_ = 1.0f;

    static const Platform::SerializedMembers<NunUltaEffectView>& Serialized();

private:
    void ShowAtTarget(const Platform::NodeHandle& node);
    void HideBoth();

    // The ability's own state type, borrowed from the battle. It starts null, so it means nothing
    // before a unit is bound.
    const Battle::AoeAttackReductionMachineState* state_ = nullptr;
    Platform::SequenceHandle sequence_;
};

// The attack is split into a wave step and a flash step, each with its own delay, and the
// switch-off times are separate again. With the initial values the wave's delay is 0 and the
// flash's is 0.7, which puts the wave first.
class BaronBenuaUltaEffectView : public SpecialAttackEffectView {
public:
    ~BaronBenuaUltaEffectView() override;
    void SetModel(const Battle::Unit& unit) override;
    void ResetView() override;
    void OnStateChanged(Battle::AttackState from, Battle::AttackState to) override;
    const std::string& WaveOffTimerId() const { return waveOffTimerId_; }

    float waveDelay_ = 0.0f;
    float flashDelay_ = 0.7f;
    float offFlareDelay_ = 0.2f;
    float waveTurnOffDelay_ = 2.5f;
    float boomTurnOffDelay_ = 3.0f;
    Platform::NodeHandle weaponGlow_;
    Platform::NodeHandle wave_;
    Platform::NodeHandle flare_;
    Platform::NodeHandle boom_;

    static const Platform::SerializedMembers<BaronBenuaUltaEffectView>& Serialized();

protected:
    void OnCreate() override;

private:
    void WaveStep();
    void FlashStep();

    const Battle::ExtraGoldMachineState* state_ = nullptr;
    // One id for each delayed step, so that a single timer can be addressed without touching the
    // other three. Reusing one id for two steps would lose that distinction.
    std::string waveOffTimerId_;
    std::string flashTimerId_;
    std::string boomOffTimerId_;
    std::string flareOffTimerId_;
};

// Runs through groups of effects for start, idle, end and release, each made of a list of nodes
// plus a ground-radius node. A new effect belongs in one of these groups, since HideAllGroups has
// to cover it as well.
class FireMageSunriseEffectView : public SpecialAttackEffectView {
public:
    static constexpr float LoweringDuration = 1.0f;
    static constexpr float LoweringShareOfUlta = 0.65f;

    ~FireMageSunriseEffectView() override;
    void SetModel(const Battle::Unit& unit) override;
    void ResetView() override;
    void OnStateChanged(Battle::AttackState from, Battle::AttackState to) override;
    const std::string& IdleSfxId() const { return idleSfxId_; }

    float yOffset_ = 0.0f;
    // Weak pointers: the view does not keep the unit's view or animator alive, so each use has to
    // lock them and cope with an empty result.
    std::weak_ptr<UnitView> unitView_;
    std::weak_ptr<UnitAnimator> animator_;
    std::vector<Platform::NodeHandle> startVfxes_;
    std::vector<Platform::NodeHandle> idleVfxes_;
    std::vector<Platform::NodeHandle> endVfxes_;
    std::vector<Platform::NodeHandle> releaseVfxes_;
    Platform::NodeHandle startGroundRadiusVfx_;
    Platform::NodeHandle idleGroundRadiusVfx_;
    Platform::NodeHandle endGroundRadiusVfx_;
    Platform::NodeHandle releaseGroundRadiusVfx_;
    float idleDelay_ = 1.0f;
    std::shared_ptr<const AudioClipsGroup> startSfx_;
    std::shared_ptr<const AudioClipsGroup> idleSfx_;
    std::shared_ptr<const AudioClipsGroup> endSfx_;

    static const Platform::SerializedMembers<FireMageSunriseEffectView>& Serialized();

private:
    void Sunrise();
    void HideAllGroups();
    void StopIdleLoop();
    // Hands the tween back to the caller, which can store it or build it into a sequence. The
    // animator is only weakly held, so it may be gone by the time the height is to change.
    Platform::TweenHandle MoveAnimatorHeight(float height, float duration);

    const Battle::Unit* unit_ = nullptr;
    const Battle::SunriseMachineState* state_ = nullptr;
    Platform::SequenceHandle startSequence_;
    Platform::TweenHandle loweringTween_;
    // Identifies the looping idle sound so that it can be stopped later. Losing or overwriting the
    // id while the loop plays would leave StopIdleLoop without its target.
    std::string idleSfxId_;
};

// Besides attack states this view handles two events, the end of a sleep and the end of the war.
// Sleep areas can thus change after the attack state has moved on.
class SandMageUltaEffectView : public SpecialAttackEffectView {
public:
    static constexpr int32_t SleepAreaPoolSize = 3;

    ~SandMageUltaEffectView() override;
    void SetModel(const Battle::Unit& unit) override;
    void OnStateChanged(Battle::AttackState from, Battle::AttackState to) override;
    const std::vector<std::shared_ptr<SleepAttackVFX>>& Areas() const { return vfx_; }

    EffectTemplateRef sleepAreaVfx_;
    float sleepAreaUniformScale_ = 0.1f;

    static const Platform::SerializedMembers<SandMageUltaEffectView>& Serialized();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnSleepStop(const BusEvents::Abilities::EventAbilitySleepStop& e);
    void OnWarEnded(const Battle::EventWarManagerWarEnded& e);

    const Battle::SleepMachineState* state_ = nullptr;
    // Kept until the war ends, also after they went back to their pool.
    std::vector<std::shared_ptr<SleepAttackVFX>> vfx_;
};

class WindElementalUltaEffectView : public SpecialAttackEffectView {
public:
    static constexpr float MoveUpTime = 0.5f;
    static constexpr float MoveDownTime = 0.5f;
    static constexpr float MoveUpByDistance = 1.5f;

    // Update is overridden below, so the base is asked for per-frame calls. The views here that
    // don't pass this flag don't override Update either.
    WindElementalUltaEffectView() : SpecialAttackEffectView(Platform::ComponentUpdates::Update) {}
    ~WindElementalUltaEffectView() override;
    void SetModel(const Battle::Unit& unit) override;
    void ResetView() override;
    void OnStateChanged(Battle::AttackState from, Battle::AttackState to) override;
    void HandleDestroyed() override;
    // For the elemental's own animation.
    void SetRendererVisible(bool visible);
    // Returns a borrowed pointer out of the handle; the caller must not keep it beyond the catch.
    Platform::SceneNode* CaughtNode() const { return targetNode_.Get(); }
    bool IsMoveDown() const { return isMoveDown_; }

    EffectTemplateRef vortexVfxTemplate_;
    std::weak_ptr<Platform::Renderer> meshRenderer_;
    Platform::NodeHandle vfxBody_;
    Platform::NodeHandle shadow_;
    float unitInVortexSpinSpeed_ = 420.0f;

    static const Platform::SerializedMembers<WindElementalUltaEffectView>& Serialized();

protected:
    void Update() override;

private:
    // The caught unit arrives as a pointer and may be absent, while Lift takes a reference. The
    // null test therefore belongs before the call to Lift.
    void OnVortex(bool inProgress, const Battle::Unit* caught);
    void Lift(const Battle::Unit& caught);

    const Battle::VortexMachineState* state_ = nullptr;
    // Separate from the attack-state subscription of the base, and empty while the vortex isn't
    // listened to. Resetting it ends the listening.
    std::optional<Battle::Subscription> vortex_;
    Platform::SequenceHandle moveSequence_;
    Platform::TweenHandle rotationTween_;
    Platform::Vector3 targetPrevPos_;
    // A plain pointer, unlike the weak ones elsewhere in these views: it neither owns the caught
    // unit's view nor turns null when that view is destroyed.
    UnitView* targetView_ = nullptr;
    Platform::NodeHandle targetNode_;
    bool isMoveDown_ = false;
};

class HeadlessUndeadUltaEffectView : public SpecialAttackEffectView {
public:
    static constexpr int32_t PoolSizePerTemplate = 10;

    // The values are written out because they serve as keys of the serialized template dictionary.
    // Renumbering or renaming them affects stored data, not just code.
    enum class RayState : int32_t { None = 0, Start = 1, Idle = 2, End = 3 };
    struct VfxTuple {
        EffectTemplateRef Self;
        EffectTemplateRef Ray;
        EffectTemplateRef Target;
        static const Platform::SerializedMembers<VfxTuple>& Serialized();
    };
    using VfxTemplates = SerializableDictionary<RayState, VfxTuple>;

    // Per-frame updates are requested because both ends of the ray can move while it is shown.
    HeadlessUndeadUltaEffectView() : SpecialAttackEffectView(Platform::ComponentUpdates::Update) {}
    ~HeadlessUndeadUltaEffectView() override;
    void SetModel(const Battle::Unit& unit) override;
    void OnStateChanged(Battle::AttackState from, Battle::AttackState to) override;
    RayState CurrentRayState() const { return rayState_; }
    // The caster's, the ray's and the controlled unit's effect on show.
    const std::shared_ptr<LifetimeVFX>& ActiveSelf() const { return active_[0]; }
    // The fixed indexes follow the order in VfxTuple: self is 0, ray is 1, target is 2. Code that
    // fills the array must keep this order, or the accessors return the wrong effect.
    const std::shared_ptr<LifetimeVFX>& ActiveRay() const { return active_[1]; }
    const std::shared_ptr<LifetimeVFX>& ActiveTarget() const { return active_[2]; }

    VfxTemplates vfxTemplates_;
    float idleDelay_ = 1.5f;
    float rayLengthUnscaled_ = 15.0f;
    float endDelay_ = 2.0f;
    std::weak_ptr<UnitView> view_;

    static const Platform::SerializedMembers<HeadlessUndeadUltaEffectView>& Serialized();

protected:
    void OnCreate() override;
    void OnDisable() override;
    void Update() override;

private:
    void EnableRay();
    void DisableRay();
    void ShowTuple(RayState state);
    void ReturnActive();
    void PlaceRay();

    const Battle::MindControlMachineState* state_ = nullptr;
    Platform::TweenHandle call_;
    // Empty until a target place has been recorded, which keeps "no target yet" apart from a
    // target standing at the origin. Position and rotation are in the battle's fixed-point types
    // and need converting for the engine.
    std::optional<FixMath::F64Vec3> lastTargetPosition_;
    std::optional<FixMath::F64Quat> lastTargetRotation_;
    RayState rayState_ = RayState::None;
    // Shared pointers for one phase's effects at a time. They are given back through ReturnActive,
    // so an entry may be null between phases.
    std::shared_ptr<LifetimeVFX> active_[3];
};

EnumNames<HeadlessUndeadUltaEffectView::RayState> SerializedEnumNames(HeadlessUndeadUltaEffectView::RayState);

// Derives from AttackVfxView, so the hidden effect instance, its pivot and its destruction come
// from there. The override of OnStateChanged replaces the base's show and hide logic unless it
// calls it.
class FlyingMonsterUltaVfxView : public AttackVfxView {
public:
    ~FlyingMonsterUltaVfxView() override;
    void SetModel(const Battle::Unit& unit) override;
    void OnStateChanged(Battle::AttackState from, Battle::AttackState to) override;

    float vfxUniformScaleValue_ = 1.0f;

    static const Platform::SerializedMembers<FlyingMonsterUltaVfxView>& Serialized();

private:
    float FearRadius() const;
};

// Not an attack view: it has no SetModel and tracks no ability. It picks one of two positions for
// the pivot from the type of the current animation.
class FlyingMonsterAppliedEffectsPivotView : public Platform::Component {
public:
    FlyingMonsterAppliedEffectsPivotView();
    ~FlyingMonsterAppliedEffectsPivotView() override;

    Platform::NodeHandle targetTransform_;
    std::weak_ptr<UnitAnimator> unitAnimator_;
    // The monster's flight animations, by their names ("Fly").
    std::vector<std::string> flyingAnimations_;
    Platform::Vector3 positionDefault_;
    Platform::Vector3 positionFlying_;

    // The animator's change handler: the pivot at the flying or the default place.
    void OnAnimationChanged(Model::Configs::CharacterAnimationType type);

    static const Platform::SerializedMembers<FlyingMonsterAppliedEffectsPivotView>& Serialized();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

// Declared here so that start-up code can register these types without knowing the single classes.
void RegisterAreaAndStatusViewTypes();

}  // namespace Client

// These stand outside the namespace and give each type a name as text. The nested VfxTuple is
// written with a dot, not with "::". The text does not follow a C++ rename.
EMBER_TYPE_NAME(Client::ClericUltaEffectView, "Client.ClericUltaEffectView")
EMBER_TYPE_NAME(Client::NunUltaEffectView, "Client.NunUltaEffectView")
EMBER_TYPE_NAME(Client::BaronBenuaUltaEffectView, "Client.BaronBenuaUltaEffectView")
EMBER_TYPE_NAME(Client::FireMageSunriseEffectView, "Client.FireMageSunriseEffectView")
EMBER_TYPE_NAME(Client::SandMageUltaEffectView, "Client.SandMageUltaEffectView")
EMBER_TYPE_NAME(Client::WindElementalUltaEffectView, "Client.WindElementalUltaEffectView")
EMBER_TYPE_NAME(Client::HeadlessUndeadUltaEffectView, "Client.HeadlessUndeadUltaEffectView")
EMBER_TYPE_NAME(Client::HeadlessUndeadUltaEffectView::VfxTuple, "Client.HeadlessUndeadUltaEffectView.VfxTuple")
EMBER_TYPE_NAME(Client::FlyingMonsterUltaVfxView, "Client.FlyingMonsterUltaVfxView")
EMBER_TYPE_NAME(Client::FlyingMonsterAppliedEffectsPivotView, "Client.FlyingMonsterAppliedEffectsPivotView")
