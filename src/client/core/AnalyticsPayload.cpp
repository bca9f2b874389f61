/*
 * Stores analytics entries in a vector and turns them into JSON text. Set, TryAdd and Remove find
 * keys by comparing them one by one, so a key occurs at most once and insertion order survives.
 * Both ToJson overloads create their own JsonWriter and pass values through WriteValue, which
 * picks the JSON form by the type held in the variant.
 */
#include "client/core/AnalyticsPayload.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "math/JsonWriter.h"

namespace Client {

namespace {

using JsonConverters::JsonWriter;

// A template so that a float is formatted as a float: 0.1f gives 0.1, while widened to double it
// would give 0.10000000149011612.
template <typename F>
void WriteFloating(JsonWriter& out, F value) {
    if (!std::isfinite(value)) {
        out.WriteNull();  // JSON has no NaN or infinity
        return;
    }
    // {fmt} "{}" gives the shortest text that reads back to the same value.
    out.WriteRawNumber(fmt::format("{}", value));
}

void WriteValue(JsonWriter& out, const AnalyticsValue& value) {
    std::visit(
        [&out](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::nullptr_t>) {
                out.WriteNull();
            } else if constexpr (std::is_same_v<T, bool>) {
                out.WriteValue(v);
            } else if constexpr (std::is_same_v<T, int32_t> || std::is_same_v<T, int64_t>) {
                out.WriteValue(int64_t{v});
            } else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
                WriteFloating(out, v);
            } else if constexpr (std::is_same_v<T, std::string>) {
                out.WriteValue(std::string_view(v));
            } else if constexpr (std::is_same_v<T, AnalyticsEnumValue>) {
                out.WriteValue(v.Value);
            } else {
                out.WriteRawNumber(v.Text);  // already JSON
            }
        },
        value.Get());
}

}  // namespace

std::optional<std::string> AnalyticsValue::AsText() const {
    // A NaN is not null here: it passes this check and comes out as the text "null".
    if (IsNull()) return std::nullopt;
    if (const auto* text = std::get_if<std::string>(&value_)) return *text;
    return ToJson(*this);
}

AnalyticsPayload::AnalyticsPayload(std::initializer_list<Entry> entries) {
    entries_.reserve(entries.size());
    // Entries a=1, b=2, a=3 become a=3, b=2, so the reserved size is an upper bound.
    for (const auto& [key, value] : entries) Set(key, value);
}

AnalyticsPayload::AnalyticsPayload(const AnalyticsTextPairs& pairs) {
    entries_.reserve(pairs.size());
    // A pair without a text still adds its key, with a null value.
    for (const auto& [key, value] : pairs) Set(key, AnalyticsValue(value));
}

void AnalyticsPayload::Set(std::string_view key, AnalyticsValue value) {
    for (auto& entry : entries_) {
        if (entry.first == key) {
            entry.second = std::move(value);
            return;
        }
    }
    entries_.emplace_back(std::string(key), std::move(value));
}

bool AnalyticsPayload::TryAdd(std::string_view key, AnalyticsValue value) {
    if (Contains(key)) return false;
    entries_.emplace_back(std::string(key), std::move(value));
    return true;
}

bool AnalyticsPayload::Contains(std::string_view key) const { return Find(key) != nullptr; }

// The pointer leads into entries_, so adding or removing entries can invalidate it.
const AnalyticsValue* AnalyticsPayload::Find(std::string_view key) const {
    for (const auto& entry : entries_) {
        if (entry.first == key) return &entry.second;
    }
    return nullptr;
}

bool AnalyticsPayload::Remove(std::string_view key) {
    // The entries that stay keep their relative order; false means the key was absent.
    return std::erase_if(entries_, [key](const Entry& entry) { return entry.first == key; }) > 0;
}

std::string ToJson(const AnalyticsPayload& payload) {
    JsonWriter out;
    out.WriteStartObject();
    for (const auto& [key, value] : payload) {
        out.WritePropertyName(key);
        WriteValue(out, value);
    }
    out.WriteEndObject();
    return out.ToString();
}

std::string ToJson(const AnalyticsValue& value) {
    JsonWriter out;
    WriteValue(out, value);
    return out.ToString();
}

}  // namespace Client
