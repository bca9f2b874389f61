/*
 * Decides whether a service address may be used by reducing it to scheme, host and port and
 * comparing host and port with a stored list. FromCredentials gathers the addresses and the
 * setting's text, and the constructor turns both into host and port pairs. Accepts parses a
 * candidate with the same helpers, so both sides of the comparison are normalised alike. Whatever
 * does not parse is skipped when building the list and refused when checking.
 */
#include "client/net/ServiceAddressPolicy.h"

#include <algorithm>
#include <cctype>

#include "base/Exceptions.h"
#include "config/economy/CredentialsConfig.h"
#include "meta/core/ISettingsLookup.h"

namespace Client::Net {
namespace {

std::string Lower(std::string_view text) {
    std::string out(text);
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // a plain char can hold for bytes above 127.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// Digits only, 1..65535.
std::optional<int32_t> ParsePort(std::string_view text) {
    // Five digits at most keeps the sum at 99999 or less, so it cannot overflow before the range
    // check. Leading zeros pass: "00443" gives 443.
    if (text.empty() || text.size() > 5) {
        return std::nullopt;
    }
    int32_t port = 0;
    for (char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        port = port * 10 + (c - '0');
    }
    if (port < 1 || port > 65535) {
        return std::nullopt;
    }
    return port;
}

struct SplitAuthority {
    std::string Host;
    // A view into the text given to SplitHostPort, so it must be used while that text is alive. A
    // colon with nothing after it gives an empty view, which ParsePort then refuses.
    std::optional<std::string_view> Port;  // as written, when a colon follows the host
};

// "[::1]:8443" gives Host "::1" and Port "8443". Without brackets the first colon ends the host,
// so a bare "::1" has an empty host and is refused.
std::optional<SplitAuthority> SplitHostPort(std::string_view authority) {
    SplitAuthority out;
    std::string_view rest;
    if (authority.starts_with('[')) {
        const size_t close = authority.find(']');
        if (close == std::string_view::npos) {
            return std::nullopt;
        }
        out.Host = Lower(authority.substr(1, close - 1));
        rest = authority.substr(close + 1);
    } else {
        const size_t colon = authority.find(':');
        out.Host = Lower(authority.substr(0, colon));
        rest = colon == std::string_view::npos ? std::string_view{} : authority.substr(colon);
    }
    if (!rest.empty()) {
        if (rest.front() != ':') {
            return std::nullopt;
        }
        out.Port = rest.substr(1);
    }
    if (out.Host.empty()) {
        return std::nullopt;
    }
    return out;
}

// Expects a host from SplitHostPort, already in lower case and without brackets. Only these three
// spellings match, not the rest of the 127 range.
bool IsLoopbackHost(std::string_view host) {
    return host == "127.0.0.1" || host == "::1" || host == "localhost";
}

}  // namespace

std::optional<ServiceAddressPolicy::Address> ServiceAddressPolicy::ParseAddress(std::string_view url) {
    const size_t separator = url.find("://");
    if (separator == std::string_view::npos || separator == 0) {
        return std::nullopt;
    }
    Address address;
    address.Scheme = Lower(url.substr(0, separator));
    const std::string_view afterScheme = url.substr(separator + 3);
    // When none of these characters follows, find_first_of returns npos and substr keeps the whole
    // remainder.
    const std::string_view authority = afterScheme.substr(0, afterScheme.find_first_of("/?#"));
    // User info could make the host a reader sees differ from the one connected to.
    if (authority.find('@') != std::string_view::npos) {
        return std::nullopt;
    }
    auto split = SplitHostPort(authority);
    if (!split) {
        return std::nullopt;
    }
    address.Host = std::move(split->Host);
    if (split->Port) {
        auto port = ParsePort(*split->Port);
        if (!port) {
            return std::nullopt;
        }
        address.Port = *port;
    } else if (address.Scheme == "https") {
        address.Port = 443;
    } else if (address.Scheme == "http") {
        address.Port = 80;
    } else {
        // Other schemes have no default port here, so they parse only with a written one.
        return std::nullopt;
    }
    return address;
}

ServiceAddressPolicy::ServiceAddressPolicy(const std::vector<std::string>& trustedUrls,
                                           std::string_view allowedHosts) {
    for (const auto& url : trustedUrls) {
        if (auto address = ParseAddress(url)) {
            // The scheme is not stored. An http address without a port is kept as port 80, which
            // an https address without a port (443) does not match.
            trusted_.push_back({address->Host, address->Port});
        }
    }
    size_t i = 0;
    while (i < allowedHosts.size()) {
        // With "a:1, b:2" the entries are "a:1", an empty one between comma and space, and "b:2".
        // For the last one min turns npos into the length 8, so i becomes 9 and the loop ends.
        const size_t end = std::min(allowedHosts.find_first_of(",; \t\r\n", i), allowedHosts.size());
        const std::string_view entry = allowedHosts.substr(i, end - i);
        i = end + 1;
        if (entry.empty()) {
            continue;
        }
        auto split = SplitHostPort(entry);
        // An entry has no scheme to supply a default, so the port is required.
        if (!split || !split->Port) {
            continue;
        }
        if (auto port = ParsePort(*split->Port)) {
            trusted_.push_back({split->Host, *port});
        }
    }
}

ServiceAddressPolicy ServiceAddressPolicy::FromCredentials(
    const Model::Configs::CredentialsConfig& credentials, const Meta::Managers::ISettingsLookup* settings) {
    std::vector<std::string> urls;
    for (const auto& url : {credentials.HandshakeUrl(), credentials.AuthUrl()}) {
        if (url) {
            urls.push_back(*url);
        }
    }
    std::optional<std::string> allowed;
    if (settings != nullptr) {
        allowed = settings->Find(std::string(AllowedHostsSetting));
    }
    // With no credentials address and no setting the list is empty, and Accepts then refuses
    // everything.
    return ServiceAddressPolicy(urls, allowed.value_or(""));
}

bool ServiceAddressPolicy::Accepts(std::string_view url) const {
    const auto address = ParseAddress(url);
    if (!address) {
        return false;
    }
    // Being loopback only permits plain http; the host and port must still be in the list.
    const bool secure =
        address->Scheme == "https" || (address->Scheme == "http" && IsLoopbackHost(address->Host));
    if (!secure) {
        return false;
    }
    return std::any_of(trusted_.begin(), trusted_.end(), [&](const HostPort& trusted) {
        return trusted.Host == address->Host && trusted.Port == address->Port;
    });
}

void ServiceAddressPolicy::Check(std::string_view url) const {
    if (Accepts(url)) {
        return;
    }
    const auto address = ParseAddress(url);
    const std::string host = address ? address->Host : std::string(url);
    throw Ember::ArgumentException("The service address of host '" + host + "' is not allowed", "url");
}

}  // namespace Client::Net
