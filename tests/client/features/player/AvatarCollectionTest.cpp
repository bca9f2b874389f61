// The avatar collection over the bundled avatar table: ids it lacks fall back to the default.

#include <gtest/gtest.h>

#include <string>

#include "../support/ClientMetaFixture.h"
#include "client/features/player/AvatarCollection.h"
#include "config/battle/IUnit.h"
#include "config/economy/AvatarConfig.h"

namespace Client {
namespace {

using AvatarCollectionTest = FeatureTesting::ClientMetaFixture;

TEST_F(AvatarCollectionTest, IdsTheTableLacksBecomeTheDefaultAvatar) {
    AvatarCollection avatars;
    avatars.Initialize(Locator());
    EXPECT_EQ(avatars.ValidateAvatar("avatar_ash_mage"), "avatar_ash_mage");
    EXPECT_EQ(avatars.ValidateAvatar(""), AvatarCollection::DefaultAvatarId);
    EXPECT_EQ(avatars.ValidateAvatar("no_such_avatar"), AvatarCollection::DefaultAvatarId);
    const auto* fallback = avatars.FindAvatar("no_such_avatar");
    ASSERT_NE(fallback, nullptr);
    EXPECT_EQ(fallback->Key(), "Infantry");
    EXPECT_EQ(avatars.FindAvatar("avatar_ash_mage")->RequiredUnitIdRef()->Key(), "ash_mage");
}

}  // namespace
}  // namespace Client
