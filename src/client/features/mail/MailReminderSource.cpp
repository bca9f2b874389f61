/*
 * Feeds the mail badge: it reads the count from the mail service on each request and raises an
 * update when the cached list changes or the server announces new mail, keeping no count of its
 * own.
 */
#include "client/features/mail/MailReminderSource.h"

#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/core/events/MailEvents.h"
#include "client/features/mail/MailServiceClient.h"
#include "client/net/responses/MailResponses.h"

namespace Client {

MailReminderSource::MailReminderSource()
    : mailServiceClient_(ServiceLocator::Instance().GetInstance<MailServiceClient>()) {
    // The bus is handed a bare this, so each subscription added here needs its twin in the
    // destructor.
    auto& bus = ServiceBus::Instance();
    bus.Subscribe<EventMailClientCacheChanged>(this, &MailReminderSource::OnCacheChanged);
    bus.Subscribe<Net::NetNewMailResponse>(this, &MailReminderSource::OnNewMail);
}

MailReminderSource::~MailReminderSource() {
    auto& bus = ServiceBus::Instance();
    bus.Unsubscribe<EventMailClientCacheChanged>(this, &MailReminderSource::OnCacheChanged);
    bus.Unsubscribe<Net::NetNewMailResponse>(this, &MailReminderSource::OnNewMail);
}

ReminderData MailReminderSource::Get() {
    return ReminderData::CreateCounter(mailServiceClient_->GetMailWithAvailableRewardsCount());
}

}  // namespace Client
