// The info panel over the arena clients and the device's meta: the whole report in its order,
// the server group, the stored config folder, the stat data and counter lines, and a failing
// arena request that leaves the field as it was.

#include "tools/dev/InterestingInfo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "DevArenaFixture.h"
#include "client/config/ConfigPathStorage.h"
#include "client/config/settings/ClientContentSettings.h"
#include "client/core/ServiceLocator.h"
#include "client/core/AnalyticsPayload.h"
#include "client/features/analytics/CampaignOptimizationReporter.h"
#include "client/features/analytics/PayloadEnhancers.h"
#include "client/ui/framework/UIButton.h"
#include "meta/army/ProfileManager.h"
#include "platform/Application.h"
#include "platform/DevicePreferences.h"
#include "platform/PlatformSettings.h"
#include "platform/ui/InputField.h"

namespace DevTools::Tests {
namespace {

using Client::CampaignOptimizationReporter;

// Compares the text the info panel writes into its input field with the data behind it. The
// fixture scripts the arena answers and registers the profile, config folder, stat data and
// campaign counter services before the panel appears, because showing it already starts a report.
// The report waits on an arena request, so the helpers run frames before a test reads the field.
// Tests then change one source, refresh or show the panel, and check either the text or that
// nothing was written. A derived fixture lets requests stay open across frames, for two reports
// that overlap.
class InterestingInfoTest : public DevArenaFixture {
protected:
    void SetUp() override {
        DevArenaFixture::SetUp();
        Script({Season(), Player(1500)});
        authInfo_->SetUserId("user_7");
        Get<Meta::Managers::ProfileManager>().SetNicknameValue("Eve");
        Get<Meta::Managers::ProfileManager>().SetAvatarIdValue("avatar_3");
        meta_->Register<Client::ConfigPathStorage>();
        stats_ = std::make_shared<Client::AnalyticsStatDataEnhancerService>();
        meta_->Register<Client::AnalyticsStatDataEnhancerService>(stats_);
        reporter_ = std::make_shared<CampaignOptimizationReporter>([] { return 1; });
        meta_->Register<CampaignOptimizationReporter>(reporter_);
        // Tracking starts switched off, which makes the counter lines read TRACKING DISABLED. A
        // test that wants numbers has to store "1" before it shows the panel.
        Platform::Preferences::Current()->SetString(CampaignOptimizationReporter::TrackingEnabledKey, "0");
    }
    Platform::InputField& Field() { return *Child(*panel_, "Report")->GetComponent<Platform::InputField>(); }
    // Sets panel_, which Field and Refresh dereference, so it has to come first in a test. The
    // frames give the arena answer time to arrive and the report time to be written.
    void Show() {
        panel_ = &ShowPanel("InterestingInfo");
        RunFrames(20);
    }
    void Refresh() {
        Child(*panel_, "Refresh")->GetComponent<Client::UIButton>()->PerformNormalClick();
        RunFrames(20);
    }
    // Keeps empty lines in the middle but adds none for the final line break: "a\n\n" gives "a"
    // and one empty line. Line indexes used by the tests depend on this.
    static std::vector<std::string> Lines(const std::string& text) {
        std::vector<std::string> lines;
        std::stringstream in(text);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    std::shared_ptr<Client::AnalyticsStatDataEnhancerService> stats_;
    std::shared_ptr<CampaignOptimizationReporter> reporter_;
    Platform::SceneNode* panel_ = nullptr;
};

TEST_F(InterestingInfoTest, TheReportHoldsEveryGathererInOrder) {
    stats_->SetStatData(Client::AnalyticsPayload{{"level", 3}, {"cohort", "b"}});
    // Makes sure the folder key is absent at the start; otherwise the check at the end could not
    // tell a value stored by the report from an older one.
    EXPECT_FALSE(Platform::Preferences::Current()->HasKey(Client::ConfigPathStorage::ConfigsSubfolderKey));
    Show();
    const std::string text = Field().Text();
    const auto lines = Lines(text);
    // The hint is at index 28 and one empty line follows it, which makes 30. The count is asserted
    // first because lines[28] is read next.
    ASSERT_EQ(lines.size(), 30u) << text;
    // The hint is drawn at random from the hint settings.
    const auto& hints = Client::HintsCollection::Instance()->messages_;
    EXPECT_NE(std::find(hints.begin(), hints.end(), lines[28]), hints.end()) << lines[28];
    // The hint is taken from the report itself, as it is random, and all the rest is spelled out
    // and compared as one string. That fixes the order of the sections, the separators and the
    // blank lines. Stat data entries are joined by a comma and a line break, with no comma after
    // the last.
    const std::string expected =
        "<b><u>Client:</b></u>\n"
        "Version: " + Platform::Application::Version() + "\nIdentifier: " + Platform::Application::Identifier() + "\n"
        "---\n"
        "<b><u>User:</b></u>\n"
        "UserId: user_7\nNickname: Eve\nAvatarId: avatar_3\nPower: 700\n\n"
        "Arena Points: 1500\n"
        "---\n"
        "<b><u>Server:</b></u>\n"
        "Url: " + server_.Url("/game") + "\nGroup: \nConfigs Path : configs\n"
        "StatData : \nstatData_level => 3,\nstatData_cohort => b\n\n"
        "---\n"
        "<b><u>Campaign optimization:</b></u>\n"
        "CampaignLevelFinish: <b>TRACKING DISABLED</b> [2, 4, 6, 10]\n"
        "HeroUpgrade: <b>TRACKING DISABLED</b> [1, 3, 5]\n"
        "TroopUpgrade: <b>TRACKING DISABLED</b> [1, 5, 10]\n"
        "HeroShardAdded: <b>TRACKING DISABLED</b> [10, 50]\n"
        "---\n"
        "<b><u>Hint:</b></u>\n" + lines[28] + "\n\n";
    EXPECT_EQ(text, expected);
    // Reading the folder stored the default one.
    EXPECT_EQ(Platform::Preferences::Current()->GetString(Client::ConfigPathStorage::ConfigsSubfolderKey), "configs");
}

TEST_F(InterestingInfoTest, CountersShowWhenTrackingAndNoStatDataLeavesTwoEmptyLines) {
    Platform::Preferences::Current()->SetString(CampaignOptimizationReporter::TrackingEnabledKey, "1");
    // Only the hero counter is given a value, so its line shows 4 while the campaign counter,
    // never set here, shows 0. The list in brackets is the same as with tracking off.
    reporter_->SetCounterValue(Client::CampaignOptimizationEventType::HeroUpgrade, 4);
    Show();
    const std::string text = Field().Text();
    EXPECT_NE(text.find("\nHeroUpgrade: <b>4</b> [1, 3, 5]\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\nCampaignLevelFinish: <b>0</b> [2, 4, 6, 10]\n"), std::string::npos) << text;
    // Without stat data the title's own line break is followed by two empty lines before the
    // separator.
    EXPECT_NE(text.find("StatData : \n\n\n---\n"), std::string::npos) << text;
}

TEST_F(InterestingInfoTest, TheGroupIsTheCharacterAfterTheFirstMatchingHyphen) {
    // The group is the single character right after the first hyphen: "game-x1" gives "x", and
    // "eu-2-game" gives "2" because the later hyphen is not looked at. Any character will do, even
    // a plus sign. A hyphen at the very end, or no hyphen at all, gives an empty group.
    const struct {
        const char* url;
        const char* group;
    } cases[] = {
        {"https://game-x1.host/api", "x"},
        {"https://eu-2-game.host", "2"},
        {"https://game.host/a-+b", "+"},
        {"https://game.host/-", ""},
        {"Cannot be detected!", ""},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(InfoGathererServer::Group(c.url), c.group) << c.url;
}

TEST_F(InterestingInfoTest, AFailingGathererLeavesTheFieldAsItWas) {
    Show();
    ASSERT_FALSE(Field().Text().empty());
    // A marker text that no report would produce, so any write by the refresh below, even a
    // partial one, would show.
    Field().SetText("kept");
    // A missing service fails the report at its gatherer; nothing is written.
    Client::ServiceLocator::Instance().SetParent(nullptr);
    Refresh();
    EXPECT_EQ(Field().Text(), "kept");
    EXPECT_TRUE(LogHas("The info report failed"));
    // Links the locator to the meta again for whatever runs after this test body. The checks above
    // are EXPECT and not ASSERT, so a failed one does not skip this line.
    Client::ServiceLocator::Instance().SetParent(meta_.get());
}

// Transfers stay open across frames, so answers can be held.
class InterestingInfoHeldAnswersTest : public InterestingInfoTest {
protected:
    // Starts from the inherited settings and changes only how web requests run, so everything else
    // matches the other tests.
    Platform::PlatformSettings EngineSettings() const override {
        Platform::PlatformSettings settings = InterestingInfoTest::EngineSettings();
        settings.WebMode = Platform::WebRequestMode::Free;
        return settings;
    }
};

TEST_F(InterestingInfoHeldAnswersTest, TwoReportsAtOnceEachWriteTheirOwnWholeReportAndTheLastWriteStays) {
    // Every arena answer waits until the test lets it go.
    server_.Route("POST", "/mm", {.Body = R"({"ResponseCode":200,"Responses":[)" + Season() + "," + Player(1500) + "]}",
                                  .Held = true});
    // The frames inside Show pass without a result here, since the answer is held; the first
    // report is left waiting with the nickname "Eve".
    Show();
    std::vector<std::string> writes;
    // The listener is added after the first report has started but before any answer is released,
    // so it sees the writes of both reports.
    Field().AddOnValueChanged([&writes](const std::string& text) { writes.push_back(text); });
    // The second report starts while the first waits, with another nickname taken before its
    // own wait.
    Get<Meta::Managers::ProfileManager>().SetNicknameValue("Zed");
    Refresh();
    EXPECT_TRUE(writes.empty());
    // Releases on each turn, because a request may reach the server only after an earlier release.
    // The short sleep gives the transfers real time between frames, and the limit of 400 turns
    // ends the loop if a write never comes; the size check below then fails.
    for (int frame = 0; frame < 400 && writes.size() < 2; ++frame) {
        server_.ReleaseHeld();
        RunFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_EQ(writes.size(), 2u);
    std::vector<std::string> nicknames;
    for (const auto& text : writes) {
        // Whole: from the first title to the hint at the end.
        EXPECT_EQ(text.rfind("<b><u>Client:</b></u>\n", 0), 0u) << text;
        EXPECT_NE(text.find("\nArena Points: 1500\n"), std::string::npos) << text;
        EXPECT_NE(text.find("\n<b><u>Hint:</b></u>\n"), std::string::npos) << text;
        // A text without "Zed" is taken as "Eve". Two reports with the same nickname would give a
        // pair of equal names and fail the comparison below.
        nicknames.push_back(text.find("Nickname: Zed\n") != std::string::npos ? "Zed" : "Eve");
    }
    // Either report may finish first, so the names are sorted before they are compared.
    std::sort(nicknames.begin(), nicknames.end());
    EXPECT_EQ(nicknames, (std::vector<std::string>{"Eve", "Zed"}));
    EXPECT_EQ(Field().Text(), writes.back());
}

TEST_F(InterestingInfoTest, WithoutTheArenaServerTheFieldStaysEmpty) {
    // Replaces the scripted arena answers with an error status before the panel is shown. The
    // report then fails on its first run, and not even the sections that need no server are
    // written.
    server_.Route("POST", "/mm", {.Status = 500, .Body = "{}"});
    Show();
    EXPECT_EQ(Field().Text(), "");
}

}  // namespace
}  // namespace DevTools::Tests
