#pragma once
// View elements that follow one attack machine state of their unit, and the shared hit
// effects of area hits. They read the model only; effects come from the effect service and
// sounds from the audio manager.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/TypeName.h"
#include "battle/combat/AttackState.h"
#include "battle/kernel/Event.h"
#include "client/battle/views/ViewElement.h"
#include "client/core/CentralizedTimerService.h"
#include "client/config/settings/SettingsEnums.h"
#include "platform/Resource.h"
#include "platform/SceneNode.h"
#include "platform/math/Vector3.h"
#include "platform/resources/SerializedMembers.h"

namespace Battle {
class AttackMachineState;
class EventAoeHitTargets;
class MeleeMachineState;
class Unit;
Client::EnumNames<AttackState> SerializedEnumNames(AttackState);
}  // namespace Battle

namespace Client {

class AudioClipsGroup;
class AudioManager;
class LifetimeVFX;
class UnitAttackVFX;
class ViewPivotSource;
class VfxService;

using EffectTemplateRef = std::shared_ptr<const Platform::NodeTemplate>;

class AttackEffectView : public ViewElement {
public:
    ~AttackEffectView() override;

    // Follows the default attack state, or the special one under the tracked key.
    void SetModel(const Battle::Unit& unit) override;
    void Deregister() override;
    virtual void OnStateChanged(Battle::AttackState from, Battle::AttackState to) = 0;
    virtual void HandleDestroyed();

    const Battle::AttackMachineState* AttackMachineState() const { return attackMachineState_; }
    bool IsSubscribed() const { return stateChanged_.has_value(); }

    bool trackDefaultAttack_ = false;
    std::string trackedAbilityKey_;

protected:
    using ViewElement::ViewElement;
    void OnDestroy() override;
    void Unsubscribe();
    // Looks the tracked state up again for the unit and follows it; SetModel's own binding.
    void BindTrackedState(const Battle::Unit& unit);

private:
    const Battle::AttackMachineState* attackMachineState_ = nullptr;
    std::optional<Battle::Subscription> stateChanged_;
};

// One effect per hit target of its unit's area hits, a height above the target; listens on
// the client bus while its element is enabled.
class AreaHitEffects {
public:
    explicit AreaHitEffects(const EffectTemplateRef& hitVfxTemplate) : hitVfxTemplate_(hitVfxTemplate) {}
    void Bind(const Battle::Unit& unit, float targetHeight);
    void Enable();
    void Disable();

private:
    void OnAoeHitTargets(const Battle::EventAoeHitTargets& e);

    const EffectTemplateRef& hitVfxTemplate_;
    const Battle::Unit* unit_ = nullptr;
    std::shared_ptr<VfxService> vfxService_;
    Platform::Vector3 targetOffset_;
};

class AttackVfxView : public AttackEffectView {
public:
    static constexpr std::string_view DefaultPivotKey = "defaultAttack";

    ~AttackVfxView() override;
    void SetModel(const Battle::Unit& unit) override;
    void OnStateChanged(Battle::AttackState from, Battle::AttackState to) override;
    void HandleDestroyed() override;
    UnitAttackVFX* Vfx() const { return vfx_.get(); }
    std::string GetPivotKey() const;

    EffectTemplateRef vfxTemplate_;
    std::weak_ptr<ViewPivotSource> viewPivotSource_;
    Battle::AttackState vfxEnableState_ = Battle::AttackState::PostAttack;

    static const Platform::SerializedMembers<AttackVfxView>& Serialized();

    AttackVfxView() = default;

protected:
    // For a member that also takes the engine's per-frame calls.
    explicit AttackVfxView(Platform::ComponentUpdates updates) : AttackEffectView(updates) {}
    void OnCreate() override;

private:
    std::shared_ptr<UnitAttackVFX> vfx_;
    const Battle::Unit* unit_ = nullptr;
};

class AttackTargetVfxView : public AttackEffectView {
public:
    ~AttackTargetVfxView() override;
    void SetModel(const Battle::Unit& unit) override;
    void OnStateChanged(Battle::AttackState from, Battle::AttackState to) override;
    void HandleDestroyed() override;
    UnitAttackVFX* Vfx() const { return vfx_.get(); }

    EffectTemplateRef vfxTemplate_;
    Battle::AttackState vfxEnableState_ = Battle::AttackState::PostAttack;
    float deactivationDelay_ = 5.0f;

    static const Platform::SerializedMembers<AttackTargetVfxView>& Serialized();

protected:
    void OnCreate() override;

private:
    void KillPendingHide();
    void ArmHide();

    std::shared_ptr<UnitAttackVFX> vfx_;
    const Battle::Unit* unit_ = nullptr;
    // The one hide timer, registered once and armed again by each activation, so that a newer
    // activation replaces the pending hide.
    RearmableTimer hideTimer_;
};

class AttackSfxView : public AttackEffectView {
public:
    ~AttackSfxView() override;
    void SetModel(const Battle::Unit& unit) override;
    void Dispose() override;
    void OnStateChanged(Battle::AttackState from, Battle::AttackState to) override;

    std::shared_ptr<const AudioClipsGroup> preAttackClip_;
    float preAttackDelay_ = 0.0f;
    std::shared_ptr<const AudioClipsGroup> attackClip_;
    float attackDelay_ = 0.0f;

    static const Platform::SerializedMembers<AttackSfxView>& Serialized();

private:
    std::shared_ptr<AudioManager> audioManager_;
};

class AttackHitsView : public ViewElement {
public:
    AttackHitsView();
    ~AttackHitsView() override;
    void SetModel(const Battle::Unit& unit) override;
    void ResetView() override;

    EffectTemplateRef hitVfxTemplate_;
    float targetHeight_ = 0.0f;

    static const Platform::SerializedMembers<AttackHitsView>& Serialized();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    AreaHitEffects hits_{hitVfxTemplate_};
};

class MeleeAttackView : public AttackEffectView {
public:
    ~MeleeAttackView() override;
    void SetModel(const Battle::Unit& unit) override;
    void ResetView() override;
    void OnStateChanged(Battle::AttackState from, Battle::AttackState to) override;
    // The tracked state when it is a melee one.
    const Battle::MeleeMachineState* State() const { return state_; }

    std::weak_ptr<LifetimeVFX> startAttackVfx_;
    Battle::AttackState vfxEnableState_ = Battle::AttackState::PostAttack;
    EffectTemplateRef hitVfxTemplate_;
    float targetHeight_ = 0.0f;

    static const Platform::SerializedMembers<MeleeAttackView>& Serialized();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    AreaHitEffects hits_{hitVfxTemplate_};
    const Battle::MeleeMachineState* state_ = nullptr;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::AttackEffectView, "Client.AttackEffectView")
EMBER_TYPE_NAME(Client::AttackVfxView, "Client.AttackVfxView")
EMBER_TYPE_NAME(Client::AttackTargetVfxView, "Client.AttackTargetVfxView")
EMBER_TYPE_NAME(Client::AttackSfxView, "Client.AttackSfxView")
EMBER_TYPE_NAME(Client::AttackHitsView, "Client.AttackHitsView")
EMBER_TYPE_NAME(Client::MeleeAttackView, "Client.MeleeAttackView")
