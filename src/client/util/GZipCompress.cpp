#include "client/util/GZipCompress.h"

#include <array>
#include <cstdint>
#include <limits>

#include <zlib.h>

#include "base/Exceptions.h"

namespace Client {
namespace {

constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// Window bits 15 plus 16: zlib writes and reads the gzip wrapper, not its own.
constexpr int GzipWindowBits = 15 + 16;
constexpr size_t ChunkSize = 4096;

std::string EncodeBase64(std::string_view bytes) {
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        const uint32_t v = (uint32_t(uint8_t(bytes[i])) << 16) | (uint32_t(uint8_t(bytes[i + 1])) << 8) |
                           uint32_t(uint8_t(bytes[i + 2]));
        text += Alphabet[(v >> 18) & 63];
        text += Alphabet[(v >> 12) & 63];
        text += Alphabet[(v >> 6) & 63];
        text += Alphabet[v & 63];
    }
    if (const size_t rest = bytes.size() - i; rest > 0) {
        uint32_t v = uint32_t(uint8_t(bytes[i])) << 16;
        if (rest == 2)
            v |= uint32_t(uint8_t(bytes[i + 1])) << 8;
        text += Alphabet[(v >> 18) & 63];
        text += Alphabet[(v >> 12) & 63];
        text += rest == 2 ? Alphabet[(v >> 6) & 63] : '=';
        text += '=';
    }
    return text;
}

int SextetOf(char c) {
    const size_t at = Alphabet.find(c);
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

std::string DecodeBase64(std::string_view text) {
    const auto fail = [] { throw Ember::FormatException("The input is not a valid Base-64 string."); };
    if (text.size() % 4 != 0)
        fail();
    size_t padding = 0;
    if (!text.empty() && text.back() == '=')
        padding = text[text.size() - 2] == '=' ? 2 : 1;
    std::string bytes;
    bytes.reserve(text.size() / 4 * 3);
    for (size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        uint32_t v = 0;
        for (size_t k = 0; k < 4; ++k) {
            const bool padded = last && k >= 4 - padding;
            const int sextet = padded ? 0 : SextetOf(text[i + k]);
            if (sextet < 0)
                fail();
            v = (v << 6) | uint32_t(sextet);
        }
        bytes += char((v >> 16) & 0xFF);
        if (!last || padding < 2)
            bytes += char((v >> 8) & 0xFF);
        if (!last || padding < 1)
            bytes += char(v & 0xFF);
    }
    return bytes;
}

}  // namespace

std::string GZipCompress::CompressString(std::string_view uncompressed) {
    if (uncompressed.size() > std::numeric_limits<uInt>::max()) {
        throw Ember::ArgumentException("The text is too long to pack.", "uncompressed");
    }
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, GzipWindowBits, 8, Z_DEFAULT_STRATEGY) !=
        Z_OK) {
        throw Ember::InvalidOperationException("gzip: the compressor could not start.");
    }
    std::string packed(deflateBound(&stream, static_cast<uLong>(uncompressed.size())), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(uncompressed.data()));
    stream.avail_in = static_cast<uInt>(uncompressed.size());
    stream.next_out = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_out = static_cast<uInt>(packed.size());
    const int result = deflate(&stream, Z_FINISH);
    packed.resize(stream.total_out);
    deflateEnd(&stream);
    if (result != Z_STREAM_END) {
        throw Ember::InvalidOperationException("gzip: the text could not be packed.");
    }
    return EncodeBase64(packed);
}

std::string GZipCompress::UncompressString(std::string_view compressed) {
    const std::string bytes = DecodeBase64(compressed);
    std::string text;
    if (bytes.empty())
        return text;

    z_stream stream{};
    if (inflateInit2(&stream, GzipWindowBits) != Z_OK) {
        throw Ember::InvalidOperationException("gzip: the decompressor could not start.");
    }
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    std::array<char, ChunkSize> chunk{};
    int result = Z_OK;
    while (true) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
        stream.avail_out = static_cast<uInt>(chunk.size());
        result = inflate(&stream, Z_NO_FLUSH);
        text.append(chunk.data(), chunk.size() - stream.avail_out);
        if (result == Z_STREAM_END) {
            // Members written one after another read as one text.
            if (stream.avail_in == 0)
                break;
            inflateReset(&stream);
            continue;
        }
        if (result != Z_OK)
            break;
    }
    inflateEnd(&stream);
    if (result != Z_STREAM_END) {
        // A broken or cut-off stream is never handed back as a shorter text.
        throw Ember::InvalidDataException("The packed text is not a complete gzip stream.");
    }
    return text;
}

}  // namespace Client
