/*
 * Declares attack views that share one life cycle: SetModel binds a view to a unit, OnStateChanged
 * receives each move from one attack phase to another, and ResetView or OnDisable, where a class
 * overrides them, end what is still running. Work that falls between two phase changes goes
 * through a tween, a timer or a per-frame Update, so a view may hold pending work that outlives
 * the call that started it. Models are reached through const pointers the views do not own, while
 * scene parts are held weakly, by node handle or as shared effects. The classes do not call one
 * another; they have in common only their base classes, the two duration helpers and the
 * registration function at the end.
 */
#pragma once
// Views written for one character's attack: each follows an attack state of its unit and turns
// its phase changes, and for some the lists the attack fills for them, into effects, sounds and
// small moves of the view. They read the model only.

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/TypeName.h"
#include "battle/kernel/Event.h"
#include "client/battle/views/AttackEffectView.h"
#include "client/battle/views/ViewElement.h"
#include "client/core/CentralizedTimerService.h"
#include "math/F64Quat.h"
#include "math/F64Vec3.h"
#include "platform/SceneNode.h"
#include "platform/Transform.h"
#include "platform/math/Vector3.h"
#include "platform/resources/SerializedMembers.h"
#include "platform/tween/Tween.h"

namespace Battle {
// Declarations are enough here because the header uses these types only through pointers and
// references. Battle::Unit, AttackMachineState and AttackState come in through the includes, and
// AttackState must be complete, since one of its values is a default further down.
class BleedMachineState;
class EventAoeHitTargets;
class LightningMachineState;
class MeleeMachineState;
class PowerJumpMachineState;
class RageMachineState;
class RayMachineState;
class SpiritDruidMachineState;
class AoeDamageMachineState;
}  // namespace Battle

namespace Client {

// std::shared_ptr and std::weak_ptr members may name an incomplete type, so these stay
// declarations. A source file that creates such an object or calls into it needs the real header.
class AnimationServiceClient;
class AudioClipsGroup;
class AudioManager;
class LifetimeVFX;
class UnitAttackVFX;
class UnitView;
class VfxService;

// The "no hit" time of the timed views.
inline constexpr float NoHitTime = std::numeric_limits<float>::max();

// Seconds of the state's swing for views: its own duration or its animation's, through the
// unit's attack-speed modifiers.
float ViewAttackDuration(const Battle::AttackMachineState& state);
// The unit's attack animation length in seconds.
float AttackAnimationDuration(const Battle::Unit& unit);

// One swing that lands twice. The hit event supplies the targets, and the second hit comes later
// through a tween, so the view has to remember those targets between the two moments.
class DoubleShieldDefaultAttackView : public AttackEffectView {
public:
    ~DoubleShieldDefaultAttackView() override;
    void SetModel(const Battle::Unit& unit) override;
    void OnStateChanged(Battle::AttackState from, Battle::AttackState to) override;
    bool IsInProgress() const { return isInProgress_; }

    EffectTemplateRef hitVfxTemplate_;
    // On a 0 to 1 scale, not 0 to 100: the default of 0.5 applied to a swing of 1.2 seconds gives
    // 0.6 seconds.
    float timeBetweenHitsPercent_ = 0.5f;

    static const Platform::SerializedMembers<DoubleShieldDefaultAttackView>& Serialized();

protected:
    // The enable and disable hooks form a pair: whatever one starts or subscribes, the other has
    // to end, because a disabled view must not be called back by the tween or by the hit event.
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnHit(const Battle::EventAoeHitTargets& e);
    void SecondHit();
    void Spawn(const Battle::Unit& target);

