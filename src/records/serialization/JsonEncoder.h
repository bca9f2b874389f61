#pragma once
// Turns what an object reports to the encoder into a JSON object tree: one property per call,
// in call order, nested objects for nested values, arrays for lists, objects for dictionaries.
// It shows exactly the keys and values the state hash covers. A nested value is added to its
// parent only once it is complete, so a failure inside leaves the parent without it.

#include <boost/json/object.hpp>
#include <boost/json/value.hpp>

#include <cstdint>
#include <optional>
#include <string_view>

#include "records/serialization/IEncoder.h"
#include "records/serialization/IValueEncoder.h"

namespace Meta::Utils::Serialization {

namespace S = ET::Shared::Logic::Utils::Serialization;

class JsonEncoder final : public S::IEncoder {
public:
    // The single value a dictionary callback reports; it has no float slot.
    class JsonValueEncoder final : public S::IValueEncoder {
    public:
        using S::IValueEncoder::Encode;

        explicit JsonValueEncoder(boost::json::storage_ptr storage = {}) : storage_(std::move(storage)) {}

        void Encode(int32_t value) override;
        void Encode(int64_t value) override;
        void Encode(S::OptionalText value) override;
        void Encode(bool value) override;

        void Reset() { value_.reset(); }
        // The last value reported since Reset; fails with "Failed to encode value" when none was.
        const boost::json::value& Value() const;

    private:
        boost::json::storage_ptr storage_;
        std::optional<boost::json::value> value_;
    };

    using S::IEncoder::Encode;
    using S::IEncoder::EncodeDictionary;
    using S::IEncoder::EncodeDictionaryList;
    using S::IEncoder::EncodeList;

    // Fills document, which the caller keeps; it is never cleared.
    explicit JsonEncoder(boost::json::object& document) : document_(document) {}

    void Encode(std::string_view key, bool value) override;
    void Encode(std::string_view key, int32_t value) override;
    void Encode(std::string_view key, int64_t value) override;
    void Encode(std::string_view key, float value) override;
    void Encode(std::string_view key, S::OptionalText value) override;
    void Encode(std::string_view key, const S::IEncodable* value) override;
    void Encode(std::string_view key, S::EncodeCallbackRef body) override;
    void EncodeAbsentValue(std::string_view key, S::EncodeCallbackRef body) override;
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

    // Adds name to target, failing with the duplicate-property error (an ArgumentException)
    // when target already holds that name; target is then unchanged.
    static void AddProperty(boost::json::object& target, std::string_view name, boost::json::value value);

private:
    void Add(std::string_view key, boost::json::value value) { AddProperty(document_, key, std::move(value)); }
    boost::json::value Text(S::OptionalText text) const;
    // The encodable's own object, or null.
    boost::json::value Nested(const S::IEncodable* value) const;

    boost::json::object& document_;
};

}  // namespace Meta::Utils::Serialization
