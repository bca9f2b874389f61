/*
 * Declares the effect views that play boss abilities as their attack state changes. Two separate
 * bases, one under the kraken views and one under the spider queen's, extend
 * SpecialAttackEffectView: both keep a unit, have a handler for the battle level-up event and
 * offer an empty OnStateUpdated hook. Views that cache a pointer to a machine state override that
 * hook, which is the place to refresh the pointer after a rebind. Pointers to units and states are
 * raw and own nothing, and effects are held weakly, so both need a check before use.
 */
#pragma once
// Special-attack views of bosses. A boss may level up during the battle, and its abilities'
// states are then made anew, so these views bind to their tracked state again after every
// battle level-up: the kraken's tentacle views, which tell the kraken's location scene when to
// play, and the spider queen's slashes, poison puddles and two summons.

#include <memory>
#include <optional>
#include <string>

#include "base/TypeName.h"
#include "battle/kernel/Event.h"
#include "client/battle/views/SpecialAttackEffectView.h"
#include "platform/SceneNode.h"
#include "platform/resources/SerializedMembers.h"
#include "platform/tween/Tween.h"

namespace Battle {
// Forward declarations are enough because this header names these types only through pointers and
// references. A source file that looks inside a state or unit needs its full header.
class MultiAoeDamageMachineState;
class SummonMultipleMachineState;
class TentacleMachineState;
class Unit;
}  // namespace Battle

namespace BusEvents::Abilities {
class EventUnitBattleLevelUp;
}

namespace Client {

class UnitView;

// Base of the kraken views. A derived SetModel or OnStateChanged replaces the one here, so the
// shared work runs only if the override calls the base too. OnStateUpdated is empty by default, so
// a view that caches no state, like the drop tentacle one, can leave it alone.
class BossAttackEffectView : public SpecialAttackEffectView {
public:
    ~BossAttackEffectView() override;
    void SetModel(const Battle::Unit& unit) override;
    void OnStateChanged(Battle::AttackState from, Battle::AttackState to) override;
    void HandleDestroyed() override;
    // Called after each binding to the tracked state made anew.
    virtual void OnStateUpdated() {}
    // Reports the flag and does not ask the bus, so the answer is right only while isSubscribed_
    // changes together with the subscription itself.
    bool IsListeningToLevelUps() const { return isSubscribed_; }

protected:
    using SpecialAttackEffectView::SpecialAttackEffectView;

private:
    void OnLevelUp(const BusEvents::Abilities::EventUnitBattleLevelUp& e);

    bool isSubscribed_ = false;
    // Not owned, and null in a fresh view.
    const Battle::Unit* unit_ = nullptr;
};

class KrakenDropTentacleUltaEffectView : public BossAttackEffectView {
public:
    ~KrakenDropTentacleUltaEffectView() override;
    void OnStateChanged(Battle::AttackState from, Battle::AttackState to) override;
    static const Platform::SerializedMembers<KrakenDropTentacleUltaEffectView>& Serialized();
};

class KrakenGrabTentacleUltaEffectView : public BossAttackEffectView {
public:
    ~KrakenGrabTentacleUltaEffectView() override;
    void SetModel(const Battle::Unit& unit) override;
    void OnStateChanged(Battle::AttackState from, Battle::AttackState to) override;
    void OnStateUpdated() override;
    // Null in a fresh view. Ask again at each use rather than keeping the result: after a
    // level-up, a kept pointer would still name the earlier state.
    const Battle::TentacleMachineState* TentacleState() const { return tentacleMachineState_; }
    static const Platform::SerializedMembers<KrakenGrabTentacleUltaEffectView>& Serialized();

private:
    const Battle::TentacleMachineState* tentacleMachineState_ = nullptr;
};

class KrakenTentaclesUltaEffectView : public BossAttackEffectView {
public:
    ~KrakenTentaclesUltaEffectView() override;
    void SetModel(const Battle::Unit& unit) override;
    void OnStateChanged(Battle::AttackState from, Battle::AttackState to) override;
    void OnStateUpdated() override;
    // Follows the same rule as TentacleState: it may be null, and the result should not be kept
    // across a level-up.
    const Battle::MultiAoeDamageMachineState* MultiAoeState() const { return multiAoeDamageMachineState_; }

