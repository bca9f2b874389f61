#pragma once
// The views of units' special attacks. The base holds what every member does the same way:
// the strict reading of its tracked state, the services it uses, its delays on the game clock,
// its kinds of effects, its durations from the model, and its sounds.

#include <functional>
#include <optional>
#include <string>
#include <memory>
#include <string_view>
#include <vector>

#include "base/TypeName.h"
#include "client/battle/views/AttackEffectView.h"
#include "math/F64Vec3.h"
#include "platform/SceneNode.h"
#include "platform/resources/SerializedMembers.h"
#include "platform/tween/Tween.h"

namespace Battle {
class Ballistic;
class IBattleService;
class PullClawsMachineState;
}  // namespace Battle

namespace Client {

class AbstractVFX;
class AnimationServiceClient;
class AudioClipsGroup;
class AudioManager;
class ClawVFX;
class LifetimeVFX;
class SystemsManagerUpdater;
class ViewService;

class SpecialAttackEffectView : public AttackEffectView {
public:
    ~SpecialAttackEffectView() override;

protected:
    using AttackEffectView::AttackEffectView;

    // The tracked state as the ability's own type; any other type is a set-up error.
    template <class T>
    const T& StrictState() const {
        const T* typed = dynamic_cast<const T*>(AttackMachineState());
        if (typed == nullptr) ThrowInvalidCast(Ember::TypeName<T>());
        return *typed;
    }

    [[noreturn]] void ThrowInvalidCast(std::string_view wanted) const;

    // Seconds of the tracked state's swing, from the model's duration and modifiers.
    float ModelAttackDuration() const;

    // A one-shot call on the game clock.
    static Platform::TweenHandle Delay(float seconds, std::function<void()> call);
    static void Kill(Platform::TweenHandle& call);

    // Effects of the view's own nodes, and pooled ones of the effect service.
    static void Show(const Platform::NodeHandle& node, bool visible);
    static void Show(const std::weak_ptr<LifetimeVFX>& effect, bool visible);
    static void Restart(const std::weak_ptr<LifetimeVFX>& effect);
    // Hides itself when its lifetime ends.
    static void HideWhenComplete(const std::weak_ptr<LifetimeVFX>& effect);
    std::shared_ptr<AbstractVFX> Spawn(const EffectTemplateRef& effect, Platform::Vector3 position,
                                       Platform::Quaternion rotation) const;

    void Play(const std::shared_ptr<const AudioClipsGroup>& clip) const;

    std::shared_ptr<VfxService> Effects() const;
    std::shared_ptr<AudioManager> Audio() const;
    std::shared_ptr<ViewService> Views() const;
    std::shared_ptr<AnimationServiceClient> Animations() const;
    std::shared_ptr<SystemsManagerUpdater> Updater() const;
    // The battle client, seen through the battle's own interface.
    std::shared_ptr<Battle::IBattleService> BattleService() const;
};

class CursedGiantUltaEffectView : public SpecialAttackEffectView {
public:
    static constexpr float RadiusDefault = 3.0f;
    static constexpr int32_t NumSidePairsDefault = 2;
    static constexpr float AngleBetweenClawsDefault = 35.0f;

    CursedGiantUltaEffectView() : SpecialAttackEffectView(Platform::ComponentUpdates::Update) {}
    ~CursedGiantUltaEffectView() override;
    void SetModel(const Battle::Unit& unit) override;
    void OnStateChanged(Battle::AttackState from, Battle::AttackState to) override;
    void HandleDestroyed() override;

    const std::vector<std::shared_ptr<ClawVFX>>& Claws() const { return clawsVfxes_; }
    float CurrentRadius() const { return currentRadius_; }
    // The claws' shown position, moved a frame's share toward the projectile.
    FixMath::F64Vec3 GetPosition();

    Platform::NodeHandle clawsVfx_;
    std::weak_ptr<LifetimeVFX> hitVfx_;
    std::weak_ptr<LifetimeVFX> swingHitVfx_;
    float hitVfxDelayPercent_ = 0.5f;
    float swingHitVfxDelayPercent_ = 0.4f;
    float bigMaceVfxDelayPercent_ = 0.2f;
    EffectTemplateRef clawTemplate_;
    Platform::NodeHandle bigMaceVfx_;
    std::shared_ptr<const AudioClipsGroup> clawsAppearAudio_;
    std::shared_ptr<const AudioClipsGroup> clawsFinishedAudio_;
    std::shared_ptr<const AudioClipsGroup> maceSwingAudio_;
    std::shared_ptr<const AudioClipsGroup> maceHitAudio_;

    static const Platform::SerializedMembers<CursedGiantUltaEffectView>& Serialized();

protected:
    void OnDisable() override;
    void Update() override;

private:
    void CreateClaws(float radius, Platform::Vector3 forward);
    void CreateClaw(float radius, float angle, Platform::Vector3 forward);
    void Unfollow();
    void OnClawsPhaseChanged(int32_t phase);
    void EnableClawsEffects();
    void OnHit(Battle::Ballistic& ballistic);

    const Battle::PullClawsMachineState* state_ = nullptr;
    std::optional<Battle::Subscription> phaseChanged_;
    // The ballistic the hit handler listens to; a handler of another one does nothing.
    const Battle::Ballistic* hitBallistic_ = nullptr;
    uint32_t hitGeneration_ = 0;
    Platform::TweenHandle hitCall_;
    Platform::TweenHandle swingHitCall_;
    Platform::TweenHandle bigMaceCall_;
    float currentRadius_ = 0.0f;
    std::vector<std::shared_ptr<ClawVFX>> clawsVfxes_;
    FixMath::F64Vec3 position_;
};

void RegisterSpecialAttackViewTypes();

}  // namespace Client

EMBER_TYPE_NAME(Client::SpecialAttackEffectView, "Client.SpecialAttackEffectView")
EMBER_TYPE_NAME(Client::CursedGiantUltaEffectView, "Client.CursedGiantUltaEffectView")
