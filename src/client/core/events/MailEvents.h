#pragma once
// The mailbox's client events: the cached letter list or a letter's gathered state changed;
// the player shared a letter in the clan chat.

#include <memory>
#include <utility>

#include "base/ClassEvent.h"
#include "base/TypeName.h"
#include "records/modes/MailData.h"

namespace Client {

class EventMailClientCacheChanged final : public Ember::ClassEvent {
public:
    EventMailClientCacheChanged() = default;
    ~EventMailClientCacheChanged() override;
};

class EventMailShared final : public Ember::ClassEvent {
public:
    explicit EventMailShared(std::shared_ptr<const Meta::Modes::IMailData> mailData)
        : MailData(std::move(mailData)) {}
    ~EventMailShared() override;

    std::shared_ptr<const Meta::Modes::IMailData> MailData;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::EventMailClientCacheChanged, "Client.EventMailClientCacheChanged")
EMBER_TYPE_NAME(Client::EventMailShared, "Client.EventMailShared")
