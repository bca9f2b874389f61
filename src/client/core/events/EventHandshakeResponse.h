#pragma once
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "base/ClassEvent.h"
#include "base/TypeName.h"
#include "client/core/AuthFlagsService.h"

namespace Client {

// Published on the client bus with each handshake answer. It keeps what its readers take of
// the reply; the flags are read from the auth flags service at each call, so a later
// handshake's flags show through.
class EventHandshakeResponse : public Ember::ClassEvent {
public:
    explicit EventHandshakeResponse(std::optional<std::string> configsPath = std::nullopt,
                                    std::optional<std::string> userId = std::nullopt,
                                    std::shared_ptr<const AuthFlagsService> authFlags = nullptr)
        : configsPath_(std::move(configsPath)), userId_(std::move(userId)), authFlags_(std::move(authFlags)) {}

    // The answer's "configsPath": the package data folder the server assigns, or nothing.
    const std::optional<std::string>& ConfigsPath() const { return configsPath_; }
    // The answer's "userId".
    const std::optional<std::string>& UserID() const { return userId_; }
    // The lev bit of the flags held now; false without a flags service.
    bool LevFlag() const { return authFlags_ != nullptr && authFlags_->IsLev(); }

private:
    std::optional<std::string> configsPath_;
    std::optional<std::string> userId_;
    std::shared_ptr<const AuthFlagsService> authFlags_;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::EventHandshakeResponse, "Client.EventHandshakeResponse")
