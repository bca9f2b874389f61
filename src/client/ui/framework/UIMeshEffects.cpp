/*
 * Recolours or multiplies the vertices of a UI graphic when its mesh is rebuilt. The gradient
 * tints a private copy of the vertices by their place in the rectangle, while the outlines build
 * in one scratch list shared by the whole process, so two outline passes must not overlap. Setters
 * store values, and some of them mark the graphic dirty so that a later rebuild reads them.
 * Outlines on one node cooperate: the first active one records the graphic's own vertex count in
 * all of them, and the later ones rely on it having run first.
 */
#include "client/ui/framework/UIMeshEffects.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "base/Exceptions.h"
#include "platform/Engine.h"
#include "platform/SceneNode.h"
#include "platform/math/FloatMath.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace Client {

using Platform::Color;
using Platform::Color32;
using Platform::UIVertex;

namespace {

// Bottom-left colour c0 to c1 along t, times the vertex colour, channel by channel.
Color32 Tint(Color c0, Color c1, float t, Color32 vertex) {
    const auto lerp = [t](float a, float b) { return a + (b - a) * t; };
    // The vertex colour multiplies the gradient, so a white vertex shows the pure gradient colour
    // and a faded vertex stays faded.
    return Color32::From({lerp(c0.r, c1.r) * (static_cast<float>(vertex.r) / 255.0f),
                          lerp(c0.g, c1.g) * (static_cast<float>(vertex.g) / 255.0f),
                          lerp(c0.b, c1.b) * (static_cast<float>(vertex.b) / 255.0f),
                          lerp(c0.a, c1.a) * (static_cast<float>(vertex.a) / 255.0f)});
}

// Where along the span the value lies, in [0, 1]; 0 over an empty span.
float Along(float value, float min, float size) {
    // The negated test also sends a NaN size to 0. Otherwise a value of 30 with min 10 and size 80
    // gives 0.25.
    if (!(size > 0.0f))
        return 0.0f;
    return Platform::FloatMath::Clamp01((value - min) / size);
}

// Both lists are emptied after use but keep their capacity, so later rebuilds seldom allocate.
struct OutlineScratch {
    std::vector<UIRadialOutline*> Outlines;
    std::vector<UIVertex> Vertices;
    OutlineScratch() {
        Outlines.reserve(8);
        Vertices.reserve(4096);
    }
};

OutlineScratch& Scratch() {
    static OutlineScratch scratch;
    return scratch;
}

}  // namespace

SimpleGradient::SimpleGradient() = default;
SimpleGradient::~SimpleGradient() = default;

// Looked up on the node at first use and again once the weak reference has expired; null without a
// node or an image.
std::shared_ptr<Platform::Image> SimpleGradient::Image() {
    auto image = image_.lock();
    if (!image && Node() != nullptr) {
        image = Node()->GetComponent<Platform::Image>();
        image_ = image;
    }
    return image;
}

void SimpleGradient::SetColors(Color startColor, Color endColor) {
    startColor_ = startColor;
    endColor_ = endColor;
    if (auto image = Image())
        image->SetAllDirty();
}

void SimpleGradient::ApplySettings(const GradientSettings& settings) {
    SetColors(settings.From, settings.To);
    direction_ = settings.Direction;
}

void SimpleGradient::SetGradientToImage(Platform::Image* image, const GradientSettings& settings) {
    if (image == nullptr || image->Node() == nullptr)
        return;
    // The sprite is replaced even when the node already has a gradient; that gradient is then
    // reused, so repeated calls do not stack tints.
    image->SetSprite(UIConstants::Instance()->Pixel());
    auto gradient = image->Node()->GetComponent<SimpleGradient>();
    if (!gradient) {
        gradient = std::make_shared<SimpleGradient>();
        Platform::Engine::Current()->AddComponent(*image->Node(), gradient);
    }
    gradient->ApplySettings(settings);
    image->SetAllDirty();
}

