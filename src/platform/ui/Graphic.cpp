/*
 * Builds the meshes of UI graphics and lists their state for dumps. Setters only mark work: vertex
 * changes set verticesDirty_, layout changes go to LayoutRebuilder. RebuildMesh later lets the
 * virtual OnPopulateMesh write the quads, then passes them through the mesh modifiers on the node.
 * Image replaces that step with its simple, sliced and filled shapes.
 */
#include "platform/ui/Graphic.h"

#include <algorithm>

#include "platform/render/RenderTexture.h"

#include "base/Format.h"
#include "platform/SceneNode.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"

namespace Platform {

namespace {

std::string ColorText(Color c) { return Ember::Format("{0},{1},{2},{3}", c.r, c.g, c.b, c.a); }

const char* TypeName(Image::Type type) {
    switch (type) {
    case Image::Type::Simple:
        return "simple";
    case Image::Type::Sliced:
        return "sliced";
    case Image::Type::Filled:
        return "filled";
    }
    // Reached only by a value outside the enum, such as one cast from a number.
    return "?";
}

const char* MethodName(Image::FillMethod method) {
    switch (method) {
    case Image::FillMethod::Horizontal:
        return "horizontal";
    case Image::FillMethod::Vertical:
        return "vertical";
    case Image::FillMethod::Radial90:
        return "radial90";
    case Image::FillMethod::Radial180:
        return "radial180";
    case Image::FillMethod::Radial360:
        return "radial360";
    }
    return "?";
}

}  // namespace

void Graphic::SetColor(Color color) {
    // Setting the same color again costs no rebuild.
    if (color_ != color) {
        color_ = color;
        SetVerticesDirty();
    }
}

void Graphic::SetLayoutDirty() {
    if (Node() != nullptr) {
        if (auto rect = RectTransform::Of(*Node())) {
            LayoutRebuilder::MarkForRebuild(*rect);
        }
    }
}

void Graphic::SetAllDirty() {
    SetVerticesDirty();
    SetLayoutDirty();
}

void Graphic::OnEnable() {
    LayoutRebuilder::AddGraphic(std::static_pointer_cast<Graphic>(shared_from_this()));
    // Marks everything, so the mesh is built anew even if nothing was set while the graphic was
    // disabled.
    SetAllDirty();
}

void Graphic::OnDisable() {
    LayoutRebuilder::RemoveGraphic(*this);
    SetLayoutDirty();
}

Rect Graphic::LocalRect() const {
    auto rect = Node() ? RectTransform::Of(*Node()) : nullptr;
    return rect ? rect->GetRect() : Rect{};
}

void Graphic::RebuildMesh() {
    const Rect rect = LocalRect();
    // The rect is compared too, because a resize sets no flag on the graphic.
    if (!verticesDirty_ && rect == builtRect_) {
        return;
    }
    // Cleared before the build, so a modifier that marks the graphic dirty again gets another
    // build instead of losing its mark.
    verticesDirty_ = false;
    builtRect_ = rect;
    // Emptying first means modifiers work on fresh quads, not on their own earlier output.
    mesh_.Clear();
    OnPopulateMesh(mesh_);
    const auto isModifier = [](const std::shared_ptr<Component>& component) {
        return dynamic_cast<IMeshModifier*>(component.get()) != nullptr;
    };
    // Without a modifier the component list need not be copied.
    if (std::none_of(Node()->Components().begin(), Node()->Components().end(), isModifier)) {
        return;
    }
    // A modifier may destroy things: walk a copy and skip what went.
    const auto components = Node()->Components();
    for (const auto& component : components) {
        if (!component->IsActiveAndEnabled()) {
            continue;
        }
        if (auto* modifier = dynamic_cast<IMeshModifier*>(component.get())) {
            modifier->ModifyMesh(mesh_);
        }
    }
}

void Graphic::OnPopulateMesh(VertexBuffer& buffer) const {
    buffer.AddQuad(LocalRect(), {0.0f, 0.0f, 1.0f, 1.0f}, Color32::From(color_));
}

void Image::SetSprite(std::shared_ptr<const Sprite> sprite) {
    sprite_ = std::move(sprite);
    // Marks the layout as well as the vertices; the setters below affect only the mesh.
    SetAllDirty();
}

void Image::SetType(Type type) {
    type_ = type;
    SetVerticesDirty();
}

void Image::SetFillMethod(FillMethod method) {
    fillMethod_ = method;
    SetVerticesDirty();
}

void Image::SetFillAmount(float amount) {
    fillAmount_ = amount < 0.0f ? 0.0f : (amount > 1.0f ? 1.0f : amount);
    SetVerticesDirty();
}

void Image::OnPopulateMesh(VertexBuffer& buffer) const {
    const Rect rect = LocalRect();
    const Color32 color = Color32::From(color_);
    const Rect fullUv{0.0f, 0.0f, 1.0f, 1.0f};
    switch (type_) {
    case Type::Simple:
        buffer.AddQuad(rect, fullUv, color);
        return;
    case Type::Filled:
        // An amount of 0 leaves the mesh empty.
        if (fillAmount_ <= 0.0f) {
            return;
        }
        if (fillMethod_ == FillMethod::Horizontal) {
            // The uv is cut along with the quad, so the picture is cropped, not squeezed: at 0.25
            // a rect 200 wide gives a quad 50 wide showing u from 0 to 0.25.
            buffer.AddQuad({rect.x, rect.y, rect.width * fillAmount_, rect.height}, {0.0f, 0.0f, fillAmount_, 1.0f}, color);
        } else if (fillMethod_ == FillMethod::Vertical) {
            buffer.AddQuad({rect.x, rect.y, rect.width, rect.height * fillAmount_}, {0.0f, 0.0f, 1.0f, fillAmount_}, color);
        } else {
            buffer.AddQuad(rect, fullUv, color);
        }
        return;
    case Type::Sliced:
        break;
    }
    // Nine cells: the border's width in pixels at one pixel per canvas unit, the uv border as a
    // fraction of the sprite's region.
    Vector4 border = sprite_ ? sprite_->Border : Vector4{};
    const Vector2 spriteSize = sprite_ ? sprite_->TextureRect.Size() : Vector2{};
    // Shrinks two opposite borders in proportion when they don't fit: 30 and 50 in a size of 40
    // are scaled by 0.5 to 15 and 25, so they meet without overlapping.
    const auto fit = [](float& low, float& high, float size) {
        if (low + high > size && low + high > 0.0f) {
            const float scale = size / (low + high);
            low *= scale;
            high *= scale;
        }
    };
    // Worked out before fit changes the border, so shrunken corners still show their full part of
    // the sprite. A border of 16 on a sprite 64 wide gives 0.25; without a sprite the size checks
    // avoid a division by zero.
    const Vector4 uvBorder{spriteSize.x > 0 ? border.x / spriteSize.x : 0.0f, spriteSize.y > 0 ? border.y / spriteSize.y : 0.0f,
                           spriteSize.x > 0 ? border.z / spriteSize.x : 0.0f, spriteSize.y > 0 ? border.w / spriteSize.y : 0.0f};
    fit(border.x, border.z, rect.width);
    fit(border.y, border.w, rect.height);
    // Four cuts bound three columns: a rect from 0 to 100 with borders 10 and 20 gives 0, 10, 80,
    // 100.
    const float xs[4] = {rect.XMin(), rect.XMin() + border.x, rect.XMax() - border.z, rect.XMax()};
    const float ys[4] = {rect.YMin(), rect.YMin() + border.y, rect.YMax() - border.w, rect.YMax()};
    const float us[4] = {0.0f, uvBorder.x, 1.0f - uvBorder.z, 1.0f};
    const float vs[4] = {0.0f, uvBorder.y, 1.0f - uvBorder.w, 1.0f};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // All nine quads are added even without a border; the middle one then covers the whole
            // rect and the others have no area.
            buffer.AddQuad(Rect::MinMaxRect(xs[column], ys[row], xs[column + 1], ys[row + 1]),
                           Rect::MinMaxRect(us[column], vs[row], us[column + 1], vs[row + 1]), color);
        }
    }
}

