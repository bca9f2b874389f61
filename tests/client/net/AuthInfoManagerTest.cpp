// The player's ids and the application versions kept after the handshake.

#include "client/net/AuthInfoManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/Exceptions.h"
#include "platform/PlatformSettings.h"
#include "services/ServiceLocatorCore.h"

namespace Client::Net {
namespace {

// Platform settings are shared by the whole process, so a version installed by one test would be
// seen by the next. The fixture holds the settings found when it was built and TearDown puts them
// back, even after a failed assertion.
class AuthInfoManagerTest : public testing::Test {
protected:
    void TearDown() override { Platform::PlatformSettings::Install(original_); }

    static void InstallVersion(std::string version) {
        auto settings = std::make_shared<Platform::PlatformSettings>();
        settings->ApplicationVersion = std::move(version);
        Platform::PlatformSettings::Install(settings);
    }

    // Filled while the fixture is constructed, before a test body can call InstallVersion, so it
    // refers to the settings from before the test.
    std::shared_ptr<const Platform::PlatformSettings> original_ = Platform::PlatformSettings::Current();
};

TEST_F(AuthInfoManagerTest, CurrentVersionComesFromTheApplicationWhenInitialised) {
    const struct {
        const char* application;
        const char* current;
    } cases[] = {{"2.14.3", "2.14.3"}, {"", "0"}, {"  ", "0"}, {"7", "7"}};
    // A fresh manager is made after each install, so no version carries over from the case before.
    // Empty and blank application versions both end as "0" instead of failing.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.application);
        InstallVersion(c.application);
        AuthInfoManager manager;
        Meta::Core::ServiceLocation::ServiceLocatorCore locator;
        manager.Initialize(locator);
        EXPECT_EQ(manager.CurrentVersion().ToString(), c.current);
    }
}

TEST_F(AuthInfoManagerTest, VersionsCompareByTheirIntegers) {
    EXPECT_GT(AppVersion::Parse("1.10.0"), AppVersion::Parse("1.9.2"));
    // A missing part is not read as zero: with equal leading integers the shorter version is the
    // smaller, so "1.2" sorts before "1.2.0". Leading zeros do vanish, as "01.2" equals "1.2".
    EXPECT_LT(AppVersion::Parse("1.2"), AppVersion::Parse("1.2.0"));
    EXPECT_EQ(AppVersion::Parse("01.2"), AppVersion::Parse("1.2"));
    EXPECT_GT(AppVersion::Parse("2"), AppVersion());
}

TEST_F(AuthInfoManagerTest, TextThatIsNoVersionFailsAndKeepsThePreviousValue) {
    AuthInfoManager manager;
    manager.SetLastVersion("1.4.0");
    manager.SetCurrentVersion("1.3");
    // "99999999999.1" has digits only, but its first part exceeds the 2147483647 that a 32-bit
    // integer can hold.
    for (const char* text : {"1.x", "1..2", ".1", "1.", "-1.2", "1.2 ", "99999999999.1", "v1"}) {
        SCOPED_TRACE(text);
        try {
            manager.SetLastVersion(text);
            ADD_FAILURE() << "accepted";
        } catch (const Ember::FormatException& e) {
            // The failure has to quote the rejected text, for example "1.x" in double quotes, so
            // that a log shows what was received.
            EXPECT_NE(std::string(e.what()).find(std::string("\"") + text + "\""), std::string::npos)
                << e.what();
        }
        EXPECT_THROW(manager.SetCurrentVersion(text), Ember::FormatException);
        ASSERT_TRUE(manager.LastVersion().has_value());
        EXPECT_EQ(manager.LastVersion()->ToString(), "1.4.0");
        EXPECT_EQ(manager.CurrentVersion().ToString(), "1.3");
    }
    // Empty text is no format error for the last version: it clears the stored value, where the
    // malformed texts above left "1.4.0" in place.
    manager.SetLastVersion("");
    EXPECT_FALSE(manager.LastVersion().has_value());
}

}  // namespace
}  // namespace Client::Net
