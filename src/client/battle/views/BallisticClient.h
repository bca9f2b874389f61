#pragma once
// The view of one model flight: the object follows the model's pose smoothly between the
// battle's steps and tells its listeners when the model flight hits. It only reads the model.

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "base/TypeName.h"
#include "battle/world/CharacterGroup.h"
#include "math/F64Quat.h"
#include "math/F64Vec3.h"
#include "math/IEngineObject.h"
#include "platform/Component.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/resources/SerializedMembers.h"

namespace Battle {
class Ballistic;
class Unit;
}  // namespace Battle

namespace Client {

class SystemsManagerUpdater;

class BallisticClient : public Platform::Component, public Battle::Utils::OrderedCollections::IEngineObject {
public:
    using HitHandler = std::function<void()>;

    BallisticClient();
    ~BallisticClient() override;

    int32_t GetInstanceID() const override { return Platform::Component::GetInstanceID(); }

    // Follows this flight from now on, snapped to its pose; the previous one is let go.
    void Initialize(Battle::Ballistic& ballistic);
    // Lets go of the followed flight: its later hit reaches nobody here.
    void Detach();
    void UpdateTransformImmediate();

    Battle::Ballistic* Ballistic() const { return ballistic_; }
    float AnimationDuration() const;
    Platform::Vector3 StartPosition() const;
    Platform::Vector3 TargetPosition() const;
    Battle::Unit* TargetCharacter() const;
    Battle::CharacterGroup TargetGroup() const;
    Battle::Unit* SourceCharacter() const;
    float Progress() const;

    // Returns an id for RemoveClientHit.
    int32_t AddClientHit(HitHandler handler);
    void RemoveClientHit(int32_t id);
    // The followed flight reached its target.
    void RaiseClientHit();

    // How the model's arc was tuned; the view does not read them at run time.
    float ballisticUpPerMeter_ = 6.0f;
    float minBallisticUp_ = 0.0f;
    float durationPerMeter_ = 0.033333335f;
    bool disableFollowRotation_ = false;

    // The model pose as floats, for inspection only.
    Platform::Vector3 debugModelPosition_;
    Platform::Quaternion debugModelRotation_ = Platform::Quaternion::Identity();

    static const Platform::SerializedMembers<BallisticClient>& Serialized();

protected:
    void OnCreate() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Follow();

    Battle::Ballistic* ballistic_ = nullptr;
    // Bumped at every detach: a hit handler left on an older flight checks it and does nothing.
    uint32_t generation_ = 0;
    FixMath::F64Vec3 prevPosition_;
    FixMath::F64Quat prevRotation_ = FixMath::F64Quat::Identity();
    std::shared_ptr<SystemsManagerUpdater> systemsManagerUpdater_;
    std::vector<std::pair<int32_t, HitHandler>> onClientHit_;
    int32_t nextId_ = 1;
    int32_t raising_ = 0;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::BallisticClient, "Client.BallisticClient")
