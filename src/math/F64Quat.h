#pragma once
// Fixed-point quaternion: the rotation type of the battle. Every formula is evaluated in the
// grouping written, because F64 products floor and are not associative; each step's
// precision class is part of the result.

#include <any>
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/TypeName.h"
#include "math/F64.h"
#include "math/F64Vec3.h"

namespace FixMath {

struct F64Quat {
    int64_t RawX = 0;
    int64_t RawY = 0;
    int64_t RawZ = 0;
    int64_t RawW = 0;

    // All zero, not Identity.
    constexpr F64Quat() noexcept = default;
    constexpr F64Quat(F64 x, F64 y, F64 z, F64 w) noexcept : RawX(x.Raw), RawY(y.Raw), RawZ(z.Raw), RawW(w.Raw) {}
    constexpr F64Quat(F64Vec3 v, F64 w) noexcept : RawX(v.RawX), RawY(v.RawY), RawZ(v.RawZ), RawW(w.Raw) {}
    // Raw components; only int64_t selects it.
    template <std::same_as<int64_t> T>
    constexpr F64Quat(T rawX, T rawY, T rawZ, T rawW) noexcept : RawX(rawX), RawY(rawY), RawZ(rawZ), RawW(rawW) {}

    constexpr F64 X() const noexcept { return F64::FromRaw(RawX); }
    constexpr F64 Y() const noexcept { return F64::FromRaw(RawY); }
    constexpr F64 Z() const noexcept { return F64::FromRaw(RawZ); }
    constexpr F64 W() const noexcept { return F64::FromRaw(RawW); }
    constexpr void SetX(F64 v) noexcept { RawX = v.Raw; }
    constexpr void SetY(F64 v) noexcept { RawY = v.Raw; }
    constexpr void SetZ(F64 v) noexcept { RawZ = v.Raw; }
    constexpr void SetW(F64 v) noexcept { RawW = v.Raw; }

    static constexpr F64Quat Identity() noexcept { return {F64::Zero, F64::Zero, F64::Zero, F64::One}; }

    static F64Quat FromFloat(float x, float y, float z, float w) noexcept {
        return {F64::FromFloat(x), F64::FromFloat(y), F64::FromFloat(z), F64::FromFloat(w)};
    }

    // Degrees; the axis is used as given, not normalised.
    static constexpr F64Quat FromAxisAngle(F64Vec3 axis, F64 angleDegrees) noexcept {
        const F64 h = F64::Div2(F64::DegToRad(angleDegrees));
        const F64 s = F64::SinFastest(h);
        const F64 c = F64::CosFastest(h);
        return {axis.X() * s, axis.Y() * s, axis.Z() * s, c};
    }

    // Radians: roll about Z first, then pitch about X, then yaw about Y.
    static constexpr F64Quat FromYawPitchRoll(F64 yaw_y, F64 pitch_x, F64 roll_z) noexcept {
        const F64 sr = F64::SinFastest(F64::Div2(roll_z)), cr = F64::CosFastest(F64::Div2(roll_z));
        const F64 sp = F64::SinFastest(F64::Div2(pitch_x)), cp = F64::CosFastest(F64::Div2(pitch_x));
        const F64 sy = F64::SinFastest(F64::Div2(yaw_y)), cy = F64::CosFastest(F64::Div2(yaw_y));
        return {(cy * sp) * cr + (sy * cp) * sr, (sy * cp) * cr - (cy * sp) * sr, (cy * cp) * sr - (sy * sp) * cr,
                (cy * cp) * cr + (sy * sp) * sr};
    }

    // The rotation taking direction a onto direction b.
    static constexpr F64Quat FromTwoVectors(F64Vec3 a, F64Vec3 b) noexcept {
        const F64 eps = F64::Ratio(1, 1000000);
        const F64 n = F64::SqrtFastest(F64Vec3::LengthSqr(a) * F64Vec3::LengthSqr(b));
        F64 r = n + F64Vec3::Dot(a, b);
        F64Vec3 axis;
        if (r < eps * n) {
            // Nearly opposite: any axis perpendicular to a, half a turn.
            r = F64::Zero;
            axis = F64::Abs(a.X()) > F64::Abs(a.Z()) ? F64Vec3(-a.Y(), a.X(), F64::Zero)
                                                     : F64Vec3(F64::Zero, -a.Z(), a.Y());
        } else {
            axis = F64Vec3::Cross(a, b);
        }
        return NormalizeFastest(F64Quat(axis, r));
    }

    static constexpr F64Quat LookRotation(F64Vec3 forward) noexcept { return LookRotation(forward, F64Vec3::up); }

