#pragma once
// A road's curve: knots joined by linear or cubic segments. The segment split and lengths are
// cached on first use; the formulas are what units and views show, so they are evaluated
// exactly as written, in float.

#include <cstdint>
#include <vector>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace BrambleSiege::Gameplay::Data {

enum class SplineType : int32_t {
    Linear = 0,
    Bezier = 1,
};

struct SplineKnot {
    Platform::Vector3 Position;
    // Offsets from Position to the control points before and after the knot.
    Platform::Vector3 TangentIn;
    Platform::Vector3 TangentOut;
};

// One segment between two consecutive knots, with its share of the spline's 0..1 parameter.
struct SplineSegmentCacheData {
    Platform::Vector3 P0;
    Platform::Vector3 P1;
    Platform::Vector3 P2;
    Platform::Vector3 P3;
    SplineType Type = SplineType::Linear;
    float StartOffsetNormalized = 0.0f;
    float NormalizedLengthRatio = 0.0f;
    float Length = 0.0f;

    Platform::Vector3 GetPosition(float t) const;
    // Not normalised.
    Platform::Vector3 GetDirection(float t) const;
    float Travel(float t, float distance) const;
    float GetLength() const;
    void WarmUp() { Length = GetLength(); }
    // The authoring cusp test in the ground plane; linear segments always pass.
    bool Check() const;
};

class Spline {
public:
    Spline() = default;
    explicit Spline(SplineType type) : type_(type) {}

    const std::vector<SplineKnot>& Knots() const { return knots_; }
    SplineType Type() const { return type_; }

    void AddKnot(const SplineKnot& knot);
    float Length() const;
    void WarmUp() const;
    const SplineSegmentCacheData& GetSegment(float t) const;
    static float SegmentT(const SplineSegmentCacheData& segment, float t);
    static float SplineT(const SplineSegmentCacheData& segment, float segmentT);
    Platform::Vector3 GetPosition(float t) const;
    Platform::Quaternion GetDirection(float t) const;
    // Never leaves the segment t lies on: at its end the result is the next segment's start.
    float Travel(float t, float distance) const;
    // The same road the other way: knots reversed, each with its tangents swapped.
    Spline Reverse() const;
    bool Check() const;
    void CalculateCurve() const;

    // Whether the segment cache is built (reading a document never builds it).
    bool IsCached() const { return length_ >= 0.0f; }
    const std::vector<SplineSegmentCacheData>& Segments() const;

private:
    std::vector<SplineKnot> knots_;
    SplineType type_ = SplineType::Linear;
    // The cache is built lazily behind const reads; main thread only.
    mutable float length_ = -1.0f;
    mutable std::vector<SplineSegmentCacheData> cachedSegments_;
};

}  // namespace BrambleSiege::Gameplay::Data
