#pragma once
// Who the player is for the rest of the run, and which application versions are in play. The
// start-up sequence fills the ids and the last version from a successful handshake.

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/TypeName.h"
#include "services/IServiceLocator.h"

namespace Client::Net {

// A version number of dot-separated integers ("1.10.0"), compared part by part.
class AppVersion {
public:
    AppVersion() : parts_{0} {}
    // Text that is not dot-separated integers fails with FormatException naming it.
    static AppVersion Parse(std::string_view text);

    const std::vector<int32_t>& Parts() const { return parts_; }
    std::string ToString() const;

    // A version with fewer parts and the same leading ones is the lower.
    friend std::strong_ordering operator<=>(const AppVersion& a, const AppVersion& b) = default;
    friend bool operator==(const AppVersion& a, const AppVersion& b) = default;

private:
    std::vector<int32_t> parts_;
};

class AuthInfoManager final : public virtual Meta::Core::ServiceLocation::IServiceLocation {
public:
    // Sets CurrentVersion from the application's version.
    void Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) override;

    const std::string& UserId() const { return userId_; }
    void SetUserId(std::string userId) { userId_ = std::move(userId); }
    const std::string& StatUserId() const { return statUserId_; }
    void SetStatUserId(std::string statUserId) { statUserId_ = std::move(statUserId); }

    // None when the handshake's "lastVersion" was blank.
    const std::optional<AppVersion>& LastVersion() const { return lastVersion_; }
    // Blank text leaves it empty; text that is no version fails and keeps the previous value.
    void SetLastVersion(std::string_view text);

    const AppVersion& CurrentVersion() const { return currentVersion_; }
    // Blank text gives "0"; text that is no version fails and keeps the previous value.
    void SetCurrentVersion(std::string_view text);

private:
    std::string userId_;
    std::string statUserId_;
    std::optional<AppVersion> lastVersion_;
    AppVersion currentVersion_;
};

}  // namespace Client::Net

EMBER_TYPE_NAME(Client::Net::AuthInfoManager, "Client.Net.AuthInfoManager")
