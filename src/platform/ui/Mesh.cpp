/*
 * Turns JSON arrays or float colours into 8-bit colours and appends coloured quads to a vertex
 * list; bad JSON throws, while out-of-range floats are clamped.
 */
#include "platform/ui/Mesh.h"

#include <cmath>
#include <string>

#include <boost/json/value.hpp>

#include "base/Exceptions.h"

namespace Platform {

namespace {

// Clamping first keeps the cast within 0 to 255. Halves round up here: 0.5 gives 127.5 and so 128.
uint8_t Channel(float value) {
    const float clamped = value < 0.0f ? 0.0f : (value > 1.0f ? 1.0f : value);
    return static_cast<uint8_t>(std::lround(clamped * 255.0f));
}

}  // namespace

void ReadSerializedValue(Color32& color, const boost::json::value& json) {
    const auto* values = json.if_array();
    if (values == nullptr || values->size() < 3 || values->size() > 4) {
        throw Ember::FormatException("expected a colour [r, g, b] or [r, g, b, a] of 0..255");
    }
    uint8_t channels[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < values->size(); ++i) {
        // Matches only numbers held as signed integers, so 1.0 is refused just like 256.
        const auto* number = (*values)[i].if_int64();
        if (number == nullptr || *number < 0 || *number > 255) {
            throw Ember::FormatException("colour channel " + std::to_string(i) + " is not a whole number from 0 to 255");
        }
        channels[i] = static_cast<uint8_t>(*number);
    }
    // Assigned after every channel has passed, so a throw leaves the caller's colour as it was.
    color = {channels[0], channels[1], channels[2], channels[3]};
}

Color32 Color32::From(Color color) { return {Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)}; }

void VertexBuffer::AddQuad(const Rect& p, const Rect& uv, Color32 color) {
    const UIVertex bottomLeft{{p.XMin(), p.YMin(), 0.0f}, color, {uv.XMin(), uv.YMin()}};
    const UIVertex topLeft{{p.XMin(), p.YMax(), 0.0f}, color, {uv.XMin(), uv.YMax()}};
    const UIVertex topRight{{p.XMax(), p.YMax(), 0.0f}, color, {uv.XMax(), uv.YMax()}};
    const UIVertex bottomRight{{p.XMax(), p.YMin(), 0.0f}, color, {uv.XMax(), uv.YMin()}};
    // There is no index list, so the two corners on the shared diagonal are stored twice.
    vertices_.insert(vertices_.end(), {bottomLeft, topLeft, topRight, topRight, bottomRight, bottomLeft});
}

}  // namespace Platform
