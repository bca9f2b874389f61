#pragma once

#include <cstdint>
#include <vector>

#include "platform/Color.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace boost::json {
class value;
}

namespace Platform {

// A colour of 8-bit channels, as vertex buffers hold them.
struct Color32 {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    // Each channel clamped to [0, 1] and rounded to the nearest step.
    static Color32 From(Color color);
    friend bool operator==(const Color32&, const Color32&) = default;
};

// Read from data files as [r, g, b] or [r, g, b, a], each a whole number from 0 to 255 (alpha
// 255 when left out); anything else fails with a FormatException.
void ReadSerializedValue(Color32& color, const boost::json::value& json);

struct UIVertex {
    Vector3 Position;
    Color32 Color;
    Vector2 Uv;
    friend bool operator==(const UIVertex&, const UIVertex&) = default;
};

// The mesh of a graphic as a triangle list in the graphic's local space. Every quad is two
// triangles in one fixed order: bottom-left, top-left, top-right, then top-right,
// bottom-right, bottom-left. Mesh effects rely on it.
class VertexBuffer {
public:
    void Clear() { vertices_.clear(); }
    void Add(const UIVertex& vertex) { vertices_.push_back(vertex); }
    // A quad over the rect with the uv rect mapped onto it.
    void AddQuad(const Rect& position, const Rect& uv, Color32 color);
    size_t Count() const { return vertices_.size(); }
    std::vector<UIVertex>& Vertices() { return vertices_; }
    const std::vector<UIVertex>& Vertices() const { return vertices_; }

private:
    std::vector<UIVertex> vertices_;
};

// A component that changes the mesh of the graphic on its node each time that mesh is
// rebuilt; several run in component order.
class IMeshModifier {
public:
    virtual ~IMeshModifier() = default;
    virtual void ModifyMesh(VertexBuffer& buffer) = 0;
};

}  // namespace Platform
