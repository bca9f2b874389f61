/*
 * Eight effect views receive a battle unit through SetModel. Seven then follow its attack through
 * OnStateChanged, while the spider view has a damage handler instead. Seven keep a raw pointer to
 * the unit or to a machine state; it owns nothing, so it has to be set again for a new unit and
 * must not be read once the battle object is gone. The four views that hold a TweenHandle also
 * override OnDisable, the hook for stopping work still in flight when a view is switched off.
 */
#pragma once
// Special-attack views that mark where summoned units appear (the necromancer, the undead
// warrior and the undead pestilence), and five small members that each add one effect: the
// water mage's delayed attack effect, the debuffer's shot sounds, the undead's poison cloud
// after death, the undead shaman's effect and the spider's death blast.

#include <memory>
#include <optional>

#include "base/TypeName.h"
#include "battle/kernel/Event.h"
#include "client/battle/views/SpecialAttackEffectView.h"
#include "client/battle/views/ViewElement.h"
#include "platform/SceneNode.h"
#include "platform/resources/SerializedMembers.h"
#include "platform/tween/Tween.h"

namespace Battle {
// Names are enough here, because the header uses these types only through pointers and references.
// Code that reads their members has to include the full definitions.
class PoisonDebuffPuddlesMachineState;
class SummonMachineState;
class UndeadAoeAfterDeathMachineState;
class Unit;
}  // namespace Battle

namespace BusEvents {
class EventVFXCallView;
}

namespace Client {

class NecromancerUltaEffectView : public SpecialAttackEffectView {
public:
    ~NecromancerUltaEffectView() override;
    void SetModel(const Battle::Unit& unit) override;
    void OnStateChanged(Battle::AttackState from, Battle::AttackState to) override;
    static const Platform::SerializedMembers<NecromancerUltaEffectView>& Serialized();

private:
    // Null until SetModel has run, so code that reacts to attack states cannot count on it before
    // then.
    const Battle::SummonMachineState* state_ = nullptr;
};

class UndeadWarriorUltaEffectView : public SpecialAttackEffectView {
public:
    ~UndeadWarriorUltaEffectView() override;
    void SetModel(const Battle::Unit& unit) override;
    void ResetView() override;
    void OnStateChanged(Battle::AttackState from, Battle::AttackState to) override;

    Platform::NodeHandle handVfx_;
    EffectTemplateRef summonVfxTemplate_;
    float summonVfxDelay_ = 0.0f;

    static const Platform::SerializedMembers<UndeadWarriorUltaEffectView>& Serialized();

protected:
    void OnDisable() override;

private:
    // Takes no arguments, so a delayed call needs nothing but the view itself and reads the rest
    // from its fields when it runs.
    void SpawnSummons();

    const Battle::SummonMachineState* state_ = nullptr;
    Platform::TweenHandle summonCall_;
};

class UndeadPestilenceUltaEffectView : public SpecialAttackEffectView {
public:
    ~UndeadPestilenceUltaEffectView() override;
    void SetModel(const Battle::Unit& unit) override;
    void OnStateChanged(Battle::AttackState from, Battle::AttackState to) override;
    // Returns a reference to the member, not a copy: it is valid only while the view lives, and it
    // shows a later tween once moveTween_ is reassigned.
    const Platform::TweenHandle& MoveTween() const { return moveTween_; }

    EffectTemplateRef projectileVfxTemplate_;
    EffectTemplateRef summonVfxTemplate_;
    // Held weakly, so this view does not keep the pivot source alive. Lock it at each use and
    // handle an empty result.
    std::weak_ptr<ViewPivotSource> viewPivotSource_;
    float percentsProjectileMode_ = 1.0f;

    static const Platform::SerializedMembers<UndeadPestilenceUltaEffectView>& Serialized();

protected:
    void OnDisable() override;

private:
    const Battle::SummonMachineState* state_ = nullptr;
    Platform::TweenHandle moveTween_;
};

// Derives from AttackVfxView, unlike the six views here that build on SpecialAttackEffectView, and
// keeps the unit itself instead of a machine state.
class WaterMageUltaEffectView : public AttackVfxView {
public:
    ~WaterMageUltaEffectView() override;
    void SetModel(const Battle::Unit& unit) override;
    void ResetView() override;
    void OnStateChanged(Battle::AttackState from, Battle::AttackState to) override;

    float vfxDelay_ = 0.3f;

    static const Platform::SerializedMembers<WaterMageUltaEffectView>& Serialized();

protected:
    void OnDisable() override;

private:
    void ShowEffect();

