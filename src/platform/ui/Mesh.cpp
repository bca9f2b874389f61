#include "platform/ui/Mesh.h"

#include <cmath>

namespace Platform {

namespace {

uint8_t Channel(float value) {
    const float clamped = value < 0.0f ? 0.0f : (value > 1.0f ? 1.0f : value);
    return static_cast<uint8_t>(std::lround(clamped * 255.0f));
}

}  // namespace

Color32 Color32::From(Color color) { return {Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)}; }

void VertexBuffer::AddQuad(const Rect& p, const Rect& uv, Color32 color) {
    const UIVertex bottomLeft{{p.XMin(), p.YMin(), 0.0f}, color, {uv.XMin(), uv.YMin()}};
    const UIVertex topLeft{{p.XMin(), p.YMax(), 0.0f}, color, {uv.XMin(), uv.YMax()}};
    const UIVertex topRight{{p.XMax(), p.YMax(), 0.0f}, color, {uv.XMax(), uv.YMax()}};
    const UIVertex bottomRight{{p.XMax(), p.YMin(), 0.0f}, color, {uv.XMax(), uv.YMin()}};
    vertices_.insert(vertices_.end(), {bottomLeft, topLeft, topRight, topRight, bottomRight, bottomLeft});
}

}  // namespace Platform