    std::shared_ptr<VfxService> vfxService_;
    std::shared_ptr<AnimationServiceClient> animationService_;
    const Battle::Unit* unit_ = nullptr;
    // The unit's attack state as its concrete melee type. Like unit_ it is null until a model is
    // bound and is never deleted from here.
    const Battle::MeleeMachineState* state_ = nullptr;
    float defaultAspd_ = 0.0f;
    // Kept so that the delayed second hit can be stopped. Without the handle a started tween would
    // be out of this view's reach.
    Platform::TweenHandle secondHitTween_;
    // Raw pointers that keep no unit alive. They are meant for the short gap up to the second hit,
    // so the list must not be carried over into another swing or another model.
    std::vector<const Battle::Unit*> targetsForHit_;
    bool isInProgress_ = false;
    float sqrtRadius_ = 0.0f;
};

// The sound counterpart of the view above, with its own clock. It does not listen to the hit
// event: its sounds are placed by the two delay lists, so their timing depends on those numbers
// and not on whether a target was hit.
class DoubleShieldDefaultAttackSfxView : public AttackEffectView {
public:
    ~DoubleShieldDefaultAttackSfxView() override;
    void SetModel(const Battle::Unit& unit) override;
    void OnStateChanged(Battle::AttackState from, Battle::AttackState to) override;

    std::shared_ptr<const AudioClipsGroup> attackClip_;
    std::shared_ptr<const AudioClipsGroup> hitClip_;
    // One entry per sound, which lets a single swing play several. The two lists are separate and
    // need not have the same length; an empty one gives no delays to schedule.
    std::vector<float> attackDelaysPercent_;
    std::vector<float> hitDelaysPercent_;

    static const Platform::SerializedMembers<DoubleShieldDefaultAttackSfxView>& Serialized();

protected:
    void OnDisable() override;

private:
    std::shared_ptr<AudioManager> audioManager_;
    // A sequence and not a single tween, since one swing can hold several delayed sounds. One
    // handle then stops them all together.
    Platform::SequenceHandle tween_;
    const Battle::Unit* unit_ = nullptr;
};

// The shared part of the views that show a hit at the current target while a swing runs.
class TimedHitsView : public AttackEffectView {
public:
    // This class overrides neither SetModel nor OnStateChanged. Derived views do that and use the
    // protected helpers for binding, restarting the swing and showing the hit.
    ~TimedHitsView() override;

    std::weak_ptr<UnitAttackVFX> swingsVfx_;
    EffectTemplateRef hitTemplate_;

protected:
    // The protected constructor means that only derived views can be created. It asks the base for
    // Update calls, which the derived views need to notice that a hit time has come.
    TimedHitsView() : AttackEffectView(Platform::ComponentUpdates::Update) {}
    // Belongs in the derived SetModel, before the other two helpers are used: unit_ and
    // vfxService_ are empty until a model is bound.
    void BindHits(const Battle::Unit& unit);
    void RestartSwing();
    void ShowHit();

    const Battle::Unit* unit_ = nullptr;
    std::shared_ptr<VfxService> vfxService_;
    bool isWaitForHit_ = false;
};

// One timed hit per scheduled moment, checked in Update. hitTime_ rests at NoHitTime, the largest
// float, so an ordinary clock value never reaches it and no separate flag is needed to say that
// nothing is scheduled.
class EliteWarriorDefaultAttackView : public TimedHitsView {
public:
    ~EliteWarriorDefaultAttackView() override;
    void SetModel(const Battle::Unit& unit) override;
    void OnStateChanged(Battle::AttackState from, Battle::AttackState to) override;
    float HitTime() const { return hitTime_; }

    float delayPercentsBetweenHits_ = 0.5f;

    static const Platform::SerializedMembers<EliteWarriorDefaultAttackView>& Serialized();

protected:
    void Update() override;

private:
    // Put back to NoHitTime once a hit is used up or dropped; a stale time in the past would count
    // as due again on a later frame.
    float hitTime_ = NoHitTime;
};

// Two hits per swing, each with its own time, so one can be spent while the other is still
// waiting.
class WindElementalDefaultAttackView : public TimedHitsView {
public:
    ~WindElementalDefaultAttackView() override;
    void SetModel(const Battle::Unit& unit) override;
    void OnStateChanged(Battle::AttackState from, Battle::AttackState to) override;
    float AttackDuration() const { return attackDuration_; }

    // Both are shares of the whole swing counted from its start, not from each other. With the
    // defaults, a swing of 2 seconds puts the hits at 0.6 and 1.2 seconds. Keep the first below
    // the second if the hits are to stay in order.
    float delayPercentsHit1_ = 0.3f;
    float delayPercentsHit2_ = 0.6f;

