#pragma once
// Colour values of the data tables as the engine's colours.

#include "platform/Color.h"

namespace Model::Configs {
class ColorStructureConfig;
}

namespace Client {

class ColorStructureConfigExtensions {
public:
    static constexpr float MaxColorValue = 255.0f;

    // Each channel divided by MaxColorValue in single precision and clamped to 0..1; no colour
    // gives opaque white.
    static Platform::Color ToEngineColor(const Model::Configs::ColorStructureConfig* color);
};

}  // namespace Client
