// The handshake's flag word as the features read it.

#include "client/core/AuthFlagsService.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace Client {
namespace {

// Gathers the five answers so that one comparison also catches a predicate that reacts to
// another's bit.
struct Predicates {
    bool lev, devkeys, noExtraBattles, extendedAnalytics, additionalRules;
    bool operator==(const Predicates&) const = default;
};

// The values fill Predicates by position, so the order here must stay the same as the order of its
// fields.
Predicates Read(const AuthFlagsService& service) {
    return {service.IsLev(), service.IsDevkeysAvailable(), service.IsArenaExtraBattlesDisabled(),
            service.IsExtendedBattleAnalyticsEnabled(), service.IsAdditionalAbRules()};
}

TEST(AuthFlagsServiceTest, EachPredicateReadsItsOwnBit) {
    // Besides the single bits, 0x148 is 256 + 64 + 8 and must turn on exactly three predicates,
    // and -1 has all bits set, so all five are true.
    const struct {
        int32_t flags;
        Predicates expected;
    } cases[] = {
        {0, {false, false, false, false, false}},
        {4, {true, false, false, false, false}},
        {8, {false, true, false, false, false}},
        {64, {false, false, true, false, false}},
        {128, {false, false, false, true, false}},
        {256, {false, false, false, false, true}},
        {0x148, {false, true, true, false, true}},
        // Bits without a flag change nothing.
        {1 | 2 | 16 | 32 | 512 | static_cast<int32_t>(0x80000000u), {false, false, false, false, false}},
        {-1, {true, true, true, true, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flags);
        AuthFlagsService service;
        service.SetFlags(c.flags);
        // The word is kept whole, including bits that no predicate reads.
        EXPECT_EQ(service.Flags(), c.flags);
        EXPECT_TRUE(Read(service) == c.expected);
    }
}

TEST(AuthFlagsServiceTest, FlagsAndHashingRateAreZeroUntilSet) {
    AuthFlagsService service;
    EXPECT_EQ(service.Flags(), 0);
    EXPECT_EQ(service.CommandHashingRate(), 0);
    // A negative rate is stored as given, with no clamping to zero.
    service.SetCommandHashingRate(-1);
    EXPECT_EQ(service.CommandHashingRate(), -1);
    // The service's own constant must stay equal to the handshake's value, since both describe the
    // same bit.
    EXPECT_EQ(AuthFlagsService::UserFlagCheatPanel, static_cast<int32_t>(HandshakeFlags::UserFlagCheatPanel));
}

}  // namespace
}  // namespace Client