    static const Platform::SerializedMembers<WindElementalDefaultAttackView>& Serialized();

protected:
    void Update() override;

private:
    float hitTime1_ = NoHitTime;
    float hitTime2_ = NoHitTime;
    float attackDuration_ = 0.0f;
};

// Has no tween, timer or Update of its own, so what it shows is decided at the moment of a phase
// change.
class MountainsChampionDefaultAttackView : public AttackEffectView {
public:
    ~MountainsChampionDefaultAttackView() override;
    void SetModel(const Battle::Unit& unit) override;
    void ResetView() override;
    void OnStateChanged(Battle::AttackState from, Battle::AttackState to) override;

    std::weak_ptr<UnitAttackVFX> swingsVfx_;
    EffectTemplateRef hitTemplate_;

    static const Platform::SerializedMembers<MountainsChampionDefaultAttackView>& Serialized();

private:
    // Asks the model each time instead of storing the answer, so a buff that starts or ends
    // between two swings needs no extra notice to this view. It depends on rage_, which is null
    // until a model is bound.
    bool IsAttackBuffApplied() const;

    const Battle::RageMachineState* rage_ = nullptr;
    std::shared_ptr<VfxService> vfxService_;
};

// Keeps no unit pointer: the swing effect and its delay are all that the delayed call needs.
class SkeletonWarriorDefaultAttackView : public AttackEffectView {
public:
    ~SkeletonWarriorDefaultAttackView() override;
    void SetModel(const Battle::Unit& unit) override;
    void ResetView() override;
    void OnStateChanged(Battle::AttackState from, Battle::AttackState to) override;

    std::weak_ptr<UnitAttackVFX> swingVfx_;
    float swingDelay_ = 0.0f;

    static const Platform::SerializedMembers<SkeletonWarriorDefaultAttackView>& Serialized();

private:
    // The pending delayed swing. It must be stopped when the view is reset, or the swing of an
    // earlier use could appear after the reset.
    Platform::TweenHandle tween_;
};

// Holds an effect instance of its own for the swing, next to separate hit effects. It therefore
// follows the whole component life, from OnCreate to HandleDestroyed, and not only the model's.
class SpiderMeleeAttackView : public AttackEffectView {
public:
    static constexpr std::string_view DefaultPivotKey = "defaultAttack";

    ~SpiderMeleeAttackView() override;
    void SetModel(const Battle::Unit& unit) override;
    void ResetView() override;
    void OnStateChanged(Battle::AttackState from, Battle::AttackState to) override;
    void HandleDestroyed() override;
    // A borrowed pointer, null while no effect is held. Callers should not store it, as the view
    // may release the instance.
    UnitAttackVFX* Vfx() const { return vfx_.get(); }

    EffectTemplateRef vfxTemplate_;
    std::weak_ptr<ViewPivotSource> viewPivotSource_;
    // The phase whose start shows the effect, chosen per template. delay_ then counts from that
    // phase, so the default pair means at the start of PostAttack with no wait.
    Battle::AttackState vfxEnableState_ = Battle::AttackState::PostAttack;
    float delay_ = 0.0f;
    EffectTemplateRef hitVfxTemplate_;

    static const Platform::SerializedMembers<SpiderMeleeAttackView>& Serialized();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<UnitAttackVFX> vfx_;
    const Battle::Unit* unit_ = nullptr;
    Platform::TweenHandle delayVfxTween_;
    std::shared_ptr<VfxService> vfxService_;
    // Built from hitVfxTemplate_, and members are initialised in the order they are declared. This
    // field has to stay below the template it is given.
    AreaHitEffects hits_{hitVfxTemplate_};
};

// Keeps positions instead of units, so a hit still has a place to appear if its target is gone by
// the time the timer runs.
class UndeadWarriorDefaultAttackView : public AttackEffectView {
public:
    ~UndeadWarriorDefaultAttackView() override;
    void SetModel(const Battle::Unit& unit) override;
    void OnStateChanged(Battle::AttackState from, Battle::AttackState to) override;

