/*
 * Builds Boost.JSON values for the encoder's calls and attaches them to the object the encoder was
 * constructed over. The keyed methods make a value first and then pass it through Add to
 * AddProperty, which is where repeated names are refused. Composite values are assembled in local
 * objects or arrays, and encodable objects and callback bodies get a second JsonEncoder over such
 * a local, so recursion follows the data's own nesting. Absent strings, null encodables and
 * sequences without a value become JSON null and keep their key.
 */
#include "records/serialization/JsonEncoder.h"

#include <boost/json/array.hpp>
#include <boost/json/string.hpp>

#include "base/Exceptions.h"
#include "base/Format.h"

namespace Meta::Utils::Serialization {

namespace json = boost::json;

// Widened to int64, so 5 reported as int32_t and 5 reported as int64_t give equal JSON values.
void JsonEncoder::JsonValueEncoder::Encode(int32_t value) {
    value_.emplace(static_cast<int64_t>(value), storage_);
}

void JsonEncoder::JsonValueEncoder::Encode(int64_t value) {
    value_.emplace(value, storage_);
}

// An absent string stores a JSON null, which still counts as a reported value: value_ is then
// engaged and Value() succeeds.
void JsonEncoder::JsonValueEncoder::Encode(S::OptionalText value) {
    if (value) {
        value_.emplace(json::string(*value, storage_));
    } else {
        value_.emplace(nullptr, storage_);
    }
}

void JsonEncoder::JsonValueEncoder::Encode(bool value) {
    value_.emplace(value, storage_);
}

// The reference points into value_, so it is valid only until the next Encode or Reset; a caller
// that needs the value longer must copy it.
const json::value& JsonEncoder::JsonValueEncoder::Value() const {
    if (!value_) {
        throw Ember::Exception("Failed to encode value");
    }
    return *value_;
}

void JsonEncoder::AddProperty(json::object& target, std::string_view name, json::value value) {
    // Boost.JSON would replace a repeated name without a word.
    if (target.contains(name)) {
        throw Ember::ArgumentException(Ember::Format(
            "Can not add property {0} to the JSON object. Property with the same name already exists on object.",
            name));
    }
    // Boost.JSON moves a value in when both sides share a memory resource and copies it otherwise,
    // which is why the encoder builds its values with document_.storage().
    target.emplace(name, std::move(value));
}

// Absent text gives null while "" gives an empty JSON string. The characters are copied, so the
// view need not outlive the call.
json::value JsonEncoder::Text(S::OptionalText text) const {
    if (!text) {
        return json::value(nullptr, document_.storage());
    }
    return json::string(*text, document_.storage());
}

// The encodable writes into a fresh object, so its keys can clash only with each other, not with
// the parent's. An encodable that reports nothing yields {}, which stays distinct from null.
json::value JsonEncoder::Nested(const S::IEncodable* value) const {
    if (value == nullptr) {
        return json::value(nullptr, document_.storage());
    }
    json::object nested(document_.storage());
    JsonEncoder encoder(nested);
    value->Serialize(encoder);
    return nested;
}

void JsonEncoder::Encode(std::string_view key, bool value) {
    Add(key, json::value(value, document_.storage()));
}

void JsonEncoder::Encode(std::string_view key, int32_t value) {
    Add(key, json::value(static_cast<int64_t>(value), document_.storage()));
}

void JsonEncoder::Encode(std::string_view key, int64_t value) {
    Add(key, json::value(value, document_.storage()));
}

// Widening to double is exact but exposes the float's rounding: 0.1F is stored as about
// 0.10000000149, not as 0.1.
void JsonEncoder::Encode(std::string_view key, float value) {
    Add(key, json::value(static_cast<double>(value), document_.storage()));
}

void JsonEncoder::Encode(std::string_view key, S::OptionalText value) {
    Add(key, Text(value));
}

void JsonEncoder::Encode(std::string_view key, const S::IEncodable* value) {
    Add(key, Nested(value));
}

// The body runs immediately, before the duplicate check on key, so its side effects happen even if
// Add then throws.
void JsonEncoder::Encode(std::string_view key, S::EncodeCallbackRef body) {
    json::object nested(document_.storage());
    JsonEncoder encoder(nested);
    body(encoder);
    Add(key, std::move(nested));
}

// The body is deliberately not run; the key is kept with null, where running an empty body would
// have given {}.
void JsonEncoder::EncodeAbsentValue(std::string_view key, S::EncodeCallbackRef) {
    Add(key, json::value(nullptr, document_.storage()));
}

// No value gives null, whereas a present sequence without elements gives []. The other list and
// dictionary overloads draw the same line.
void JsonEncoder::EncodeList(std::string_view key, S::EncoderSequence<int32_t> values) {
    if (!values.HasValue()) {
        return Add(key, json::value(nullptr, document_.storage()));
    }
    json::array array(document_.storage());
    values.ForEach([&](int32_t v) { array.emplace_back(static_cast<int64_t>(v)); });
    Add(key, std::move(array));
}

void JsonEncoder::EncodeList(std::string_view key, S::EncoderSequence<S::OptionalText> values) {
    if (!values.HasValue()) {
        return Add(key, json::value(nullptr, document_.storage()));
    }
    json::array array(document_.storage());
    values.ForEach([&](const S::OptionalText& v) { array.push_back(Text(v)); });
    Add(key, std::move(array));
}

// A null element becomes a null entry instead of being skipped, so positions in the array match
// those in the sequence.
void JsonEncoder::EncodeList(std::string_view key, S::EncoderSequence<const S::IEncodable*> values) {
    if (!values.HasValue()) {
        return Add(key, json::value(nullptr, document_.storage()));
    }
    json::array array(document_.storage());
    values.ForEach([&](const S::IEncodable* v) { array.push_back(Nested(v)); });
    Add(key, std::move(array));
}

void JsonEncoder::EncodeDictionary(std::string_view key, S::EncoderSequence<S::EncoderPair<int32_t>> pairs) {
    if (!pairs.HasValue()) {
        return Add(key, json::value(nullptr, document_.storage()));
    }
    json::object object(document_.storage());
    // Goes through AddProperty so that a key repeated within the dictionary throws too; the
    // exception leaves before Add, and the document gets no part of the dictionary.
    pairs.ForEach([&](const S::EncoderPair<int32_t>& p) {
        AddProperty(object, p.Key, json::value(static_cast<int64_t>(p.Value), document_.storage()));
    });
    Add(key, std::move(object));
}

void JsonEncoder::EncodeDictionary(std::string_view key, S::EncoderSequence<S::EncoderPair<int64_t>> pairs) {
    if (!pairs.HasValue()) {
        return Add(key, json::value(nullptr, document_.storage()));
    }
    json::object object(document_.storage());
    pairs.ForEach([&](const S::EncoderPair<int64_t>& p) {
        AddProperty(object, p.Key, json::value(p.Value, document_.storage()));
    });
    Add(key, std::move(object));
}

void JsonEncoder::EncodeDictionary(std::string_view key,
                                   S::EncoderSequence<S::EncoderPair<S::OptionalText>> pairs) {
    if (!pairs.HasValue()) {
        return Add(key, json::value(nullptr, document_.storage()));
    }
    json::object object(document_.storage());
    pairs.ForEach([&](const S::EncoderPair<S::OptionalText>& p) { AddProperty(object, p.Key, Text(p.Value)); });
    Add(key, std::move(object));
}

void JsonEncoder::EncodeDictionary(std::string_view key, S::EncoderSequence<S::EncoderPair<bool>> pairs) {
    if (!pairs.HasValue()) {
        return Add(key, json::value(nullptr, document_.storage()));
    }
    json::object object(document_.storage());
    pairs.ForEach([&](const S::EncoderPair<bool>& p) {
        AddProperty(object, p.Key, json::value(p.Value, document_.storage()));
    });
    Add(key, std::move(object));
}

void JsonEncoder::EncodeDictionary(std::string_view key,
                                   S::EncoderSequence<S::EncoderPair<const S::IEncodable*>> pairs) {
    if (!pairs.HasValue()) {
        return Add(key, json::value(nullptr, document_.storage()));
    }
    json::object object(document_.storage());
    pairs.ForEach(
        [&](const S::EncoderPair<const S::IEncodable*>& p) { AddProperty(object, p.Key, Nested(p.Value)); });
    Add(key, std::move(object));
}

void JsonEncoder::EncodeDictionary(std::string_view key,
                                   S::EncoderSequence<S::EncoderPair<S::ValueCallbackRef>> pairs) {
    if (!pairs.HasValue()) {
        return Add(key, json::value(nullptr, document_.storage()));
    }
    json::object object(document_.storage());
    JsonValueEncoder valueEncoder(document_.storage());
    pairs.ForEach([&](const S::EncoderPair<S::ValueCallbackRef>& p) {
        // One value encoder serves all pairs. Without this reset, if "a" reported 1 and "b"
        // reported nothing, "b" would silently receive 1; with it, Value() throws for "b".
        valueEncoder.Reset();
        p.Value(valueEncoder);
        // AddProperty takes its value by value, so the entry is a copy that the next round's Reset
        // cannot touch.
        AddProperty(object, p.Key, valueEncoder.Value());
    });
    Add(key, std::move(object));
}

void JsonEncoder::EncodeDictionaryList(
    std::string_view key, S::EncoderSequence<S::EncoderPair<S::EncoderSequence<int32_t>>> pairs) {
    if (!pairs.HasValue()) {
        return Add(key, json::value(nullptr, document_.storage()));
    }
    json::object object(document_.storage());
    pairs.ForEach([&](const S::EncoderPair<S::EncoderSequence<int32_t>>& p) {
        // An absent inner list makes only its own entry null; the return leaves the lambda, not
        // the method, and the loop goes on. Pairs a: 1, 2 and b: absent give {"a":[1,2],"b":null}.
        if (!p.Value.HasValue()) {
            return AddProperty(object, p.Key, json::value(nullptr, document_.storage()));
        }
        json::array array(document_.storage());
        p.Value.ForEach([&](int32_t v) { array.emplace_back(static_cast<int64_t>(v)); });
        AddProperty(object, p.Key, std::move(array));
    });
    Add(key, std::move(object));
}

}  // namespace Meta::Utils::Serialization