// Color is always listed; the other values appear only when they differ from their defaults, which
// keeps dumps short.
void Graphic::DumpValues(DumpedValues& values) const {
    values.emplace_back("color", ColorText(color_));
    if (!material_.empty()) {
        values.emplace_back("material", material_);
    }
    if (!raycastTarget_) {
        values.emplace_back("raycastTarget", "false");
    }
    if (!maskable_) {
        values.emplace_back("maskable", "false");
    }
}

void Image::DumpValues(DumpedValues& values) const {
    values.emplace_back("sprite", sprite_ ? sprite_->Name : "none");
    Graphic::DumpValues(values);
    if (type_ != Type::Simple) {
        values.emplace_back("type", TypeName(type_));
    }
    // The amount has no effect on the other types, so it is left out for them.
    if (type_ == Type::Filled) {
        values.emplace_back("fill", Ember::Format("{0}:{1}", MethodName(fillMethod_), fillAmount_));
    }
}

void RawImage::DumpValues(DumpedValues& values) const {
    // The render target is named only when it still exists and no texture is set.
    if (const auto* target = renderTexture_.Get(); target != nullptr && !texture_) {
        values.emplace_back("texture", Ember::Format("target {0}x{1}", target->Width(), target->Height()));
    } else {
        // A texture without a name is told by its size, for example 64x32.
        values.emplace_back("texture", texture_ ? (texture_->Name.empty() ? Ember::Format("{0}x{1}", texture_->Width, texture_->Height) : texture_->Name) : "none");
    }
    Graphic::DumpValues(values);
}

}  // namespace Platform
