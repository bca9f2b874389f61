/*
 * Declares five attack views that share one shape: SetModel binds the view to a battle unit,
 * attack state changes, a frame update or a model event drive its effects, and Serialized gives
 * the table of members that stored data can fill. Each view reads its ability's machine state
 * through a raw pointer that it does not own. The toad, shield dash and bone dragon views request
 * a per-frame Update in their constructors, while the devour view declares no Update and works
 * from state changes and its bite subscription. Public fields hold tuning values and references
 * set from outside; private ones hold run state.
 */
#pragma once
// Special-attack views of abilities that move their unit along a path: the toad's jump, the
// shield dash with the units it throws, the charge, the devour bite and the bone dragon's
// blinks. Three of them move unit views themselves while the model has the unit's navigation
// switched off.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/TypeName.h"
#include "battle/kernel/Event.h"
#include "battle/world/Unit.h"
#include "client/battle/views/AbilityViewSettings.h"
#include "client/battle/views/SpecialAttackEffectView.h"
#include "platform/SceneNode.h"
#include "platform/resources/SerializedMembers.h"
#include "platform/tween/Tween.h"

namespace Battle {
// Names alone are enough here because the header uses these types only through pointers and
// references, so a change in a machine state does not rebuild everything that includes the views.
class DevourMachineState;
class EventAoeHitTargets;
class PiercingMoveMachineState;
class ShieldDashMachineState;
class ToadJumpMachineState;
class ChargeAttackMachineState;
}  // namespace Battle

namespace BusEvents::Units::StatusEffects {
class EventUnitStatusHex;
}

namespace Platform {
class Renderer;
}

namespace Client {

// The smart pointers to these types also accept an incomplete type; code that calls into the
// objects has to include their real headers.
class BoneDragonFlyView;
class CharacterRenderers;
class PositionTargetFollowerVFX;
class UnitView;

// Combines two sources: Update can read unit_ and state_ each frame, while the landing arrives
// through a subscription to the model.
class ToadJumpUltaEffectView : public SpecialAttackEffectView {
public:
    static constexpr float MaxJumpUp = 5.0f;

    ToadJumpUltaEffectView() : SpecialAttackEffectView(Platform::ComponentUpdates::Update) {}
    ~ToadJumpUltaEffectView() override;
    void SetModel(const Battle::Unit& unit) override;
    void OnStateChanged(Battle::AttackState from, Battle::AttackState to) override;
    void Dispose() override;
    float JumpDistance() const { return jumpDistance_; }

    EffectTemplateRef ultaGroundHitVfxTemplate_;
    // Weak, so this view does not keep the unit's view alive; it has to be locked, and the result
    // tested, at each use.
    std::weak_ptr<UnitView> unitView_;

    static const Platform::SerializedMembers<ToadJumpUltaEffectView>& Serialized();

protected:
    void Update() override;
    void OnDisable() override;

private:
    void OnLanding();

    const Battle::Unit* unit_ = nullptr;
    const Battle::ToadJumpMachineState* state_ = nullptr;
    // Empty until there is something to listen to, so the handler can be dropped by a reset
    // without destroying the view.
    std::optional<Battle::Subscription> landing_;
    float aoeRadius_ = 0.0f;
    // Exposed through JumpDistance(), which therefore returns 0 until a distance has been stored.
    float jumpDistance_ = 0.0f;
    // A per-instance copy that starts at the shared constant, 5, so one view can differ without
    // touching the others.
    float maxJumpUp_ = MaxJumpUp;
};

// Follows the dash through a phase subscription as well as attack states, because one attack state
// can span several phases of the dash.
class ShieldDashUltaEffectView : public SpecialAttackEffectView {
public:
    ShieldDashUltaEffectView() : SpecialAttackEffectView(Platform::ComponentUpdates::Update) {}
    ~ShieldDashUltaEffectView() override;
    void SetModel(const Battle::Unit& unit) override;
    void OnStateChanged(Battle::AttackState from, Battle::AttackState to) override;
    void HandleDestroyed() override;
    bool IsInProgress() const { return isInProgress_; }
    // The thrown units followed, with the view each is shown by.
    const std::vector<std::pair<const Battle::Unit*, UnitView*>>& AffectedUnits() const { return affectedUnits_; }

    // With these defaults the first two delays are zero and the third is 0.5; stored values may
    // replace them.
    float startVfxDelay_ = 0.0f;
    float dashVfxDelay_ = 0.0f;
    float afterDashVfxDelay_ = 0.5f;
    Platform::NodeHandle shieldPartLeftVfx_;
    Platform::NodeHandle shieldPartRightVfx_;
    Platform::NodeHandle startSparksVfx_;
    Platform::NodeHandle dashVfx_;
    std::weak_ptr<LifetimeVFX> endImpactVfx_;
    EffectTemplateRef hitVfxTemplate_;

    static const Platform::SerializedMembers<ShieldDashUltaEffectView>& Serialized();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void OnPhaseChanged(int32_t phase);
    void OnAoeHitTargets(const Battle::EventAoeHitTargets& e);
    void OnHex(const BusEvents::Units::StatusEffects::EventUnitStatusHex& e);
    void HideDash();

