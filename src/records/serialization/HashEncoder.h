#pragma once
// Folds everything an object reports into one wrapping 32-bit sum: the state hash that the
// device and the game server compare. A plain sum on purpose: it ignores field, list and map
// order, and a value is not tied to its key. Every term is binding, bit for bit.

#include <cstdint>
#include <optional>
#include <string_view>

#include "records/serialization/IEncoder.h"
#include "records/serialization/IValueEncoder.h"

namespace Meta::Utils::Serialization {

namespace S = ET::Shared::Logic::Utils::Serialization;

class HashEncoder final : public S::IEncoder, public S::IValueEncoder {
public:
    using S::IEncoder::Encode;
    using S::IEncoder::EncodeDictionary;
    using S::IEncoder::EncodeDictionaryList;
    using S::IEncoder::EncodeList;
    using S::IValueEncoder::Encode;

    // Resets the sum, lets the object report, returns the sum. Not re-entrant: a Serialize
    // must not start another CalcHash on the same encoder.
    int32_t CalcHash(const S::IEncodable* encodable);
    int32_t CalcHash(const S::IEncodable& encodable) { return CalcHash(&encodable); }

    void Encode(std::string_view key, bool value) override;
    void Encode(std::string_view key, int32_t value) override;
    void Encode(std::string_view key, int64_t value) override;
    void Encode(std::string_view key, float value) override;
    void Encode(std::string_view key, S::OptionalText value) override;
    void Encode(std::string_view key, const S::IEncodable* value) override;
    void Encode(std::string_view key, S::EncodeCallbackRef body) override;
    void EncodeList(std::string_view key, S::EncoderSequence<int32_t> values) override;
    void EncodeList(std::string_view key, S::EncoderSequence<S::OptionalText> values) override;
    void EncodeList(std::string_view key, S::EncoderSequence<const S::IEncodable*> values) override;
    void EncodeDictionary(std::string_view key, S::EncoderSequence<S::EncoderPair<int32_t>> pairs) override;
    void EncodeDictionary(std::string_view key, S::EncoderSequence<S::EncoderPair<int64_t>> pairs) override;
    void EncodeDictionary(std::string_view key,
                          S::EncoderSequence<S::EncoderPair<S::OptionalText>> pairs) override;
    void EncodeDictionary(std::string_view key, S::EncoderSequence<S::EncoderPair<bool>> pairs) override;
    void EncodeDictionary(std::string_view key,
                          S::EncoderSequence<S::EncoderPair<const S::IEncodable*>> pairs) override;
    void EncodeDictionary(std::string_view key,
                          S::EncoderSequence<S::EncoderPair<S::ValueCallbackRef>> pairs) override;
    void EncodeDictionaryList(std::string_view key,
                              S::EncoderSequence<S::EncoderPair<S::EncoderSequence<int32_t>>> pairs) override;

    void Encode(int32_t value) override;
    void Encode(int64_t value) override;
    void Encode(S::OptionalText value) override;
    void Encode(bool value) override;
    // In neither interface: a bare float.
    void Encode(float value);

    // The contribution of one value. S: a UTF-8 string hashed over its UTF-16 code units
    // (absent adds 0); L: low half XOR high half; F: the bit pattern, zeros 0, NaNs one value.
    static int32_t StringHash(S::OptionalText text);
    static int32_t LongHash(int64_t value);
    static int32_t FloatHash(float value);

private:
    void Add(int32_t term) { hash_ += static_cast<uint32_t>(term); }
    void Add(uint32_t term) { hash_ += term; }

    uint32_t hash_ = 0;
};

}  // namespace Meta::Utils::Serialization