    EffectTemplateRef hitTemplate_;

    static const Platform::SerializedMembers<UndeadWarriorDefaultAttackView>& Serialized();

protected:
    void OnDisable() override;

private:
    // Serves every waiting hit in one go. The list has to be empty afterwards, or the same hits
    // would be shown again at the next firing.
    void SpawnPendingHits();

    // Stands in for the null check other views make on a unit pointer, since this class stores
    // none.
    bool bound_ = false;
    // In the model's fixed-point coordinates, whereas pendingHits_ holds the platform's float
    // vectors. The conversion is for display only and must not flow back into the model.
    FixMath::F64Vec3 targetPosition_;
    // Each swing's hit waits for the timer service's next update; one registered timer carries
    // them all, so swings allocate nothing.
    std::vector<Platform::Vector3> pendingHits_;
    // Declared after pendingHits_ and so destroyed before it, which means that the timer is gone
    // by the time the list it serves is released.
    RearmableTimer hitTimer_;
};

// Overrides OnStateChanged alone and adds no fields beyond the template, so there is nothing of
// its own to reset or cancel.
class VulkanGolemAttackView : public AttackEffectView {
public:
    ~VulkanGolemAttackView() override;
    void OnStateChanged(Battle::AttackState from, Battle::AttackState to) override;

    EffectTemplateRef hitVfxTemplate_;

    static const Platform::SerializedMembers<VulkanGolemAttackView>& Serialized();
};

// Works on an existing scene node instead of spawning an effect. The node keeps whatever state it
// was last given, which is why ResetView matters here even without timers.
class PyrotechnicianDefaultAttackView : public AttackEffectView {
public:
    ~PyrotechnicianDefaultAttackView() override;
    void SetModel(const Battle::Unit& unit) override;
    void ResetView() override;
    void OnStateChanged(Battle::AttackState from, Battle::AttackState to) override;

    Platform::NodeHandle rocket_;

    static const Platform::SerializedMembers<PyrotechnicianDefaultAttackView>& Serialized();
};

// Handles two pairs of nodes, an idle fireball and a thrown one for each hand. A change to one
// pair usually needs the matching change to the other, and in ResetView too.
class MageStudentAttackEffectView : public AttackEffectView {
public:
    // The only view here that asks for LateUpdate. This flag and the override below belong
    // together: moving the work to Update means changing both.
    MageStudentAttackEffectView() : AttackEffectView(Platform::ComponentUpdates::LateUpdate) {}
    ~MageStudentAttackEffectView() override;
    void SetModel(const Battle::Unit& unit) override;
    void ResetView() override;
    void OnStateChanged(Battle::AttackState from, Battle::AttackState to) override;
    bool IsInProgress() const { return isInProgress_; }

    std::weak_ptr<UnitView> unitView_;
    Platform::NodeHandle leftFireballIdle_;
    Platform::NodeHandle rightFireballIdle_;
    Platform::NodeHandle leftFireball_;
    Platform::NodeHandle rightFireball_;

    static const Platform::SerializedMembers<MageStudentAttackEffectView>& Serialized();

protected:
    void LateUpdate() override;

private:
    bool isInProgress_ = false;
    const Battle::Unit* unit_ = nullptr;
    PivotInfo pivotInfoLeftHand_;
};

// Update keeps the ray in step with its target between phase changes, using nodes that already
// exist and are not created for each attack.
class RayAttackVfxView : public AttackEffectView {
public:
    RayAttackVfxView() : AttackEffectView(Platform::ComponentUpdates::Update) {}
    ~RayAttackVfxView() override;
    void SetModel(const Battle::Unit& unit) override;
    void ResetView() override;
    void OnStateChanged(Battle::AttackState from, Battle::AttackState to) override;

    Platform::NodeHandle ray_;
    Platform::NodeHandle explosion_;
    std::weak_ptr<UnitView> view_;

    static const Platform::SerializedMembers<RayAttackVfxView>& Serialized();

protected:
    void Update() override;

private:
    void TakeTargetPosition();

