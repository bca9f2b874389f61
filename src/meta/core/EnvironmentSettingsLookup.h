#pragma once
#include <optional>
#include <string>

#include "meta/core/ISettingsLookup.h"

namespace Meta::Managers {

// Settings from the process environment: "credentials.MetricsKey" is read from the variable
// EMBER_CREDENTIALS_METRICSKEY (upper case, every character other than a letter or digit an
// underscore), as shells cannot set names with dots.
class EnvironmentSettingsLookup final : public ISettingsLookup {
public:
    static std::string VariableName(const std::string& name);

    std::optional<std::string> Find(const std::string& name) const override;
};

}  // namespace Meta::Managers

EMBER_TYPE_NAME(Meta::Managers::EnvironmentSettingsLookup, "Meta.Managers.EnvironmentSettingsLookup")
