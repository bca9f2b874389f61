#pragma once
// The start-up sequence's sign-in and handshake failures, which the loader queue turns into
// its popups.

#include <cstdint>
#include <string>
#include <utility>

#include "base/Exceptions.h"
#include "base/TypeName.h"
#include "client/core/errors/IHasPublicErrorCode.h"

namespace Client::Startup {

// The handshake failed (too many redirects, an unexpected status). No public code.
class HandshakeException : public Ember::Exception {
public:
    explicit HandshakeException(const std::string& message) : Ember::Exception(message) {}
    const char* KindName() const noexcept override { return "HandshakeException"; }
};

// The platform failed internally while issuing the game-services server token.
class GooglePlayServerTokenException : public Ember::Exception, public IHasPublicErrorCode {
public:
    explicit GooglePlayServerTokenException(const std::string& message) : Ember::Exception(message) {}
    std::string PublicErrorCode() const override;
    const char* KindName() const noexcept override { return "GooglePlayServerTokenException"; }
};

// The platform's game-services web client id is missing.
class GooglePlayWebClientException : public Ember::Exception, public IHasPublicErrorCode {
public:
    explicit GooglePlayWebClientException(const std::string& message) : Ember::Exception(message) {}
    std::string PublicErrorCode() const override;
    const char* KindName() const noexcept override { return "GooglePlayWebClientException"; }
};

// Game-center sign-in failed. Without a message of its own it has the default one.
class GameCenterAuthenticateException : public Ember::Exception, public IHasPublicErrorCode {
public:
    GameCenterAuthenticateException();
    explicit GameCenterAuthenticateException(const std::string& message) : Ember::Exception(message) {}
    std::string PublicErrorCode() const override;
    const char* KindName() const noexcept override { return "GameCenterAuthenticateException"; }
};

// The game-center auth data request failed. Without a message of its own it has the default one.
class GameCenterAuthDataException : public Ember::Exception, public IHasPublicErrorCode {
public:
    GameCenterAuthDataException();
    explicit GameCenterAuthDataException(const std::string& message) : Ember::Exception(message) {}
    std::string PublicErrorCode() const override;
    const char* KindName() const noexcept override { return "GameCenterAuthDataException"; }
};

// The platform reports the player as not signed in to game services.
class NotAuthenticatedException : public Ember::Exception {
public:
    NotAuthenticatedException() : Ember::Exception("The player is not signed in to game services") {}
    ~NotAuthenticatedException() override;
    const char* KindName() const noexcept override { return "NotAuthenticatedException"; }
};

// The platform's server auth code did not arrive in time.
class ServerTokenTimeoutException : public Ember::Exception {
public:
    ServerTokenTimeoutException() : Ember::Exception("The server auth code did not arrive in time") {}
    ~ServerTokenTimeoutException() override;
    const char* KindName() const noexcept override { return "ServerTokenTimeoutException"; }
};

// Handshake 426: this build is too old to play.
class ApplicationVersionOutdatedException : public Ember::Exception {
public:
    ApplicationVersionOutdatedException() : Ember::Exception("The application version is outdated") {}
    ~ApplicationVersionOutdatedException() override;
    const char* KindName() const noexcept override { return "ApplicationVersionOutdatedException"; }
};

// Handshake 427: the game data is outdated; ReloadingPath is where the new data lies.
class ConfigsVersionOutdatedException : public Ember::Exception {
public:
    explicit ConfigsVersionOutdatedException(std::string reloadingPath)
        : Ember::Exception("The configs version is outdated"), ReloadingPath(std::move(reloadingPath)) {}
    ~ConfigsVersionOutdatedException() override;
    const char* KindName() const noexcept override { return "ConfigsVersionOutdatedException"; }

    std::string ReloadingPath;
};

// Handshake 428: the player's account was played on a newer build.
class ApplicationVersionDowngradeProhibitedException : public Ember::Exception {
public:
    explicit ApplicationVersionDowngradeProhibitedException(std::string userId)
        : Ember::Exception("The application version downgrade is prohibited"), UserId(std::move(userId)) {}
    ~ApplicationVersionDowngradeProhibitedException() override;
    const char* KindName() const noexcept override { return "ApplicationVersionDowngradeProhibitedException"; }

    std::string UserId;
};

// Handshake 417.
class PlayerIsBannedException : public Ember::Exception {
public:
    explicit PlayerIsBannedException(std::string userId)
        : Ember::Exception("The player is banned"), UserId(std::move(userId)) {}
    ~PlayerIsBannedException() override;
    const char* KindName() const noexcept override { return "PlayerIsBannedException"; }

    std::string UserId;
};

// Handshake 503; MaintenanceDuration in seconds, 0 or less when the end is not ahead.
class MaintenanceException : public Ember::Exception {
public:
    explicit MaintenanceException(int64_t maintenanceDuration)
        : Ember::Exception("The server is under maintenance"), MaintenanceDuration(maintenanceDuration) {}
    ~MaintenanceException() override;
    const char* KindName() const noexcept override { return "MaintenanceException"; }

    int64_t MaintenanceDuration;
};

}  // namespace Client::Startup

EMBER_TYPE_NAME(Client::Startup::GameCenterAuthenticateException,
                "Client.Startup.GameCenterAuthenticateException")
EMBER_TYPE_NAME(Client::Startup::GameCenterAuthDataException, "Client.Startup.GameCenterAuthDataException")
