/*
 * Two event types for handshake results, one with a single flag fixed at construction and one with
 * no data, where the type alone tells the outcome.
 */
#pragma once
// Handshake outcomes that nothing in the client publishes yet; declared for the protocol.

#include <cstdint>
#include <utility>

#include "base/ClassEvent.h"
#include "base/TypeName.h"

namespace Client {

class EventHandshakeClientVersionIsInvalid final : public Ember::ClassEvent {
public:
    // Explicit, so a bare bool can't become this event by conversion.
    explicit EventHandshakeClientVersionIsInvalid(bool isVeryInvalid)
        : isVeryInvalid_(isVeryInvalid) {}
    ~EventHandshakeClientVersionIsInvalid() override;

    bool IsVeryInvalid() const { return isVeryInvalid_; }

private:
    bool isVeryInvalid_;
};

class EventHandshakeServerIsUnavailable final : public Ember::ClassEvent {
public:
    EventHandshakeServerIsUnavailable() = default;
    ~EventHandshakeServerIsUnavailable() override;
};

}  // namespace Client

// The names are declared at global scope, after the namespace closes, with each class fully
// qualified.
EMBER_TYPE_NAME(Client::EventHandshakeClientVersionIsInvalid, "Client.EventHandshakeClientVersionIsInvalid")
EMBER_TYPE_NAME(Client::EventHandshakeServerIsUnavailable, "Client.EventHandshakeServerIsUnavailable")
