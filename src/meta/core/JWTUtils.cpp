/*
 * Turns the middle part of a dot-separated token into a JSON object. The part is cut out, padded
 * to a multiple of four characters, decoded from Base64, repaired as UTF-8 and then parsed, in
 * that order, since each step relies on the form the previous one leaves. Input that can't be read
 * ends in an exception, and the only shared data is a constant lookup table.
 */
#include "meta/core/JWTUtils.h"

#include <array>
#include <cstdint>

#include "base/Exceptions.h"

namespace Meta::Utils {

namespace {

// Both markers are negative so that they can't collide with the sextet values 0 to 63.
constexpr int8_t Invalid = -1;
constexpr int8_t Padding = -2;

// One entry per byte value, so a lookup by unsigned char needs no bounds check. Both alphabets
// share the table, so a text mixing "+" and "-" decodes too.
constexpr std::array<int8_t, 256> MakeAlphabet() {
    std::array<int8_t, 256> table{};
    for (auto& v : table) v = Invalid;
    const char* letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    for (int i = 0; i < 64; ++i) table[static_cast<unsigned char>(letters[i])] = static_cast<int8_t>(i);
    table['-'] = 62;
    table['_'] = 63;
    table['='] = Padding;
    return table;
}

constexpr std::array<int8_t, 256> Alphabet = MakeAlphabet();

[[noreturn]] void ThrowNotBase64() {
    throw Ember::FormatException(
        "The input is not a valid Base-64 string as it contains a non-base 64 character, more than two padding "
        "characters, or an illegal character among the padding characters.");
}

}  // namespace

std::string JWTUtils::DecodeBase64(std::string_view text) {
    if (text.size() % 4 != 0) {
        throw Ember::FormatException(
            "The input is not a valid Base-64 string as it is not a multiple of 4 characters long.");
    }
    std::string bytes;
    bytes.reserve(text.size() / 4 * 3);
    for (size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        int32_t sextets[4];
        int padding = 0;
        for (int j = 0; j < 4; ++j) {
            // Without the cast, a byte from 0x80 up would be a negative index where char is
            // signed.
            int8_t v = Alphabet[static_cast<unsigned char>(text[i + j])];
            if (v == Invalid) ThrowNotBase64();
            if (v == Padding) {
                // Padding only closes the last quantum, at most two of it, nothing after it.
                if (!last || j < 2) ThrowNotBase64();
                ++padding;
                sextets[j] = 0;
            } else {
                if (padding > 0) ThrowNotBase64();
                sextets[j] = v;
            }
        }
        // Padding counts as zero bits here, and the bytes it stands for are not written. "TWE="
        // gives 19, 22, 4, 0, so group is 0x4D6100; with one padding character only 0x4D and 0x61
        // come out, "Ma".
        uint32_t group = (static_cast<uint32_t>(sextets[0]) << 18) | (static_cast<uint32_t>(sextets[1]) << 12) |
                         (static_cast<uint32_t>(sextets[2]) << 6) | static_cast<uint32_t>(sextets[3]);
        bytes.push_back(static_cast<char>((group >> 16) & 0xFF));
        if (padding < 2) bytes.push_back(static_cast<char>((group >> 8) & 0xFF));
        if (padding < 1) bytes.push_back(static_cast<char>(group & 0xFF));
    }
    return bytes;
}

// Well-formed sequences are copied unchanged. For E2 82 41, the lead wants two continuations but
// 41 is not one, so E2 82 becomes a single replacement and 41 is then read afresh as "A".
std::string JWTUtils::SanitizeUtf8(std::string_view bytes) {
    static constexpr std::string_view Replacement = "\xEF\xBF\xBD";
    std::string text;
    text.reserve(bytes.size());
    size_t i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        if (lead < 0x80) {
            text.push_back(static_cast<char>(lead));
            ++i;
            continue;
        }
        int continuations = 0;
        unsigned char low = 0x80, high = 0xBF;  // range of the first continuation byte
        if (lead >= 0xC2 && lead <= 0xDF) {
            continuations = 1;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            continuations = 2;
            // The narrowed ranges shut out overlong forms (after E0 and F0), surrogates (after ED)
            // and code points above U+10FFFF (after F4).
            if (lead == 0xE0) low = 0xA0;
            if (lead == 0xED) high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            continuations = 3;
            if (lead == 0xF0) low = 0x90;
            if (lead == 0xF4) high = 0x8F;
        } else {
            // A stray continuation byte, C0, C1 or anything from F5 up can't start a sequence, so
            // it is replaced alone.
            text.append(Replacement);
            ++i;
            continue;
        }
        // One replacement for the maximal valid prefix of a broken sequence.
        size_t end = i + 1;
        bool complete = true;
        for (int k = 0; k < continuations; ++k, ++end) {
            if (end >= bytes.size()) {
                complete = false;
                break;
            }
            const auto b = static_cast<unsigned char>(bytes[end]);
            const unsigned char lo = k == 0 ? low : 0x80, hi = k == 0 ? high : 0xBF;
            if (b < lo || b > hi) {
                complete = false;
                break;
            }
        }
        if (complete) {
            text.append(bytes.substr(i, end - i));
        } else {
            text.append(Replacement);
        }
        // On a broken sequence end is the offending byte itself, which may be a valid lead and
        // must be looked at again.
        i = end;
    }
    return text;
}

boost::json::object JWTUtils::ParseJWTPayload(std::string_view token) {
    const size_t firstDot = token.find('.');
    if (firstDot == std::string_view::npos) {
        throw Ember::IndexOutOfRangeException("Index was outside the bounds of the array.");
    }
    const size_t secondDot = token.find('.', firstDot + 1);
    // A second dot is optional; without it the payload runs to the end of the token.
    std::string payload(token.substr(firstDot + 1, secondDot == std::string_view::npos ? std::string_view::npos
                                                                                       : secondDot - firstDot - 1));
    // Restores padding the token left off: 6 characters get "==", 7 get "=". A remainder of 1
    // can't be completed, as a single character carries 6 bits, less than a byte.
    switch (payload.size() % 4) {
        case 1:
            throw Ember::Exception("Base64 exception " + payload);
        case 2:
            payload += "==";
            break;
        case 3:
            payload += "=";
            break;
        default:
            break;
    }
    // Boost.JSON rejects malformed UTF-8 by default, so the repair has to come before the parse.
    const std::string text = SanitizeUtf8(DecodeBase64(payload));

    boost::json::parse_options options;
    options.allow_comments = true;
    boost::system::error_code error;
    boost::json::value value = boost::json::parse(text, error, {}, options);
    if (error) {
        throw Ember::FormatException("Error reading the token payload: " + error.message());
    }
    if (!value.is_object()) {
        throw Ember::FormatException("Error reading the token payload: it is not a JSON object.");
    }
    return std::move(value.as_object());
}

}  // namespace Meta::Utils
