#include "platform/render/ImageConversion.h"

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
constexpr int64_t MaxSide = 16384;

class Reader {
public:
    Reader(std::string_view data, std::string_view source) : data_(data), source_(source) {}

    [[noreturn]] void Fail(std::string_view what) const {
        throw Ember::FormatException(
            Ember::Format("The atlas image \"{0}\" is damaged: {1} (at byte {2}).", source_, what, pos_));
    }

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
        if (ec != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) {
            Fail("\"" + std::string(word) + "\" is not a number");
        }
        return value;
    }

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
    std::vector<uint8_t> pixels(count * (isFloat ? sizeof(float) : 1));
    if (isFloat) {
        std::memcpy(pixels.data(), values.data(), pixels.size());
    } else {
        std::transform(values.begin(), values.end(), pixels.begin(), [](float v) {
            return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
        });
    }
    texture.Width = static_cast<int32_t>(width);
    texture.Height = static_cast<int32_t>(height);
    texture.Pixels = std::move(pixels);
    texture.Apply();
    if (markNonReadable)
        texture.MarkNonReadable();
}

}  // namespace Platform
