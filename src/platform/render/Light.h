#pragma once

#include "platform/Color.h"
#include "base/TypeName.h"
#include "platform/Component.h"
#include "platform/resources/SerializedMembers.h"

namespace Platform {

enum class LightType { Spot, Directional, Point, Area };

// A light: its kind, colour and intensity; on while the component is enabled. It lights
// nothing headless, the values are what is kept.
class Light : public Component {
public:
    LightType Type() const { return type_; }
    void SetType(LightType type) { type_ = type; }
    Platform::Color GetColor() const { return color_; }
    void SetColor(Platform::Color color) { color_ = color; }
    float Intensity() const { return intensity_; }
    void SetIntensity(float intensity) { intensity_ = intensity; }

    static const SerializedMembers<Light>& Serialized();

private:
    LightType type_ = LightType::Point;
    Platform::Color color_{1.0f, 1.0f, 1.0f, 1.0f};
    float intensity_ = 1.0f;
};

}  // namespace Platform

EMBER_TYPE_NAME(Platform::Light, "Platform.Light")
