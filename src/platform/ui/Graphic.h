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
#include "platform/math/Rect.h"
#include "platform/render/ObjectHandle.h"
#include "platform/ui/Mesh.h"
#include "platform/ui/UiDump.h"

namespace Platform {

class RenderTexture;

// What a UI node shows; the event system raycasts against graphics. Each graphic keeps a
// mesh (a triangle list, see VertexBuffer) that it builds again at the end of a frame in which
// it was marked dirty or its rect changed; the mesh modifiers on its node then run over it.
class Graphic : public Component, public IDumpedComponent {
public:
    Color GetColor() const { return color_; }
    void SetColor(Color color);
    // The material's name; empty for the default UI material.
    const std::string& Material() const { return material_; }
    void SetMaterial(std::string name) { material_ = std::move(name); }
    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool value) { raycastTarget_ = value; }
    // Whether masks above the graphic clip it.
    bool Maskable() const { return maskable_; }
    void SetMaskable(bool value) { maskable_ = value; }

    // The mesh is built again at the end of the frame.
    void SetVerticesDirty() { verticesDirty_ = true; }
    // The layout around the graphic is rebuilt at the end of the frame.
    void SetLayoutDirty();
    void SetAllDirty();
    bool IsVerticesDirty() const { return verticesDirty_; }
    // Builds the mesh if it is dirty or the rect changed since the last build.
    void RebuildMesh();
    // The mesh of the last build, after the modifiers.
    const VertexBuffer& Mesh() const { return mesh_; }
    // The node's rect in its own space, empty without a rect transform.
    Rect LocalRect() const;

    void DumpValues(DumpedValues& values) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    // Writes the graphic's own vertices; by default one quad over the rect.
    virtual void OnPopulateMesh(VertexBuffer& buffer) const;

    // Read by the serialised members of each graphic kind.
    // Read by the serialised members of each graphic kind.
    Color color_{1.0f, 1.0f, 1.0f, 1.0f};
    std::string material_;
    bool raycastTarget_ = true;
    bool maskable_ = true;

private:
    VertexBuffer mesh_;
    Rect builtRect_;
    bool verticesDirty_ = true;
};

class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

    std::shared_ptr<const Sprite> GetSprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<const Sprite> sprite);
    Type GetType() const { return type_; }
    void SetType(Type type);
    FillMethod GetFillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method);
    float FillAmount() const { return fillAmount_; }
    // Clamped to [0, 1].
    void SetFillAmount(float amount);

    std::string DumpKind() const override { return "Image"; }
    void DumpValues(DumpedValues& values) const override;
    static const SerializedMembers<Image>& Serialized();

protected:
    // Simple: one quad. Sliced: nine, the sprite's border kept unscaled (shrunk to fit a rect
    // smaller than the border). Filled: horizontal and vertical fills one quad cut to the
    // amount; radial fills one quad while the amount is above 0.
    void OnPopulateMesh(VertexBuffer& buffer) const override;

private:
    std::shared_ptr<const Sprite> sprite_;
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Radial360;
    float fillAmount_ = 1.0f;
};

class RawImage : public Graphic {
public:
    std::shared_ptr<const Texture2D> GetTexture() const { return texture_; }
    void SetTexture(std::shared_ptr<const Texture2D> texture) {
        texture_ = std::move(texture);
        SetVerticesDirty();
    }
    // A render target shown in place of the texture (a camera's picture).
    ObjectHandle<RenderTexture> GetRenderTexture() const { return renderTexture_; }
    void SetRenderTexture(ObjectHandle<RenderTexture> target) {
        renderTexture_ = std::move(target);
        SetVerticesDirty();
    }

    std::string DumpKind() const override { return "RawImage"; }
    void DumpValues(DumpedValues& values) const override;
    static const SerializedMembers<RawImage>& Serialized();

private:
    std::shared_ptr<const Texture2D> texture_;
    ObjectHandle<RenderTexture> renderTexture_;
};

}  // namespace Platform

EMBER_TYPE_NAME(Platform::Image, "Platform.Image")
EMBER_TYPE_NAME(Platform::RawImage, "Platform.RawImage")
