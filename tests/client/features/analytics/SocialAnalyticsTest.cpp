// The profile's social reports: event in, JSON text out.

#include "client/features/analytics/SocialAnalytics.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AnalyticsFixture.h"
#include "client/core/ServiceBus.h"
#include "client/core/events/BusEvents.h"

namespace Client {
namespace {

class SocialAnalyticsTest : public Testing::AnalyticsFixture {};

TEST_F(SocialAnalyticsTest, AvatarAndNicknameChangesReportTheNewValues) {
    Analytics::SocialAnalytics social;
    social.SubscribeAvatarChanged();
    social.SubscribeNicknameChanged();
    EventAvatarChanged avatar("avatar_wolf");
    ServiceBus::Instance().Publish(avatar);
    EventNicknameChanged nickname("Ash Warden");
    ServiceBus::Instance().Publish(nickname);
    EXPECT_EQ(Reports(), (std::vector<std::string>{R"(avatar_change {"AvatarID":"avatar_wolf"})",
                                                   R"(nickname_change {"Nickname":"Ash Warden"})"}));
}

}  // namespace
}  // namespace Client
