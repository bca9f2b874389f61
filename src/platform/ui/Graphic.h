#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/TypeName.h"
#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/resources/Assets.h"
#include "platform/resources/SerializedMembers.h"
#include "platform/ui/UiDump.h"

namespace Platform {

// What a UI node shows; the event system raycasts against graphics.
class Graphic : public Component, public IDumpedComponent {
public:
    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    // The material's name; empty for the default UI material.
    const std::string& Material() const { return material_; }
    void SetMaterial(std::string name) { material_ = std::move(name); }
    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool value) { raycastTarget_ = value; }

    void DumpValues(DumpedValues& values) const override;

protected:
    // Read by the serialised members of each graphic kind.
    Color color_{1.0f, 1.0f, 1.0f, 1.0f};
    std::string material_;
    bool raycastTarget_ = true;
};

class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

    std::shared_ptr<const Sprite> GetSprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<const Sprite> sprite) { sprite_ = std::move(sprite); }
    Type GetType() const { return type_; }
    void SetType(Type type) { type_ = type; }
    FillMethod GetFillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method) { fillMethod_ = method; }
    float FillAmount() const { return fillAmount_; }
    // Clamped to [0, 1].
    void SetFillAmount(float amount) { fillAmount_ = amount < 0.0f ? 0.0f : (amount > 1.0f ? 1.0f : amount); }

    std::string DumpKind() const override { return "Image"; }
    void DumpValues(DumpedValues& values) const override;
    static const SerializedMembers<Image>& Serialized();

private:
    std::shared_ptr<const Sprite> sprite_;
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Radial360;
    float fillAmount_ = 1.0f;
};

class RawImage : public Graphic {
public:
    std::shared_ptr<const Texture2D> GetTexture() const { return texture_; }
    void SetTexture(std::shared_ptr<const Texture2D> texture) { texture_ = std::move(texture); }

    std::string DumpKind() const override { return "RawImage"; }
    void DumpValues(DumpedValues& values) const override;
    static const SerializedMembers<RawImage>& Serialized();

private:
    std::shared_ptr<const Texture2D> texture_;
};

}  // namespace Platform

EMBER_TYPE_NAME(Platform::Image, "Platform.Image")
EMBER_TYPE_NAME(Platform::RawImage, "Platform.RawImage")