    // Empty means that no position has been taken yet. An optional is used because the zero vector
    // is a valid place on the field and could not mark that case.
    std::optional<Platform::Vector3> targetPosition_;
};

// Can show several rays at once, one record for each. Effects are handed out on enabling, followed
// each frame and given back either singly or all together when the view is disabled.
class CharmerDefaultAttackEffectView : public AttackEffectView {
public:
    // Ray and Explosion are shared and stay alive with the record, while Unit and View are only
    // borrowed and may be null. A record must be dropped before the objects behind those two
    // pointers go away.
    struct RayRecord {
        std::shared_ptr<LifetimeVFX> Ray;
        std::shared_ptr<LifetimeVFX> Explosion;
        Platform::Vector3 Offset;
        const Battle::Unit* Unit = nullptr;
        UnitView* View = nullptr;
    };

    CharmerDefaultAttackEffectView() : AttackEffectView(Platform::ComponentUpdates::Update) {}
    ~CharmerDefaultAttackEffectView() override;
    void SetModel(const Battle::Unit& unit) override;
    void OnStateChanged(Battle::AttackState from, Battle::AttackState to) override;
    // Refers to the live list, so the result and any iterator into it hold only until the rays
    // next change.
    const std::vector<RayRecord>& ActiveRays() const { return activeRays_; }

    EffectTemplateRef rayTemplate_;
    EffectTemplateRef explosionTemplate_;
    Platform::NodeHandle spawnPosition_;
    // Length of the unscaled ray effect. To span a distance the ray is scaled by distance over
    // this value: 7.5 metres against 15 gives 0.5. It must not be zero.
    float metersInRayUnscaled_ = 15.0f;

    static const Platform::SerializedMembers<CharmerDefaultAttackEffectView>& Serialized();

protected:
    void Update() override;
    void OnDisable() override;

private:
    void EnableRays();
    void UpdateRays();
    void ReturnCollected();
    void ReturnAll();
    Platform::Vector3 SpawnPosition() const;

    std::vector<RayRecord> activeRays_;
    // Working list beside activeRays_. Gathering records here first avoids erasing from the active
    // list while it is being walked, which would invalidate the iterators in use.
    std::vector<RayRecord> tempRays_;
    const Battle::RayMachineState* state_ = nullptr;
};

// Three clips make up one sound: a start, a loop and an end. Because a loop does not finish by
// itself, each way out, including OnDisable, has to stop it.
class CharmerDefaultAttackSfxView : public AttackEffectView {
public:
    CharmerDefaultAttackSfxView() : AttackEffectView(Platform::ComponentUpdates::Update) {}
    ~CharmerDefaultAttackSfxView() override;
    void SetModel(const Battle::Unit& unit) override;
    void OnStateChanged(Battle::AttackState from, Battle::AttackState to) override;
    bool IsPlaying() const { return isPlaying_; }
    const std::string& LoopedSfxId() const { return loopedSfxId_; }

    std::shared_ptr<const AudioClipsGroup> startRayClip_;
    std::shared_ptr<const AudioClipsGroup> loopRayClip_;
    std::shared_ptr<const AudioClipsGroup> endRayClip_;

    static const Platform::SerializedMembers<CharmerDefaultAttackSfxView>& Serialized();

protected:
    void Update() override;
    void OnDisable() override;

private:
    std::shared_ptr<AudioManager> audioManager_;
    const Battle::RayMachineState* state_ = nullptr;
    bool isPlaying_ = false;
    // Identifies the running loop to the audio manager and has meaning only while isPlaying_ is
    // true. The two must change together, or the loop could be left with nobody able to stop it.
    std::string loopedSfxId_;
};

// Draws each lightning the model records once: it keeps how many it has drawn and leaves the
// model's list as it is.
class ShamanDefaultAttackView : public AttackEffectView {
public:
    ShamanDefaultAttackView() : AttackEffectView(Platform::ComponentUpdates::Update) {}
    ~ShamanDefaultAttackView() override;
    void SetModel(const Battle::Unit& unit) override;
    void OnStateChanged(Battle::AttackState from, Battle::AttackState to) override;
    size_t Drawn() const { return drawn_; }

