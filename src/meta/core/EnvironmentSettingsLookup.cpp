/*
 * Maps a setting name to an environment variable name and reads that variable anew on every call.
 */
#include "meta/core/EnvironmentSettingsLookup.h"

#include <cstdlib>

namespace Meta::Managers {

std::string EnvironmentSettingsLookup::VariableName(const std::string& name) {
    std::string variable = "EMBER_";
    for (char c : name) {
        // Plain ASCII ranges keep the result independent of the locale.
        if (c >= 'a' && c <= 'z') {
            variable += static_cast<char>(c - 'a' + 'A');
        } else if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) {
            variable += c;
        } else {
            variable += '_';
        }
    }
    return variable;
}

std::optional<std::string> EnvironmentSettingsLookup::Find(const std::string& name) const {
    const char* value = std::getenv(VariableName(name).c_str());
    // Unset gives nullopt, while a variable that is present but empty gives an empty string.
    if (value == nullptr)
        return std::nullopt;
    return std::string(value);
}

}  // namespace Meta::Managers
