/*
 * Holds the out-of-line members of the start-up failures: public codes, default messages and
 * destructors. The codes come from PublicErrorCodes as views and are copied into strings for the
 * caller.
 */
#include "client/core/errors/StartupExceptions.h"

#include "client/core/errors/DefaultExceptionMessage.h"
#include "client/core/errors/PublicErrorCodes.h"

namespace Client::Startup {

std::string GooglePlayServerTokenException::PublicErrorCode() const {
    return std::string(PublicErrorCodes::GOOGLE_TOKEN_INTERNAL_ERROR);
}

std::string GooglePlayWebClientException::PublicErrorCode() const {
    return std::string(PublicErrorCodes::GOOGLE_WEBCLIENT_NULL);
}

// Defined here because the default message needs the type name, which the header declares only
// after the namespace closes.
GameCenterAuthenticateException::GameCenterAuthenticateException()
    : Ember::Exception(DefaultExceptionMessage<GameCenterAuthenticateException>()) {}

std::string GameCenterAuthenticateException::PublicErrorCode() const {
    return std::string(PublicErrorCodes::GAME_CENTER_AUTHENTICATE);
}

GameCenterAuthDataException::GameCenterAuthDataException()
    : Ember::Exception(DefaultExceptionMessage<GameCenterAuthDataException>()) {}

std::string GameCenterAuthDataException::PublicErrorCode() const {
    return std::string(PublicErrorCodes::GAME_CENTER_AUTH_DATA);
}

// These kinds don't implement IHasPublicErrorCode, so GetExceptionCodes finds no code in them.
// Under the Itanium C++ ABI, a destructor defined out of line also places the class's vtable in
// this one object file.
NotAuthenticatedException::~NotAuthenticatedException() = default;
ServerTokenTimeoutException::~ServerTokenTimeoutException() = default;
ApplicationVersionOutdatedException::~ApplicationVersionOutdatedException() = default;
ConfigsVersionOutdatedException::~ConfigsVersionOutdatedException() = default;
ApplicationVersionDowngradeProhibitedException::~ApplicationVersionDowngradeProhibitedException() = default;
PlayerIsBannedException::~PlayerIsBannedException() = default;
MaintenanceException::~MaintenanceException() = default;

}  // namespace Client::Startup