    // Weak, so this view does not keep the unit's view alive. Lock it at each use and allow for an
    // empty result.
    std::weak_ptr<UnitView> unitView_;

    static const Platform::SerializedMembers<KrakenTentaclesUltaEffectView>& Serialized();

private:
    const Battle::MultiAoeDamageMachineState* multiAoeDamageMachineState_ = nullptr;
};

// Runs parallel to BossAttackEffectView but does not derive from it, so a change to the level-up
// handling of one does not reach the other. This base hooks OnEnable and OnDisable where the
// kraken base hooks HandleDestroyed, and it has no subscribed flag to query.
class AbstractSpiderQueenAttackEffectView : public SpecialAttackEffectView {
public:
    ~AbstractSpiderQueenAttackEffectView() override;
    void SetModel(const Battle::Unit& unit) override;
    void OnStateChanged(Battle::AttackState from, Battle::AttackState to) override;
    virtual void OnStateUpdated() {}
    // Unique for the process's life, whichever spider queen view asks; main thread only.
    static std::string GetNextId();

protected:
    using SpecialAttackEffectView::SpecialAttackEffectView;
    void OnEnable() override;
    void OnDisable() override;
    // Lets derived views read the bound unit without being able to replace it. Null in a fresh
    // view.
    const Battle::Unit* OwnerUnit() const { return unit_; }

private:
    void OnLevelUp(const BusEvents::Abilities::EventUnitBattleLevelUp& e);

    const Battle::Unit* unit_ = nullptr;
};

class SpiderQueenAoeAttackEffectView : public AbstractSpiderQueenAttackEffectView {
public:
    ~SpiderQueenAoeAttackEffectView() override;
    void SetModel(const Battle::Unit& unit) override;
    void ResetView() override;
    void OnStateChanged(Battle::AttackState from, Battle::AttackState to) override;

    std::weak_ptr<LifetimeVFX> slashesVfx_;
    float slashesDelay_ = 0.8f;
    std::shared_ptr<const AudioClipsGroup> audioClip_;

    static const Platform::SerializedMembers<SpiderQueenAoeAttackEffectView>& Serialized();

private:
    // A member rather than a local, so that a later method can still reach the tween after the one
    // that started it has returned.
    Platform::TweenHandle slashesCall_;
};

class SpiderQueenPoisonPuddlesUltaEffectView : public AbstractSpiderQueenAttackEffectView {
public:
    // Compile-time constants, not editor members: changing one means a rebuild and affects all
    // views of this class.
    static constexpr float FadeOutDuration = 2.0f;
    static constexpr float PuddleExtraLifetime = 2.0f;

    ~SpiderQueenPoisonPuddlesUltaEffectView() override;
    void SetModel(const Battle::Unit& unit) override;
    void ResetView() override;
    void OnStateChanged(Battle::AttackState from, Battle::AttackState to) override;
    // Returns a reference to the member, so a caller that needs the id after it has been replaced
    // must take a copy.
    const std::string& LoopedAudioId() const { return loopedAudioId_; }

    EffectTemplateRef muzzleVfxTemplate_;
    EffectTemplateRef puddleVfxTemplate_;
    Platform::NodeHandle muzzlePivot_;
    std::shared_ptr<const AudioClipsGroup> audioClip_;
    std::shared_ptr<const AudioClipsGroup> puddlesAudioClip_;

    static const Platform::SerializedMembers<SpiderQueenPoisonPuddlesUltaEffectView>& Serialized();

private:
    void StopLoop();

    Platform::TweenHandle puddlesCall_;
    std::string loopedAudioId_;
};

// What both spiderling summons share: the summon state, its handler and the spawn timer.
class SpiderQueenSummonViewBase : public AbstractSpiderQueenAttackEffectView {
public:
    ~SpiderQueenSummonViewBase() override;
    void SetModel(const Battle::Unit& unit) override;
    // Overridden once here so that both summon views refresh the cached state in the same way. A
    // derived class that overrides it again must call this one.
    void OnStateUpdated() override;
    void HandleDestroyed() override;
    void ResetView() override;
    const std::string& SpawnVfxTimerId() const { return spawnVfxTimerId_; }

