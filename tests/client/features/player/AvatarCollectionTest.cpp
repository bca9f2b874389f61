// The avatar collection over the bundled avatar table: ids it lacks fall back to the default.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/ClientMetaFixture.h"
#include "client/features/player/AvatarCollection.h"
#include "config/battle/IUnit.h"
#include "config/economy/AvatarConfig.h"
#include "platform/EngineRandom.h"

namespace Client {
namespace {

using AvatarCollectionTest = FeatureTesting::ClientMetaFixture;

// An empty id is treated like an unknown one. The lookup falls back too, returning the default row
// instead of null.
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

// Seeding the engine's generator with the same value before each run must give the same six picks,
// so the choice may draw on no other random source.
TEST_F(AvatarCollectionTest, RandomAvatarsComeFromTheSetByTheEngineSource) {
    AvatarCollection avatars;
    avatars.Initialize(Locator());
    std::vector<std::string> runs[2];
    for (auto& run : runs) {
        Platform::EngineRandom::InitState(7);
        for (int i = 0; i < 6; ++i) run.push_back(avatars.GetRandomAvatarIdFromSet("avatars_quick_match").value_or(""));
    }
    EXPECT_EQ(runs[0], runs[1]);
    // This also catches a failed draw: it was stored as an empty string, which validates to the
    // default id and so would not equal itself. An unknown set gives no value instead of a
    // default.
    for (const auto& id : runs[0]) EXPECT_EQ(avatars.ValidateAvatar(id), id);
    EXPECT_FALSE(avatars.GetRandomAvatarIdFromSet("no_such_set").has_value());
}

// The exception is the evidence here: it shows that the second avatar took the bundle path, while
// the first got by without that service.
TEST_F(AvatarCollectionTest, ABundlePictureReferenceWinsOverTheResourceOne) {
    AvatarCollection avatars;
    avatars.Initialize(Locator());
    // Only the bundle path needs the bundle picture service, which this fixture lacks.
    EXPECT_NO_THROW(avatars.FindAvatarSprite("avatar_default"));
    EXPECT_ANY_THROW(avatars.FindAvatarSprite("avatar_ash_mage"));
}

}  // namespace
}  // namespace Client
