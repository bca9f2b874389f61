#pragma once
// A text member that must not leave the process with its row: whatever writes the row (a
// dump, a log line, a saved copy) writes "<hidden>" in its place. Reading the text takes
// Reveal(), so every use of it stands out.

#include <boost/json.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "config/ConfigValue.h"

namespace Model::Configs {

inline constexpr std::string_view HiddenText = "<hidden>";

class SecretText {
public:
    SecretText() = default;
    explicit SecretText(std::optional<std::string> value) : value_(std::move(value)) {}

    const std::optional<std::string>& Reveal() const { return value_; }

    friend bool operator==(const SecretText&, const SecretText&) = default;

private:
    std::optional<std::string> value_;
};

// Read like any optional text; written as "<hidden>", or null when there is no text.
template <>
struct ConfigValue<SecretText> {
    static void Read(SecretText& t, const boost::json::value& v, const ConfigCreationConverter& creation) {
        std::optional<std::string> text;
        ConfigValue<std::optional<std::string>>::Read(text, v, creation);
        t = SecretText(std::move(text));
    }
    static boost::json::value Write(const SecretText& t, const IgnorePropertiesContractResolver&) {
        return t.Reveal() ? boost::json::value(boost::json::string(HiddenText)) : boost::json::value(nullptr);
    }
};

}  // namespace Model::Configs
