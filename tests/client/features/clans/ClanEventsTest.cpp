// The clan events keep what they were built with.

#include "client/features/clans/ClanEvents.h"

#include <gtest/gtest.h>

namespace Client {
namespace {

// Fills just the fields the test reads back: a name that varies, and a fixed id and avatar colour.
Net::NetGetClanInfoResponse Info(const std::string& name) {
    Net::NetGetClanInfoResponse info;
    info.ClanId = "c1";
    info.Name = name;
    info.AvatarColor = 2;
    return info;
}

// Both events are built from the same object, which is then changed. An event that kept a
// reference would show "Changed later" and 9 where "Before" and 2 are expected.
TEST(ClanEventsTest, TheInfosAreCopiesTakenWhenTheEventIsBuilt) {
    auto cached = Info("Before");
    const EventClanUserLeft left("c1", "u1", "member", nullptr, cached);
    const EventClanInfoChanged changed("c1", cached, Info("After"));
    cached.Name = "Changed later";
    cached.AvatarColor = 9;
    EXPECT_EQ(left.Info().Name, "Before");
    EXPECT_EQ(left.Info().AvatarColor, 2);
    EXPECT_EQ(changed.PrevClanInfo().Name, "Before");
    EXPECT_EQ(changed.NewClanInfo().Name, "After");
    EXPECT_EQ(left.ClanId(), "c1");
    EXPECT_EQ(left.UserId(), "u1");
    EXPECT_EQ(left.RoleId(), "member");
}

}  // namespace
}  // namespace Client