    EffectTemplateRef lightningTemplate_;
    EffectTemplateRef explosionTemplate_;
    float metersInRayUnscaled_ = 15.0f;
    // Seconds each effect is kept before it is given back. The explosion has its own, longer time,
    // so it can outlast the lightning that caused it.
    float restoreProjectileDelay_ = 2.0f;
    float restoreExplosionDelay_ = 5.0f;

    static const Platform::SerializedMembers<ShamanDefaultAttackView>& Serialized();

protected:
    void Update() override;

private:
    // Takes the origin and rotation in model coordinates. The target is a pointer, so having no
    // target is a case the drawing has to allow for.
    void Draw(const FixMath::F64Vec3& from, const FixMath::F64Quat& rotation, const Battle::Unit* target);

    const Battle::LightningMachineState* state_ = nullptr;
    // Also the index of the next entry to draw: with 2 drawn and 5 recorded, entries 2, 3 and 4
    // remain. It has to return to zero when the model starts a new list, otherwise the first
    // entries of that list would be skipped.
    size_t drawn_ = 0;
};

// Four clips form two pairs, normal and charged, each with a sound for before the attack and one
// for the attack. Both sounds of a swing should come from the same pair.
class DarknessMageDefaultAttackSfxView : public AttackEffectView {
public:
    ~DarknessMageDefaultAttackSfxView() override;
    void SetModel(const Battle::Unit& unit) override;
    void OnStateChanged(Battle::AttackState from, Battle::AttackState to) override;

    std::shared_ptr<const AudioClipsGroup> preAttackClipNormal_;
    std::shared_ptr<const AudioClipsGroup> attackClipNormal_;
    std::shared_ptr<const AudioClipsGroup> preAttackClipCharged_;
    std::shared_ptr<const AudioClipsGroup> attackClipCharged_;

    static const Platform::SerializedMembers<DarknessMageDefaultAttackSfxView>& Serialized();

private:
    std::shared_ptr<AudioManager> audioManager_;
};

// Chooses between two attack clips, with spirit_ as its link to the state that tells the forms
// apart. hitDelayPercent_ is again a share: 0.5 of a 1 second swing is 0.5 seconds.
class DruidDefaultAttackSfxView : public AttackEffectView {
public:
    ~DruidDefaultAttackSfxView() override;
    void SetModel(const Battle::Unit& unit) override;
    void OnStateChanged(Battle::AttackState from, Battle::AttackState to) override;

    std::shared_ptr<const AudioClipsGroup> attackClip_;
    std::shared_ptr<const AudioClipsGroup> bearAttackClip_;
    float hitDelayPercent_ = 0.5f;

    static const Platform::SerializedMembers<DruidDefaultAttackSfxView>& Serialized();

private:
    std::shared_ptr<AudioManager> audioManager_;
    const Battle::Unit* unit_ = nullptr;
    const Battle::SpiritDruidMachineState* spirit_ = nullptr;
    std::string timerEntryId_;
};

// Follows a jump, so it needs Update for the time between take-off and landing, and phase changes
// for the two ends.
class EliteWarriorUltaAttackView : public AttackEffectView {
public:
    EliteWarriorUltaAttackView() : AttackEffectView(Platform::ComponentUpdates::Update) {}
    ~EliteWarriorUltaAttackView() override;
    void SetModel(const Battle::Unit& unit) override;
    void OnStateChanged(Battle::AttackState from, Battle::AttackState to) override;
    float JumpDistance() const { return jumpDistance_; }

    std::weak_ptr<UnitView> unitView_;
    std::weak_ptr<LifetimeVFX> startVfx_;
    EffectTemplateRef ultaGroundHitVfxTemplate_;

    static const Platform::SerializedMembers<EliteWarriorUltaAttackView>& Serialized();

protected:
    void Update() override;
    void OnDisable() override;

private:
    // Const because it changes none of this view's own fields; the shadow belongs to the unit's
    // view. Each hide needs a matching show, also when the jump is cut short by OnDisable.
    void SetShadow(bool visible) const;

