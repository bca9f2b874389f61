/*
 * Declares the client side of two projectiles, as subclasses of RangeProjectileClient that
 * override its behaviour hooks, plus a separate effect driven by its own component callbacks. The
 * tornado and its effect each hold a raw pointer to a machine state of the battle model, so
 * neither keeps that state alive. Caught views are tracked in vectors of small records, each with
 * its own stage, and outside code reads them only through const accessors. Services are held by
 * shared pointer, while units and unit views are raw pointers that these classes do not own.
 */
#pragma once
// The two projectile kinds that carry enemy views: the tornado, which grows in flight and at its
// hit leaves a tornado effect that lifts, spins and drops the units the model caught, and the
// snowball, which grows along its flight and holds the views it swallows on its sockets. The
// model decides who is caught, where units land and how long they fall; looks (axes, sockets)
// are the client's own random choices.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/TypeName.h"
#include "battle/kernel/Event.h"
#include "client/battle/effects/AbstractVFX.h"
#include "client/battle/views/RangeProjectileClient.h"
#include "math/F64.h"
#include "math/OrderedDictionary.h"
#include "platform/SceneNode.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/tween/Tween.h"

namespace Battle {
// Forward declarations are enough here because the header uses these types only through pointers
// and references. Code that calls into one of them has to include its full definition.
class EventWarManagerWarEnded;
class SnowballMachineState;
class SnowballProjectile;
class TornadoMachineState;
class TornadoSystem;
class Unit;
}  // namespace Battle

namespace Client {

class AnimationServiceClient;
class EventViewRegistered;
class LocationManager;
class SystemsManagerUpdater;
class UnitView;
class ViewService;

// Carries one caught unit's view; the tornado's movers are pooled by it.
class TornadoViewMover final : public Platform::Component {
public:
    ~TornadoViewMover() override;
    static const Platform::SerializedMembers<TornadoViewMover>& Serialized();
};

class TornadoProjectileClient : public RangeProjectileClient {
public:
    ~TornadoProjectileClient() override;
    void SetContentBallistics(Battle::Ballistic& ballistic) override;
    // Null until a state has been set, so callers must check before using it. The pointer does not
    // extend the life of the state.
    Battle::TornadoMachineState* State() const { return state_; }

    Platform::NodeHandle tornado_;
    std::shared_ptr<const AudioClipsGroup> launchAudio_;
    float scaleFrom_ = 0.0f;
    float scaleTo_ = 1.0f;
    static const Platform::SerializedMembers<TornadoProjectileClient>& Serialized();

protected:
    void InitializeBehaviour() override;
    void ActivateBehaviour() override;
    void DeactivateBehaviour() override;
    void UpdateBehaviour() override;
    void PerformExplosion() override;

private:
    float AbsorbRadius() const;
    void StopLaunchAudio();
    Platform::Vector3 uniformScale_ = Platform::Vector3::One();
    Battle::TornadoMachineState* state_ = nullptr;
};

class TornadoExplosion : public AbstractRestartVFX {
public:
    // Stage of the effect as a whole. ViewState below is the stage of one caught view, so the two
    // have to be kept in step when either gains a value.
    enum class TornadoState { Absorb = 0, Fall = 1, End = 2 };
    enum class ViewState { Attracting = 0, Rotating = 1, Falling = 2, Free = 3, None = 4 };

    // One caught view's record, stored by value in absorbed_. View does not own the unit view,
    // whereas MoveTransform holds a share of the mover for as long as the record keeps it.
    struct ViewInfo {
        ViewState State = ViewState::Attracting;
        UnitView* View = nullptr;
        Platform::NodeHandle ViewTransform;
        std::shared_ptr<TornadoViewMover> MoveTransform;
        float TargetHeight = 0.0f;
        Platform::Vector3 TargetFallPosition;
        float FallDuration = 0.0f;
        bool IsShadowVisible = true;
        float AngleSpeed = 0.0f;
        Platform::SequenceHandle FallSequence;
    };

    static const Platform::Vector3 RotationAxes[3];

    TornadoExplosion();
    ~TornadoExplosion() override;

    // The effect has no state until this is called; HasState tells whether the pointer set here is
    // non-null.
    void SetContent(Battle::TornadoMachineState* state);
    TornadoState CurrentState() const { return tornadoState_; }
    // The result points into absorbed_, so adding or removing a caught unit can leave it dangling.
    // Use it at once rather than storing it.
    const ViewInfo* Find(const Battle::Unit& unit) const;
    int32_t Count() const { return static_cast<int32_t>(absorbed_.size()); }
    const std::vector<std::pair<Battle::Unit*, ViewInfo>>& Views() const { return absorbed_; }
    bool HasState() const { return state_ != nullptr; }

