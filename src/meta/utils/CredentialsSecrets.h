#pragma once
// The secret members of the credentials row, read from the host's settings first: the
// setting "credentials." + member name wins, else the table's own value (dummy text in
// the shipped data) comes back.

#include <optional>
#include <string>
#include <string_view>

#include "config/economy/CredentialsConfig.h"
#include "services/IServiceLocator.h"

namespace Meta::Managers {

enum class CredentialsSecret {
    TracewingKey,
    MetricsKey,
    GrpcClientKey,
};

class CredentialsSecrets {
public:
    // The setting's name, such as "credentials.TracewingKey".
    static std::string SettingName(CredentialsSecret field);

    // Resolves ISettingsLookup from the locator; a host that registered none fails there.
    static std::optional<std::string> Get(Core::ServiceLocation::IServiceLocator& locator,
                                          const Model::Configs::CredentialsConfig& credentials,
                                          CredentialsSecret field);
};

}  // namespace Meta::Managers