    EffectTemplateRef spawnVfxTemplate_;
    float delaySpawnVfx_ = 0.0f;
    std::shared_ptr<const AudioClipsGroup> audioClip_;

protected:
    using AbstractSpiderQueenAttackEffectView::AbstractSpiderQueenAttackEffectView;

private:
    void Follow();
    void OnSummonStarted();
    void SpawnEffects();

    // Raw and replaceable. summonStarted_ belongs with it: the two have to change together, or the
    // handler would stay tied to a state that is no longer followed.
    const Battle::SummonMultipleMachineState* summonState_ = nullptr;
    // Optional, because there may be no state to listen to. Emptying it destroys the Subscription
    // inside.
    std::optional<Battle::Subscription> summonStarted_;
    std::string spawnVfxTimerId_;
};

class SpiderQueenSummonMultiple1UltaEffectView : public SpiderQueenSummonViewBase {
public:
    ~SpiderQueenSummonMultiple1UltaEffectView() override;
    void ResetView() override;
    void OnStateChanged(Battle::AttackState from, Battle::AttackState to) override;

    std::weak_ptr<LifetimeVFX> leftHandVfx_;
    std::weak_ptr<LifetimeVFX> rightHandVfx_;
    std::weak_ptr<LifetimeVFX> suckingVfx_;

    static const Platform::SerializedMembers<SpiderQueenSummonMultiple1UltaEffectView>& Serialized();
};

class SpiderQueenSummonMultiple2UltaEffectView : public SpiderQueenSummonViewBase {
public:
    // Views a string literal, which lasts as long as the program, so the key can be passed on
    // without a copy.
    static constexpr std::string_view GroundShakeKey = "summonUlta";

    ~SpiderQueenSummonMultiple2UltaEffectView() override;
    void SetModel(const Battle::Unit& unit) override;
    void ResetView() override;
    void OnStateChanged(Battle::AttackState from, Battle::AttackState to) override;
    // May be empty or expired, so lock it before use.
    const std::weak_ptr<LifetimeVFX>& GroundShake() const { return groundshakeVfx_; }

    std::weak_ptr<LifetimeVFX> screamVfx_;

    static const Platform::SerializedMembers<SpiderQueenSummonMultiple2UltaEffectView>& Serialized();

private:
    std::weak_ptr<LifetimeVFX> groundshakeVfx_;
};

void RegisterBossAttackViewTypes();

}  // namespace Client

// The text is written apart from the C++ name, so renaming a class leaves it unchanged until the
// string is edited too. SpiderQueenSummonViewBase has no entry here, while both summons derived
// from it do.
EMBER_TYPE_NAME(Client::BossAttackEffectView, "Client.BossAttackEffectView")
EMBER_TYPE_NAME(Client::KrakenDropTentacleUltaEffectView, "Client.KrakenDropTentacleUltaEffectView")
EMBER_TYPE_NAME(Client::KrakenGrabTentacleUltaEffectView, "Client.KrakenGrabTentacleUltaEffectView")
EMBER_TYPE_NAME(Client::KrakenTentaclesUltaEffectView, "Client.KrakenTentaclesUltaEffectView")
EMBER_TYPE_NAME(Client::AbstractSpiderQueenAttackEffectView, "Client.AbstractSpiderQueenAttackEffectView")
EMBER_TYPE_NAME(Client::SpiderQueenAoeAttackEffectView, "Client.SpiderQueenAoeAttackEffectView")
EMBER_TYPE_NAME(Client::SpiderQueenPoisonPuddlesUltaEffectView, "Client.SpiderQueenPoisonPuddlesUltaEffectView")
EMBER_TYPE_NAME(Client::SpiderQueenSummonMultiple1UltaEffectView, "Client.SpiderQueenSummonMultiple1UltaEffectView")
EMBER_TYPE_NAME(Client::SpiderQueenSummonMultiple2UltaEffectView, "Client.SpiderQueenSummonMultiple2UltaEffectView")
