/*
 * Adds up the fields an object reports. CalcHash clears the sum and calls the object's Serialize,
 * which calls back into the Encode methods here; nested objects and callbacks report to the same
 * encoder and so to the same running sum. The keyed methods add the hash of the key first and then
 * the terms of the value, while the unkeyed ones add the value alone. Null objects and absent
 * containers leave nothing beyond their key.
 */
#include "records/serialization/HashEncoder.h"

#include <bit>

#include "base/Exceptions.h"

namespace Meta::Utils::Serialization {

namespace {

constexpr uint32_t kLaneSeed = 352654597U;  // 0x15051505
constexpr uint32_t kLaneMix = 1566083941U;  // 0x5D588B65
constexpr uint32_t kReplacement = 0xFFFDU;

// Feeds the UTF-16 code units of UTF-8 text to unit(u). A malformed byte counts as U+FFFD,
// as a decoder into UTF-16 would write it.
template <class F>
void ForEachUtf16Unit(std::string_view text, F&& unit) {
    // Bytes are read as unsigned, since a signed char of 0x80 or more would sign-extend and break
    // the range tests on b0.
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const auto* end = p + text.size();
    while (p < end) {
        const uint32_t b0 = *p;
        if (b0 < 0x80U) {
            unit(b0);
            ++p;
            continue;
        }
        int extra = 0;
        uint32_t cp = 0;
        // The smallest code point that needs this length. It catches overlong forms: C0 80 decodes
        // to 0, which is below 0x80, so both bytes end up as U+FFFD.
        uint32_t min = 0;
        if ((b0 & 0xE0U) == 0xC0U) {
            extra = 1, cp = b0 & 0x1FU, min = 0x80U;
        } else if ((b0 & 0xF0U) == 0xE0U) {
            extra = 2, cp = b0 & 0x0FU, min = 0x800U;
        } else if ((b0 & 0xF8U) == 0xF0U) {
            extra = 3, cp = b0 & 0x07U, min = 0x10000U;
        } else {
            unit(kReplacement);
            ++p;
            continue;
        }
        // The lead byte and its extra bytes must fit: with 2 bytes left and extra at 2 the
        // sequence is cut short, and p[2] would lie past the end.
        if (end - p <= extra) {
            unit(kReplacement);
            ++p;
            continue;
        }
        bool ok = true;
        for (int i = 1; i <= extra; ++i) {
            const uint32_t b = p[i];
            if ((b & 0xC0U) != 0x80U) {
                ok = false;
                break;
            }
            cp = (cp << 6U) | (b & 0x3FU);
        }
        // Surrogates encoded as UTF-8 are refused too. Just the lead byte is skipped, so the rest
        // is decoded afresh: E2 41 42 gives U+FFFD, then A and B.
        if (!ok || cp < min || cp > 0x10FFFFU || (cp >= 0xD800U && cp <= 0xDFFFU)) {
            unit(kReplacement);
            ++p;
            continue;
        }
        p += extra + 1;
        // Above U+FFFF the text takes two units: U+1F600 leaves 0xF600, giving 0xD83D and 0xDE00.
        if (cp >= 0x10000U) {
            cp -= 0x10000U;
            unit(0xD800U + (cp >> 10U));
            unit(0xDC00U + (cp & 0x3FFU));
        } else {
            unit(cp);
        }
    }
}

}  // namespace

int32_t HashEncoder::StringHash(S::OptionalText text) {
    if (!text) {
        return 0;
    }
    // Unsigned arithmetic wraps modulo 2^32 by definition; signed overflow here would be
    // undefined.
    uint32_t h1 = kLaneSeed;
    uint32_t h2 = kLaneSeed;
    bool even = true;
    ForEachUtf16Unit(*text, [&](uint32_t u) {
        // Units alternate between the two lanes by UTF-16 position, not by byte, so a surrogate
        // pair feeds both lanes.
        if (even) {
            h1 = (h1 * 33U) ^ u;
        } else {
            h2 = (h2 * 33U) ^ u;
        }
        even = !even;
    });
    return static_cast<int32_t>(h1 + h2 * kLaneMix);
}

int32_t HashEncoder::LongHash(int64_t value) {
    // The unsigned copy makes the right shift bring in zeros. 5 gives 5, while -1 has two equal
    // halves and gives 0.
    const auto bits = static_cast<uint64_t>(value);
    return static_cast<int32_t>(static_cast<uint32_t>(bits) ^ static_cast<uint32_t>(bits >> 32U));
}

int32_t HashEncoder::FloatHash(float value) {
    // NaN is the one float value that differs from itself; its many bit patterns become a single
    // term here.
    if (value != value) {
        return 0x7F800000;
    }
    // Negative zero compares equal to zero but has the sign bit set, so without this step two
    // equal values would hash differently.
    if (value == 0.0F) {
        return 0;
    }
    return std::bit_cast<int32_t>(value);
}

int32_t HashEncoder::CalcHash(const S::IEncodable* encodable) {
    // Clearing first lets one encoder serve many calls, even after a Serialize that threw halfway.
    hash_ = 0;
    if (encodable == nullptr) {
        throw Ember::NullReferenceException("Object reference not set to an instance of an object.");
    }
    encodable->Serialize(*this);
    return static_cast<int32_t>(hash_);
}

void HashEncoder::Encode(std::string_view key, bool value) {
    Add(StringHash(key));
    // False adds 0, so such a field leaves just its key in the sum.
    Add(value ? 1 : 0);
}

void HashEncoder::Encode(std::string_view key, int32_t value) {
    Add(StringHash(key));
    Add(value);
}

void HashEncoder::Encode(std::string_view key, int64_t value) {
    Add(StringHash(key));
    Add(LongHash(value));
}

void HashEncoder::Encode(std::string_view key, float value) {
    Add(StringHash(key));
    Add(FloatHash(value));
}

void HashEncoder::Encode(std::string_view key, S::OptionalText value) {
    Add(StringHash(key));
    Add(StringHash(value));
}

void HashEncoder::Encode(std::string_view key, const S::IEncodable* value) {
    Add(StringHash(key));
    if (value != nullptr) {
        value->Serialize(*this);
    }
}

void HashEncoder::Encode(std::string_view key, S::EncodeCallbackRef body) {
    Add(StringHash(key));
    // EncodeAbsentValue is not overridden in this class, so the callback of an absent value runs
    // here too and has to cope with that value.
    body(*this);
}

void HashEncoder::EncodeList(std::string_view key, S::EncoderSequence<int32_t> values) {
    Add(StringHash(key));
    // Neither length nor position is added, so an empty list and an absent one give the same sum.
    values.ForEach([this](int32_t v) { Add(v); });
}

void HashEncoder::EncodeList(std::string_view key, S::EncoderSequence<S::OptionalText> values) {
    Add(StringHash(key));
    values.ForEach([this](const S::OptionalText& v) { Add(StringHash(v)); });
}

void HashEncoder::EncodeList(std::string_view key, S::EncoderSequence<const S::IEncodable*> values) {
    Add(StringHash(key));
    values.ForEach([this](const S::IEncodable* v) {
        if (v != nullptr) {
            v->Serialize(*this);
        }
    });
}

void HashEncoder::EncodeDictionary(std::string_view key, S::EncoderSequence<S::EncoderPair<int32_t>> pairs) {
    Add(StringHash(key));
    pairs.ForEach([this](const S::EncoderPair<int32_t>& p) {
        // Integer keys arrive as decimal text: key 7 is hashed as the string "7".
        Add(StringHash(p.Key));
        Add(p.Value);
    });
}

void HashEncoder::EncodeDictionary(std::string_view key, S::EncoderSequence<S::EncoderPair<int64_t>> pairs) {
    Add(StringHash(key));
    pairs.ForEach([this](const S::EncoderPair<int64_t>& p) {
        Add(StringHash(p.Key));
        Add(LongHash(p.Value));
    });
}

void HashEncoder::EncodeDictionary(std::string_view key,
                                   S::EncoderSequence<S::EncoderPair<S::OptionalText>> pairs) {
    Add(StringHash(key));
    pairs.ForEach([this](const S::EncoderPair<S::OptionalText>& p) {
        Add(StringHash(p.Key));
        Add(StringHash(p.Value));
    });
}

void HashEncoder::EncodeDictionary(std::string_view key, S::EncoderSequence<S::EncoderPair<bool>> pairs) {
    Add(StringHash(key));
    pairs.ForEach([this](const S::EncoderPair<bool>& p) {
        Add(StringHash(p.Key));
        Add(p.Value ? 1 : 0);
    });
}

void HashEncoder::EncodeDictionary(std::string_view key,
                                   S::EncoderSequence<S::EncoderPair<const S::IEncodable*>> pairs) {
    Add(StringHash(key));
    pairs.ForEach([this](const S::EncoderPair<const S::IEncodable*>& p) {
        Add(StringHash(p.Key));
        if (p.Value != nullptr) {
            p.Value->Serialize(*this);
        }
    });
}

void HashEncoder::EncodeDictionary(std::string_view key,
                                   S::EncoderSequence<S::EncoderPair<S::ValueCallbackRef>> pairs) {
    Add(StringHash(key));
    pairs.ForEach([this](const S::EncoderPair<S::ValueCallbackRef>& p) {
        Add(StringHash(p.Key));
        // The callback sees this object as an IValueEncoder and so lands in the unkeyed Encode
        // methods below.
        p.Value(*this);
    });
}

void HashEncoder::EncodeDictionaryList(
    std::string_view key, S::EncoderSequence<S::EncoderPair<S::EncoderSequence<int32_t>>> pairs) {
    Add(StringHash(key));
    pairs.ForEach([this](const S::EncoderPair<S::EncoderSequence<int32_t>>& p) {
        Add(StringHash(p.Key));
        p.Value.ForEach([this](int32_t v) { Add(v); });
    });
}

void HashEncoder::Encode(int32_t value) {
    Add(value);
}
void HashEncoder::Encode(int64_t value) {
    Add(LongHash(value));
}
void HashEncoder::Encode(S::OptionalText value) {
    Add(StringHash(value));
}
void HashEncoder::Encode(bool value) {
    Add(value ? 1 : 0);
}
void HashEncoder::Encode(float value) {
    Add(FloatHash(value));
}

}  // namespace Meta::Utils::Serialization