    // The rotation mapping +Z onto dir, keeping up as close as it can.
    static constexpr F64Quat LookRotation(F64Vec3 dir, F64Vec3 up) noexcept {
        if (dir == F64Vec3::zero) return Identity();
        dir = F64Vec3::NormalizeFastest(dir);
        if (up != dir) {
            up = F64Vec3::NormalizeFastest(up);
            const F64Vec3 p = dir + up * (-F64Vec3::Dot(up, dir));
            const F64Quat q1 = FromTwoVectors(F64Vec3::Forward(), p);
            const F64Quat q2 = FromTwoVectors(p, dir);
            return Multiply(q2, q1);
        }
        return FromTwoVectors(F64Vec3::Forward(), dir);
    }

    static constexpr F64Quat LookAtRotation(F64Vec3 from, F64Vec3 to, F64Vec3 up) noexcept {
        return LookRotation(F64Vec3::NormalizeFastest(to - from), up);
    }

    // The Hamilton product value1 (x) value2: value2 applies to a vector first.
    static constexpr F64Quat Multiply(F64Quat value1, F64Quat value2) noexcept {
        const F64 x1 = value1.X(), y1 = value1.Y(), z1 = value1.Z(), w1 = value1.W();
        const F64 x2 = value2.X(), y2 = value2.Y(), z2 = value2.Z(), w2 = value2.W();
        const F64 cx = y1 * z2 - z1 * y2;
        const F64 cy = z1 * x2 - x1 * z2;
        const F64 cz = x1 * y2 - y1 * x2;
        const F64 d = x1 * x2 + y1 * y2 + z1 * z2;
        return {x1 * w2 + x2 * w1 + cx, y1 * w2 + y2 * w1 + cy, z1 * w2 + z2 * w1 + cz, w1 * w2 - d};
    }
    friend constexpr F64Quat operator*(F64Quat a, F64Quat b) noexcept { return Multiply(a, b); }
    // value1 followed by value2.
    static constexpr F64Quat Concatenate(F64Quat value1, F64Quat value2) noexcept { return Multiply(value2, value1); }

    static constexpr F64Quat Negate(F64Quat a) noexcept { return {-a.X(), -a.Y(), -a.Z(), -a.W()}; }
    static constexpr F64Quat Conjugate(F64Quat a) noexcept { return {-a.X(), -a.Y(), -a.Z(), a.W()}; }
    static constexpr F64Quat InverseUnit(F64Quat a) noexcept { return Conjugate(a); }
    // The vector part is multiplied first, then the floored product negated.
    static constexpr F64Quat Inverse(F64Quat a) noexcept {
        const F64 r = F64::Rcp(LengthSqr(a));
        return {-(a.X() * r), -(a.Y() * r), -(a.Z() * r), a.W() * r};
    }

    static constexpr F64 LengthSqr(F64Quat a) noexcept {
        return a.X() * a.X() + a.Y() * a.Y() + a.Z() * a.Z() + a.W() * a.W();
    }
    static constexpr F64 Length(F64Quat a) noexcept { return F64::Sqrt(LengthSqr(a)); }
    static constexpr F64 LengthFast(F64Quat a) noexcept { return F64::SqrtFast(LengthSqr(a)); }
    static constexpr F64 LengthFastest(F64Quat a) noexcept { return F64::SqrtFastest(LengthSqr(a)); }
    static constexpr F64Quat Normalize(F64Quat a) noexcept { return Scale(a, F64::Rcp(Length(a))); }
    static constexpr F64Quat NormalizeFast(F64Quat a) noexcept { return Scale(a, F64::RcpFast(LengthFast(a))); }
    static constexpr F64Quat NormalizeFastest(F64Quat a) noexcept {
        return Scale(a, F64::RcpFastest(LengthFastest(a)));
    }
    static constexpr F64 Dot(F64Quat a, F64Quat b) noexcept {
        return a.X() * b.X() + a.Y() * b.Y() + a.Z() * b.Z() + a.W() * b.W();
    }

    // One of two rotation routines; they may differ in the last raw units.
    static constexpr F64Vec3 RotateVector(F64Quat rot, F64Vec3 v) noexcept {
        const F64Vec3 u(rot.X(), rot.Y(), rot.Z());
        const F64 s = rot.W();
        return ((F64::Two * F64Vec3::Dot(u, v)) * u + (s * s - F64Vec3::Dot(u, u)) * v) +
               (F64::Two * s) * F64Vec3::Cross(u, v);
    }

