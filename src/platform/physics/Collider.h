#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "base/TypeName.h"
#include "platform/Component.h"
#include "platform/math/Bounds.h"
#include "platform/physics/Ray.h"
#include "platform/render/ObjectHandle.h"
#include "platform/resources/SerializedMembers.h"

namespace Platform {

class Collider;

struct RaycastHit {
    ObjectHandle<Platform::Collider> Collider;
    Vector3 Point;
    Vector3 Normal;
    float Distance = 0.0f;
    friend bool operator==(const RaycastHit&, const RaycastHit&) = default;
};

// A shape on its node, on the node's layer. Only an enabled collider on an active node is hit;
// a ray that starts inside a shape does not hit it. Single precision, in the node's space.
class Collider : public Component {
public:
    // The world box around the shape, through the node's transform.
    virtual Bounds GetBounds() const = 0;
    // The point of the shape nearest to point: point itself when inside.
    virtual Vector3 ClosestPoint(Vector3 point) const = 0;
    // The first crossing of the ray within maxDistance.
    virtual std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance) const = 0;

protected:
    ObjectHandle<Collider> SelfHandle() const;
    void OnEnable() override;
    void OnDisable() override;
};

// A box, oriented, scaled and placed with its node.
class BoxCollider : public Collider {
public:
    Vector3 Center() const { return center_; }
    void SetCenter(Vector3 center) { center_ = center; }
    Vector3 Size() const { return size_; }
    void SetSize(Vector3 size) { size_ = size; }

    Bounds GetBounds() const override;
    Vector3 ClosestPoint(Vector3 point) const override;
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance) const override;

    static const SerializedMembers<BoxCollider>& Serialized();

private:
    Vector3 center_;
    Vector3 size_ = Vector3::One();
};

// A sphere placed with its node; its radius grows with the node's largest scale.
class SphereCollider : public Collider {
public:
    Vector3 Center() const { return center_; }
    void SetCenter(Vector3 center) { center_ = center; }
    float Radius() const { return radius_; }
    void SetRadius(float radius) { radius_ = radius; }

    Bounds GetBounds() const override;
    Vector3 ClosestPoint(Vector3 point) const override;
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance) const override;

    static const SerializedMembers<SphereCollider>& Serialized();

private:
    Vector3 WorldCenter() const;
    float WorldRadius() const;

    Vector3 center_;
    float radius_ = 0.5f;
};

// Ray casts against the colliders that are enabled on active nodes. A layer mask has one bit
// per layer (0 to 31).
class Physics {
public:
    static constexpr int32_t AllLayers = -1;

    // The nearest hit; ties go to the collider made first.
    static std::optional<RaycastHit> Raycast(const Ray& ray,
                                             float maxDistance = std::numeric_limits<float>::infinity(),
                                             int32_t layerMask = AllLayers);
    // Every hit, nearest first; ties in creation order.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray,
                                              float maxDistance = std::numeric_limits<float>::infinity(),
                                              int32_t layerMask = AllLayers);

private:
    friend class Collider;
    static void Add(const std::shared_ptr<Collider>& collider);
    static void Remove(const Collider& collider);
    template <typename OnHit>
    static void CastAgainstLive(const Ray& ray, float maxDistance, int32_t layerMask, OnHit&& onHit);
};

}  // namespace Platform

EMBER_TYPE_NAME(Platform::BoxCollider, "Platform.BoxCollider")
EMBER_TYPE_NAME(Platform::SphereCollider, "Platform.SphereCollider")
