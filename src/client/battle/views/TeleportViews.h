/*
 * Declares four client views built on SpecialAttackEffectView, which reach the battle through the
 * overridden SetModel and OnStateChanged hooks. They hold units and machine states as raw pointers
 * to const, so they can read the model but do not own it. The two teleport views also keep a
 * subscription whose handler takes a phase number, and the other two keep the unit itself. Scene
 * nodes, animators and effects are held through handles or weak pointers. The macros at the end
 * tie each class to its type name.
 */
#pragma once
// Special-attack views of abilities that put their unit elsewhere in one move: two teleports,
// the dragon rider's strike, and the blinking shot whose view leaves the hero's image behind
// while a pose flies to the landing point. None of them writes the model.

#include <memory>
#include <optional>
#include <vector>

#include "base/TypeName.h"
#include "battle/kernel/Event.h"
#include "client/battle/views/SpecialAttackEffectView.h"
#include "platform/SceneNode.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/resources/SerializedMembers.h"
#include "platform/tween/Tween.h"

namespace Battle {
// The state members below are plain pointers, so these names are enough and the header need not
// include the machine definitions.
class AoeDamageMachineState;
class PiercingAoeAsheliMachineState;
class TeleportMachineState;
}  // namespace Battle

namespace Platform {
class Material;
}

namespace Client {

class UnitAnimator;
class UnitView;

class AssassinUltaEffectView : public SpecialAttackEffectView {
public:
    ~AssassinUltaEffectView() override;
    void SetModel(const Battle::Unit& unit) override;
    void OnStateChanged(Battle::AttackState from, Battle::AttackState to) override;
    void HandleDestroyed() override;

    static const Platform::SerializedMembers<AssassinUltaEffectView>& Serialized();

private:
    void OnTeleport(int32_t phase);

    const Battle::TeleportMachineState* state_ = nullptr;
    // Empty while nothing is subscribed. Resetting the optional ends the subscription, so it must
    // not outlive the state it listens to.
    std::optional<Battle::Subscription> teleport_;
};

class GraveDiggerUltaEffectView : public SpecialAttackEffectView {
public:
    ~GraveDiggerUltaEffectView() override;
    void SetModel(const Battle::Unit& unit) override;
    void ResetView() override;
    void OnStateChanged(Battle::AttackState from, Battle::AttackState to) override;
    void HandleDestroyed() override;

    std::weak_ptr<UnitView> unitView_;
    std::weak_ptr<LifetimeVFX> startVfx_;
    std::weak_ptr<LifetimeVFX> endVfx_;
    Platform::NodeHandle earthVfx_;
    float trailMoveDelay_ = 0.5f;

    static const Platform::SerializedMembers<GraveDiggerUltaEffectView>& Serialized();

private:
    void OnTeleport(int32_t phase);
    void TrailHome();
    void SetShadow(bool visible) const;

    const Battle::TeleportMachineState* state_ = nullptr;
    std::optional<Battle::Subscription> teleport_;
    Platform::TweenHandle trailTween_;
};

// Holds the meteor over its strike; the unit stays where the model puts it.
class DragonRiderEffectView : public SpecialAttackEffectView {
public:
    // Asks the base for per-frame Update calls. The other three views here declare no Update and
    // use the base's default constructor.
    DragonRiderEffectView() : SpecialAttackEffectView(Platform::ComponentUpdates::Update) {}
    ~DragonRiderEffectView() override;
    void SetModel(const Battle::Unit& unit) override;
    void OnStateChanged(Battle::AttackState from, Battle::AttackState to) override;

    Platform::NodeHandle meteorPivot_;

    static const Platform::SerializedMembers<DragonRiderEffectView>& Serialized();

protected:
    void Update() override;

private:
    // Both pointers are null until they are set, and both are borrowed from the model.
    const Battle::Unit* unit_ = nullptr;
    const Battle::AoeDamageMachineState* state_ = nullptr;
    Platform::Vector3 targetPos_;
};

class AsheliUltaEffectView : public SpecialAttackEffectView {
public:
    static int32_t ColorMultiply();

    // An effect node that can leave its parent and come back to its recorded place.
    class UnParentedVfx {
    public:
        // Needed because the view holds gunshot_ and pose_ by value, before their nodes are known.
        UnParentedVfx() = default;
        explicit UnParentedVfx(Platform::SceneNode* vfx);
        void Enable();
        void Disable();
        // Can be null, since a default-built instance names no node.
        Platform::SceneNode* Vfx() const { return vfx_.Get(); }

    private:
        Platform::NodeHandle vfx_;
        Platform::NodeHandle parent_;
        // Local to parent_, so the pair means a place only together with that parent: (0, 1, 0)
        // under an unrotated, unscaled parent at (3, 0, 5) is (3, 1, 5) in the world.
        Platform::Vector3 localPosition_;
        Platform::Quaternion localRotation_;
    };

    ~AsheliUltaEffectView() override;
    void SetModel(const Battle::Unit& unit) override;
    void ResetView() override;
    void OnStateChanged(Battle::AttackState from, Battle::AttackState to) override;
    float ColorValue() const { return colorValue_; }

    // Weak, so the view does not keep the animator alive and has to lock it before each use.
    std::weak_ptr<UnitAnimator> animator_;
    float poseBlinkDelay_ = 0.05f;
    float normalColorAfterBlinkDelay_ = 0.06f;
    Platform::NodeHandle gunshotVFX_;
    Platform::NodeHandle flareVFX_;
    Platform::NodeHandle poseVFX_;

    static const Platform::SerializedMembers<AsheliUltaEffectView>& Serialized();

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    void SetColorMultiply(float value);
    float AttackDuration() const;
    void Blink();
    UnitView* FindView() const;

    const Battle::Unit* unit_ = nullptr;
    // Shared ownership keeps these materials alive for as long as the vector lists them.
    std::vector<std::shared_ptr<Platform::Material>> characterMaterials_;
    // Three separate handles, so that one delayed step can be killed while the others run on.
    Platform::TweenHandle colorTween_;
    Platform::TweenHandle poseTween_;
    Platform::TweenHandle colorBackCall_;
    UnParentedVfx gunshot_;
    UnParentedVfx pose_;
    float colorValue_ = 1.0f;
};

void RegisterTeleportViewTypes();

}  // namespace Client

EMBER_TYPE_NAME(Client::AssassinUltaEffectView, "Client.AssassinUltaEffectView")
EMBER_TYPE_NAME(Client::GraveDiggerUltaEffectView, "Client.GraveDiggerUltaEffectView")
EMBER_TYPE_NAME(Client::DragonRiderEffectView, "Client.DragonRiderEffectView")
EMBER_TYPE_NAME(Client::AsheliUltaEffectView, "Client.AsheliUltaEffectView")
