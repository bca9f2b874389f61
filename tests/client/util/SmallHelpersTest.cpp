/*
 * Exercises a set of independent static helpers and two disposable handles, mostly through small
 * tables of inputs and expected results. The helpers that keep process-wide settings, the JNI
 * debug switch and the name salt, are put back to a known value at the end of their tests, because
 * later tests in the same process would see the change.
 */
#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "base/Exceptions.h"
#include "client/util/AssertUtils.h"
#include "client/util/AssetUtils.h"
#include "client/util/CastHelper.h"
#include "client/util/ColorHelper.h"
#include "client/util/Disposable.h"
#include "client/util/F64Convert.h"
#include "client/util/JNIHelperDebugDisposable.h"
#include "client/util/SecurityHelper.h"
#include "client/util/VectorExtensions.h"

namespace Client {
namespace {

TEST(F64ConvertTest, ConvertsThroughSinglePrecision) {
    struct Case {
        float value;
        int64_t raw;
    };
    // Raw values carry 32 fractional bits: 1.5 * 4294967296 = 6442450944. The inputs are exact in
    // binary, so plain equality works in both directions.
    for (const Case& c : {Case{1.5f, 6442450944}, Case{-0.75f, -3221225472}, Case{0.0f, 0}}) {
        EXPECT_EQ(F64Convert::ToFixed(c.value).Raw, c.raw) << c.value;
        EXPECT_EQ(F64Convert::ToEngine(FixMath::F64::FromRaw(c.raw)), c.value);
    }
    EXPECT_EQ(F64Convert::ToEngine(FixMath::F64::FromRaw(int64_t{1} << 32)), 1.0f);
    // Components such as 0.25 and -1.5 are exact in both formats, so the round trip loses nothing.
    // The four differ, so a swapped pair would show.
    const Platform::Quaternion q =
        F64Convert::ToEngine(F64Convert::ToFixed(Platform::Quaternion{0.5f, -1.5f, 2.0f, 0.25f}));
    EXPECT_EQ(q.x, 0.5f);
    EXPECT_EQ(q.y, -1.5f);
    EXPECT_EQ(q.z, 2.0f);
    EXPECT_EQ(q.w, 0.25f);
    const Platform::Vector3 v =
        F64Convert::ToEngine(F64Convert::ToFixed(Platform::Vector3{1.0f, -2.5f, 3.25f}));
    EXPECT_EQ(v.z, 3.25f);
}

TEST(VectorExtensionsTest, ReplaceOneComponentAndKeepTheOthers) {
    using Utils::VectorExtensions;
    const Platform::Vector3 v{1.0f, 2.0f, 3.0f};
    struct Case {
        Platform::Vector3 actual, expected;
    };
    for (const Case& c : {Case{VectorExtensions::WithX(v, 9.0f), {9.0f, 2.0f, 3.0f}},
                          Case{VectorExtensions::WithY(v, 9.0f), {1.0f, 9.0f, 3.0f}},
                          Case{VectorExtensions::WithZ(v, 9.0f), {1.0f, 2.0f, 9.0f}}}) {
        EXPECT_EQ(c.actual.x, c.expected.x);
        EXPECT_EQ(c.actual.y, c.expected.y);
        EXPECT_EQ(c.actual.z, c.expected.z);
    }
    const Platform::Vector2 xz = VectorExtensions::XZ(v);
    EXPECT_EQ(xz.x, 1.0f);
    EXPECT_EQ(xz.y, 3.0f);
    // The two-component overloads chain: (1, 2) becomes (5, 2), then (5, 6).
    const Platform::Vector2 w = VectorExtensions::WithY(VectorExtensions::WithX({1.0f, 2.0f}, 5.0f), 6.0f);
    EXPECT_EQ(w.x, 5.0f);
    EXPECT_EQ(w.y, 6.0f);
}

TEST(ColorHelperTest, ReadsRedGreenBlueAndIgnoresHigherBits) {
    struct Case {
        const char* hex;
        Platform::Color expected;
    };
    const float half = 128.0f / 255.0f;
    // Only the low 24 bits count. FFFF8000 loses its top FF and reads as FF, 80, 00, while alpha
    // stays 1, so eight digits do not set alpha. Short input is a plain number, and the 0x prefix
    // is optional.
    for (const Case& c :
         {Case{"0x00FF00", {0, 1, 0, 1}}, Case{"FF8000", {1, half, 0, 1}}, Case{"FFFF8000", {1, half, 0, 1}},
          Case{"ff8000", {1, half, 0, 1}}, Case{"0", {0, 0, 0, 1}}}) {
        EXPECT_EQ(ColorHelper::FromHEX(c.hex), c.expected) << c.hex;
    }
    // A prefix without digits, a leading space and a # sign are all refused, as is empty text.
    for (const char* bad : {"#00FF00", "", "0x", "12G4", " FF"}) {
        EXPECT_THROW(ColorHelper::FromHEX(bad), Ember::FormatException) << bad;
    }
    // Nine digits with a leading 1 need 33 bits, which is reported as overflow and not as a format
    // error.
    EXPECT_THROW(ColorHelper::FromHEX("1FFFF8000"), Ember::OverflowException);
}

// The two enums share the numbers 0 and 7 but no names, so the conversion can only go by value.
enum class Left : int32_t { A = 0, B = 7 };
enum class Right : int32_t { X = 0, Y = 7 };

TEST(CastHelperTest, KeepsTheNumber) {
    EXPECT_EQ((CastHelper::ConvertLooseEqualEnum<Left, Right>(Left::B)), Right::Y);
}

TEST(DisposableTest, RunsItsActionOnceHoweverOftenAndFromWhereverDisposed) {
    std::atomic<int> runs{0};
    auto handle = Disposable::Create([&] { ++runs; });
    handle->Dispose();
    handle->Dispose();
    EXPECT_EQ(runs, 1);

    // Two threads dispose one handle at the same time. The race is repeated 50 times because a
    // single round could easily miss a bad interleaving, and the count is read only after both
    // joins.
    for (int round = 0; round < 50; ++round) {
        std::atomic<int> raced{0};
        Disposable shared([&] { ++raced; });
        std::thread a([&] { shared.Dispose(); });
        std::thread b([&] { shared.Dispose(); });
        a.join();
        b.join();
        EXPECT_EQ(raced, 1);
    }
    // An empty action is allowed, and disposing it does nothing.
    EXPECT_NO_THROW(Disposable(nullptr).Dispose());
}

TEST(AssertAndAssetUtilsTest, FailWithTheirMessages) {
    int value = 1;
    EXPECT_NO_THROW(AssertUtils::IsNotNull(&value, "value"));
    try {
        AssertUtils::IsNotNull(static_cast<int*>(nullptr), "target");
        // Reached only if the call above did not throw; FAIL returns from the test and is not
        // caught below.
        FAIL();
    } catch (const AssertIsNullException& e) {
        EXPECT_EQ(e.Message(), "Argument target is null");
    }
    try {
        AssetUtils::LoadAllFrom<int>("Assets/Prefabs");
        FAIL();
    } catch (const Ember::Exception& e) {
        EXPECT_EQ(e.Message(), "Must be called in editor");
    }
}

TEST(JNIHelperDebugDisposableTest, RestoresTheSwitchItFound) {
    // Starting from true as well shows that Dispose restores the earlier value instead of just
    // switching debug off. The switch must be set before the scope is built, since that is when
    // the scope reads it.
    for (bool found : {false, true}) {
        JNIHelper::SetDebug(found);
        JNIHelperDebugDisposable scope;
        EXPECT_TRUE(JNIHelper::Debug());
        scope.Dispose();
        EXPECT_EQ(JNIHelper::Debug(), found);
    }
    JNIHelper::SetDebug(false);
}

TEST(SecurityHelperTest, NamesFromTheFirstFourDigestBytes) {
    struct Case {
        std::array<uint8_t, 4> bytes;
        const char* name;
    };
    // Bytes are written in decimal without padding, and the result stops at five digits: 255, 16,
    // 7, 200 gives 25516, while 1, 2, 3, 4 yields only four digits.
    for (const Case& c : {Case{{1, 2, 3, 4}, "Player1234"}, Case{{0, 9, 0, 9}, "Player0909"},
                          Case{{255, 16, 7, 200}, "Player25516"}, Case{{12, 3, 4, 5}, "Player12345"}}) {
        std::array<uint8_t, 16> digest{};
        std::copy(c.bytes.begin(), c.bytes.end(), digest.begin());
        EXPECT_EQ(SecurityHelper::NameFromDigest(digest), c.name);
    }
    // RFC 1321's test suite: MD5("abc").
    const std::array<uint8_t, 16> abc{0x90, 0x01, 0x50, 0x98, 0x3c, 0xd2, 0x4f, 0xb0,
                                      0xd6, 0x96, 0x3f, 0x7d, 0x28, 0xe1, 0x7f, 0x72};
    EXPECT_EQ(SecurityHelper::Md5("abc"), abc);
}

TEST(SecurityHelperTest, OneUserIdOneNameAndTheSaltSettingChangesIt) {
    const std::string name = SecurityHelper::GetObfuscatedPlayerName("user-42");
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(name.rfind("Player", 0), 0u);
    EXPECT_EQ(SecurityHelper::GetObfuscatedPlayerName("user-42"), name);
    EXPECT_NE(SecurityHelper::GetObfuscatedPlayerName("user-43"), name);
    // Characters outside ASCII hash as "?" each.
    EXPECT_EQ(SecurityHelper::GetObfuscatedPlayerName("\xC3\xA9\xE2\x82\xAC"),
              SecurityHelper::GetObfuscatedPlayerName("??"));

    // These have five, eight and six characters. The last one is seven bytes long but still
    // refused, so its byte count alone is not enough. A refused salt leaves the current one in
    // force, which the unchanged name shows.
    for (const char* bad : {"short", "eightchr", "six\xC3\xA9xx"}) {
        EXPECT_THROW(SecurityHelper::SetNameSalt(bad), Ember::ArgumentException) << bad;
        EXPECT_EQ(SecurityHelper::GetObfuscatedPlayerName("user-42"), name);
    }
    SecurityHelper::SetNameSalt("Zz1Zz1Z");
    const std::string salted = SecurityHelper::GetObfuscatedPlayerName("user-42");
    EXPECT_NE(salted, name);
    // The salt is appended to the user id before hashing.
    EXPECT_EQ(salted, SecurityHelper::NameFromDigest(SecurityHelper::Md5("user-42Zz1Zz1Z")));
    // Puts back the salt that was in force at the start, as the equal name confirms.
    SecurityHelper::SetNameSalt("k3Rw9Zq");
    EXPECT_EQ(SecurityHelper::GetObfuscatedPlayerName("user-42"), name);
}

}  // namespace
}  // namespace Client
