#pragma once
// Engine transforms seen by the battle model through its fixed-point transform interface, and
// a component that pins its node to a point of another node.

#include "base/TypeName.h"
#include "battle/world/ITransform.h"
#include "platform/Component.h"
#include "platform/SceneNode.h"
#include "platform/Transform.h"
#include "platform/math/Vector3.h"
#include "platform/resources/SerializedMembers.h"

namespace Client {

// Every frame, puts its node at its local position in the parent's space; keeping y, the
// height stays that local position's own y. Without a parent it does nothing.
class PositionOverrider : public Platform::Component {
public:
    PositionOverrider() : Component(Platform::ComponentUpdates::Update) {}

    void SetParent(const Platform::Transform* parent) { parent_ = parent ? parent->Node().Handle() : Platform::NodeHandle{}; }
    void SetLocalPosition(Platform::Vector3 position) { localPosition_ = position; }
    void SetKeepY(bool keepY) { isKeepY_ = keepY; }

    static const Platform::SerializedMembers<PositionOverrider>& Serialized();

protected:
    void Update() override;

private:
    Platform::NodeHandle parent_;  // the node whose transform it follows
    Platform::Vector3 localPosition_;
    bool isKeepY_ = false;
};

// The battle model's view of another node's transform, in world space.
class TransformTransform : public Battle::ITransform {
public:
    explicit TransformTransform(Platform::Transform& transform) : transform_(transform.Node().Handle()) {}

    FixMath::F64Vec3 Position() const override;
    void SetPosition(FixMath::F64Vec3 value) override;
    FixMath::F64Quat Rotation() const override;
    void SetRotation(FixMath::F64Quat value) override;

private:
    Platform::Transform& Get() const;

    Platform::NodeHandle transform_;
};

// The battle model's view of its own node's transform, in world space.
class EngineTransform : public Platform::Component, public Battle::ITransform {
public:
    FixMath::F64Vec3 Position() const override;
    void SetPosition(FixMath::F64Vec3 value) override;
    FixMath::F64Quat Rotation() const override;
    void SetRotation(FixMath::F64Quat value) override;

private:
    Platform::Transform& Get() const;
};

// Marks a node whose world transform is shown while developing; no behaviour of its own.
class WorldTransformViewer : public Platform::Component {};

}  // namespace Client

EMBER_TYPE_NAME(Client::PositionOverrider, "Client.PositionOverrider")
EMBER_TYPE_NAME(Client::EngineTransform, "Client.EngineTransform")
EMBER_TYPE_NAME(Client::WorldTransformViewer, "Client.WorldTransformViewer")
