/*
 * Reads textures, sprites, atlases and clips from data and rejects what breaks their rules with a
 * FormatException. Each Serialized list ties keys to fields, with custom readers for pixels and
 * borders. AfterRead then checks or derives what depends on several fields, such as the pixel
 * count, an atlas's sprites or the order of a clip's events, so it must run once the fields are
 * filled. RegisterPlatformAssetTypes makes the types known to ResourceTypes.
 */
#include "platform/resources/Assets.h"

#include <algorithm>
#include <cstring>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "platform/anim/AnimationAssets.h"
#include "platform/render/Material.h"
#include "platform/resources/ResourceTypes.h"
#include "platform/ui/FontAsset.h"

namespace Platform {
namespace {

// Takes digits of either case; -1 marks any other character, and the caller must test for it
// before joining two digits.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// One "rrggbbaa" string per pixel, bottom row first.
void ReadPixelList(std::vector<uint8_t>& pixels, const boost::json::value& json) {
    if (!json.is_array()) {
        throw Ember::FormatException("expected a list of \"rrggbbaa\" pixels");
    }
    // The list replaces earlier contents. An entry that fails further down throws with the pixels
    // before it already stored.
    pixels.clear();
    pixels.reserve(json.as_array().size() * 4);
    for (const auto& item : json.as_array()) {
        const auto* text = item.if_string();
        if (!text || text->size() != 8) {
            throw Ember::FormatException("expected a list of \"rrggbbaa\" pixels");
        }
        // Two digits make one channel: "ff800040" becomes the bytes 255, 128, 0, 64.
        for (size_t i = 0; i < 8; i += 2) {
            const int high = HexDigit((*text)[i]);
            const int low = HexDigit((*text)[i + 1]);
            if (high < 0 || low < 0) {
                throw Ember::FormatException(
                    Ember::Format("\"{0}\" is not a \"rrggbbaa\" pixel", std::string_view(*text)));
            }
            pixels.push_back(static_cast<uint8_t>(high * 16 + low));
        }
    }
}

}  // namespace

Texture2D::Texture2D(int32_t width, int32_t height) : Width(width), Height(height) {
    if (width < 0 || height < 0) {
        throw Ember::ArgumentOutOfRangeException("width", Ember::Format("{0}×{1}", width, height),
                                                 "A texture's size cannot be negative.");
    }
    // Four zero bytes per texel, so a new texture is transparent black. Both sides are widened
    // before multiplying, because 65536 × 65536 does not fit in 32 bits.
    Pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0);
}

Texture2D::Texture2D(int32_t width, int32_t height, TextureFormat format, bool mipChain, bool linear)
    : format_(format), mipChain_(mipChain), linear_(linear) {
    // Runs after format_ is set, since the buffer's size depends on the bytes per texel.
    Reinitialize(width, height);
}

void Texture2D::Reinitialize(int32_t width, int32_t height) {
    // Checked before any field changes, so a rejected size leaves the texture as it was.
    if (width < 0 || height < 0) {
        throw Ember::ArgumentOutOfRangeException("width", Ember::Format("{0}×{1}", width, height),
                                                 "A texture's size cannot be negative.");
    }
    Width = width;
    Height = height;
    // Old texels are neither kept nor scaled; the whole buffer becomes zero, even at an unchanged
    // size.
    Pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height) * BytesPerPixel(), 0);
}

Color Texture2D::GetPixel(int32_t x, int32_t y) const {
    // The buffer must also match the size, or a texel inside the bounds could still index past its
    // end.
    if (x < 0 || y < 0 || x >= Width || y >= Height ||
        Pixels.size() != static_cast<size_t>(Width) * Height * BytesPerPixel()) {
        throw Ember::ArgumentOutOfRangeException(
            "x", Ember::Format("({0}, {1})", x, y),
            Ember::Format("The texel lies outside the {0}×{1} texture \"{2}\".", Width, Height, Name));
    }
    // Rows follow one another from the bottom: at width 4 and 4 bytes per texel, (1, 2) starts at
    // (2 · 4 + 1) · 4 = 36.
    const size_t offset =
        (static_cast<size_t>(y) * static_cast<size_t>(Width) + static_cast<size_t>(x)) * BytesPerPixel();
    if (format_ == TextureFormat::RGBAFloat) {
        float channels[4];
        // Copying avoids reading floats in place from a byte buffer, which the language's aliasing
        // rules do not allow.
        std::memcpy(channels, Pixels.data() + offset, sizeof channels);
        return Color{channels[0], channels[1], channels[2], channels[3]};
    }
    // Bytes scale to the range 0 to 1: 255 gives 1 and 51 gives 0.2.
    return Color{Pixels[offset] / 255.0f, Pixels[offset + 1] / 255.0f, Pixels[offset + 2] / 255.0f,
                 Pixels[offset + 3] / 255.0f};
}

const SerializedMembers<Texture2D>& Texture2D::Serialized() {
    using M = SerializedMembers<Texture2D>;
    // ReadPixelList sees only its own list and cannot compare it with the width and height;
    // AfterRead does that.
    static const M members{
        M::Member<&Texture2D::Width>("width"),
        M::Member<&Texture2D::Height>("height"),
        M::Custom<&Texture2D::Pixels, &ReadPixelList>("pixels"),
    };
    return members;
}

