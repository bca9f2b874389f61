#pragma once

#include <algorithm>

#include "platform/math/Vector3.h"

namespace Platform {

// An axis-aligned box: its centre and half its size.
struct Bounds {
    Vector3 Center;
    Vector3 Extents;

    constexpr Bounds() = default;
    // size is the whole size along each axis.
    constexpr Bounds(Vector3 center, Vector3 size) : Center(center), Extents(size * 0.5f) {}

    Vector3 Size() const { return Extents * 2.0f; }
    Vector3 Min() const { return Center - Extents; }
    Vector3 Max() const { return Center + Extents; }

    // Faces included.
    bool Contains(Vector3 point) const {
        const Vector3 lo = Min(), hi = Max();
        return point.x >= lo.x && point.x <= hi.x && point.y >= lo.y && point.y <= hi.y && point.z >= lo.z &&
               point.z <= hi.z;
    }
    bool Intersects(const Bounds& other) const {
        const Vector3 lo = Min(), hi = Max(), olo = other.Min(), ohi = other.Max();
        return lo.x <= ohi.x && hi.x >= olo.x && lo.y <= ohi.y && hi.y >= olo.y && lo.z <= ohi.z && hi.z >= olo.z;
    }
    // The point of the box nearest to point (point itself when inside).
    Vector3 ClosestPoint(Vector3 point) const {
        const Vector3 lo = Min(), hi = Max();
        return {std::clamp(point.x, lo.x, hi.x), std::clamp(point.y, lo.y, hi.y), std::clamp(point.z, lo.z, hi.z)};
    }
    // Grows to hold point.
    void Encapsulate(Vector3 point) { SetMinMax(Lower(Min(), point), Upper(Max(), point)); }
    void Encapsulate(const Bounds& other) { SetMinMax(Lower(Min(), other.Min()), Upper(Max(), other.Max())); }
    void SetMinMax(Vector3 min, Vector3 max) {
        Extents = (max - min) * 0.5f;
        Center = min + Extents;
    }

    friend constexpr bool operator==(const Bounds&, const Bounds&) = default;

private:
    static Vector3 Lower(Vector3 a, Vector3 b) { return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)}; }
    static Vector3 Upper(Vector3 a, Vector3 b) { return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)}; }
};

}  // namespace Platform
