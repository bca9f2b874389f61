/*
 * Follows counters from absent through set to overflowing, and then checks that the saved section
 * hashes to the plain sum of its parts.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>

#include "MetaStateFixture.h"
#include "records/serialization/HashEncoder.h"

namespace {

TEST(CounterService, CountsByExactKeyAndWraps) {
    MetaStateTesting::MetaState state;
    auto& counters = *state.locator.GetInstance<Meta::Managers::CounterService>();
    EXPECT_EQ(state.Section<Meta::Managers::SaveData::CounterServiceSaveData>().Counters().Count(), 0);
    EXPECT_EQ(counters.GetValue("offer"), -1);
    // Adding zero is enough to create the counter, which then reads 0 instead of the -1 of an
    // absent one.
    counters.AddValue("offer", 0);
    EXPECT_EQ(counters.GetValue("offer"), 0);
    counters.AddValue("offer", 1);
    counters.AddValue("offer", 1);
    EXPECT_EQ(counters.GetValue("offer"), 2);
    EXPECT_EQ(counters.GetValue("Offer"), -1);
    counters.AddValue("neg", -1);
    // A stored -1 reads the same as an absent counter, so GetValue alone cannot tell them apart.
    EXPECT_EQ(counters.GetValue("neg"), -1);
    counters.AddValue("big", INT32_MAX);
    counters.AddValue("big", 1);
    EXPECT_EQ(counters.GetValue("big"), INT32_MIN);

    Meta::Utils::Serialization::HashEncoder encoder;
    const auto S = [](std::string_view s) {
        return static_cast<uint32_t>(Meta::Utils::Serialization::HashEncoder::StringHash(s));
    };
    // The sum is the member name plus each key's hash and value, in unsigned arithmetic so that it
    // may wrap. "Offer" is not in it: reading an absent counter must not store one.
    const uint32_t expected = S("Counters") + S("offer") + 2U + S("neg") + static_cast<uint32_t>(-1) +
                              S("big") + static_cast<uint32_t>(INT32_MIN);
    EXPECT_EQ(encoder.CalcHash(state.Section<Meta::Managers::SaveData::CounterServiceSaveData>()),
              static_cast<int32_t>(expected));
}

}  // namespace
