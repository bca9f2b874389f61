/*
 * Turns a table colour into the engine's float colour one channel at a time, without changing the
 * source.
 */
#include "client/config/ColorStructureConfigExtensions.h"

#include <algorithm>
#include <cstdint>

#include "config/battle/ColorStructureConfig.h"

namespace Client {

namespace {

// 51 gives 51 / 255 = 0.2, while 300 would give about 1.18 and is cut to 1.
float Channel(int32_t value) {
    return std::clamp(static_cast<float>(value) / ColorStructureConfigExtensions::MaxColorValue, 0.0f, 1.0f);
}

}  // namespace

Platform::Color ColorStructureConfigExtensions::ToEngineColor(const Model::Configs::ColorStructureConfig* color) {
    if (color == nullptr) return {1.0f, 1.0f, 1.0f, 1.0f};
    return {Channel(color->Red()), Channel(color->Green()), Channel(color->Blue()), Channel(color->Alpha())};
}

}  // namespace Client
