#pragma once
// The model side of one projectile's flight: where it starts, where it aims, how long it
// takes and how high it arcs. The ballistic system moves it; the projectile that owns it
// hears OnHit when the flight completes. The views read its position and rotation only.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "battle/content/ProjectileBehaviourType.h"
#include "battle/kernel/InlineFunction.h"
#include "battle/kernel/Services.h"
#include "battle/world/CharacterGroup.h"
#include "battle/world/ITransform.h"
#include "math/F64.h"
#include "math/F64Quat.h"
#include "math/F64Vec3.h"
#include "math/IEngineObject.h"

namespace Battle {

class IBattleServiceBus;
class Unit;

// An optional per-projectile hook; the two kinds below are what the system asks for.
class IBallisticExtraLogic {
public:
    virtual ~IBallisticExtraLogic() = default;
};

// Called on the simulation thread at every step update while the flight is listed.
class IBallisticUpdateProvider : public virtual IBallisticExtraLogic {
public:
    virtual void UpdateBallistic() = 0;
};

// Asked on the simulation thread when the job starts; a waiting flight is not moved.
class IBallisticWaitProvider : public virtual IBallisticExtraLogic {
public:
    virtual bool IsWait(FixMath::F64 time) = 0;
};

class DefaultBallisticWaiter final : public IBallisticWaitProvider {
public:
    explicit DefaultBallisticWaiter(FixMath::F64 targetActiveTs) : targetActiveTs_(targetActiveTs) {}
    // Waits up to and including the activation time.
    bool IsWait(FixMath::F64 time) override { return targetActiveTs_ >= time; }

private:
    FixMath::F64 targetActiveTs_;
};

class Ballistic : public Utils::OrderedCollections::IEngineObject,
                  public ITransform,
                  public std::enable_shared_from_this<Ballistic> {
public:
    // Kept inline: a shot adds one per flight.
    using HitHandler = InlineFunction<void(Ballistic&)>;

    Ballistic(FixMath::F64 ballisticUpPerMeter, FixMath::F64 minBallisticUp, FixMath::F64 durationPerMeter,
              int32_t instanceId);
    // A flight without arc settings standing at a point, moved by hand.
    explicit Ballistic(FixMath::F64Vec3 position = {}) : position_(position) {}
    Ballistic(const Ballistic&) = delete;
    Ballistic& operator=(const Ballistic&) = delete;
    ~Ballistic() override = default;

    // Sets up a flight; with isSendEvent the system lists it during this call.
    void Initialize(FixMath::F64 distance, Unit* source, ProjectileBehaviourType behaviourType, Unit* target,
                    FixMath::F64Vec3 launchPosition, FixMath::F64Quat launchRotation, FixMath::F64Vec3 targetPosition,
                    IServiceLocator& serviceLocator, std::optional<FixMath::F64> durPerMeter, bool isTurnOff,
                    bool isSendEvent);

    // Moves the launch point; the system's copy of the start stays as it was.
    void OverrideLaunch(FixMath::F64Vec3 launchPosition, FixMath::F64Quat launchRotation);

    // Share of the way from start to target, unclamped.
    FixMath::F64 GetProgress() const;

    // Raises OnHit at once, if it has handlers.
    void ForceHitEvent();

    // False announces the deactivation, which takes the flight off the system's list.
    void SetActive(bool isActive);

    void AddOnHit(HitHandler handler) {
        if (!firstHit_) {
            firstHit_ = std::move(handler);
        } else if (!secondHit_) {
            secondHit_ = std::move(handler);
        } else {
            onHit_.push_back(std::move(handler));
        }
    }
    bool HasOnHitHandlers() const { return static_cast<bool>(firstHit_); }

    void SetExtraLogic(std::shared_ptr<IBallisticExtraLogic> extraLogic) { ExtraLogic = std::move(extraLogic); }

    int32_t GetInstanceID() const override { return Id; }
    void SetInstanceID(int32_t id) { Id = id; }

    FixMath::F64Vec3 Position() const override { return position_; }
    void SetPosition(FixMath::F64Vec3 value) override { position_ = value; }
    FixMath::F64Quat Rotation() const override { return rotation_; }
    void SetRotation(FixMath::F64Quat value) override { rotation_ = value; }

    // The aim given at launch; a following flight answers where its target is now.
    virtual FixMath::F64Vec3 TargetPosition() const { return targetPosition_; }

    FixMath::F64 BallisticUpPerMeter() const { return ballisticUpPerMeter_; }
    FixMath::F64 MinBallisticUp() const { return minBallisticUp_; }
    FixMath::F64 DurationPerMeter() const { return durationPerMeter_; }

    Unit* TargetCharacter = nullptr;
    // The target's side at launch; Player when there is no target.
    CharacterGroup TargetGroup = CharacterGroup::Player;
    Unit* SourceCharacter = nullptr;
    ProjectileBehaviourType BehaviourType = ProjectileBehaviourType::None;
    FixMath::F64Vec3 StartPosition;
    FixMath::F64 AnimationDuration;
    FixMath::F64 MaxBallisticUp;
    int32_t Id = 0;
    bool IsActive = false;
    std::shared_ptr<IBallisticExtraLogic> ExtraLogic;

protected:
    FixMath::F64Vec3 targetPosition_;

private:
    void RaiseOnHit();

    // The first hit handlers, then the others in the order added; a flight that carries an
    // ability's handler beside its projectile's keeps both inline.
    HitHandler firstHit_;
    HitHandler secondHit_;
    std::vector<HitHandler> onHit_;
    FixMath::F64 ballisticUpPerMeter_;
    FixMath::F64 minBallisticUp_;
    FixMath::F64 durationPerMeter_;
    FixMath::F64Vec3 position_;
    FixMath::F64Quat rotation_ = FixMath::F64Quat::Identity();
    std::shared_ptr<IBattleServiceBus> bus_;

    friend class BallisticSystem;
};

// Flies to the point fixed at launch, but its target position follows the live target.
class BallisticFollow final : public Ballistic {
public:
    BallisticFollow(FixMath::F64 ballisticUpPerMeter, FixMath::F64 minBallisticUp, FixMath::F64 durationPerMeter,
                    FixMath::F64Vec3 offset, int32_t instanceId)
        : Ballistic(ballisticUpPerMeter, minBallisticUp, durationPerMeter, instanceId), offset_(offset) {}

    FixMath::F64Vec3 TargetPosition() const override;

private:
    FixMath::F64Vec3 offset_;
};

}  // namespace Battle