void SimpleGradient::ModifyMesh(Platform::VertexBuffer& buffer) {
    if (!IsActiveAndEnabled())
        return;
    auto& vertices = buffer.Vertices();
    // The work is done on a copy, so the buffer keeps its old vertices if the direction turns out
    // to be invalid.
    cache_.assign(vertices.begin(), vertices.end());

    Platform::Rect rect;
    if (const auto ui = Platform::RectTransform::Of(*Node())) {
        rect = ui->GetRect();
    } else if (!cache_.empty()) {
        // Without a RectTransform the gradient spans the bounding box of the vertices. The maxima
        // start at lowest(), because min() of a float is the smallest positive value and would
        // spoil all-negative meshes.
        float minX = std::numeric_limits<float>::max();
        float minY = minX;
        float maxX = std::numeric_limits<float>::lowest();
        float maxY = maxX;
        for (const auto& v : cache_) {
            minX = std::min(minX, v.Position.x);
            minY = std::min(minY, v.Position.y);
            maxX = std::max(maxX, v.Position.x);
            maxY = std::max(maxY, v.Position.y);
        }
        rect = Platform::Rect::MinMaxRect(minX, minY, maxX, maxY);
    }

    // The parameter t grows upwards or to the right, so two directions only swap the colours: with
    // TopToBottom the bottom edge (t = 0) gets endColor_ and the top edge (t = 1) startColor_.
    bool vertical = true;
    Color c0 = startColor_;  // bottom or left
    Color c1 = endColor_;    // top or right
    switch (direction_) {
        case GradientDirection::TopToBottom:
            c0 = endColor_;
            c1 = startColor_;
            break;
        case GradientDirection::BottomToTop:
            break;
        case GradientDirection::LeftToRight:
            vertical = false;
            break;
        case GradientDirection::RightToLeft:
            vertical = false;
            c0 = endColor_;
            c1 = startColor_;
            break;
        default:
            cache_.clear();
            throw Ember::ArgumentOutOfRangeException("_direction");
    }
    for (auto& v : cache_) {
        const float t = vertical ? Along(v.Position.y, rect.YMin(), rect.height)
                                 : Along(v.Position.x, rect.XMin(), rect.width);
        v.Color = Tint(c0, c1, t, v.Color);
    }
    buffer.Clear();
    vertices.assign(cache_.begin(), cache_.end());
    cache_.clear();
}

const Platform::SerializedMembers<SimpleGradient>& SimpleGradient::Serialized() {
    using M = Platform::SerializedMembers<SimpleGradient>;
    // Only the settings are listed; the image reference and the vertex cache are run-time state.
    static const M members{M::Member<&SimpleGradient::startColor_>("_startColor"),
                           M::Member<&SimpleGradient::endColor_>("_endColor"),
                           M::Member<&SimpleGradient::direction_>("_direction")};
    return members;
}

UIRadialOutline::UIRadialOutline() = default;
UIRadialOutline::~UIRadialOutline() = default;

void UIRadialOutline::OnEnable() {
    RecalculateSteps();
}

void UIRadialOutline::SetContent(Color color) {
    color_ = color;
    RecalculateSteps();
    if (Node() == nullptr)
        return;
    if (auto graphic = Node()->GetComponent<Platform::Graphic>())
        graphic->SetVerticesDirty();
}

// Stores the bounded count only; the offsets follow in SetContent, in OnEnable, or in a ModifyMesh
// that finds fewer steps than parts.
void UIRadialOutline::SetParts(int32_t parts) {
    parts_ = std::clamp(parts, 1, 32);
}
void UIRadialOutline::SetRadius(float radius) {
    radius_ = std::clamp(radius, 0.1f, 10.0f);
}

// Spreads the offsets evenly on a circle, starting to the right. With 8 parts and radius 3 the
// slice is 45 degrees, giving (3, 0), then about (2.12, 2.12), then (0, 3). The lower bound of 1
// keeps the division valid when there are no parts.
void UIRadialOutline::RecalculateSteps() {
    steps_.resize(static_cast<size_t>(std::max(parts_, 0)));
    const float slice = 360.0f / static_cast<float>(std::max(parts_, 1));
    for (size_t i = 0; i < steps_.size(); ++i) {
        const float radians = static_cast<float>(i) * slice * std::numbers::pi_v<float> / 180.0f;
        steps_[i] = {radius_ * std::cos(radians), radius_ * std::sin(radians)};
    }
}

