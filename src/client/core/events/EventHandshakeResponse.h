#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "base/ClassEvent.h"
#include "base/TypeName.h"

namespace Client {

// Published on the client bus with each handshake answer.
class EventHandshakeResponse : public Ember::ClassEvent {
public:
    explicit EventHandshakeResponse(std::optional<std::string> configsPath = std::nullopt)
        : configsPath_(std::move(configsPath)) {}

    // The answer's "configsPath": the package data folder the server assigns, or nothing.
    const std::optional<std::string>& ConfigsPath() const { return configsPath_; }

private:
    std::optional<std::string> configsPath_;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::EventHandshakeResponse, "Client.EventHandshakeResponse")