    const Battle::Unit* unit_ = nullptr;
    const Battle::PowerJumpMachineState* state_ = nullptr;
    std::shared_ptr<VfxService> vfxService_;
    float jumpDistance_ = 0.0f;
};

// The only class here built on AttackVfxView, and the only one that overrides Dispose. Its effect
// is shown by a timer, so there are several points at which a waiting call may have to be
// cancelled.
class RingleaderUltaVfxView : public AttackVfxView {
public:
    ~RingleaderUltaVfxView() override;
    void SetModel(const Battle::Unit& unit) override;
    void OnStateChanged(Battle::AttackState from, Battle::AttackState to) override;
    void Dispose() override;
    void HandleDestroyed() override;

    float vfxDelay_ = 0.0f;

    static const Platform::SerializedMembers<RingleaderUltaVfxView>& Serialized();

private:
    void ShowDelayed();

    const Battle::Unit* ringleader_ = nullptr;
    const Battle::AoeDamageMachineState* state_ = nullptr;
    // Just an id, not an owning handle: clearing or destroying the string cancels nothing. The
    // timer service must be told to drop the entry while the id is still known.
    std::string timerId_;
};

// The views of this file as template component types.
void RegisterHeroAttackViewTypes();

}  // namespace Client

// These lines stand outside the namespaces and so use full names. The text is independent of the
// C++ name: renaming a class does not change it, and anything that looks a type up by this text
// depends on it staying the same. A new view needs a line here as well as its registration.
EMBER_TYPE_NAME(Client::DoubleShieldDefaultAttackView, "Client.DoubleShieldDefaultAttackView")
EMBER_TYPE_NAME(Client::DoubleShieldDefaultAttackSfxView, "Client.DoubleShieldDefaultAttackSfxView")
EMBER_TYPE_NAME(Client::TimedHitsView, "Client.TimedHitsView")
EMBER_TYPE_NAME(Client::EliteWarriorDefaultAttackView, "Client.EliteWarriorDefaultAttackView")
EMBER_TYPE_NAME(Client::WindElementalDefaultAttackView, "Client.WindElementalDefaultAttackView")
EMBER_TYPE_NAME(Client::MountainsChampionDefaultAttackView, "Client.MountainsChampionDefaultAttackView")
EMBER_TYPE_NAME(Client::SkeletonWarriorDefaultAttackView, "Client.SkeletonWarriorDefaultAttackView")
EMBER_TYPE_NAME(Client::SpiderMeleeAttackView, "Client.SpiderMeleeAttackView")
EMBER_TYPE_NAME(Client::UndeadWarriorDefaultAttackView, "Client.UndeadWarriorDefaultAttackView")
EMBER_TYPE_NAME(Client::VulkanGolemAttackView, "Client.VulkanGolemAttackView")
EMBER_TYPE_NAME(Client::PyrotechnicianDefaultAttackView, "Client.PyrotechnicianDefaultAttackView")
EMBER_TYPE_NAME(Client::MageStudentAttackEffectView, "Client.MageStudentAttackEffectView")
EMBER_TYPE_NAME(Client::RayAttackVfxView, "Client.RayAttackVfxView")
EMBER_TYPE_NAME(Client::CharmerDefaultAttackEffectView, "Client.CharmerDefaultAttackEffectView")
EMBER_TYPE_NAME(Client::CharmerDefaultAttackSfxView, "Client.CharmerDefaultAttackSfxView")
EMBER_TYPE_NAME(Client::ShamanDefaultAttackView, "Client.ShamanDefaultAttackView")
EMBER_TYPE_NAME(Client::DarknessMageDefaultAttackSfxView, "Client.DarknessMageDefaultAttackSfxView")
EMBER_TYPE_NAME(Client::DruidDefaultAttackSfxView, "Client.DruidDefaultAttackSfxView")
EMBER_TYPE_NAME(Client::EliteWarriorUltaAttackView, "Client.EliteWarriorUltaAttackView")
EMBER_TYPE_NAME(Client::RingleaderUltaVfxView, "Client.RingleaderUltaVfxView")
