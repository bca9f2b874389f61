#pragma once
// The navigation follower of a unit view: keeps the last shown model pose in fixed point and
// moves it toward the model's by the step driver's factor once per frame, places the view on
// its navigation surface and measures the view's own speed. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>

#include "base/TypeName.h"
#include "client/config/settings/SettingsEnums.h"
#include "math/F64Quat.h"
#include "math/F64Vec3.h"
#include "platform/Component.h"
#include "platform/Transform.h"
#include "platform/math/Quaternion.h"
#include "platform/math/RecentResults.h"
#include "platform/math/Vector3.h"
#include "platform/resources/SerializedMembers.h"

namespace Battle {
class Unit;
}

namespace Client {

class SystemsManagerUpdater;

enum class ObstacleAvoidanceType : int32_t { None = 0, Low = 1, Medium = 2, Good = 3, High = 4 };
EnumNames<ObstacleAvoidanceType> SerializedEnumNames(ObstacleAvoidanceType);

class NavigationAgentView : public Platform::Component {
public:
    NavigationAgentView();
    ~NavigationAgentView() override;

    ObstacleAvoidanceType GetObstacleAvoidanceType() const { return obstacleAvoidanceType_; }
    void SetObstacleAvoidanceType(ObstacleAvoidanceType value);

    void SetContent(Battle::Unit& unit);
    void SetSurface(Platform::Transform* surface) { surface_ = surface; }
    void SetTransformSyncEnabled(bool enabled) { isTransformSyncEnabled_ = enabled; }
    bool IsTransformSyncEnabled() const { return isTransformSyncEnabled_; }
    Battle::Unit* BoundUnit() const { return unit_; }

    // Each call moves the shown state once toward the model's and returns it.
    Platform::Vector3 GetInterpolatedViewPosition();
    Platform::Quaternion GetInterpolatedViewRotation();

    void ResetPosition();
    void UpdatePositionXZ();
    void UpdatePositionXYZ();
    virtual void Dispose();

    // World units per second, in the surface's space.
    float CurrentSpeed = 0.0f;

    static const Platform::SerializedMembers<NavigationAgentView>& Serialized();

protected:
    void Update() override;

private:
    struct Params {
        Platform::Vector3 position;
        Platform::Quaternion rotation;
    };
    // The rotation blend's arguments: at a steady frame rate they come round again every few
    // frames. (The position's blend is cheaper than looking it up.)
    struct Blend {
        FixMath::F64 factor;  // first: it tells two frames of a step apart soonest
        FixMath::F64Quat displayed;
        FixMath::F64Quat model;
        friend bool operator==(const Blend&, const Blend&) = default;
    };
    struct Turn {
        Platform::Quaternion rotation;
        bool turns = false;
    };
    static constexpr int Remembered = 8;

    Params UpdateParams();
    static Turn TurnFor(Platform::Vector3 forward);
    void UpdatePosition();
    bool CanFollow() const;

    ObstacleAvoidanceType obstacleAvoidanceType_ = ObstacleAvoidanceType::Low;
    bool isTransformSyncEnabled_ = true;
    bool isDrawGizmosSelected_ = false;
    Battle::Unit* unit_ = nullptr;
    std::shared_ptr<SystemsManagerUpdater> systemsManagerUpdater_;
    Platform::Transform* surface_ = nullptr;
    Platform::Vector3 pos3d_;
    Platform::Vector3 oldPos3d_;
    FixMath::F64Vec3 oldUnitPosition_;
    FixMath::F64Quat oldUnitRotation_ = FixMath::F64Quat::Identity();
    Platform::RecentResults<Blend, FixMath::F64Quat, Remembered, std::equal_to<>> rotationBlends_;
    // The look rotation for a shown rotation, without a surface.
    Platform::RecentResults<Platform::Quaternion, Turn, Remembered> turns_;
    Platform::WorldPlacer placer_;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::ObstacleAvoidanceType, "Client.ObstacleAvoidanceType")
EMBER_TYPE_NAME(Client::NavigationAgentView, "Client.NavigationAgentView")
