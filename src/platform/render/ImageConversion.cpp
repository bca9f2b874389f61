/*
 * Turns atlas text into texture pixels and texture pixels into PNG bytes. For loading, a small
 * cursor-based reader hands out words separated by white space, and each check that fails throws
 * with the source name and byte position. For encoding, the texels are first brought to 8-bit RGBA
 * with the rows flipped, then libpng writes them into a byte vector through a callback. Both
 * directions clamp float channels to 0..1 when they reduce them to bytes.
 */
#include "platform/render/ImageConversion.h"

#include <png.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "base/Exceptions.h"
#include "base/Format.h"

namespace Platform {
namespace {

constexpr std::string_view Magic = "EATLAS";
// Also keeps the sizes within int32_t and the value count at no more than 16384 × 16384 × 4 =
// 1,073,741,824.
constexpr int64_t MaxSide = 16384;

// A forward-only cursor over text it does not own: data and source must outlive it, and the words
// it returns are views into data.
class Reader {
public:
    Reader(std::string_view data, std::string_view source) : data_(data), source_(source) {}

    [[noreturn]] void Fail(std::string_view what) const {
        // The position is where the cursor stands, so after a bad word it points just past that
        // word and not at its start.
        throw Ember::FormatException(
            Ember::Format("The atlas image \"{0}\" is damaged: {1} (at byte {2}).", source_, what, pos_));
    }

    // Returns an empty view once the data is used up, which callers have to tell apart from a real
    // word.
    std::string_view Word() {
        while (pos_ < data_.size() && IsSpace(data_[pos_]))
            ++pos_;
        const size_t start = pos_;
        while (pos_ < data_.size() && !IsSpace(data_[pos_]))
            ++pos_;
        return data_.substr(start, pos_ - start);
    }

    int64_t Integer(std::string_view what) {
        const auto word = Word();
        int64_t value = 0;
        const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
        // The whole word must be consumed, so "12x" fails instead of reading as 12; a value too
        // large for 64 bits fails through ec.
        if (word.empty() || ec != std::errc() || end != word.data() + word.size())
            Fail(what);
        return value;
    }

    float Number() {
        const auto word = Word();
        if (word.empty())
            Fail("fewer texels than its size");
        float value = 0.0f;
        const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
        // from_chars accepts "inf" and "nan" as floats, so finiteness needs its own test; the
        // conversion to bytes relies on it.
        if (ec != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) {
            Fail("\"" + std::string(word) + "\" is not a number");
        }
        return value;
    }

    // Skips trailing white space first, so a final newline does not count as an extra texel.
    bool AtEnd() {
        while (pos_ < data_.size() && IsSpace(data_[pos_]))
            ++pos_;
        return pos_ == data_.size();
    }

private:
    static bool IsSpace(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }

