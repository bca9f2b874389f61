/*
 * Holds the code of two scene components: one checks its shape when it is enabled, the other
 * follows a parent node on each update. Both describe their saved fields through Serialized, and
 * RegisterNaviComponentTypes makes the two types known to the resource system.
 */
#include "client/battle/locations/NaviComponents.h"

#include <array>
#include <mutex>
#include <string_view>
#include <utility>

#include "platform/Engine.h"
#include "platform/resources/ResourceTypes.h"

namespace Client {

EnumNames<NaviObstacleShape> SerializedEnumNames(NaviObstacleShape) {
    static const std::array<std::pair<std::string_view, NaviObstacleShape>, 2> names{
        {{"Capsule", NaviObstacleShape::Capsule}, {"Box", NaviObstacleShape::Box}}};
    return names;
}

NaviObstacle::NaviObstacle() : Platform::Component(Platform::ComponentUpdates::None) {}
NaviObstacle::~NaviObstacle() = default;

void NaviObstacle::OnEnable() {
    // The steering's obstacles are circles: a capsule is the only shape it can stand for.
    if (shape_ != NaviObstacleShape::Capsule) {
        Platform::Engine::Current()->LogError("Supported only Sphere obstacles");
    }
}

const Platform::SerializedMembers<NaviObstacle>& NaviObstacle::Serialized() {
    using M = Platform::SerializedMembers<NaviObstacle>;
    static const M members{
        M::Member<&NaviObstacle::shape_>("_shape"),
        M::Member<&NaviObstacle::size_>("_size"),
    };
    return members;
}

NaviTest::NaviTest() : Platform::Component(Platform::ComponentUpdates::Update) {}
NaviTest::~NaviTest() = default;

void NaviTest::OnEnable() {
    if (Node() != nullptr) position_ = Node()->GetTransform().Position();
}

// Computes the place afresh from the remembered point, so nothing adds up from frame to frame.
// With (1, 0, 0) remembered and an unturned, unscaled parent at (5, 0, 0), the node goes to (6, 0,
// 0). Without a parent it stays where it is.
void NaviTest::Update() {
    const Platform::SceneNode* parent = Parent.Get();
    if (parent == nullptr || Node() == nullptr) return;
    Node()->GetTransform().SetPosition(parent->GetTransform().TransformPoint(position_));
}

const Platform::SerializedMembers<NaviTest>& NaviTest::Serialized() {
    using M = Platform::SerializedMembers<NaviTest>;
    static const M members{M::Member<&NaviTest::Parent>("Parent")};
    return members;
}

void RegisterNaviComponentTypes() {
    // Repeated or concurrent calls register the types once.
    static std::once_flag once;
    std::call_once(once, [] {
        Platform::ResourceTypes::Register<NaviObstacle>();
        Platform::ResourceTypes::Register<NaviTest>();
    });
}

}  // namespace Client
