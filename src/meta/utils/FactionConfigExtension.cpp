/*
 * Turns a faction's text key into a FactionType. ParseFactionType accepts a known name or a whole
 * number and reports failure as no value; GetFactionType lowers the case first and falls back to
 * human for a null config or a key that does not parse.
 */
#include "meta/utils/FactionConfigExtension.h"

#include <array>
#include <cctype>
#include <charconv>
#include <string>
#include <utility>

#include "config/battle/FactionConfig.h"

namespace Meta::Extensions {

namespace {

constexpr std::array<std::pair<std::string_view, FactionType>, 3> Names{{
    {"human", FactionType::human},
    {"undead", FactionType::undead},
    {"mage", FactionType::mage},
}};

std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

}  // namespace

std::optional<FactionType> FactionConfigExtension::ParseFactionType(std::string_view original) {
    const std::string_view text = Trim(original);
    // Names match exactly, so "Mage" fails here unless the caller lowers it, as GetFactionType
    // does.
    for (const auto& [name, value] : Names) {
        if (text == name) {
            return value;
        }
    }
    std::string_view digits = text;
    // from_chars does not accept a leading plus, so " +2 " is trimmed to "+2" and then read as 2.
    if (!digits.empty() && digits.front() == '+') {
        digits.remove_prefix(1);
    }
    int32_t number = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // The end check rejects trailing text such as "2x"; a number too large for 32 bits sets error.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) {
        return std::nullopt;
    }
    // The number is not checked against the named factions, so the result may match none of them.
    return static_cast<FactionType>(number);
}

FactionType FactionConfigExtension::GetFactionType(const Model::Configs::FactionConfig* config) {
    if (config == nullptr) {
        return FactionType::human;
    }
    std::string key = config->Key();
    for (char& c : key) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return ParseFactionType(key).value_or(FactionType::human);
}

}  // namespace Meta::Extensions
