/*
 * Declares eight battle views. Seven derive from SpecialAttackEffectView and react to attack
 * states through OnStateChanged, and one derives from ViewElement and does its work per frame in
 * LateUpdate. Seven of them are bound to a unit through SetModel, and six of those keep plain
 * pointers to the unit or its ability state machine, so the model has to outlive the binding.
 * Views that follow model events hold optional subscriptions, and delayed work is kept as tween
 * handles or timer ids, which makes leftovers from one binding something to settle before the
 * next.
 */
#pragma once
// Special-attack views of abilities that change what the unit is or looks like for a while:
// the charmer's spirit, the druid's bear form, the undead gunner's metamorph, the volcano
// golem's fire form, the fire mage's rebirth, the mountains champion's growth and the storm
// spearman's spear.

#include <memory>
#include <optional>
#include <string>

#include "base/TypeName.h"
#include "battle/kernel/Event.h"
#include "client/battle/views/SpecialAttackEffectView.h"
#include "client/battle/views/ViewElement.h"
#include "platform/SceneNode.h"
#include "platform/resources/SerializedMembers.h"
#include "platform/tween/Tween.h"

namespace Battle {
// Forward declarations are enough because the views refer to these types only through pointers and
// references. Holding one by value would need its full header here.
class EventUnitKilled;
class FireGolemMachineState;
class MetamorphMachineState;
class RageMachineState;
class RebirthMachineStateBase;
class SpiritDruidMachineState;
class SpiritMachineState;
class Unit;
}  // namespace Battle

namespace BusEvents::Abilities {
class EventSpiritDruidChanged;
}

namespace Platform {
class Material;
class MaterialAsset;
class Renderer;
}  // namespace Platform

namespace Client {

// Incomplete types are fine inside the weak pointers below, but code that locks one and calls into
// it must include the full definition.
class UnitAnimator;
class UnitAttackVFX;
class UnitView;

// Ownership differs between the two spawned effects: heroGhost_ is a shared pointer, so the ghost
// lives at least as long as this view holds it, while blink_ only observes an effect that may end
// by itself. The three subscriptions are separate optionals, so the one for the spirit's attacks
// can come and go without touching the activation pair.
class CharmerUltaEffectView : public SpecialAttackEffectView {
public:
    static constexpr float SpawnVfxReleaseDelay = 2.0f;

    ~CharmerUltaEffectView() override;
    void SetModel(const Battle::Unit& unit) override;
    void ResetView() override;
    void OnStateChanged(Battle::AttackState from, Battle::AttackState to) override;
    void HandleDestroyed() override;
    // Answers from ownership alone: true from the moment a ghost is stored until the pointer is
    // cleared, whatever the effect is showing at that time.
    bool HasHeroGhost() const { return heroGhost_ != nullptr; }
    // The reference is to a weak pointer, so a caller has to lock it and be ready for an empty
    // result.
    const std::weak_ptr<AbstractVFX>& Blink() const { return blink_; }

    EffectTemplateRef spawnVfxTemplate_;
    Platform::NodeHandle ghostPivot_;
    std::weak_ptr<UnitAnimator> spiritAnimator_;
    float blinkStayDuration_ = 0.15f;
    EffectTemplateRef blinkTemplate_;
    EffectTemplateRef heroGhostCopyTemplate_;

    static const Platform::SerializedMembers<CharmerUltaEffectView>& Serialized();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Activate();
    void Deactivate();
    void AppearingEffect();
    void ScheduleBlinkMove();
    void ReturnGhost();
    void OnSpiritAttack(Battle::AttackState to);
    void OnUnitKilled(const Battle::EventUnitKilled& e);

    // Both start null, and as plain pointers they neither keep their targets alive nor notice when
    // these go away.
    const Battle::Unit* unit_ = nullptr;
    const Battle::SpiritMachineState* state_ = nullptr;
    // An empty optional means that no subscription is held, which lets each one be taken and
    // dropped on its own.
    std::optional<Battle::Subscription> activation_;
    std::optional<Battle::Subscription> deactivation_;
    std::optional<Battle::Subscription> spiritAttack_;
    std::weak_ptr<AbstractVFX> blink_;
    Platform::TweenHandle blinkCall_;
    std::shared_ptr<LifetimeVFX> heroGhost_;
};

// Pending work is addressed here by two string ids instead of tween handles. Both animators are
// weak references, and UseAnimator takes whichever is chosen, so the two forms share one switching
// path and an expired animator has to be expected there.
class DruidUltaEffectView : public SpecialAttackEffectView {
public:
    static constexpr float DruidRendererShowDelay = 0.3f;

    ~DruidUltaEffectView() override;
    void SetModel(const Battle::Unit& unit) override;
    void ResetView() override;
    void OnStateChanged(Battle::AttackState from, Battle::AttackState to) override;
    // Returned by reference, so the result follows later changes of the member and must not be
    // kept longer than the view.
    const std::string& TimerId1() const { return timerId1_; }
    const std::string& TimerId2() const { return timerId2_; }

