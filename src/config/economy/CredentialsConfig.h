#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "config/battle/ConfigRowMembers.h"
#include "config/economy/SecretText.h"

namespace Model::Configs {

// The endpoints of the game's services, the links the settings open, the support address and
// the SDK keys. The two SDK keys and the client certificate's private key are secrets: hosts
// supply them as settings (see Meta::Managers::CredentialsSecrets), and written rows hide them.
#define EMBER_CREDENTIALS_MEMBERS(FIELD, REF, IDLIST)   \
    FIELD(SecretText, TracewingKey)                     \
    FIELD(SecretText, MetricsKey)                       \
    FIELD(std::optional<std::string>, AuthUrl)          \
    FIELD(std::optional<std::string>, HandshakeUrl)     \
    FIELD(std::optional<std::string>, PrivacyPolicyUrl) \
    FIELD(std::optional<std::string>, TermsOfUseUrl)    \
    FIELD(std::optional<std::string>, SupportEmail)     \
    FIELD(std::optional<std::string>, DiscordUrl)       \
    FIELD(std::optional<std::string>, SocialnetUrl)     \
    FIELD(std::optional<std::string>, InstagramUrl)     \
    FIELD(std::optional<std::string>, GrpcClientCrt)    \
    FIELD(SecretText, GrpcClientKey)                    \
    FIELD(std::optional<std::string>, GrpcServerCACrt)  \
    FIELD(int32_t, ContentVersion)

// The one row of the table "credentials". AuthUrl and HandshakeUrl are kept as written; the
// auth client appends its paths to AuthUrl. The handshake sends the constants' ContentVersion.
class CredentialsConfig final : public IConfig {
    EMBER_CONFIG_ROW(CredentialsConfig, "credentials", EMBER_CREDENTIALS_MEMBERS)
};

}  // namespace Model::Configs
