#pragma once
// The mail button's badge: the letters with rewards still to gather, plus the new letters the
// server announced since the last list.

#include <memory>

#include "base/TypeName.h"
#include "client/ui/framework/ReminderModel.h"

namespace Client::Net {
struct NetNewMailResponse;
}

namespace Client {

class EventMailClientCacheChanged;
class MailServiceClient;

class MailReminderSource final : public ReminderSourceBase {
public:
    MailReminderSource();
    // Stops listening to both events.
    ~MailReminderSource() override;
    ReminderData Get() override;
    ReminderStyle GetStyle() override { return ReminderStyle::CreateDefault(); }
    void InvokeUpdated() { RaiseUpdated(); }

private:
    void OnCacheChanged(const EventMailClientCacheChanged&) { InvokeUpdated(); }
    void OnNewMail(const Net::NetNewMailResponse&) { InvokeUpdated(); }

    std::shared_ptr<MailServiceClient> mailServiceClient_;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::MailReminderSource, "Client.MailReminderSource")
