// The analytics context a window carries: the screen is read when the metadata is made.

#include "client/core/AnalyticsOverlayMetadata.h"

#include <gtest/gtest.h>

#include "client/core/AnalyticsManager.h"

namespace Client {
namespace {

// The manager is shared by the process, so the test ends by dropping the source that refers to its
// local string and by going back to the not-loaded state.
TEST(AnalyticsOverlayMetadataTest, WithCurrentScreenTakesTheScreenOfThatMoment) {
    auto& analytics = *AnalyticsManager::Instance();
    std::string screen = "Home";
    analytics.SetScreenSource([&] { return screen; });
    analytics.SetGameLoaded(false);
    // "Home" is already available from the source, but the loading state takes precedence.
    EXPECT_EQ(AnalyticsOverlayMetadata::WithCurrentScreen("button_open_bank"),
              AnalyticsOverlayMetadata("button_open_bank", "LoadingScreen"));

    analytics.SetGameLoaded(true);
    const auto opened = AnalyticsOverlayMetadata::WithCurrentScreen("button_home");
    // Changed after the metadata was made. It must keep "Home", so the name is stored at creation
    // and not looked up on reading.
    screen = "Arena";
    EXPECT_EQ(opened.Source, "button_home");
    EXPECT_EQ(opened.CurrentScreen, "Home");
    EXPECT_TRUE(opened.Payload.empty());
    analytics.SetScreenSource(nullptr);
    analytics.SetGameLoaded(false);
}

}  // namespace
}  // namespace Client

namespace Client {
namespace {

TEST(AnalyticsOverlayMetadataTest, FieldAndWindowNameFactoriesCarryOneFieldAndNoScreen) {
    struct Case {
        AnalyticsOverlayMetadata made;
        std::pair<std::string, std::string> field;
    };
    // Comparing the whole payload also proves that there is no second field. A window name is
    // simply a field under the key "Name", while the other factory takes its key from the caller.
    for (const auto& c : {Case{AnalyticsOverlayMetadata::WithField("item_id", "sword"), {"item_id", "sword"}},
                          Case{AnalyticsOverlayMetadata::WithWindowName("UIWindowBank"), {"Name", "UIWindowBank"}}}) {
        EXPECT_TRUE(c.made.Source.empty());
        EXPECT_TRUE(c.made.CurrentScreen.empty());
        EXPECT_EQ(c.made.Payload, (std::vector<std::pair<std::string, std::string>>{c.field}));
    }
}

}  // namespace
}  // namespace Client
