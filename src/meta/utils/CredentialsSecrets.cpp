/*
 * Looks up one secret by building its setting name and asking the host's settings, then falls back
 * to the credentials row. MemberName and TableValue switch over the same enum, so a new secret
 * needs a case in both.
 */
#include "meta/utils/CredentialsSecrets.h"

#include "base/Exceptions.h"
#include "meta/core/ISettingsLookup.h"

namespace Meta::Managers {

namespace {

// The text becomes part of the setting name, so changing it here means a host's existing setting
// is no longer found.
std::string_view MemberName(CredentialsSecret field) {
    switch (field) {
        case CredentialsSecret::TracewingKey:
            return "TracewingKey";
        case CredentialsSecret::MetricsKey:
            return "MetricsKey";
        case CredentialsSecret::GrpcClientKey:
            return "GrpcClientKey";
    }
    // Reached only by a value cast from outside the enum.
    throw Ember::ArgumentOutOfRangeException("field");
}

const Model::Configs::SecretText& TableValue(const Model::Configs::CredentialsConfig& credentials,
                                             CredentialsSecret field) {
    switch (field) {
        case CredentialsSecret::TracewingKey:
            return credentials.TracewingKey();
        case CredentialsSecret::MetricsKey:
            return credentials.MetricsKey();
        case CredentialsSecret::GrpcClientKey:
            return credentials.GrpcClientKey();
    }
    throw Ember::ArgumentOutOfRangeException("field");
}

}  // namespace

std::string CredentialsSecrets::SettingName(CredentialsSecret field) {
    return "credentials." + std::string(MemberName(field));
}

std::optional<std::string> CredentialsSecrets::Get(Core::ServiceLocation::IServiceLocator& locator,
                                                   const Model::Configs::CredentialsConfig& credentials,
                                                   CredentialsSecret field) {
    auto settings = locator.GetInstance<ISettingsLookup>();
    if (settings == nullptr)
        throw Ember::InvalidOperationException("No settings lookup is registered.");
    // Being found is what counts, so the table is not consulted even if the setting's text is
    // empty.
    if (auto setting = settings->Find(SettingName(field)))
        return setting;
    return TableValue(credentials, field).Reveal();
}

}  // namespace Meta::Managers
