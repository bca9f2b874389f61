/*
 * Keeps render targets as byte arrays in memory and copies pixels between them and textures on the
 * CPU. The current RenderState owns the temporary targets through its list, while callers and the
 * active slot hold only handles, which go empty after a release unless the target is still held
 * elsewhere. Each copy checks byte counts, regions and texel widths before it writes the first
 * byte, so a rejected call leaves the destination unchanged. The copying itself then works on raw
 * memory and relies on those checks.
 */
#include "platform/render/RenderTexture.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "platform/render/RenderSettings.h"

namespace Platform {
namespace {

size_t ByteCount(int32_t width, int32_t height, size_t bytesPerPixel) {
    // Each factor is widened before multiplying because the product can exceed int32:
    // 32768×32768×4 is 4294967296 bytes. Callers must rule out negative sizes first, since the
    // casts would turn them into huge numbers.
    return static_cast<size_t>(width) * static_cast<size_t>(height) * bytesPerPixel;
}

// A region must lie inside a picture of that size; the message names which one and how.
void CheckRegion(const char* what, int32_t x, int32_t y, int32_t width, int32_t height, int32_t pictureWidth,
                 int32_t pictureHeight) {
    // The sums are made in 64 bits so that a large x or y cannot wrap around and pass. In a
    // picture 4 wide, x = 2 with width 2 just fits and width 3 fails. An empty region passes, even
    // at the far edge with x = 4 and width 0.
    if (width < 0 || height < 0 || x < 0 || y < 0 || int64_t{x} + width > pictureWidth ||
        int64_t{y} + height > pictureHeight) {
        throw Ember::ArgumentException(Ember::Format("The region ({0}, {1}, {2}, {3}) lies outside the {4} of {5}×{6}.",
                                                     x, y, width, height, what, pictureWidth, pictureHeight),
                                       what);
    }
}

// The size fields of a texture are public: its bytes must still match them before a copy.
void CheckPixels(const Texture2D& texture) {
    // The signs are tested before the byte count because two negative sizes could cancel out:
    // -2×-3 comes to 6 in unsigned arithmetic and might match the bytes held.
    if (texture.Width < 0 || texture.Height < 0 ||
        texture.Pixels.size() != ByteCount(texture.Width, texture.Height, texture.BytesPerPixel())) {
        throw Ember::InvalidOperationException(
            Ember::Format("The texture \"{0}\" holds {1} bytes, not {2}×{3}×{4}.", texture.Name,
                          texture.Pixels.size(), texture.BytesPerPixel(), texture.Width, texture.Height));
    }
}

// Copies move texels unchanged, so both sides must store them alike.
void CheckSameTexels(size_t from, size_t to, std::string_view what) {
    // Only the widths are compared. Two different formats with texels of equal width pass, and
    // their bytes are taken over without conversion.
    if (from != to) {
        throw Ember::InvalidOperationException(
            Ember::Format("Cannot copy {0}-byte texels into {1}-byte texels ({2}).", from, to, what));
    }
}

void CopyRows(const std::vector<uint8_t>& from, int32_t fromWidth, int32_t x, int32_t y, int32_t width,
              int32_t height, std::vector<uint8_t>& to, int32_t toWidth, int32_t destX, int32_t destY,
              size_t bpp) {
    // Rows are copied one by one because the two pictures may differ in width, so a region is not
    // contiguous in memory. With height 0 nothing is copied.
    for (int32_t row = 0; row < height; ++row) {
        // Byte offset of the row's first texel: in a picture 8 wide with 4-byte texels, x = 2, y =
        // 1 and row 0 give (1·8 + 2)·4 = 40.
        const size_t fromOffset = (static_cast<size_t>(y + row) * static_cast<size_t>(fromWidth) + x) * bpp;
        const size_t toOffset =
            (static_cast<size_t>(destY + row) * static_cast<size_t>(toWidth) + destX) * bpp;
        std::memmove(to.data() + toOffset, from.data() + fromOffset, static_cast<size_t>(width) * bpp);
    }
}

}  // namespace

RenderTexture::RenderTexture(int32_t width, int32_t height)
    : RenderTexture(width, height, 0, RenderTextureFormat::ARGB32) {}

RenderTexture::RenderTexture(int32_t width, int32_t height, int32_t depth, RenderTextureFormat format)
    : width_(width), height_(height), depth_(depth), format_(format) {
    // Tested before the allocation below, where a negative size would become an enormous request.
    if (width <= 0 || height <= 0) {
        throw Ember::ArgumentOutOfRangeException("width", Ember::Format("{0}×{1}", width, height),
                                                 "A render target needs a positive size.");
    }
    pixels_.assign(ByteCount(width, height, BytesPerPixel()), 0);
}

ObjectHandle<RenderTexture> RenderTexture::GetTemporary(int32_t width, int32_t height, int32_t depthBuffer) {
    return GetTemporary(width, height, depthBuffer, RenderTextureFormat::ARGB32);
}

ObjectHandle<RenderTexture> RenderTexture::GetTemporary(int32_t width, int32_t height, int32_t depthBuffer,
                                                        RenderTextureFormat format, int32_t antiAliasing) {
    if (antiAliasing != 1 && antiAliasing != 2 && antiAliasing != 4 && antiAliasing != 8) {
        throw Ember::ArgumentOutOfRangeException("antiAliasing", std::to_string(antiAliasing),
                                                 "A render target takes 1, 2, 4 or 8 samples.");
    }
    auto target = std::make_shared<RenderTexture>(width, height, depthBuffer, format);
    target->antiAliasing_ = antiAliasing;
    // The list holds the owning reference. The returned handle is weak, so without this line the
    // target would be gone as soon as the function returns.
    RenderState::Current()->temporaries_.push_back(target);
    return target;
}

void RenderTexture::ReleaseTemporary(const ObjectHandle<RenderTexture>& target) {
    auto& list = RenderState::Current()->temporaries_;
    const auto it = std::find_if(list.begin(), list.end(), [&](const auto& t) { return target.Get() == t.get(); });
    // An empty handle, a target already released and one that never came from GetTemporary all
    // leave the list as it is.
    if (target.IsAlive() && it != list.end()) {
        list.erase(it);
    }
}

ObjectHandle<RenderTexture> RenderTexture::Active() { return RenderState::Current()->active_; }

void RenderTexture::SetActive(ObjectHandle<RenderTexture> target) {
    // The slot stores a handle, so being active does not keep a target alive.
    RenderState::Current()->active_ = std::move(target);
}

// Stretches the whole source over the whole target by picking the nearest texel, with no blending
// and no regard for the aspect ratio.
void Graphics::Blit(const Texture2D& source, RenderTexture& target) {
    CheckPixels(source);
    // CheckPixels accepts a 0×0 texture with no bytes, but the sampling below would then clamp to
    // index -1 and read before the buffer.
    if (source.Width <= 0 || source.Height <= 0) {
        throw Ember::ArgumentException("An empty texture cannot be scaled.", "source");
    }
    CheckSameTexels(source.BytesPerPixel(), target.BytesPerPixel(), "Blit");
    // The sizes are widened to 64 bits because the products in the loops, such as (2 * y + 1) *
    // sh, could overflow 32 bits.
    const int64_t sw = source.Width, sh = source.Height, tw = target.Width(), th = target.Height();
    const auto bpp = static_cast<int64_t>(target.BytesPerPixel());
    auto& out = target.Pixels();
    for (int64_t y = 0; y < th; ++y) {
        // floor((y + 0.5) · sh / th), kept in integers so it is exact.
        const int64_t sy = std::min((2 * y + 1) * sh / (2 * th), sh - 1);
        for (int64_t x = 0; x < tw; ++x) {
            // Samples at pixel centres: shrinking 4 columns to 2 picks columns 1 and 3, and
            // enlarging 2 to 4 picks 0, 0, 1, 1.
            const int64_t sx = std::min((2 * x + 1) * sw / (2 * tw), sw - 1);
            std::memcpy(out.data() + (y * tw + x) * bpp, source.Pixels.data() + (sy * sw + sx) * bpp,
                        static_cast<size_t>(bpp));
        }
    }
}

void Graphics::CopyTexture(const Texture2D& source, int32_t x, int32_t y, int32_t width, int32_t height,
                           Texture2D& destination, int32_t destX, int32_t destY) {
    // CheckRegion trusts the size fields, so the byte counts must be confirmed first; together the
    // two checks keep each row inside its buffer.
    CheckPixels(source);
    CheckPixels(destination);
    CheckRegion("source", x, y, width, height, source.Width, source.Height);
    CheckRegion("destination", destX, destY, width, height, destination.Width, destination.Height);
    CheckSameTexels(source.BytesPerPixel(), destination.BytesPerPixel(), "CopyTexture");
    CopyRows(source.Pixels, source.Width, x, y, width, height, destination.Pixels, destination.Width, destX,
             destY, source.BytesPerPixel());
}

void Texture2D::ReadPixels(int32_t x, int32_t y, int32_t width, int32_t height, int32_t destX, int32_t destY) {
    // Lock takes shared ownership, which keeps the target alive until the copy is done. It gives
    // null both when no target was set and when the one set is gone.
    const auto active = RenderTexture::Active().Lock();
    if (!active) {
        throw Ember::InvalidOperationException("ReadPixels needs an active render target.");
    }
    CheckPixels(*this);
    CheckRegion("render target", x, y, width, height, active->Width(), active->Height());
    CheckRegion("texture", destX, destY, width, height, Width, Height);
    CheckSameTexels(active->BytesPerPixel(), BytesPerPixel(), "ReadPixels");
    // Rows keep their order: row y of the target lands in row destY of the texture, with no
    // vertical flip.
    CopyRows(active->Pixels(), active->Width(), x, y, width, height, Pixels, Width, destX, destY,
             BytesPerPixel());
}

}  // namespace Platform
