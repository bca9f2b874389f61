#include "client/features/analytics/SocialAnalytics.h"

#include "client/core/MetricsWrapper.h"
#include "client/core/ServiceBus.h"
#include "client/core/events/BusEvents.h"

namespace Client::Analytics {

SocialAnalytics::~SocialAnalytics() {
    auto& bus = ServiceBus::Instance();
    if (subscribed_ & Avatar) bus.Unsubscribe<EventAvatarChanged>(this, &SocialAnalytics::OnAvatarChanged);
    if (subscribed_ & Nickname) bus.Unsubscribe<EventNicknameChanged>(this, &SocialAnalytics::OnNicknameChanged);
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