    // The matrix form, with its own rounding.
    friend constexpr F64Vec3 operator*(F64Quat rotation, F64Vec3 point) noexcept {
        const F64 x = rotation.X(), y = rotation.Y(), z = rotation.Z(), w = rotation.W();
        const F64 dx = x * F64::Two, dy = y * F64::Two, dz = z * F64::Two;
        const F64 xx = x * dx, yy = y * dy, zz = z * dz;
        const F64 xy = x * dy, xz = x * dz, yz = y * dz;
        const F64 wx = w * dx, wy = w * dy, wz = w * dz;
        const F64 px = point.X(), py = point.Y(), pz = point.Z();
        return {(F64::One - (yy + zz)) * px + (xy - wz) * py + (xz + wy) * pz,
                (xy + wz) * px + (F64::One - (xx + zz)) * py + (yz - wx) * pz,
                (xz - wy) * px + (yz + wx) * py + (F64::One - (xx + yy)) * pz};
    }

    // Spherical blend along the shorter arc; amount is not clamped.
    static constexpr F64Quat Slerp(F64Quat quaternion1, F64Quat quaternion2, F64 amount) noexcept {
        const F64 x1 = quaternion1.X(), y1 = quaternion1.Y(), z1 = quaternion1.Z(), w1 = quaternion1.W();
        const F64 x2 = quaternion2.X(), y2 = quaternion2.Y(), z2 = quaternion2.Z(), w2 = quaternion2.W();
        F64 c = x1 * x2 + y1 * y2 + z1 * z2 + w1 * w2;
        const bool flip = c.Raw < 0;
        if (flip) c = -c;
        F64 s1, s2;
        if (c > F64::Ratio(9995, 10000)) {
            // Nearly equal rotations: blend linearly.
            s1 = F64::One - amount;
            s2 = flip ? -amount : amount;
        } else {
            const F64 omega = F64::Acos(c);
            const F64 inv = 1 / F64::Sin(omega);
            s1 = F64::Sin((F64::One - amount) * omega) * inv;
            s2 = (flip ? -F64::Sin(amount * omega) : F64::Sin(amount * omega)) * inv;
        }
        return NormalizeFastest({s1 * x1 + s2 * x2, s1 * y1 + s2 * y2, s1 * z1 + s2 * z2, s1 * w1 + s2 * w2});
    }

    static constexpr F64Quat Lerp(F64Quat q1, F64Quat q2, F64 t) noexcept {
        const F64 t1 = F64::One - t;
        const F64 d = Dot(q1, q2);
        if (d < F64::Zero)
            return NormalizeFastest(
                {t1 * q1.X() - t * q2.X(), t1 * q1.Y() - t * q2.Y(), t1 * q1.Z() - t * q2.Z(), t1 * q1.W() - t * q2.W()});
        return NormalizeFastest(
            {t1 * q1.X() + t * q2.X(), t1 * q1.Y() + t * q2.Y(), t1 * q1.Z() + t * q2.Z(), t1 * q1.W() + t * q2.W()});
    }

    // Degrees between two rotations, never negative.
    static constexpr F64 Angle(F64Quat from, F64Quat to) noexcept {
        const F64Quat q = Multiply(Inverse(from), to);
        F64 a = F64::Two * F64::Atan2(F64Vec3(q.X(), q.Y(), q.Z()).magnitude(), q.W());
        if (a > F64::Pi) a = a - F64::Pi2;
        if (a < -F64::Pi) a = a + F64::Pi2;
        return F64::Abs(F64::RadToDeg(a));
    }

    // Turns at most maxDegreesDelta toward to; a negative delta turns away.
    static constexpr F64Quat RotateTowards(F64Quat from, F64Quat to, F64 maxDegreesDelta) noexcept {
        const F64 a = Angle(from, to);
        if (a == F64::Zero) return to;
        return Slerp(from, to, F64::Min(F64::One, maxDegreesDelta / a));
    }

    // Exact on the four raws: q and -q are one rotation but unequal.
    friend constexpr bool operator==(F64Quat a, F64Quat b) noexcept = default;
    constexpr bool Equals(F64Quat other) const noexcept { return *this == other; }
    // True only for an F64Quat held in the object; false for no object.
    bool Equals(const std::any* obj) const noexcept {
        const F64Quat* other = obj ? std::any_cast<F64Quat>(obj) : nullptr;
        return other && *other == *this;
    }

    constexpr int32_t GetHashCode() const noexcept {
        return static_cast<int32_t>(Fold(RawX) ^ (Fold(RawY) * 7919u) ^ (Fold(RawZ) * 4513u) ^ (Fold(RawW) * 8923u));
    }

    // "(x, y, z, w)", each component as F64::ToString writes it.
    std::string ToString() const;

private:
    static constexpr F64Quat Scale(F64Quat a, F64 r) noexcept { return {a.X() * r, a.Y() * r, a.Z() * r, a.W() * r}; }
    static constexpr uint32_t Fold(int64_t raw) noexcept {
        return static_cast<uint32_t>(raw) ^ static_cast<uint32_t>(static_cast<uint64_t>(raw) >> 32);
    }
};

}  // namespace FixMath

EMBER_TYPE_NAME(FixMath::F64Quat, "FixMath.F64Quat")