    Platform::NodeHandle idle_;
    Platform::NodeHandle end_;
    float angleSpeed_ = -180.0f;
    float angleSpeedAccelerationDuration_ = 1.0f;
    float attractionRadius_ = 1.0f;
    float attractionSpeed_ = 4.0f;
    std::shared_ptr<const AudioClipsGroup> idleAudio_;
    float audioFadeOutSeconds_ = 0.3f;
    std::shared_ptr<const Platform::NodeTemplate> viewTransformTemplate_;
    static const Platform::SerializedMembers<TornadoExplosion>& Serialized();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Catch();
    // The ViewInfo references taken by this group of methods refer to vector elements when they
    // come from absorbed_. A method that adds or erases entries must not go on using such a
    // reference afterwards.
    void Attract(ViewInfo& info, float dt);
    void Turn(ViewInfo& info, float angle) const;
    void StartFall(Battle::Unit& unit, ViewInfo& info);
    void SwitchToFall();
    void CheckFall();
    // The unit is a pointer here and in ReleaseView but a reference in StartFall, so starting a
    // fall needs a real unit while these two signatures also admit null.
    void FreeView(Battle::Unit* unit, ViewInfo& info);
    void ReturnMover(ViewInfo& info);
    void End();
    void CatchView(ViewInfo& info, UnitView& view);
    void ReleaseView(Battle::Unit* unit, ViewInfo& info);
    void StopLoop();
    void Subscribe();
    void Unsubscribe();
    void OnWarEnded(const Battle::EventWarManagerWarEnded& e);
    void OnViewRegistered(const EventViewRegistered& e);
    Platform::Vector3 Centre() const;

    Battle::TornadoMachineState* state_ = nullptr;
    TornadoState tornadoState_ = TornadoState::Absorb;
    // Starts at 1, which is the square of the default attractionRadius_ of 1. A radius of 3 would
    // correspond to 9 here, so the two values must change together.
    float sqAttractionRadius_ = 1.0f;
    // In catching order; a few units at most.
    std::vector<std::pair<Battle::Unit*, ViewInfo>> absorbed_;
    // Hands out a writable pointer into absorbed_, with the same lifetime limit as Find. It stays
    // private so that outside code cannot alter a record.
    ViewInfo* FindMutable(const Battle::Unit* unit);
    std::string loopedAudioId_;
    std::shared_ptr<ViewService> viewService_;
    std::shared_ptr<LocationManager> locationManager_;
    std::shared_ptr<Battle::TornadoSystem> tornadoSystem_;
    std::shared_ptr<AnimationServiceClient> animationService_;
    // Two flags, both false at the start, let one subscription be held while the other is not.
    bool subscribedToSwaps_ = false;
    bool subscribedToWarEnd_ = false;
};

class SnowballProjectileClient : public RangeProjectileClient {
public:
    enum class AttractionState { Attracting = 0, Attracted = 1 };
    // One swallowed view with the socket it belongs to. A new record starts as Attracting, and its
    // Unit and View stay null until filled in.
    struct ViewAttraction {
        AttractionState State = AttractionState::Attracting;
        Battle::Unit* Unit = nullptr;
        Platform::NodeHandle Socket;
        Platform::Quaternion InitialRotation;
        UnitView* View = nullptr;
    };

    ~SnowballProjectileClient() override;
    void SetContent(Battle::RangeProjectile& projectile) override;
    void SetContentBallistics(Battle::Ballistic& ballistic) override;
    void Release() override;
    // Returns the live vector, not a copy, so iterators taken from it do not survive a change to
    // the list.
    const std::vector<ViewAttraction>& Views() const { return views_; }

    float uniformScaleValue_ = 1.0f;
    std::vector<Platform::NodeHandle> sockets_;
    Platform::NodeHandle socketsParent_;
    float angleSpeed_ = 0.0f;
    float attractionMoveSpeed_ = 2.0f;
    static const Platform::SerializedMembers<SnowballProjectileClient>& Serialized();

protected:
    void InitializeBehaviour() override;
    void UpdateBehaviour() override;
    void OnHit(Battle::Ballistic& ballistic) override;
    void PerformExplosion() override;
    std::unique_ptr<Battle::RangeProjectileSettings> CreateSettings() const override;
    void FillSettings(Battle::RangeProjectileSettings& settings) const override;

private:
    void UpdateRadius();
    void Swallow(Battle::Unit& unit);
    std::vector<ViewAttraction> views_;
    Battle::SnowballMachineState* state_ = nullptr;
    FixMath::F64 prevProgress_;
    std::shared_ptr<ViewService> viewService_;
    std::shared_ptr<SystemsManagerUpdater> updater_;
    // Declared last, so it is destroyed first, while views_ and the services above still exist.
    // Keep it below them.
    Battle::Subscription absorb_;
};

void RegisterCarryingProjectileTypes();

}  // namespace Client

// The strings are separate text with a dot in place of the C++ scope operator, so renaming a class
// does not rename its string.
EMBER_TYPE_NAME(Client::TornadoViewMover, "Client.TornadoViewMover")
EMBER_TYPE_NAME(Client::TornadoProjectileClient, "Client.TornadoProjectileClient")
EMBER_TYPE_NAME(Client::TornadoExplosion, "Client.TornadoExplosion")
EMBER_TYPE_NAME(Client::SnowballProjectileClient, "Client.SnowballProjectileClient")