    Platform::NodeHandle shapeshiftVfxTemplate_;
    std::weak_ptr<UnitView> unitView_;
    std::weak_ptr<UnitAnimator> druidAnimator_;
    std::weak_ptr<UnitAnimator> bearAnimator_;
    Platform::NodeHandle druidRenderer_;

    static const Platform::SerializedMembers<DruidUltaEffectView>& Serialized();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnFormChanged(const BusEvents::Abilities::EventSpiritDruidChanged& e);
    void ChangeBack();
    void UseAnimator(const std::weak_ptr<UnitAnimator>& animator);

    const Battle::Unit* unit_ = nullptr;
    const Battle::SpiritDruidMachineState* state_ = nullptr;
    std::string timerId1_;
    std::string timerId2_;
};

// Combines state changes with a per-frame Update. The idle effect is only observed, whereas the
// renderer and the material are held with shared ownership.
class UndeadGunnerUltaEffectView : public SpecialAttackEffectView {
public:
    static constexpr float IdleVfxExtraLifetime = 1.0f;
    static constexpr float EndIdleVfxLifetime = 0.01f;

    // The flag passed to the base names the same callback as the Update override below; change the
    // two together.
    UndeadGunnerUltaEffectView() : SpecialAttackEffectView(Platform::ComponentUpdates::Update) {}
    ~UndeadGunnerUltaEffectView() override;
    void SetModel(const Battle::Unit& unit) override;
    void OnStateChanged(Battle::AttackState from, Battle::AttackState to) override;
    bool IsMetamorph() const { return isMetamorph_; }
    const std::shared_ptr<Platform::Renderer>& BodyRenderer() const { return renderer_; }
    const std::weak_ptr<LifetimeVFX>& IdleVfx() const { return vfxIdle_; }

    std::weak_ptr<UnitView> view_;
    std::shared_ptr<const Platform::MaterialAsset> characterMaterial_;
    EffectTemplateRef vfxStartTemplate_;
    EffectTemplateRef vfxIdleTemplate_;
    EffectTemplateRef vfxEndTemplate_;
    float vfxIdleDelay_ = 1.0f;

    static const Platform::SerializedMembers<UndeadGunnerUltaEffectView>& Serialized();

protected:
    void Update() override;

private:
    std::shared_ptr<AbstractVFX> SpawnHere(const EffectTemplateRef& effect) const;

    bool isMetamorph_ = false;
    const Battle::MetamorphMachineState* state_ = nullptr;
    // Shared ownership keeps this material alive even when no renderer uses it, so it can still be
    // put back.
    std::shared_ptr<Platform::Material> originalMaterial_;
    std::shared_ptr<Platform::Renderer> renderer_;
    std::weak_ptr<LifetimeVFX> vfxIdle_;
    Platform::TweenHandle idleCall_;
};

// Works from two subscriptions and a LateUpdate pass. The chest pivot is stored by value and
// isInitialized_ starts false, so setup can be put off until the references it needs are
// available.
class VulkanGolemUltaEffectView : public SpecialAttackEffectView {
public:
    // Requests the callback that the LateUpdate override below implements; one is of no use
    // without the other.
    VulkanGolemUltaEffectView() : SpecialAttackEffectView(Platform::ComponentUpdates::LateUpdate) {}
    ~VulkanGolemUltaEffectView() override;
    void SetModel(const Battle::Unit& unit) override;
    void OnStateChanged(Battle::AttackState from, Battle::AttackState to) override;
    // Reports the subscription and not the form: true while transformed_ holds one, whether or not
    // the transformation has happened.
    bool IsFollowingTransform() const { return transformed_.has_value(); }

    std::weak_ptr<UnitView> unitView_;
    Platform::NodeHandle chestVfx1_;
    Platform::NodeHandle chestVfx2_;
    Platform::NodeHandle transformationVfx_;
    // Plain public data, so instances of the same class can differ in it without a subclass.
    bool isFinalForm_ = false;

    static const Platform::SerializedMembers<VulkanGolemUltaEffectView>& Serialized();

protected:
    void OnDisable() override;
    void LateUpdate() override;

private:
    void Initialize();
    void ShowGlows(bool transformed);
    void OnTransformed();
    void OnDamaged();

    bool isInitialized_ = false;
    PivotInfo pivotInfoChest_;
    const Battle::Unit* unit_ = nullptr;
    const Battle::FireGolemMachineState* state_ = nullptr;
    std::optional<Battle::Subscription> transformed_;
    std::optional<Battle::Subscription> damaged_;
};

// Asks for no per-frame callback: it is driven by attack states, by the damage and rebirth
// subscriptions, and by one delayed call whose handle is idleCall_.
class FireMageRegenerationEffectView : public SpecialAttackEffectView {
public:
    ~FireMageRegenerationEffectView() override;
    void SetModel(const Battle::Unit& unit) override;
    void ResetView() override;
    void OnStateChanged(Battle::AttackState from, Battle::AttackState to) override;

