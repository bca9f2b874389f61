#pragma once
// Which addresses a client may hand the player's token to. An address is accepted when it is
// https, or http to a loopback host, and its host and port are those of a trusted service:
// the credentials' handshake or auth address, or an entry of the setting
// "network.AllowedServiceHosts". Addresses from server replies pass here before any token
// goes to them.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Model::Configs {
class CredentialsConfig;
}
namespace Meta::Managers {
class ISettingsLookup;
}

namespace Client::Net {

class ServiceAddressPolicy {
public:
    // Entries "host:port" ("[::1]:8443" for IPv6), separated by commas, semicolons or spaces.
    static constexpr std::string_view AllowedHostsSetting = "network.AllowedServiceHosts";

    struct Address {
        std::string Scheme;  // lower case
        std::string Host;    // lower case, IPv6 without brackets
        int32_t Port = 0;    // the scheme's default when none is written
    };
    // None when the text is no absolute http(s)-like address with a host (user info refused).
    static std::optional<Address> ParseAddress(std::string_view url);

    // trustedUrls: addresses whose host and port are trusted (blank ones are skipped);
    // allowedHosts: the setting's text, malformed entries ignored.
    ServiceAddressPolicy(const std::vector<std::string>& trustedUrls, std::string_view allowedHosts);

    // The credentials' HandshakeUrl and AuthUrl, and the setting when a lookup is given.
    static ServiceAddressPolicy FromCredentials(const Model::Configs::CredentialsConfig& credentials,
                                                const Meta::Managers::ISettingsLookup* settings);

    bool Accepts(std::string_view url) const;
    // ArgumentException naming the host (or the address when it has none) unless accepted.
    void Check(std::string_view url) const;

private:
    struct HostPort {
        std::string Host;
        int32_t Port = 0;
    };
    std::vector<HostPort> trusted_;
};

}  // namespace Client::Net
