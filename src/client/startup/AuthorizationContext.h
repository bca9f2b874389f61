#pragma once
// What the sign-in loaders of one start-up list share.

#include <string>

#include "client/net/AuthRecords.h"

namespace Client::Startup {

struct AuthorizationContext {
    // Set by the authorization loader, read by the handshake loader.
    std::string HandshakeToken;
    // When set, the authorization loader registers with it.
    Net::AuthDataPtr AuthData;
};

}  // namespace Client::Startup
