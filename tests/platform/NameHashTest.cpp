/*
 * Pins NameToId to the 32-bit FNV-1a values, cast to signed, usable at compile time and with
 * letter case significant.
 */
#include "platform/NameHash.h"

#include <gtest/gtest.h>

namespace Platform {
namespace {

TEST(NameHashTest, IdsAreTheDocumentedHashOfTheNameAlone) {
    static_assert(NameToId("") == static_cast<int32_t>(2166136261u));
    EXPECT_EQ(NameToId("a"), static_cast<int32_t>(0xE40C292Cu));
    EXPECT_EQ(NameToId("foobar"), static_cast<int32_t>(0xBF9CF968u));
    EXPECT_NE(NameToId("_Color"), NameToId("_color"));
}

}  // namespace
}  // namespace Platform
