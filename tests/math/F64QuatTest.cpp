/*
 * Checks F64Quat first through properties and hand-worked values, then against a stored table of
 * raw results. Exact comparison is used where two routes must do the same arithmetic, and a
 * tolerance where fixed-point approximation may stray from the ideal number. QuatTable turns fixed
 * inputs into text and the golden test compares that text with the file. The zero-quaternion test
 * installs a counting handler for invalid arguments and has to remove it again at its end.
 */
#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "math/F64Quat.h"
#include "support/Golden.h"

using FixMath::F64;
using FixMath::F64Quat;
using FixMath::F64Vec3;

namespace {

F64 D(double v) { return F64::FromDouble(v); }
// int64_t arguments are raw 32.32 values, so 1 << 32 means one. Plain ints, as in F64Quat(1, 2, 3,
// 4), are whole numbers instead.
F64Quat QRaw(int64_t x, int64_t y, int64_t z, int64_t w) { return F64Quat(x, y, z, w); }

std::string Raws(F64Quat q) { return fmt::format("{} {} {} {}", q.RawX, q.RawY, q.RawZ, q.RawW); }
std::string Raws(F64Vec3 v) { return fmt::format("{} {} {}", v.RawX, v.RawY, v.RawZ); }

// FromAxisAngle takes degrees while FromYawPitchRoll takes radians; the rotation cases below use
// F64::PiHalf for the same quarter turn.
const F64Quat kTurn = F64Quat::FromAxisAngle(F64Vec3::up, 90);
const F64Quat kTilt = F64Quat::FromYawPitchRoll(D(0.3), D(-0.7), D(1.1));

TEST(F64Quat, ProductsAndConjugates) {
    for (F64Quat q : {kTurn, kTilt, F64Quat(1, 2, 3, 4)}) {
        EXPECT_EQ(F64Quat::Multiply(F64Quat::Identity(), q), q);
        EXPECT_EQ(F64Quat::Multiply(q, F64Quat::Identity()), q);
        // Concatenate takes its operands in the opposite order to Multiply; swapping one for the
        // other without swapping the arguments reverses the order of the rotations.
        EXPECT_EQ(F64Quat::Concatenate(kTurn, q), F64Quat::Multiply(q, kTurn));
        EXPECT_EQ(kTilt * q, F64Quat::Multiply(kTilt, q));
    }
    const F64Quat q(1, 2, 3, 4);
    // Negate flips all four components and leaves the rotation the same; Conjugate keeps w and
    // reverses the rotation.
    EXPECT_EQ(F64Quat::Negate(q), F64Quat(-1, -2, -3, -4));
    EXPECT_EQ(F64Quat::Conjugate(q), F64Quat(-1, -2, -3, 4));
    EXPECT_EQ(F64Quat::InverseUnit(q), F64Quat::Conjugate(q));
    EXPECT_EQ(F64Quat(), F64Quat(F64::Zero, F64::Zero, F64::Zero, F64::Zero));
    EXPECT_EQ(F64Quat::Identity(), QRaw(0, 0, 0, int64_t{1} << 32));
    EXPECT_EQ(F64Quat::FromFloat(0.5f, 0, 0, 1), F64Quat(F64::Half, 0, 0, 1));
    EXPECT_EQ(F64Quat(F64Vec3(1, 2, 3), F64::Two), F64Quat(1, 2, 3, 2));
    // Inverse negates the floored products: one raw unit from multiplying a negated component.
    const F64Quat odd = QRaw(3, 0, 0, int64_t{3} << 31);
    // w is 1.5, so the squared length is 2.25 and r is about 0.444. Raw 3 times r is 1.33, floored
    // to 1 and negated to -1; negating first would floor -1.33 to -2.
    const F64 r = F64::Rcp(F64Quat::LengthSqr(odd));
    EXPECT_EQ(F64Quat::Inverse(odd).RawX, (-(odd.X() * r)).Raw);
}

TEST(F64Quat, RotationRoutines) {
    const F64Vec3 p(1, 2, 3);
    // A quarter turn about up carries forward (0, 0, 1) to (1, 0, 0), which fixes the direction of
    // positive angles. The operator and RotateVector are held to the same answer.
    struct Case {
        const char* name;
        F64Vec3 got;
        double x, y, z;
    } cases[] = {
        {"matrix form, quarter turn about up", kTurn * F64Vec3::forward, 1, 0, 0},
        {"RotateVector, quarter turn about up", F64Quat::RotateVector(kTurn, F64Vec3::forward), 1, 0, 0},
        {"identity", F64Quat::Identity() * p, 1, 2, 3},
        {"inverse undoes", F64Quat::Inverse(kTilt) * (kTilt * p), 1, 2, 3},
        {"roll then pitch then yaw",
         F64Quat::FromYawPitchRoll(F64::PiHalf, F64::Zero, F64::Zero) * F64Vec3::forward, 1, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(c.got.X().Double(), c.x, 2e-3) << c.name;
        EXPECT_NEAR(c.got.Y().Double(), c.y, 2e-3) << c.name;
        EXPECT_NEAR(c.got.Z().Double(), c.z, 2e-3) << c.name;
    }
}

TEST(F64Quat, FromTwoVectorsAndLookRotation) {
    // Opposite directions take the half-turn branch: w is zero, the axis perpendicular to a.
    const F64Quat back = F64Quat::FromTwoVectors(F64Vec3::forward, F64Vec3::back);
    EXPECT_EQ(back.RawW, 0);
    EXPECT_EQ(back.RawX, 0);
    EXPECT_EQ(back.RawZ, 0);
    EXPECT_LT(back.RawY, 0);  // (0, -a.Z, a.Y) = (0, -1, 0)
    struct Case {
        F64Vec3 a;
        F64Quat expected;
    } halfTurns[] = {
        {F64Vec3(2, 0, 2), F64Quat(0, -1, 0, 0)},   // |a.X| = |a.Z|: axis (0, -a.Z, a.Y)
        {F64Vec3(1, 0, 0), F64Quat(0, 1, 0, 0)},    // |a.X| > |a.Z|: axis (-a.Y, a.X, 0)
        {F64Vec3(0, 0, 1), F64Quat(0, -1, 0, 0)},
    };
    for (const auto& c : halfTurns) {
        // For (2, 0, 2) the axis is (0, -2, 0) and must come out with length one. The zero
        // components are exact, so y alone needs a tolerance for the normalisation.
        const F64Quat q = F64Quat::FromTwoVectors(c.a, -c.a);
        EXPECT_EQ(q.RawW, 0) << c.a.ToString();
        EXPECT_EQ(q.RawX, c.expected.RawX) << c.a.ToString();
        EXPECT_EQ(q.RawZ, c.expected.RawZ) << c.a.ToString();
        EXPECT_NEAR(q.Y().Double(), c.expected.Y().Double(), 1e-3) << c.a.ToString();
    }
    // A zero vector has no direction, and the answer is the all-zero quaternion, not the identity.
    // LookRotation differs: a zero direction gives the identity, whatever up is.
    EXPECT_EQ(F64Quat::FromTwoVectors(F64Vec3::zero, F64Vec3::up), F64Quat());
    EXPECT_EQ(F64Quat::FromTwoVectors(F64Vec3::up, F64Vec3::zero), F64Quat());

    for (F64Vec3 up : {F64Vec3::up, F64Vec3::right, F64Vec3::zero})
        EXPECT_EQ(F64Quat::LookRotation(F64Vec3::zero, up), F64Quat::Identity());
    const F64Vec3 dir(3, -1, 2);
    EXPECT_EQ(F64Quat::LookRotation(dir), F64Quat::LookRotation(dir, F64Vec3::up));
    const F64Vec3 unit = F64Vec3::NormalizeFastest(dir);
    // With up parallel to the direction their cross product vanishes and gives no sideways axis,
    // so the result must be the direct turn from forward.
    EXPECT_EQ(F64Quat::LookRotation(dir, unit), F64Quat::FromTwoVectors(F64Vec3::forward, unit));
    const F64Vec3 looked = F64Quat::LookRotation(dir) * F64Vec3::forward;
    EXPECT_NEAR(looked.X().Double(), unit.X().Double(), 3e-3);
    EXPECT_NEAR(looked.Y().Double(), unit.Y().Double(), 3e-3);
    // The direction is target minus position, (4, 0, 3) - (1, 1, 1) = (3, -1, 2), normalised
    // before it reaches LookRotation.
    EXPECT_EQ(F64Quat::LookAtRotation(F64Vec3(1, 1, 1), F64Vec3(4, 0, 3), F64Vec3::up),
              F64Quat::LookRotation(F64Vec3::NormalizeFastest(F64Vec3(3, -1, 2)), F64Vec3::up));
}

TEST(F64Quat, InterpolationAndAngles) {
    const F64Quat q1 = kTilt;
    EXPECT_EQ(F64Quat::Slerp(q1, q1, F64::Zero), F64Quat::NormalizeFastest(q1));  // dot above 0.9995
    // q and its negation are the same rotation, so a slerp between them has to stay in place
    // instead of swinging the long way round.
    const F64Quat flipped = F64Quat::Slerp(q1, F64Quat::Negate(q1), F64::Ratio(1, 3));
    EXPECT_LT(F64Quat::Angle(q1, flipped).Double(), 0.1);
    EXPECT_NEAR(F64Quat::Angle(F64Quat::Identity(), kTurn).Double(), 90, 0.05);
    const F64Quat half = F64Quat::Slerp(F64Quat::Identity(), kTurn, F64::Half);
    EXPECT_NEAR(F64Quat::Angle(F64Quat::Identity(), half).Double(), 45, 0.05);
    // The negated end gives a negative dot product, and its sign must be turned before mixing.
    // Mixing the components as they stand would give a rotation of 135 degrees instead of 45.
    const F64Quat lerped = F64Quat::Lerp(F64Quat::Identity(), F64Quat::Negate(kTurn), F64::Half);
    EXPECT_NEAR(F64Quat::Angle(F64Quat::Identity(), lerped).Double(), 45, 0.1);

    for (F64Quat a : {q1, kTurn, F64Quat::Negate(kTurn), F64Quat::Identity()})
        for (F64Quat b : {q1, kTurn, F64Quat::Negate(q1)}) EXPECT_GE(F64Quat::Angle(a, b), F64::Zero);

    EXPECT_EQ(F64Quat::Angle(kTurn, kTurn), F64::Zero);
    // With no angle between the ends, a step taken as a share of that angle would divide by zero,
    // so this case must return kTurn bit for bit.
    EXPECT_EQ(F64Quat::RotateTowards(kTurn, kTurn, F64(5)), kTurn);  // angle exactly zero
    const F64Quat step = F64Quat::RotateTowards(F64Quat::Identity(), kTurn, F64(30));
    EXPECT_NEAR(F64Quat::Angle(F64Quat::Identity(), step).Double(), 30, 0.05);
    // A negative step moves away from the target: the 90 degrees between the two grow by 30 to
    // 120.
    const F64Quat away = F64Quat::RotateTowards(F64Quat::Identity(), kTurn, F64(-30));
    EXPECT_NEAR(F64Quat::Angle(kTurn, away).Double(), 120, 0.1);
}

// The handler is a plain function pointer and cannot capture, so the count lives at namespace
// scope and is reset before each measured call.
int reports = 0;
void CountReport(const char*, int64_t) noexcept { ++reports; }

TEST(F64Quat, ZeroQuaternionFallsBackToZero) {
    FixMath::Fixed64::SetInvalidArgumentHandler(&CountReport);
    reports = 0;
    EXPECT_EQ(F64Quat::Inverse(F64Quat()), F64Quat());
    EXPECT_EQ(reports, 1);
    for (auto normalize : {F64Quat::Normalize, F64Quat::NormalizeFast, F64Quat::NormalizeFastest}) {
        reports = 0;
        EXPECT_EQ(normalize(F64Quat()), F64Quat());
        EXPECT_EQ(reports, 1);
    }
    // The checks above are EXPECT, so a mismatch there still reaches this line and CountReport
    // does not stay installed for later tests.
    FixMath::Fixed64::SetInvalidArgumentHandler(nullptr);
}

TEST(F64Quat, EqualityHashAndText) {
    const std::any same = kTurn, vec = F64Vec3::up;
    EXPECT_TRUE(kTurn.Equals(&same));
    EXPECT_FALSE(kTurn.Equals(&vec));
    EXPECT_FALSE(kTurn.Equals(nullptr));
    // Equality compares components, not rotations, so a quaternion and its negation count as
    // different although they turn vectors alike.
    EXPECT_NE(kTurn, F64Quat::Negate(kTurn));
    EXPECT_TRUE(kTurn.Equals(kTurn));
    EXPECT_EQ(F64Quat().GetHashCode(), 0);
    // Each raw is folded by xor of its two 32-bit halves before weighting. One is raw 1 << 32,
    // which folds to 1, and the weight of w is 8923.
    EXPECT_EQ(F64Quat::Identity().GetHashCode(), 8923);
    const F64Quat h = QRaw(0x100000002, 3, -1, 5);
    // 0x100000002 folds to 1 ^ 2 = 3, and -1 folds to 0 because both halves are equal.
    EXPECT_EQ(h.GetHashCode(), static_cast<int32_t>(3u ^ (3u * 7919u) ^ (0u * 4513u) ^ (5u * 8923u)));
    EXPECT_EQ(F64Quat(1, F64::Half, -2, 0).ToString(), "(1, 0.5, -2, 0)");
}

// Raw results of every construction, rotation and interpolation routine over fixed inputs.
// Regenerate with EMBER_UPDATE_GOLDEN=1 and say why in the commit.
std::string QuatTable() {
    // The components also serve as yaw, pitch and roll in radians, and the 7 goes past a full
    // turn.
    const std::vector<F64Vec3> vs = {F64Vec3(1, 0, 0), F64Vec3(0, 1, 0), F64Vec3(3, -1, 2), F64Vec3(D(-0.25), 7, D(1.5)),
                                     F64Vec3(0, 0, -1), F64Vec3(D(0.001), D(-0.002), 4)};
    const std::vector<F64> angles = {F64(0), F64(30), F64(-45), F64(90), F64(180), D(271.5), F64(-720)};
    std::vector<F64Quat> qs;
    for (F64Vec3 v : vs)
        for (F64 a : angles) qs.push_back(F64Quat::FromAxisAngle(F64Vec3::NormalizeFastest(v), a));
    std::ostringstream out;
    for (size_t i = 0; i < qs.size(); ++i) {
        // With 42 quaternions, seven angles per direction, the index i * 7 + 3 always lands on the
        // 90-degree entry. So b is the quarter turn about the direction of v, and the six of them
        // repeat in a cycle.
        const F64Quat a = qs[i], b = qs[(i * 7 + 3) % qs.size()];
        const F64Vec3 v = vs[i % vs.size()];
        // t runs from -3/7 to 9/7, so Slerp and Lerp are also recorded outside the range 0 to 1.
        const F64 t = F64::Ratio(static_cast<int32_t>(i % 13) - 3, 7);
        // The labels, their order and the input lists are all part of the stored text; changing
        // one of them makes the golden file differ even if the maths is untouched.
        out << "FromAxisAngle " << Raws(a) << "\n";
        out << "FromYawPitchRoll " << Raws(F64Quat::FromYawPitchRoll(v.X(), v.Y(), v.Z())) << "\n";
        out << "FromTwoVectors " << Raws(F64Quat::FromTwoVectors(v, vs[(i + 1) % vs.size()])) << "\n";
        out << "LookRotation " << Raws(F64Quat::LookRotation(v, vs[(i + 2) % vs.size()])) << "\n";
        out << "Multiply " << Raws(a * b) << "\n";
        out << "Inverse " << Raws(F64Quat::Inverse(a)) << "\n";
        out << "Normalize " << Raws(F64Quat::Normalize(a)) << " " << Raws(F64Quat::NormalizeFast(a)) << "\n";
        out << "RotateVector " << Raws(F64Quat::RotateVector(a, v)) << "\n";
        out << "MatrixRotate " << Raws(a * v) << "\n";
        out << "Slerp " << Raws(F64Quat::Slerp(a, b, t)) << "\n";
        out << "Lerp " << Raws(F64Quat::Lerp(a, b, t)) << "\n";
        out << "Angle " << F64Quat::Angle(a, b).Raw << "\n";
        out << "RotateTowards " << Raws(F64Quat::RotateTowards(a, b, F64(25))) << "\n";
    }
    return out.str();
}

TEST(F64Quat, MatchesGoldenTable) {
    // EMBER_SOURCE_DIR is set by the build, so the file is found whatever directory the test runs
    // in.
    const std::string path = std::string(EMBER_SOURCE_DIR) + "/tests/math/data/F64Quat.golden";
    TestSupport::ExpectMatchesGolden(path, QuatTable());
}

}  // namespace
