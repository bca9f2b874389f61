/*
 * Reports a player's social actions to MetricsWrapper: avatar changes, nickname changes, and the
 * sharing and collecting of letters. Each Subscribe method hooks its handlers to the ServiceBus
 * and records that in subscribed_, which the destructor reads to undo the same hooks. The avatar
 * and nickname handlers report straight from their event, so they work without a locator. The mail
 * handlers build their payload through CreateMailPayload, which needs IAnalyticsMail in the
 * locator and throws without it.
 */
#include "client/features/analytics/SocialAnalytics.h"

#include <algorithm>
#include <array>

#include "base/Exceptions.h"
#include "client/core/IAnalyticsMail.h"
#include "client/core/MetricsWrapper.h"
#include "client/core/ServiceBus.h"
#include "client/core/events/BusEvents.h"
#include "client/core/events/MailEvents.h"
#include "meta/modes/MailEvents.h"
#include "records/modes/MailData.h"
#include "records/modes/MailDataType.h"

namespace Client::Analytics {

namespace {

using Meta::BusEvents::EventMailRewardGathered;
using Meta::Modes::MailDataType;

// The letter kinds whose sharing is reported.
constexpr std::array MailDataTypesForShared{MailDataType::Arena, MailDataType::Boss, MailDataType::Race};

}  // namespace

// Undoes only the subscriptions whose bit is set, because the bus was given this object's address
// and must not call it once it is gone. After SubscribeAvatarChanged and SubscribeMails,
// subscribed_ is 1 | 4 = 5, so the nickname step is skipped.
SocialAnalytics::~SocialAnalytics() {
    auto& bus = ServiceBus::Instance();
    if (subscribed_ & Avatar) bus.Unsubscribe<EventAvatarChanged>(this, &SocialAnalytics::OnAvatarChanged);
    if (subscribed_ & Nickname) bus.Unsubscribe<EventNicknameChanged>(this, &SocialAnalytics::OnNicknameChanged);
    // One bit stands for both mail events, since SubscribeMails hooks them as a pair.
    if (subscribed_ & Mails) {
        bus.Unsubscribe<EventMailShared>(this, &SocialAnalytics::OnEventMailShared);
        bus.Unsubscribe<EventMailRewardGathered>(this, &SocialAnalytics::OnEventMailRewardGathered);
    }
}

void SocialAnalytics::SubscribeMails() {
    auto& bus = ServiceBus::Instance();
    bus.Subscribe<EventMailShared>(this, &SocialAnalytics::OnEventMailShared);
    bus.Subscribe<EventMailRewardGathered>(this, &SocialAnalytics::OnEventMailRewardGathered);
    subscribed_ |= Mails;
}

AnalyticsPayload SocialAnalytics::CreateMailPayload(const Meta::Modes::IMailData& mail) {
    auto source = locator_ != nullptr ? locator_->GetInstance<IAnalyticsMail>() : nullptr;
    if (!source) throw Ember::InvalidOperationException("The locator holds no Client.IAnalyticsMail");
    return {{"category", Meta::Modes::MailDataTypeName(mail.DataType())},
            {"season_id", source->SeasonForAnalytics(mail)}};
}

void SocialAnalytics::OnEventMailShared(const EventMailShared& event) {
    if (!event.MailData) return;
    const auto type = event.MailData->DataType();
    // Letters of other kinds are dropped before the locator is asked for anything, so sharing them
    // needs no mail service.
    if (std::find(MailDataTypesForShared.begin(), MailDataTypesForShared.end(), type) == MailDataTypesForShared.end()) {
        return;
    }
    MetricsWrapper::Instance().ReportEvent("share_season_results", CreateMailPayload(*event.MailData));
}

void SocialAnalytics::OnEventMailRewardGathered(const EventMailRewardGathered& event) {
    auto source = locator_ != nullptr ? locator_->GetInstance<IAnalyticsMail>() : nullptr;
    if (!source) throw Ember::InvalidOperationException("The locator holds no Client.IAnalyticsMail");
    // The event is used only for its id, so the letter comes from the cache; one not found there,
    // or of kind None, goes unreported.
    const auto mail = source->MailFromCache(event.MailId);
    if (!mail || mail->DataType() == MailDataType::None) return;
    MetricsWrapper::Instance().ReportEvent("message_read", CreateMailPayload(*mail));
}

void SocialAnalytics::SubscribeAvatarChanged() {
    ServiceBus::Instance().Subscribe<EventAvatarChanged>(this, &SocialAnalytics::OnAvatarChanged);
    subscribed_ |= Avatar;
}

void SocialAnalytics::SubscribeNicknameChanged() {
    ServiceBus::Instance().Subscribe<EventNicknameChanged>(this, &SocialAnalytics::OnNicknameChanged);
    subscribed_ |= Nickname;
}

void SocialAnalytics::OnAvatarChanged(const EventAvatarChanged& event) {
    MetricsWrapper::Instance().ReportEvent("avatar_change", AnalyticsPayload{{"AvatarID", event.AvatarId()}});
}

void SocialAnalytics::OnNicknameChanged(const EventNicknameChanged& event) {
    MetricsWrapper::Instance().ReportEvent("nickname_change", AnalyticsPayload{{"Nickname", event.Nickname()}});
}

}  // namespace Client::Analytics
