/*
 * Derives a repeatable default player name by hashing the user id followed by a salt shared across
 * the process. The salt can be replaced at run time, so reads and writes of it take one lock.
 * Names derived before and after a replacement can differ for the same id.
 */
#include "client/util/SecurityHelper.h"

#include <algorithm>
#include <mutex>

#include <openssl/evp.h>

#include "base/Exceptions.h"

namespace Client {
namespace {

// The built-in default; the start-up may replace it from the settings.
constexpr std::string_view DefaultNameSalt = "k3Rw9Zq";
constexpr size_t NameSaltLength = 7;

std::mutex& SaltLock() {
    static std::mutex lock;
    return lock;
}

// Callers must hold SaltLock while they use the returned reference.
std::string& Salt() {
    static std::string salt(DefaultNameSalt);
    return salt;
}

// One "?" per character outside ASCII, however many bytes it takes.
std::string AsciiBytes(std::string_view text) {
    std::string bytes;
    bytes.reserve(text.size());
    for (char c : text) {
        // Plain char may be signed, which would make bytes from 0x80 up negative and let them pass
        // as ASCII.
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x80)
            bytes += c;
        else if ((b & 0xC0) != 0x80)
            bytes += '?';
    }
    return bytes;
}

}  // namespace

std::string SecurityHelper::GetObfuscatedPlayerName(std::string_view userId) {
    std::string salted(userId);
    {
        // The lock covers only the copying of the salt; hashing works on the local string.
        std::lock_guard guard(SaltLock());
        salted += Salt();
    }
    const std::array<uint8_t, 16> digest = Md5(AsciiBytes(salted));
    return NameFromDigest(digest);
}

bool SecurityHelper::IsNameSalt(std::string_view salt) {
    // The size counts bytes, so the ASCII test is what makes it seven characters. It also means
    // AsciiBytes passes the salt through unchanged.
    return salt.size() == NameSaltLength &&
           std::all_of(salt.begin(), salt.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

void SecurityHelper::SetNameSalt(std::string_view salt) {
    if (!IsNameSalt(salt)) {
        // The text itself stays out of the message.
        throw Ember::ArgumentException("The name salt must be exactly 7 ASCII characters.", "salt");
    }
    std::lock_guard guard(SaltLock());
    Salt() = std::string(salt);
}

std::string SecurityHelper::NameFromDigest(std::span<const uint8_t> digest) {
    std::string digits;
    // Bytes are written without padding: 7, 200, 15, 3 give "7200153" and so "Player72001". Four
    // zero bytes give only "Player0000", and an empty digest just "Player".
    for (size_t i = 0; i < 4 && i < digest.size(); ++i)
        digits += std::to_string(digest[i]);
    return "Player" + digits.substr(0, 5);
}

std::array<uint8_t, 16> SecurityHelper::Md5(std::string_view bytes) {
    std::array<uint8_t, 16> digest{};
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, EVP_md5(), nullptr) != 1 ||
        length != digest.size()) {
        throw Ember::InvalidOperationException("MD5 is not available.");
    }
    return digest;
}

}  // namespace Client
