#pragma once
// A token of three dot-separated parts as the servers send them, unsigned: a fixed header, the
// payload in unpadded Base64url, and a stand-in signature.

#include <cstdint>
#include <string>

namespace TestSupport {

inline std::string Base64Url(const std::string& text) {
    static const char* digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    std::string out;
    size_t i = 0;
    for (; i + 2 < text.size(); i += 3) {
        const uint32_t n = (uint8_t(text[i]) << 16) | (uint8_t(text[i + 1]) << 8) | uint8_t(text[i + 2]);
        for (int s = 18; s >= 0; s -= 6) out += digits[(n >> s) & 63];
    }
    if (i + 1 == text.size()) {
        const uint32_t n = uint8_t(text[i]) << 16;
        out += digits[(n >> 18) & 63];
        out += digits[(n >> 12) & 63];
    } else if (i + 2 == text.size()) {
        const uint32_t n = (uint8_t(text[i]) << 16) | (uint8_t(text[i + 1]) << 8);
        for (int s = 18; s >= 6; s -= 6) out += digits[(n >> s) & 63];
    }
    return out;
}

inline std::string UnsignedToken(const std::string& payload) {
    return Base64Url(R"({"alg":"none"})") + "." + Base64Url(payload) + ".sig";
}

}  // namespace TestSupport
