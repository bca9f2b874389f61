#pragma once
// The social reports of the player's own profile: avatar and nickname changes.

#include "client/core/AnalyticsManager.h"

namespace Client {
class EventAvatarChanged;
class EventNicknameChanged;
}  // namespace Client

namespace Client::Analytics {

class SocialAnalytics final {
public:
    SocialAnalytics() = default;
    ~SocialAnalytics();
    SocialAnalytics(const SocialAnalytics&) = delete;
    SocialAnalytics& operator=(const SocialAnalytics&) = delete;

    void SubscribeAvatarChanged();
    void SubscribeNicknameChanged();

    void OnAvatarChanged(const EventAvatarChanged& event);
    void OnNicknameChanged(const EventNicknameChanged& event);

private:
    enum : unsigned { Avatar = 1, Nickname = 2 };
    unsigned subscribed_ = 0;
};

}  // namespace Client::Analytics
