#pragma once
// The social reports: the player's avatar and nickname changes, and the season letters shared
// or read.

#include "client/core/AnalyticsManager.h"
#include "services/IServiceLocator.h"

namespace Meta::BusEvents {
class EventMailRewardGathered;
}
namespace Meta::Modes {
class IMailData;
}

namespace Client {
class EventAvatarChanged;
class EventMailShared;
class EventNicknameChanged;
}  // namespace Client

namespace Client::Analytics {

class SocialAnalytics final {
public:
    // The mail reports read the mailbox from locator.
    explicit SocialAnalytics(Meta::Core::ServiceLocation::IServiceLocator* locator = nullptr) : locator_(locator) {}
    ~SocialAnalytics();
    SocialAnalytics(const SocialAnalytics&) = delete;
    SocialAnalytics& operator=(const SocialAnalytics&) = delete;

    void SubscribeAvatarChanged();
    void SubscribeNicknameChanged();
    void SubscribeMails();

    void OnAvatarChanged(const EventAvatarChanged& event);
    void OnNicknameChanged(const EventNicknameChanged& event);
    void OnEventMailShared(const EventMailShared& event);
    void OnEventMailRewardGathered(const Meta::BusEvents::EventMailRewardGathered& event);

    // "category" the letter kind's name and "season_id" its season text.
    AnalyticsPayload CreateMailPayload(const Meta::Modes::IMailData& mail);

private:
    enum : unsigned { Avatar = 1, Nickname = 2, Mails = 4 };
    Meta::Core::ServiceLocation::IServiceLocator* locator_ = nullptr;
    unsigned subscribed_ = 0;
};

}  // namespace Client::Analytics
