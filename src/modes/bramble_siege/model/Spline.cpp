/*
 * Evaluates a road's curve and maps between the whole road's 0..1 parameter and that of a single
 * segment. CalculateCurve turns the knots into segments, each owning a share of the parameter in
 * proportion to its length. Reads go through WarmUp or Length, which build that cache when length_
 * is negative, then pick a segment, convert t, evaluate, and convert back where needed. Adding a
 * knot marks the cache stale.
 */
#include "modes/bramble_siege/model/Spline.h"

#include <algorithm>
#include <cmath>

namespace BrambleSiege::Gameplay::Data {

using Platform::Vector3;

namespace {

float Clamp01(float t) {
    return std::clamp(t, 0.0f, 1.0f);
}

}  // namespace

Vector3 SplineSegmentCacheData::GetPosition(float t) const {
    t = Clamp01(t);
    if (Type == SplineType::Linear) {
        return P0 + (P3 - P0) * t;
    }
    const float u = 1.0f - t;
    // The cubic Bezier weights, which add up to 1; at t = 0.5 they are 1/8, 3/8, 3/8 and 1/8.
    return P0 * (u * u * u) + P1 * (3.0f * t * u * u) + P2 * (3.0f * t * t * u) + P3 * (t * t * t);
}

// The result is a rate of change per unit of t, and Travel relies on its magnitude. For a curve it
// is measured over a step of 0.01 and scaled by 100.
Vector3 SplineSegmentCacheData::GetDirection(float t) const {
    if (Type == SplineType::Linear) {
        return P3 - P0;
    }
    t = Clamp01(t);
    // Near the end the step is taken backwards. GetPosition clamps t, so a forward step would
    // shrink, and at t = 1 it would give zero.
    if (t + 0.01f > 1.0f) {
        return (GetPosition(t) - GetPosition(t - 0.01f)) * 100.0f;
    }
    return (GetPosition(t + 0.01f) - GetPosition(t)) * 100.0f;
}

float SplineSegmentCacheData::Travel(float t, float distance) const {
    float a = Clamp01(t);
    if (Type == SplineType::Bezier) {
        // Distance over speed gives the change in t. The speed is sampled once at the start, so on
        // a curve a long step is an approximation. The linear branch is exact: 5 along a Length of
        // 20 adds 0.25.
        a += distance / GetDirection(a).Magnitude();
    } else {
        a += distance / Length;
    }
    return Clamp01(a);
}

float SplineSegmentCacheData::GetLength() const {
    if (Type == SplineType::Linear) {
        return Vector3::Distance(P0, P3);
    }
    // An estimate, not an integral: the mean of the straight chord and the control polygon. A
    // chord of 10 with legs 4, 6 and 4 gives (10 + 14) / 2 = 12.
    return ((P3 - P0).Magnitude() + (P0 - P1).Magnitude() + (P2 - P1).Magnitude() + (P3 - P2).Magnitude()) / 2.0f;
}

bool SplineSegmentCacheData::Check() const {
    if (Type == SplineType::Linear) {
        return true;
    }
    // Divisions by zero give infinities or NaN on purpose: a NaN fails the test below.
    const float d = P1.z - P0.z;
    // b and q are the x and z of P3 after an affine map that sends P0, P1 and P2 to (0,0), (0,1)
    // and (1,1). In that form a cubic has a cusp when P3 lies on the parabola q = (3 + 2b - b * b)
    // / 4.
    const float u3 = (P3.x - P0.x) - (P1.x - P0.x) * (P3.z - P0.z) / d;
    const float u2 = (P2.x - P0.x) - (P1.x - P0.x) * (P2.z - P0.z) / d;
    const float b = u3 / u2;
    const float q = (P3.z - P0.z) / d + u3 * (1.0f - (P2.z - P0.z) / d) / u2;
    if (std::isnan(b) || std::isnan(q)) {
        return false;
    }
    // Rejects points within 0.06 of the parabola: for b = 1 it gives 1, so a q of 1.05 fails and
    // 1.1 passes.
    return !(std::fabs((2.0f * b - b * b + 3.0f) / 4.0f - q) < 0.06f);
}

void Spline::AddKnot(const SplineKnot& knot) {
    knots_.push_back(knot);
    // Negative means stale; the next read rebuilds the segments, which ends the life of references
    // handed out earlier.
    length_ = -1.0f;
}

float Spline::Length() const {
    if (length_ < 0.0f) {
        CalculateCurve();
    }
    return length_;
}

void Spline::WarmUp() const {
    if (length_ < 0.0f) {
        CalculateCurve();
    }
}

const std::vector<SplineSegmentCacheData>& Spline::Segments() const {
    WarmUp();
    return cachedSegments_;
}

const SplineSegmentCacheData& Spline::GetSegment(float t) const {
    WarmUp();
    // Searching from the back gives a t on a boundary to the later segment.
    for (size_t i = cachedSegments_.size(); i-- > 0;) {
        if (cachedSegments_[i].StartOffsetNormalized <= t) {
            return cachedSegments_[i];
        }
    }
    // Reached when t lies before the first start, such as a negative t. The list is never empty,
    // because CalculateCurve adds a segment even without knots.
    return cachedSegments_.front();
}

float Spline::SegmentT(const SplineSegmentCacheData& segment, float t) {
    // A segment starting at 0.25 with a share of 0.5 maps t = 0.5 to (0.5 - 0.25) / 0.5 = 0.5;
    // SplineT is the inverse.
    return (t - segment.StartOffsetNormalized) / segment.NormalizedLengthRatio;
}

float Spline::SplineT(const SplineSegmentCacheData& segment, float segmentT) {
    return segment.NormalizedLengthRatio * segmentT + segment.StartOffsetNormalized;
}

Vector3 Spline::GetPosition(float t) const {
    const SplineSegmentCacheData& segment = GetSegment(t);
    return segment.GetPosition(SegmentT(segment, t));
}

Platform::Quaternion Spline::GetDirection(float t) const {
    const SplineSegmentCacheData& segment = GetSegment(t);
    return Platform::Quaternion::LookRotation(segment.GetDirection(SegmentT(segment, t)), Vector3::Up());
}

float Spline::Travel(float t, float distance) const {
    const SplineSegmentCacheData& segment = GetSegment(t);
    return SplineT(segment, segment.Travel(SegmentT(segment, t), distance));
}

Spline Spline::Reverse() const {
    Spline reversed(type_);
    for (auto it = knots_.rbegin(); it != knots_.rend(); ++it) {
        reversed.AddKnot(SplineKnot{it->Position, it->TangentOut, it->TangentIn});
    }
    return reversed;
}

bool Spline::Check() const {
    WarmUp();
    return std::all_of(cachedSegments_.begin(), cachedSegments_.end(),
                       [](const SplineSegmentCacheData& segment) { return segment.Check(); });
}

void Spline::CalculateCurve() const {
    cachedSegments_.clear();
    // Zero already counts as built, so the early returns below do not cause a rebuild on every
    // read.
    length_ = 0.0f;
    if (knots_.empty()) {
        cachedSegments_.push_back(SplineSegmentCacheData{});
        return;
    }
    if (knots_.size() == 1) {
        SplineSegmentCacheData segment;
        segment.P0 = knots_[0].Position;
        segment.P3 = knots_[0].Position;
        // Both ends are the same point, so every t gives that position; the full share keeps the
        // division in SegmentT defined.
        segment.NormalizedLengthRatio = 1.0f;
        cachedSegments_.push_back(segment);
        return;
    }
    float sum = 0.0f;
    for (size_t k = 0; k + 1 < knots_.size(); ++k) {
        SplineSegmentCacheData segment;
        segment.P0 = knots_[k].Position;
        segment.P1 = knots_[k].Position + knots_[k].TangentOut;
        segment.P2 = knots_[k + 1].Position + knots_[k + 1].TangentIn;
        segment.P3 = knots_[k + 1].Position;
        segment.Type = type_;
        segment.Length = segment.GetLength();
        sum += segment.Length;
        cachedSegments_.push_back(segment);
    }
    // Shares need the total, hence a second pass. Lengths 10 and 30 give shares 0.25 and 0.75,
    // starting at 0 and 0.25.
    float offset = 0.0f;
    for (SplineSegmentCacheData& segment : cachedSegments_) {
        segment.StartOffsetNormalized = offset;
        segment.NormalizedLengthRatio = segment.Length / sum;
        offset += segment.NormalizedLengthRatio;
    }
    SplineSegmentCacheData& last = cachedSegments_.back();
    // The last segment takes what is left, so rounding in the running sum cannot leave the end of
    // the road short of 1 or beyond it.
    last.NormalizedLengthRatio = 1.0f - last.StartOffsetNormalized;
    length_ = sum;
}

}  // namespace BrambleSiege::Gameplay::Data