    const Battle::Unit* unit_ = nullptr;
    Platform::TweenHandle call_;
};

class DebafferOnMauntUltaEffectView : public SpecialAttackEffectView {
public:
    // Update is requested from the base because this view overrides Update to work frame by frame.
    // The other seven views declare no constructor and no Update.
    DebafferOnMauntUltaEffectView() : SpecialAttackEffectView(Platform::ComponentUpdates::Update) {}
    ~DebafferOnMauntUltaEffectView() override;
    void SetModel(const Battle::Unit& unit) override;
    void ResetView() override;
    void OnStateChanged(Battle::AttackState from, Battle::AttackState to) override;

    Platform::NodeHandle muzzleVfx_;
    std::shared_ptr<const AudioClipsGroup> shootAudio_;

    static const Platform::SerializedMembers<DebafferOnMauntUltaEffectView>& Serialized();

protected:
    void OnCreate() override;
    void Update() override;

private:
    const Battle::PoisonDebuffPuddlesMachineState* state_ = nullptr;
    // A member because the count has to survive from one Update to the next. A reused view must
    // not carry it over into another attack.
    int32_t currentShot_ = 0;
};

class UndeadAoeAfterDeathEffectView : public SpecialAttackEffectView {
public:
    ~UndeadAoeAfterDeathEffectView() override;
    void SetModel(const Battle::Unit& unit) override;
    void Dispose() override;
    void OnStateChanged(Battle::AttackState from, Battle::AttackState to) override;

    std::weak_ptr<ViewPivotSource> viewPivotSource_;
    EffectTemplateRef vfxTemplate_;
    float defaulVfxDuration_ = 1.0f;
    float defaulVfxLifetime_ = 1.0f;

    static const Platform::SerializedMembers<UndeadAoeAfterDeathEffectView>& Serialized();

protected:
    void OnDestroy() override;

private:
    void OnCloud(const BusEvents::EventVFXCallView& e);
    void Unsubscribe();

    const Battle::UndeadAoeAfterDeathMachineState* state_ = nullptr;
    // Remembers whether the event listener is registered. Both Dispose and OnDestroy can end this
    // view, so the flag lets cleanup tell whether there is still something to remove.
    bool subscribed_ = false;
};

class UndeadShamanEffectView : public SpecialAttackEffectView {
public:
    ~UndeadShamanEffectView() override;
    void SetModel(const Battle::Unit& unit) override;
    void ResetView() override;
    void OnStateChanged(Battle::AttackState from, Battle::AttackState to) override;

    EffectTemplateRef vfxTemplate_;
    Platform::NodeHandle pivot_;
    float delayPercent_ = 0.0f;

    static const Platform::SerializedMembers<UndeadShamanEffectView>& Serialized();

protected:
    void OnDisable() override;

private:
    Platform::TweenHandle call_;
};

// Built directly on ViewElement and without OnStateChanged, so no attack state drives it; its
// trigger is OnDamaged.
class SpiderBlastUltaEffectView : public ViewElement {
public:
    static constexpr int32_t BlastPoolSize = 10;
    static constexpr float BlastReleaseDelay = 3.0f;

    ~SpiderBlastUltaEffectView() override;
    void SetModel(const Battle::Unit& unit) override;
    void Dispose() override;

    EffectTemplateRef deathVfxTemplate_;
    float radius_ = 4.0f;
    std::shared_ptr<const AudioClipsGroup> audioClip_;

    static const Platform::SerializedMembers<SpiderBlastUltaEffectView>& Serialized();

private:
    void OnDamaged();

    const Battle::Unit* unit_ = nullptr;
    // Empty means not listening. Resetting or replacing the value destroys the Subscription it
    // held.
    std::optional<Battle::Subscription> damaged_;
};

void RegisterSummonAndShotViewTypes();

}  // namespace Client

// These lines stand at global scope, so the class names are fully qualified. The string is
// separate from the C++ name and does not follow when a class is renamed.
EMBER_TYPE_NAME(Client::NecromancerUltaEffectView, "Client.NecromancerUltaEffectView")
EMBER_TYPE_NAME(Client::UndeadWarriorUltaEffectView, "Client.UndeadWarriorUltaEffectView")
EMBER_TYPE_NAME(Client::UndeadPestilenceUltaEffectView, "Client.UndeadPestilenceUltaEffectView")
EMBER_TYPE_NAME(Client::WaterMageUltaEffectView, "Client.WaterMageUltaEffectView")
EMBER_TYPE_NAME(Client::DebafferOnMauntUltaEffectView, "Client.DebafferOnMauntUltaEffectView")
EMBER_TYPE_NAME(Client::UndeadAoeAfterDeathEffectView, "Client.UndeadAoeAfterDeathEffectView")
EMBER_TYPE_NAME(Client::UndeadShamanEffectView, "Client.UndeadShamanEffectView")
EMBER_TYPE_NAME(Client::SpiderBlastUltaEffectView, "Client.SpiderBlastUltaEffectView")