size_t UIRadialOutline::SharedVertexCapacity() {
    return Scratch().Vertices.capacity();
}

void UIRadialOutline::ModifyMesh(Platform::VertexBuffer& buffer) {
    if (!IsActiveAndEnabled() || buffer.Count() == 0)
        return;
    if (steps_.size() < static_cast<size_t>(parts_))
        RecalculateSteps();
    auto& scratch = Scratch();
    auto& vertices = scratch.Vertices;
    vertices.assign(buffer.Vertices().begin(), buffer.Vertices().end());

    for (const auto& component : Node()->Components()) {
        if (auto* outline = dynamic_cast<UIRadialOutline*>(component.get());
            outline && !outline->IsDestroyed()) {
            scratch.Outlines.push_back(outline);
        }
    }
    // Only the first live outline sees the graphic's own vertices before any copies.
    for (auto* outline : scratch.Outlines) {
        // Disabled outlines add no copies, so they are passed over when looking for the first one.
        if (!outline->IsActiveAndEnabled())
            continue;
        if (outline == this) {
            for (auto* other : scratch.Outlines)
                other->graphicVertexCount_ = static_cast<int32_t>(vertices.size());
        }
        break;
    }
    // These are raw pointers, so they must not stay in the shared list after the call.
    scratch.Outlines.clear();

    size_t end = vertices.size();
    // The graphic's own vertices are always the tail of the list. With 6 of them and 8 steps the
    // first outline yields 54; a second one starts at 48 and so copies the graphic, not the first
    // outline's copies. The min keeps a count larger than the current mesh from underflowing.
    size_t start = end - std::min(end, static_cast<size_t>(std::max(graphicVertexCount_, 0)));
    for (const auto step : steps_)
        ShadowPass(vertices, start, end, step);

    buffer.Clear();
    buffer.Vertices().assign(vertices.begin(), vertices.end());
    vertices.clear();
}

// Puts one shifted, tinted copy of [start, end) at the front of the list and moves start and end
// to where the originals now lie. The range must end at the list's end.
void UIRadialOutline::ShadowPass(std::vector<UIVertex>& vertices, size_t& start, size_t& end,
                                 Platform::Vector2 offset) const {
    const size_t n = end - start;
    const size_t count = vertices.size();
    if (vertices.capacity() < count + n) {
        size_t capacity = std::max<size_t>(vertices.capacity(), 1);
        while (capacity < count + n)
            capacity *= 2;
        vertices.reserve(capacity);
    }
    vertices.resize(count + n);
    // Everything moves n places towards the end to free the front. The ranges overlap, so copying
    // has to run from the back or unread vertices would be overwritten.
    std::copy_backward(vertices.begin(), vertices.begin() + static_cast<std::ptrdiff_t>(count),
                       vertices.end());
    for (size_t i = 0; i < n; ++i) {
        UIVertex v = vertices[start + n + i];
        v.Position.x += offset.x;
        v.Position.y += offset.y;
        // With a colour alpha of 0.5, a vertex alpha of 255 keeps 0.5 and one of 128 gives about
        // 0.25, so the outline fades with the graphic.
        const float alpha = useGraphicAlpha_ ? color_.a * static_cast<float>(v.Color.a) / 255.0f : color_.a;
        v.Color = Color32::From({color_.r, color_.g, color_.b, alpha});
        vertices[i] = v;
    }
    // The originals now fill the last n places: 6 vertices at [0, 6) lie at [6, 12) after the
    // first pass.
    start = end;
    end = vertices.size();
}

const Platform::SerializedMembers<UIRadialOutline>& UIRadialOutline::Serialized() {
    using M = Platform::SerializedMembers<UIRadialOutline>;
    // The offsets and the vertex count are left out because they are derived from these values and
    // from the mesh.
    static const M members{M::Member<&UIRadialOutline::color_>("_color"),
                           M::Member<&UIRadialOutline::useGraphicAlpha_>("_useGraphicAlpha"),
                           M::Member<&UIRadialOutline::parts_>("_parts"),
                           M::Member<&UIRadialOutline::radius_>("_radius")};
    return members;
}

}  // namespace Client
