#pragma once
// Between the battle's fixed-point numbers and the engine's float vectors.

#include "math/F64.h"
#include "math/F64Quat.h"
#include "math/F64Vec2.h"
#include "math/F64Vec3.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace Client {

class F64Convert {
public:
    static float ToEngine(FixMath::F64 v) { return v.Float(); }
    static Platform::Vector2 ToEngine(FixMath::F64Vec2 v) { return {v.X().Float(), v.Y().Float()}; }
    static Platform::Vector3 ToEngine(FixMath::F64Vec3 v) {
        return {v.X().Float(), v.Y().Float(), v.Z().Float()};
    }
    static Platform::Quaternion ToEngine(FixMath::F64Quat q) {
        return {q.X().Float(), q.Y().Float(), q.Z().Float(), q.W().Float()};
    }

    static FixMath::F64 ToFixed(float v) { return FixMath::F64::FromFloat(v); }
    static FixMath::F64Vec2 ToFixed(Platform::Vector2 v) { return {ToFixed(v.x), ToFixed(v.y)}; }
    static FixMath::F64Vec3 ToFixed(Platform::Vector3 v) {
        return {ToFixed(v.x), ToFixed(v.y), ToFixed(v.z)};
    }
    static FixMath::F64Quat ToFixed(Platform::Quaternion q) {
        return {ToFixed(q.x), ToFixed(q.y), ToFixed(q.z), ToFixed(q.w)};
    }
};

}  // namespace Client
