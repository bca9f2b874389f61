/*
 * Keeps one process-wide list of enabled colliders and answers ray queries by testing them one
 * after another. Enabling a collider inserts it by instance id and disabling removes it, so the
 * list order does not depend on when colliders were switched on. Both Physics queries share one
 * filtered walk over that list and differ in what they do with the hits. Boxes are tested in their
 * local space and spheres in world space, and in both a ray that starts inside reports no hit.
 */
#include "platform/physics/Collider.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/SceneNode.h"

namespace Platform {
namespace {

// Colliders that are enabled on active nodes, in creation order.
std::vector<std::weak_ptr<Collider>>& Live() {
    // Weak entries, so being listed does not keep a collider alive; the walkers below have to cope
    // with expired ones.
    static std::vector<std::weak_ptr<Collider>> live;
    return live;
}

const Transform& TransformOf(const Collider& collider) { return collider.Node()->GetTransform(); }

float Axis(Vector3 v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }

}  // namespace

// Raycast is const but a hit carries a non-const handle, so constness is cast away before the
// downcast. The collider must be owned by a shared_ptr.
ObjectHandle<Collider> Collider::SelfHandle() const {
    return std::static_pointer_cast<Collider>(std::const_pointer_cast<Platform::Component>(shared_from_this()));
}

void Collider::OnEnable() { Physics::Add(std::static_pointer_cast<Collider>(shared_from_this())); }
void Collider::OnDisable() { Physics::Remove(*this); }

void Physics::Add(const std::shared_ptr<Collider>& collider) {
    auto& live = Live();
    // Finds the first living entry whose id is not smaller. With ids 3, 7, 9, adding 5 inserts
    // before 7, while adding 7 again finds itself and changes nothing.
    const auto at = std::find_if(live.begin(), live.end(), [&](const std::weak_ptr<Collider>& entry) {
        const auto other = entry.lock();
        return other && other->GetInstanceID() >= collider->GetInstanceID();
    });
    if (at == live.end() || at->lock() != collider) {
        live.insert(at, collider);
    }
}

void Physics::Remove(const Collider& collider) {
    // Entries whose collider is already gone are dropped in the same pass.
    std::erase_if(Live(), [&](const std::weak_ptr<Collider>& entry) {
        const auto other = entry.lock();
        return !other || other.get() == &collider;
    });
}

// Hands over hits in list order, not by distance. The list is being iterated, so onHit must not
// enable or disable colliders: an insert or erase would invalidate the loop.
template <typename OnHit>
void Physics::CastAgainstLive(const Ray& ray, float maxDistance, int32_t layerMask, OnHit&& onHit) {
    auto& live = Live();
    // Expired entries go first so that the lock in the loop can be used without a null check.
    std::erase_if(live, [](const std::weak_ptr<Collider>& entry) { return entry.expired(); });
    for (const auto& entry : live) {
        const auto collider = entry.lock();
        if (!collider->IsActiveAndEnabled()) {
            continue;
        }
        const int32_t layer = collider->Node()->Layer();
        // The range test comes before the shift, because shifting by a negative count or by 32 or
        // more is undefined. Layer 3 passes when the mask has bit value 8 set; a mask of -1 admits
        // layers 0 to 31.
        if (layer < 0 || layer > 31 || (static_cast<uint32_t>(layerMask) & (1u << layer)) == 0) {
            continue;
        }
        if (auto hit = collider->Raycast(ray, maxDistance)) {
            onHit(std::move(*hit));
        }
    }
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int32_t layerMask) {
    std::vector<RaycastHit> hits;
    CastAgainstLive(ray, maxDistance, layerMask, [&](RaycastHit&& hit) { hits.push_back(std::move(hit)); });
    // The stable sort leaves equal distances in list order, matching the tie rule in Raycast.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.Distance < b.Distance; });
    return hits;
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, int32_t layerMask) {
    std::optional<RaycastHit> nearest;
    CastAgainstLive(ray, maxDistance, layerMask, [&](RaycastHit&& hit) {
        if (!nearest || hit.Distance < nearest->Distance) {  // a tie keeps the one made first
            nearest = std::move(hit);
        }
    });
    return nearest;
}

// ---- box

Bounds BoxCollider::GetBounds() const {
    const auto& transform = TransformOf(*this);
    const Vector3 half = size_ * 0.5f;
    // Starts as a zero-size box at the transformed centre, a point already inside the result, and
    // grows to take in the corners.
    Bounds bounds(transform.TransformPoint(center_), Vector3::Zero());
    for (int corner = 0; corner < 8; ++corner) {
        // The three low bits of corner choose the side on x, y and z: corner 5 (binary 101) is +x,
        // -y, +z. All eight are needed because under rotation any of them may be the extreme one.
        const Vector3 offset((corner & 1) ? half.x : -half.x, (corner & 2) ? half.y : -half.y,
                             (corner & 4) ? half.z : -half.z);
        bounds.Encapsulate(transform.TransformPoint(center_ + offset));
    }
    return bounds;
}

Vector3 BoxCollider::ClosestPoint(Vector3 point) const {
    const auto& transform = TransformOf(*this);
    const Bounds local(center_, size_);
    const Vector3 inLocal = transform.InverseTransformPoint(point);
    // An inside point is returned as given, which spares it the rounding of a trip to local space
    // and back.
    if (local.Contains(inLocal)) {
        return point;
    }
    return transform.TransformPoint(local.ClosestPoint(inLocal));
}

std::optional<RaycastHit> BoxCollider::Raycast(const Ray& ray, float maxDistance) const {
    const auto& transform = TransformOf(*this);
    const Matrix4 toLocal = transform.WorldToLocalMatrix();
    // An affine map keeps the ray's parameter, so the local crossing is the world distance.
    const Vector3 origin = toLocal.MultiplyPoint3x4(ray.Origin);
    // The direction is deliberately left unnormalized. With x scale 2, a size 1 box at the origin
    // and a ray from x = -5 along +x, the local origin is -2.5 and the direction 0.5; the low face
    // at -0.5 is crossed at 4, which is also the world distance.
    const Vector3 direction = toLocal.MultiplyVector(ray.Direction);
    const Vector3 lo = center_ - size_ * 0.5f;
    const Vector3 hi = center_ + size_ * 0.5f;
    if (Bounds(center_, size_).Contains(origin)) {
        return std::nullopt;
    }
    float enter = -std::numeric_limits<float>::infinity();
    float exit = std::numeric_limits<float>::infinity();
    int enterAxis = -1;
    float enterSign = 0.0f;
    for (int axis = 0; axis < 3; ++axis) {
        const float o = Axis(origin, axis), d = Axis(direction, axis);
        const float a = Axis(lo, axis), b = Axis(hi, axis);
        // A ray parallel to this pair of faces either misses outright or is not limited by them.
        // Dividing by zero would give infinities, or NaN for an origin exactly on a face.
        if (d == 0.0f) {
            if (o < a || o > b) {
                return std::nullopt;
            }
            continue;
        }
        float t0 = (a - o) / d, t1 = (b - o) / d;
        float sign = -1.0f;  // entering through the low face
        // A negative direction meets the high face first, so the crossings swap and the normal
        // turns positive.
        if (t0 > t1) {
            std::swap(t0, t1);
            sign = 1.0f;
        }
        // The ray is inside the box only once it has entered all three slabs, so the latest entry
        // and the earliest exit count. On equal entries the lower axis supplies the normal.
        if (t0 > enter) {
            enter = t0;
            enterAxis = axis;
            enterSign = sign;
        }
        exit = std::min(exit, t1);
    }
    // In order: a direction of zero on all axes, slabs that never overlap, a box behind the
    // origin, and one out of reach.
    if (enterAxis < 0 || enter > exit || enter < 0.0f || enter > maxDistance) {
        return std::nullopt;
    }
    Vector3 localNormal;
    (enterAxis == 0 ? localNormal.x : enterAxis == 1 ? localNormal.y : localNormal.z) = enterSign;
    // Normals go through the inverse transpose: rotate the normal divided by the scale.
    const Vector3 scale = transform.LossyScale();
    // Just one component is nonzero, so the division alters its length, which Normalized undoes,
    // and its sign: on a mirrored axis the flip keeps the normal facing outward.
    const Vector3 scaled(localNormal.x / scale.x, localNormal.y / scale.y, localNormal.z / scale.z);
    RaycastHit hit;
    hit.Collider = SelfHandle();
    hit.Distance = enter;
    hit.Point = ray.GetPoint(enter);
    hit.Normal = transform.TransformDirection(scaled).Normalized();
    return hit;
}

// ---- sphere

Vector3 SphereCollider::WorldCenter() const { return TransformOf(*this).TransformPoint(center_); }

// The shape stays a sphere under uneven scale by taking the largest axis: radius 0.5 with scale
// (1, -3, 2) gives 1.5.
float SphereCollider::WorldRadius() const {
    const Vector3 scale = TransformOf(*this).LossyScale();
    return radius_ * std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
}

Bounds SphereCollider::GetBounds() const {
    const float r = WorldRadius();
    return Bounds(WorldCenter(), Vector3(r, r, r) * 2.0f);
}

Vector3 SphereCollider::ClosestPoint(Vector3 point) const {
    const Vector3 center = WorldCenter();
    const float r = WorldRadius();
    const Vector3 offset = point - center;
    const float distance = offset.Magnitude();
    // Also catches a point at the centre, so with a radius of zero or more the division below
    // never sees a zero distance.
    if (distance <= r) {
        return point;
    }
    return center + offset * (r / distance);
}

std::optional<RaycastHit> SphereCollider::Raycast(const Ray& ray, float maxDistance) const {
    const Vector3 center = WorldCenter();
    const float r = WorldRadius();
    const Vector3 offset = ray.Origin - center;
    // c is positive only outside the sphere; a start exactly on the surface gives 0 and counts as
    // inside.
    const float c = offset.SqrMagnitude() - r * r;
    if (c <= 0.0f) {
        return std::nullopt;  // starts inside
    }
    // For a unit direction the crossings solve t * t + 2 * b * t + c = 0. From 5 units away, aimed
    // at the centre of a radius 1 sphere, b = -5, c = 24 and the discriminant is 1, so t = 4.
    const float b = Vector3::Dot(offset, ray.Direction);
    const float discriminant = b * b - c;
    // A positive b means the ray heads away from the centre. With c above zero both roots share a
    // sign, so past this test t cannot be negative.
    if (b > 0.0f || discriminant < 0.0f) {
        return std::nullopt;
    }
    const float t = -b - std::sqrt(discriminant);
    if (t > maxDistance) {
        return std::nullopt;
    }
    RaycastHit hit;
    hit.Collider = SelfHandle();
    hit.Distance = t;
    hit.Point = ray.GetPoint(t);
    hit.Normal = (hit.Point - center).Normalized();
    return hit;
}

}  // namespace Platform
