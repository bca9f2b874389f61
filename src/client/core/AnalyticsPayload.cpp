#include "client/core/AnalyticsPayload.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Client {

namespace {

void AppendJsonString(std::string& out, std::string_view text) {
    out.push_back('"');
    for (const char c : text) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    out += fmt::format("\\u{:04x}", static_cast<unsigned>(static_cast<unsigned char>(c)));
                } else {
                    out.push_back(c);
                }
        }
    }
    out.push_back('"');
}

template <typename F>
void AppendFloating(std::string& out, F value) {
    if (!std::isfinite(value)) {
        out += "null";  // JSON has no NaN or infinity
        return;
    }
    // {fmt} "{}" gives the shortest text that reads back to the same value.
    fmt::format_to(std::back_inserter(out), "{}", value);
}

void AppendValue(std::string& out, const AnalyticsValue& value) {
    std::visit(
        [&out](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::nullptr_t>) {
                out += "null";
            } else if constexpr (std::is_same_v<T, bool>) {
                out += v ? "true" : "false";
            } else if constexpr (std::is_same_v<T, int32_t> || std::is_same_v<T, int64_t>) {
                fmt::format_to(std::back_inserter(out), "{}", v);
            } else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
                AppendFloating(out, v);
            } else if constexpr (std::is_same_v<T, std::string>) {
                AppendJsonString(out, v);
            } else if constexpr (std::is_same_v<T, AnalyticsEnumValue>) {
                fmt::format_to(std::back_inserter(out), "{}", v.Value);
            } else {
                out += v.Text;
            }
        },
        value.Get());
}

}  // namespace

std::optional<std::string> AnalyticsValue::AsText() const {
    if (IsNull()) return std::nullopt;
    if (const auto* text = std::get_if<std::string>(&value_)) return *text;
    return ToJson(*this);
}

AnalyticsPayload::AnalyticsPayload(std::initializer_list<Entry> entries) {
    entries_.reserve(entries.size());
    for (const auto& [key, value] : entries) Set(key, value);
}

AnalyticsPayload::AnalyticsPayload(const AnalyticsTextPairs& pairs) {
    entries_.reserve(pairs.size());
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

const AnalyticsValue* AnalyticsPayload::Find(std::string_view key) const {
    for (const auto& entry : entries_) {
        if (entry.first == key) return &entry.second;
    }
    return nullptr;
}

bool AnalyticsPayload::Remove(std::string_view key) {
    return std::erase_if(entries_, [key](const Entry& entry) { return entry.first == key; }) > 0;
}

std::string ToJson(const AnalyticsPayload& payload) {
    std::string out;
    out.reserve(32 + payload.Size() * 32);
    out.push_back('{');
    bool first = true;
    for (const auto& [key, value] : payload) {
        if (!first) out.push_back(',');
        first = false;
        AppendJsonString(out, key);
        out.push_back(':');
        AppendValue(out, value);
    }
    out.push_back('}');
    return out;
}

std::string ToJson(const AnalyticsValue& value) {
    std::string out;
    AppendValue(out, value);
    return out;
}

}  // namespace Client
