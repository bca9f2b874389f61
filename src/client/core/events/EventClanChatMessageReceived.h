#pragma once

#include <boost/json.hpp>

#include <utility>

#include "base/ClassEvent.h"
#include "base/TypeName.h"

namespace Client {

// One clan chat message as the server sent it; the chat services read it themselves.
class EventClanChatMessageReceived final : public Ember::ClassEvent {
public:
    EventClanChatMessageReceived() = default;
    explicit EventClanChatMessageReceived(boost::json::value rawMessage)
        : RawMessage(std::move(rawMessage)) {}

    boost::json::value RawMessage;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::EventClanChatMessageReceived, "Client.EventClanChatMessageReceived")
