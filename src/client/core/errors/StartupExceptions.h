#pragma once
// The start-up sequence's sign-in and handshake failures, which the loader queue turns into
// its popups.

#include <string>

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

}  // namespace Client::Startup

EMBER_TYPE_NAME(Client::Startup::GameCenterAuthenticateException,
                "Client.Startup.GameCenterAuthenticateException")
EMBER_TYPE_NAME(Client::Startup::GameCenterAuthDataException, "Client.Startup.GameCenterAuthDataException")
