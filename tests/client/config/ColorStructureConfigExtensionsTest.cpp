/*
 * Checks how integer colour channels become engine colour floats, including values out of range
 * and a missing colour.
 */
#include <gtest/gtest.h>

#include "client/config/ColorStructureConfigExtensions.h"
#include "config/battle/ColorStructureConfig.h"

namespace Client {
namespace {

Model::Configs::ColorStructureConfig Rgba(int32_t r, int32_t g, int32_t b, int32_t a) {
    Model::Configs::ColorStructureConfig color;
    color.SetRed(r);
    color.SetGreen(g);
    color.SetBlue(b);
    color.SetAlpha(a);
    return color;
}

// Channels are divided by 255 and then limited: 128 gives 0.50196081, 51 gives 0.2, 300 ends at 1
// and -20 at 0. A null config yields opaque white.
TEST(ColorStructureConfigExtensionsTest, ChannelsAreScaledToOneAndClamped) {
    const struct {
        Model::Configs::ColorStructureConfig color;
        Platform::Color expected;
    } cases[] = {
        {Rgba(255, 128, 0, 255), {1.0f, 0.50196081f, 0.0f, 1.0f}},
        {Rgba(300, -20, 51, 0), {1.0f, 0.0f, 0.2f, 0.0f}},
    };
    for (const auto& c : cases) EXPECT_EQ(ColorStructureConfigExtensions::ToEngineColor(&c.color), c.expected);
    EXPECT_EQ(ColorStructureConfigExtensions::ToEngineColor(nullptr), (Platform::Color{1.0f, 1.0f, 1.0f, 1.0f}));
}

}  // namespace
}  // namespace Client
