#pragma once
// Scene helpers around a location's navigation planes: an obstacle shape the crowd steering can
// take, and a probe that rides along with a parent node.

#include <cstdint>

#include "base/TypeName.h"
#include "client/config/settings/SettingsEnums.h"
#include "platform/Component.h"
#include "platform/SceneNode.h"
#include "platform/math/Vector3.h"
#include "platform/resources/SerializedMembers.h"

namespace Client {

enum class NaviObstacleShape : int32_t { Capsule = 0, Box = 1 };
EnumNames<NaviObstacleShape> SerializedEnumNames(NaviObstacleShape);

// An obstacle placed in a location; the steering only knows round ones, so any other shape is
// reported when the obstacle is enabled.
class NaviObstacle final : public Platform::Component {
public:
    NaviObstacle();
    ~NaviObstacle() override;

    NaviObstacleShape Shape() const { return shape_; }
    Platform::Vector3 Size() const { return size_; }

    static const Platform::SerializedMembers<NaviObstacle>& Serialized();

protected:
    void OnEnable() override;

private:
    NaviObstacleShape shape_ = NaviObstacleShape::Capsule;
    Platform::Vector3 size_;
};

// Remembers where it stood when enabled and then keeps that point in Parent's frame, so it moves
// and turns with Parent.
class NaviTest final : public Platform::Component {
public:
    NaviTest();
    ~NaviTest() override;

    Platform::NodeHandle Parent;
    Platform::Vector3 RememberedPosition() const { return position_; }

    static const Platform::SerializedMembers<NaviTest>& Serialized();

protected:
    void OnEnable() override;
    void Update() override;

private:
    Platform::Vector3 position_;
};

void RegisterNaviComponentTypes();

}  // namespace Client

EMBER_TYPE_NAME(Client::NaviObstacleShape, "Client.NaviObstacleShape")
EMBER_TYPE_NAME(Client::NaviObstacle, "Client.NaviObstacle")
EMBER_TYPE_NAME(Client::NaviTest, "Client.NaviTest")