    std::string_view data_;
    std::string_view source_;
    size_t pos_ = 0;
};

}  // namespace

void ImageConversion::LoadImage(Texture2D& texture, std::string_view data, bool markNonReadable,
                                std::string_view source) {
    Reader reader(data, source);
    if (reader.Word() != Magic)
        reader.Fail("it does not start with \"EATLAS\"");
    if (reader.Integer("no format version") != 1)
        reader.Fail("only version 1 is known");
    const int64_t width = reader.Integer("no width");
    const int64_t height = reader.Integer("no height");
    // Must come before the casts to size_t below, where a negative side would turn into a huge
    // count.
    if (width <= 0 || height <= 0 || width > MaxSide || height > MaxSide) {
        reader.Fail(Ember::Format("a size of {0}×{1} (each side 1 to {2})", width, height, MaxSide));
    }
    const size_t count = static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
    std::vector<float> values(count);
    for (auto& value : values)
        value = reader.Number();
    if (!reader.AtEnd())
        reader.Fail("more texels than its size");

    // Decoded in full before the texture changes.
    const bool isFloat = texture.Format() == TextureFormat::RGBAFloat;
    // The buffer is counted in bytes: a 2×2 image has 16 values, which take 64 bytes as floats or
    // 16 as 8-bit channels.
    std::vector<uint8_t> pixels(count * (isFloat ? sizeof(float) : 1));
    if (isFloat) {
        std::memcpy(pixels.data(), values.data(), pixels.size());
    } else {
        std::transform(values.begin(), values.end(), pixels.begin(), [](float v) {
            // Rounds to the nearest step, so 0.5 gives 127.5 and is stored as 128; a plain cast
            // would cut it to 127.
            return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
        });
    }
    // No parse failure can occur from here on, so size and pixels change together. Releasing the
    // CPU copy has to stay last, after the pixels are filled in and applied.
    texture.Width = static_cast<int32_t>(width);
    texture.Height = static_cast<int32_t>(height);
    texture.Pixels = std::move(pixels);
    texture.Apply();
    if (markNonReadable)
        texture.MarkNonReadable();
}

namespace {

// libpng calls this repeatedly with pieces of the file; the pointer it gives back is the vector
// registered through png_set_write_fn.
void AppendPng(png_structp png, png_bytep data, png_size_t length) {
    auto* bytes = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    bytes->insert(bytes->end(), data, data + length);
}

// Does nothing on purpose: without a handler libpng would print its warnings to stderr.
void PngWarning(png_structp, png_const_charp) {}

uint8_t FloatChannel(const uint8_t* texel, size_t channel) {
    float value = 0.0f;
    // Copied bytewise because the pixel buffer is a byte array, and reading it through a float
    // pointer would break aliasing rules.
    std::memcpy(&value, texel + channel * sizeof(float), sizeof(float));
    // Unlike loaded values, these may be NaN, which clamp would pass through to lround; infinities
    // clamp to 0 or 1.
    const float clamped = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
    return static_cast<uint8_t>(std::lround(clamped * 255.0f));
}

}  // namespace

std::vector<uint8_t> ImageConversion::EncodeToPNG(const Texture2D& texture) {
    if (!texture.IsReadable()) throw Ember::InvalidOperationException("The texture is not readable.");
    if (texture.Width <= 0 || texture.Height <= 0) throw Ember::InvalidOperationException("The texture is empty.");
    const auto width = static_cast<size_t>(texture.Width);
    const auto height = static_cast<size_t>(texture.Height);
    const size_t texelBytes = texture.BytesPerPixel();
    // The row copies below index by width and height alone, so a shorter buffer would be read past
    // its end.
    if (texture.Pixels.size() != width * height * texelBytes) {
        throw Ember::InvalidOperationException("The texture's pixels do not match its size.");
    }
    // Texture rows run from the bottom up, PNG rows from the top down.
    std::vector<uint8_t> rgba(width * height * 4);
    for (size_t y = 0; y < height; ++y) {
        // With a height of 3, target row 0 takes source row 2 and target row 2 takes source row 0.
        const uint8_t* source = texture.Pixels.data() + (height - 1 - y) * width * texelBytes;
        uint8_t* target = rgba.data() + y * width * 4;
        for (size_t x = 0; x < width; ++x) {
            for (size_t c = 0; c < 4; ++c) {
                // Four bytes per texel means 8-bit channels that are copied as they are; other
                // sizes are read as four floats.
                target[x * 4 + c] = texelBytes == 4 ? source[x * 4 + c] : FloatChannel(source + x * texelBytes, c);
            }
        }
    }
    // Declared ahead of the setjmp, so a jump back does not skip over its construction.
    std::vector<uint8_t> bytes;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, &PngWarning);
    if (png == nullptr) throw Ember::InvalidOperationException("PNG encoding failed: no writer.");
    png_infop info = png_create_info_struct(png);
    // libpng reports its errors by jumping back here; only C frames lie in between.
    if (info == nullptr || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        throw Ember::InvalidOperationException("PNG encoding failed.");
    }
    png_set_write_fn(png, &bytes, &AppendPng, nullptr);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8, PNG_COLOR_TYPE_RGBA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // libpng needs this order: header before rows, and the end chunk after the last row.
    png_write_info(png, info);
    for (size_t y = 0; y < height; ++y) png_write_row(png, rgba.data() + y * width * 4);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return bytes;
}

}  // namespace Platform
