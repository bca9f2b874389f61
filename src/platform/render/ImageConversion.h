#pragma once
// The engine's image decoder for our own small atlas image format (data/templates/README.md):
//   EATLAS 1
//   <width> <height>
//   then width × height texels, rows from the bottom up, each four numbers r g b a,
//   separated by any white space.

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/resources/Assets.h"

namespace Platform {

class ImageConversion {
public:
    // Resizes the texture to the image and fills it (8-bit textures take each value clamped to
    // 0..1 and rounded to a 255th). When markNonReadable, the CPU copy is released afterwards.
    // Damaged data fails with a FormatException naming source and what was wrong; the texture
    // is left as it was.
    static void LoadImage(Texture2D& texture, std::string_view data, bool markNonReadable,
                          std::string_view source);
    // The texture as a PNG file (8-bit RGBA, top row first). A float texture is clamped to 0..1
    // per channel; an unreadable one fails with an InvalidOperationException.
    static std::vector<uint8_t> EncodeToPNG(const Texture2D& texture);
};

}  // namespace Platform