    Platform::NodeHandle startVfx_;
    Platform::NodeHandle idleVfx_;
    Platform::NodeHandle castVfx_;
    float idleDelay_ = 2.0f;
    std::shared_ptr<const AudioClipsGroup> rebirthSfx_;

    static const Platform::SerializedMembers<FireMageRegenerationEffectView>& Serialized();

private:
    void OnDamaged();
    // One handler receives both edges of the rebirth, told apart by the flag, so it must cope with
    // being called for the end as well as for the start.
    void OnRebirth(bool inProgress);

    const Battle::Unit* unit_ = nullptr;
    const Battle::RebirthMachineStateBase* state_ = nullptr;
    std::optional<Battle::Subscription> damaged_;
    std::optional<Battle::Subscription> rebirth_;
    Platform::TweenHandle idleCall_;
};

// Keeps only the state machine and not the unit. The scale tween and the size-up call have
// separate handles, so stopping one leaves the other pending.
class MountainsChampionUltaEffectView : public SpecialAttackEffectView {
public:
    static constexpr float SizeupVfxDisableDelay = 5.0f;

    ~MountainsChampionUltaEffectView() override;
    void SetModel(const Battle::Unit& unit) override;
    void ResetView() override;
    void OnStateChanged(Battle::AttackState from, Battle::AttackState to) override;

    float scaleDuration_ = 0.2f;
    Platform::NodeHandle scaleTarget_;
    std::weak_ptr<UnitAttackVFX> sizeupVfx_;
    std::weak_ptr<UnitAttackVFX> buffVfx_;

    static const Platform::SerializedMembers<MountainsChampionUltaEffectView>& Serialized();

private:
    float GrownScale() const;

    const Battle::RageMachineState* state_ = nullptr;
    Platform::TweenHandle scaleTween_;
    Platform::TweenHandle sizeupCall_;
};

// Not a special-attack view, so it has no OnStateChanged to react to and looks at the unit each
// frame instead. Two pivots are cached by value behind the isInitialized_ flag.
class StormSpearmanNormalEffectView : public ViewElement {
public:
    static constexpr std::string_view PivotKeyUlta = "ulta_right_hand";

    StormSpearmanNormalEffectView() : ViewElement(Platform::ComponentUpdates::LateUpdate) {}
    ~StormSpearmanNormalEffectView() override;
    void SetModel(const Battle::Unit& unit) override;

    std::weak_ptr<UnitView> unitView_;
    Platform::NodeHandle chestVfx_;
    Platform::NodeHandle spear_;

    static const Platform::SerializedMembers<StormSpearmanNormalEffectView>& Serialized();

protected:
    void LateUpdate() override;

private:
    void Initialize();

    bool isInitialized_ = false;
    PivotInfo pivotInfoChest_;
    PivotInfo pivotInfoUlta_;
    const Battle::Unit* unit_ = nullptr;
};

// Holds no unit and no state machine and does not override SetModel; of its own it has only the
// spear node and the two states passed to OnStateChanged.
class StormSpearmanUltaEffectView : public SpecialAttackEffectView {
public:
    ~StormSpearmanUltaEffectView() override;
    void OnStateChanged(Battle::AttackState from, Battle::AttackState to) override;

    Platform::NodeHandle spear_;

    static const Platform::SerializedMembers<StormSpearmanUltaEffectView>& Serialized();
};

// Registration is an explicit call; including this header does not trigger it.
void RegisterTransformationViewTypes();

}  // namespace Client

// The names are written out as strings, so renaming a class in C++ leaves its registered name
// unchanged until the string is edited too.
EMBER_TYPE_NAME(Client::CharmerUltaEffectView, "Client.CharmerUltaEffectView")
EMBER_TYPE_NAME(Client::DruidUltaEffectView, "Client.DruidUltaEffectView")
EMBER_TYPE_NAME(Client::UndeadGunnerUltaEffectView, "Client.UndeadGunnerUltaEffectView")
EMBER_TYPE_NAME(Client::VulkanGolemUltaEffectView, "Client.VulkanGolemUltaEffectView")
EMBER_TYPE_NAME(Client::FireMageRegenerationEffectView, "Client.FireMageRegenerationEffectView")
EMBER_TYPE_NAME(Client::MountainsChampionUltaEffectView, "Client.MountainsChampionUltaEffectView")
EMBER_TYPE_NAME(Client::StormSpearmanNormalEffectView, "Client.StormSpearmanNormalEffectView")
EMBER_TYPE_NAME(Client::StormSpearmanUltaEffectView, "Client.StormSpearmanUltaEffectView")
