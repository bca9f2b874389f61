#pragma once
// Mesh modifiers of UI graphics: a two-colour linear gradient over an image, and a radial
// outline made of shifted, tinted copies of the graphic's own vertices.

#include <cstdint>
#include <memory>
#include <vector>

#include "base/TypeName.h"
#include "client/config/settings/UIAssets.h"
#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/math/Vector2.h"
#include "platform/resources/SerializedMembers.h"
#include "platform/ui/Mesh.h"

namespace Platform {
class Image;
class Graphic;
}  // namespace Platform

namespace Client {

class SimpleGradient : public Platform::Component, public Platform::IMeshModifier {
public:
    SimpleGradient();
    ~SimpleGradient() override;

    void SetColors(Platform::Color startColor, Platform::Color endColor);
    // The direction is taken after the colours; the rebuild comes later and sees both.
    void ApplySettings(const GradientSettings& settings);
    // The image shows the plain pixel sprite with a gradient of its own; nothing without one.
    static void SetGradientToImage(Platform::Image* image, const GradientSettings& settings);

    Platform::Color StartColor() const { return startColor_; }
    Platform::Color EndColor() const { return endColor_; }
    GradientDirection Direction() const { return direction_; }
    void SetDirection(GradientDirection direction) { direction_ = direction; }

    void ModifyMesh(Platform::VertexBuffer& buffer) override;

    static const Platform::SerializedMembers<SimpleGradient>& Serialized();

private:
    std::shared_ptr<Platform::Image> Image();

    Platform::Color startColor_{1.0f, 1.0f, 1.0f, 1.0f};
    Platform::Color endColor_{0.0f, 0.0f, 0.0f, 1.0f};
    GradientDirection direction_ = GradientDirection::LeftToRight;
    std::weak_ptr<Platform::Image> image_;
    std::vector<Platform::UIVertex> cache_;
};

class UIRadialOutline : public Platform::Component, public Platform::IMeshModifier {
public:
    UIRadialOutline();
    ~UIRadialOutline() override;

    void SetContent(Platform::Color color);
    Platform::Color GetColor() const { return color_; }
    void SetUseGraphicAlpha(bool value) { useGraphicAlpha_ = value; }
    // 1..32 and 0.1..10, as the editor bounds them.
    void SetParts(int32_t parts);
    void SetRadius(float radius);
    const std::vector<Platform::Vector2>& Steps() const { return steps_; }
    int32_t GraphicVertexCount() const { return graphicVertexCount_; }

    void ModifyMesh(Platform::VertexBuffer& buffer) override;

    // The process-wide vertex list all outlines build in (its capacity, for checks).
    static size_t SharedVertexCapacity();

    static const Platform::SerializedMembers<UIRadialOutline>& Serialized();

protected:
    void OnEnable() override;

private:
    void RecalculateSteps();
    void ShadowPass(std::vector<Platform::UIVertex>& vertices, size_t& start, size_t& end,
                    Platform::Vector2 offset) const;

    Platform::Color color_{0.0f, 0.0f, 0.0f, 0.5f};
    bool useGraphicAlpha_ = true;
    int32_t parts_ = 8;
    float radius_ = 3.0f;
    std::vector<Platform::Vector2> steps_;
    int32_t graphicVertexCount_ = 0;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::SimpleGradient, "Client.SimpleGradient")
EMBER_TYPE_NAME(Client::UIRadialOutline, "Client.UIRadialOutline")
