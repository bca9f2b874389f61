#pragma once
#include <string>
#include <string_view>

namespace Client {

// The packed text form of diagnostics: UTF-8 bytes in one gzip member, then standard Base64
// with padding and no line breaks. Peers and stored preferences read it, so it is fixed.
class GZipCompress {
public:
    static std::string CompressString(std::string_view uncompressed);
    // Text that is not Base64 fails with FormatException, bytes that are not gzip with
    // InvalidDataException.
    static std::string UncompressString(std::string_view compressed);
};

}  // namespace Client
