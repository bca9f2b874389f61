#include "base/FixedText.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

TEST(FixedText, WritesTextAndNumbersInPlaceAndStartsOverOnAssign) {
    Ember::FixedText<48> id;
    id.Assign("dot_").Append("17").Append("_").AppendNumber(std::numeric_limits<uint64_t>::max());
    EXPECT_EQ(id.View(), "dot_17_18446744073709551615");
    EXPECT_EQ(id.Assign("Default_id_").AppendNumber(int64_t{-3}).View(), "Default_id_-3");
}

TEST(FixedText, HoldsOnlyAPrefixOfWhatDoesNotFit) {
    Ember::FixedText<8> text;
    EXPECT_EQ(text.Assign("abcdefghij").View(), "abcdefgh");
    // A number without room is left out whole, never cut to some of its digits.
    EXPECT_EQ(text.Assign("abcde_").AppendNumber(12345).View(), "abcde_");
    EXPECT_EQ(text.Assign("abcde_").AppendNumber(12).View(), "abcde_12");
}