void Texture2D::AfterRead() const {
    // At 4 bytes per texel, a 2×3 texture needs 24 bytes, which is six entries in the list.
    if (Width < 0 || Height < 0 ||
        Pixels.size() != static_cast<size_t>(Width) * static_cast<size_t>(Height) * BytesPerPixel()) {
        throw Ember::FormatException(Ember::Format("a {0}×{1} texture needs {2} pixels, not {3}", Width,
                                                   Height, static_cast<int64_t>(Width) * Height,
                                                   Pixels.size() / 4));
    }
}

// Four numbers: left, bottom, right, top, none below 0.
static void ReadBorder(Vector4& border, const boost::json::value& json) {
    // Null for anything but an array, so the null test must come before the size and the entries
    // are looked at.
    const auto* list = json.if_array();
    if (list == nullptr || list->size() != 4 ||
        !std::all_of(list->begin(), list->end(), [](const auto& v) { return v.is_number() && v.template to_number<double>() >= 0.0; })) {
        throw Ember::FormatException("a border is four numbers not below 0: left, bottom, right, top");
    }
    const auto at = [&](size_t i) { return static_cast<float>((*list)[i].to_number<double>()); };
    border = {at(0), at(1), at(2), at(3)};
}

const SerializedMembers<Sprite>& Sprite::Serialized() {
    using M = SerializedMembers<Sprite>;
    static const M members{
        M::Member<&Sprite::Texture>("texture"),
        M::Member<&Sprite::TextureRect>("rect"),
        M::Member<&Sprite::Pivot>("pivot"),
        M::Member<&Sprite::PixelsPerUnit>("pixelsPerUnit"),
        M::Custom<&Sprite::Border, &ReadBorder>("border"),
    };
    return members;
}

const SerializedMembers<SpriteAtlas>& SpriteAtlas::Serialized() {
    using M = SerializedMembers<SpriteAtlas>;
    static const M members{
        M::Member<&SpriteAtlas::Texture>("texture"),
        M::Member<&SpriteAtlas::Frames>("sprites"),
    };
    return members;
}

// Turns each frame into a sprite named after its key. The atlas's texture replaces whatever
// texture the frame itself had.
void SpriteAtlas::AfterRead() {
    // Keeps a repeated run from listing the sprites twice.
    sprites_.clear();
    for (const auto& [name, frame] : Frames) {
        auto sprite = std::make_shared<Sprite>(frame);
        sprite->Name = name;
        sprite->Texture = Texture;
        sprites_.push_back(std::move(sprite));
    }
}

std::shared_ptr<const Sprite> SpriteAtlas::GetSprite(std::string_view name) const {
    // Names must match exactly, and the first match wins; an unknown name gives null.
    const auto it = std::find_if(sprites_.begin(), sprites_.end(), [&](const auto& s) { return s->Name == name; });
    return it == sprites_.end() ? nullptr : *it;
}

const SerializedMembers<ClipEvent>& ClipEvent::Serialized() {
    using M = SerializedMembers<ClipEvent>;
    static const M members{
        M::Member<&ClipEvent::Time>("time"),
        M::Member<&ClipEvent::Function>("function"),
        M::Member<&ClipEvent::Int>("int"),
        M::Member<&ClipEvent::Float>("float"),
        M::Member<&ClipEvent::Text>("text"),
    };
    return members;
}

const SerializedMembers<Clip>& Clip::Serialized() {
    using M = SerializedMembers<Clip>;
    static const M members{
        M::Member<&Clip::Length>("length"),
        M::Member<&Clip::Loop>("loop"),
        M::Member<&Clip::Events>("events"),
    };
    return members;
}

void Clip::AfterRead() {
    // Negated so that NaN, which fails every such comparison, is rejected too.
    if (!(Length >= 0.0f)) {
        throw Ember::FormatException(Ember::Format("a clip's length is not below 0, not {0}", Length));
    }
    for (const auto& event : Events) {
        if (event.Function.empty()) {
            throw Ember::FormatException("a clip event names its \"function\"");
        }
        // Both ends count as inside: in a 2 s clip an event at 2 passes and one at 2.1 fails, as
        // does NaN.
        if (!(event.Time >= 0.0f && event.Time <= Length)) {
            throw Ember::FormatException(Ember::Format("the event \"{0}\" at {1} s lies outside the {2} s clip",
                                                       event.Function, event.Time, Length));
        }
    }
    // Events at the same time keep their authored order. The checks above come first because a NaN
    // time would break the ordering that sorting relies on.
    std::stable_sort(Events.begin(), Events.end(), [](const auto& a, const auto& b) { return a.Time < b.Time; });
}

// One call registers the assets here and, through three further functions, the animation assets,
// scene components and UI components.
void RegisterPlatformAssetTypes() {
    ResourceTypes::Register<Texture2D>();
    ResourceTypes::Register<Sprite>();
    ResourceTypes::Register<SpriteAtlas>();
    ResourceTypes::Register<FontAsset>();
    ResourceTypes::Register<Clip>();
    ResourceTypes::Register<MaterialAsset>();
    RegisterAnimationAssetTypes();
    RegisterPlatformSceneComponentTypes();
    RegisterPlatformUiComponentTypes();
}

}  // namespace Platform