    const Battle::ShieldDashMachineState* state_ = nullptr;
    std::optional<Battle::Subscription> phaseChanged_;
    // Handles are kept so that calls still waiting can be found again and stopped. The after-dash
    // call has its own handle and can be dealt with apart from the rest.
    std::vector<Platform::TweenHandle> pending_;
    Platform::TweenHandle afterDashCall_;
    bool isInProgress_ = false;
    // Insertion-ordered: the views are moved in the order the units were hit.
    std::vector<std::pair<const Battle::Unit*, UnitView*>> affectedUnits_;
    std::vector<const Battle::Unit*> removeList_;
};

// Differs from its neighbours in its base, AttackVfxView: it declares no OnStateChanged and works
// from Update and ResetView instead.
class ChargeAttackEffectView : public AttackVfxView {
public:
    ChargeAttackEffectView();
    ~ChargeAttackEffectView() override;
    void SetModel(const Battle::Unit& unit) override;
    void ResetView() override;

    std::weak_ptr<LifetimeVFX> chargeVfx_;

    static const Platform::SerializedMembers<ChargeAttackEffectView>& Serialized();

protected:
    void Update() override;

private:
    // Null until a model is set, so a frame update that comes earlier must expect to find no
    // state.
    const Battle::ChargeAttackMachineState* state_ = nullptr;
};

// Declares no frame update of its own; the subscription in bite_ is what ties the hit effect to
// the model's timing.
class DevourUltaEffectView : public SpecialAttackEffectView {
public:
    ~DevourUltaEffectView() override;
    void SetModel(const Battle::Unit& unit) override;
    void OnStateChanged(Battle::AttackState from, Battle::AttackState to) override;

    EffectTemplateRef attackHitVfxTemplate_;
    std::weak_ptr<ViewPivotSource> viewPivotSource_;

    static const Platform::SerializedMembers<DevourUltaEffectView>& Serialized();

private:
    void OnBite();

    const Battle::DevourMachineState* state_ = nullptr;
    std::optional<Battle::Subscription> bite_;
};

// Counts the blinks it has shown in currentBlink_, which lets Update compare its own progress with
// the model state's.
class BoneDragonUltaEffectView : public SpecialAttackEffectView {
public:
    static constexpr float EmissionRestoreTime = 4.0f;
    static int32_t EmissivePowerId();

    BoneDragonUltaEffectView() : SpecialAttackEffectView(Platform::ComponentUpdates::Update) {}
    ~BoneDragonUltaEffectView() override;
    void SetModel(const Battle::Unit& unit) override;
    void OnStateChanged(Battle::AttackState from, Battle::AttackState to) override;
    int32_t CurrentBlink() const { return currentBlink_; }
    const Battle::PiercingMoveMachineState* State() const { return state_; }

    Platform::NodeHandle vfxChest_;
    std::weak_ptr<UnitView> unitView_;
    std::weak_ptr<CharacterRenderers> characterRenderers_;
    std::shared_ptr<const AudioClipsGroup> attackClip_;
    std::weak_ptr<BoneDragonFlyView> flyView_;
    EffectTemplateRef vfxFlameTemplate_;
    EffectTemplateRef vfxGroundTemplate_;
    float vfxsLifetime_ = 5.0f;
    float materialEmissivePower_ = 2.0f;
    // The curve as plain keys, the form that data can hold; curve_ below is the engine's curve
    // object, shared and const, so users of it need no copy.
    std::vector<CurveKey> emissivePowerCurve_;

    static const Platform::SerializedMembers<BoneDragonUltaEffectView>& Serialized();

protected:
    void Update() override;
    void OnDisable() override;

private:
    void Reset();
    void ShowBlink();
    void ReleaseFlame();
    void Emission(float value, float duration);

    const Battle::PiercingMoveMachineState* state_ = nullptr;
    // The one effect this view holds by shared_ptr: it stays alive at least until the view lets go
    // of it, unlike the weakly held views above.
    std::shared_ptr<PositionTargetFollowerVFX> flame_;
    int32_t currentBlink_ = 0;
    bool warnedSingleMaterial_ = false;
    std::vector<Platform::TweenHandle> emissionTweens_;
    std::shared_ptr<const Platform::AnimationCurve> curve_;
};

void RegisterMovingAbilityViewTypes();

}  // namespace Client

// These stand outside the namespace, so each type is written with its qualified name; the string
// uses a dot where C++ has the double colon.
EMBER_TYPE_NAME(Client::ToadJumpUltaEffectView, "Client.ToadJumpUltaEffectView")
EMBER_TYPE_NAME(Client::ShieldDashUltaEffectView, "Client.ShieldDashUltaEffectView")
EMBER_TYPE_NAME(Client::ChargeAttackEffectView, "Client.ChargeAttackEffectView")
EMBER_TYPE_NAME(Client::DevourUltaEffectView, "Client.DevourUltaEffectView")
EMBER_TYPE_NAME(Client::BoneDragonUltaEffectView, "Client.BoneDragonUltaEffectView")
