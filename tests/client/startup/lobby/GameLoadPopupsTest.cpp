/*
 * Checks what happens right after a game load: which popups are requested, what is reported to
 * analytics and when the next offer popup may come. Tests prepare widgets, versions or save data,
 * publish the load event on the service bus, then read the UI manager's activation list, the
 * recorded JSON events and the saved timestamp. The fixtures build on each other: the first sets
 * up the offer service, the second adds the version and migration popups, and the third alters the
 * save before either of them starts.
 */
#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "../../features/support/GameDataTexts.h"
#include "../../features/support/ClientMetaFixture.h"
#include "client/core/AnalyticsManager.h"
#include "client/core/IAnalyticsConsent.h"
#include "client/core/MetricsWrapper.h"
#include "client/core/ServiceBus.h"
#include "client/core/events/BusEvents.h"
#include "client/features/widgets/Widget.h"
#include "client/persistence/sections/OfferPopupAutoOpenSaveData.h"
#include "client/startup/OfferPopupAutoOpenService.h"
#include "client/startup/PopupAutoOpenService.h"
#include "client/ui/framework/UIGenericPopups.h"
#include "client/ui/framework/UIManager.h"
#include "client/util/ILocalizationSource.h"
#include "client/util/Localization.h"
#include "meta/army/PlayerManager.h"
#include "platform/Analytics.h"
#include "records/army/PlayerData.h"

namespace {

using Client::EventGameLoaded;

// In seconds. It is written over the value from the constants file, so the expected timestamps
// don't change when the game data does.
constexpr int64_t Cooldown = 3600;

// A widget with fixed answers. Auto-open goes to the base class and availability is answered here;
// a widget qualifies only with both. The reported type is derived from the key, so "offer_a"
// reports "offer_a_type".
class TestWidget final : public Client::Widget {
public:
    TestWidget(std::string key, bool autoOpen, bool available, std::string inappId = {})
        : Widget(-1, autoOpen, true), key_(std::move(key)), available_(available), inappId_(std::move(inappId)) {}
    std::optional<std::string> TemplateKey() const override { return std::nullopt; }
    bool IsAvailable() const override { return available_; }
    std::optional<std::string> AnalyticsKey() const override { return key_; }
    std::optional<std::string> AnalyticsType() const override { return key_ + "_type"; }
    std::string AnalyticsCategory() const override { return CategoryOffer; }
    std::string AnalyticsInappId() const override { return inappId_; }

private:
    std::string key_;
    bool available_;
    std::string inappId_;
};

// Reads a game config table from the source tree. A file that can't be opened leaves the text
// empty, and parsing that throws, so the test fails during setup instead of running on missing
// data.
boost::json::object Table(const std::string& name) {
    std::ifstream file(EMBER_SOURCE_DIR "/data/configs/common/" + name + ".json");
    std::stringstream text;
    text << file.rdbuf();
    return boost::json::parse(text.str()).as_object();
}

class GameLoadPopupsTest : public FeatureTesting::ClientMetaFixture {
protected:
    void SetUp() override {
        auto constants = Table("constants");
        constants["CooldownAutoOpenOffersSeconds"] = Cooldown;
        // Has to come before the base SetUp, so that the services it starts already find the
        // changed cooldown.
        config_.SetTable("constants", boost::json::serialize(constants));
        ClientMetaFixture::SetUp();
        Client::Localization::SetProcessSource(&texts_);
        recorder_ = std::make_shared<Platform::RecordingAnalytics>();
        previousAnalytics_ = Platform::Analytics::Install(recorder_);
        // The metrics wrapper is a singleton that outlives a test. It is cleared first and then
        // given consent, so that reports can reach the recorder.
        Client::MetricsWrapper::Instance().Reset();
        consent_ = std::make_shared<Client::FixedAnalyticsConsent>(Client::IAnalyticsConsent::Answer::Given);
        Client::MetricsWrapper::Instance().SetConsent(consent_);
        saves_->Add(std::make_unique<Client::OfferPopupAutoOpenSaveData>());
        widgets_ = std::make_shared<Client::WidgetsService>();
        meta_->Register<Client::WidgetsService>(widgets_);
        meta_->Register<Client::OfferPopupAutoOpenService>(
            std::make_shared<Client::OfferPopupAutoOpenService>([this] { return autoTestRunning_; }));
        // Tests never fetch this service themselves and reach it only through the load event, so
        // it has to be brought up before the first publish.
        static_cast<void>(meta_->GetInstance<Client::OfferPopupAutoOpenService>());
    }

    void TearDown() override {
        Client::MetricsWrapper::Instance().Reset();
        Platform::Analytics::Install(previousAnalytics_);
        // The source points at texts_, a member of this fixture, so the global pointer must be
        // cleared before the fixture is destroyed.
        Client::Localization::SetProcessSource(nullptr);
        ClientMetaFixture::TearDown();
    }

    std::shared_ptr<TestWidget> Add(std::string key, bool autoOpen, bool available, std::string inappId = {}) {
        auto widget = std::make_shared<TestWidget>(std::move(key), autoOpen, available, std::move(inappId));
        widgets_->AddWidget(widget);
        return widget;
    }

    // Publishes the event and then runs the tasks waiting on the main scheduler, so callers can
    // check results straight away without running a frame.
    void GameLoaded() {
        EventGameLoaded loaded;
        Client::ServiceBus::Instance().Publish(loaded);
        Client::Tasks::TaskScheduler::Main().RunPending();
    }

    std::vector<std::string> Reports() const {
        std::vector<std::string> out;
        for (const auto& event : recorder_->JsonEvents()) out.push_back(event.Json);
        return out;
    }

    // Returns a reference into the save section itself: tests use it both to set the cooldown and
    // to see what the service stored.
    int64_t& NextPopupTs() { return Section<Client::OfferPopupAutoOpenSaveData>().nextPopupTs; }

    std::shared_ptr<Client::WidgetsService> widgets_;
    std::shared_ptr<Platform::RecordingAnalytics> recorder_;
    std::shared_ptr<Platform::IAnalytics> previousAnalytics_;
    std::shared_ptr<Client::FixedAnalyticsConsent> consent_;
    // Built from config_ of the base class, which exists before this member does. SetUp hands its
    // address to Localization.
    FeatureTesting::GameDataTexts texts_{config_.Manager()};
    bool autoTestRunning_ = false;
};

TEST_F(GameLoadPopupsTest, BeforeTheCooldownEndsNothingOpensOrIsReported) {
    Add("offer_a", true, true);
    // One second ahead is enough to block. The value must also come out unchanged, so a blocked
    // load doesn't extend the cooldown.
    NextPopupTs() = FeatureTesting::ServerNow + 1;
    GameLoaded();
    EXPECT_EQ(Client::UIManager::Instance()->Activations().size(), 0u);
    EXPECT_TRUE(Reports().empty());
    EXPECT_EQ(NextPopupTs(), FeatureTesting::ServerNow + 1);
}

TEST_F(GameLoadPopupsTest, DuringAnAutoTestRunNothingOpensWhateverTheCooldown) {
    Add("offer_a", true, true);
    // The saved timestamp is still 0, so no cooldown is in the way and the flag alone stops the
    // popup.
    autoTestRunning_ = true;
    GameLoaded();
    EXPECT_TRUE(Reports().empty());
    EXPECT_EQ(NextPopupTs(), 0);
}

TEST_F(GameLoadPopupsTest, WithoutAQualifyingWidgetNothingIsOpenedReportedOrSaved) {
    // Each widget misses exactly one of the two conditions, so ignoring either condition would
    // produce a report.
    Add("not_auto", false, true);
    Add("not_available", true, false);
    GameLoaded();
    EXPECT_TRUE(Reports().empty());
    EXPECT_EQ(NextPopupTs(), 0);
}

TEST_F(GameLoadPopupsTest, OneQualifyingWidgetIsReportedAndTheCooldownStarts) {
    Add("not_auto", false, true);
    Add("offer_a", true, true);
    GameLoaded();
    EXPECT_EQ(NextPopupTs(), FeatureTesting::ServerNow + Cooldown);
    const auto reports = Reports();
    ASSERT_EQ(reports.size(), 1u);
    const auto& text = reports.front();
    // The positions are compared as well as the contents: the fields are expected in the order
    // name, type, source, category.
    const auto name = text.find(R"("name":"offer_a")");
    const auto type = text.find(R"("type":"offer_a_type")");
    const auto source = text.find(R"("source":"forced")");
    const auto category = text.find(R"("category":"offer")");
    ASSERT_NE(name, std::string::npos) << text;
    EXPECT_LT(name, type);
    EXPECT_LT(type, source);
    EXPECT_LT(source, category);
    EXPECT_EQ(text.find("inapp_id"), std::string::npos) << text;
    EXPECT_EQ(recorder_->JsonEvents().front().Name, "forced_show_popup");

    // A second load within the cooldown does nothing.
    GameLoaded();
    EXPECT_EQ(Reports().size(), 1u);
}

TEST_F(GameLoadPopupsTest, AnInappIdIsReportedWhenTheWidgetHasOne) {
    Add("pass", true, true, "pass.product");
    GameLoaded();
    ASSERT_EQ(Reports().size(), 1u);
    EXPECT_NE(Reports().front().find(R"("inapp_id":"pass.product")"), std::string::npos);
}

TEST_F(GameLoadPopupsTest, TheRandomPickIsAmongTheQualifyingWidgetsOnly) {
    Add("offer_a", true, true);
    Add("hidden", true, false);
    Add("offer_b", true, true);
    GameLoaded();
    const auto reports = Reports();
    ASSERT_EQ(reports.size(), 1u);
    const auto& text = reports.front();
    // The pick is random, so either qualifying widget is accepted. The hidden one would match
    // neither name.
    EXPECT_TRUE(text.find(R"("name":"offer_a")") != std::string::npos ||
                text.find(R"("name":"offer_b")") != std::string::npos)
        << text;
}

TEST_F(GameLoadPopupsTest, NoReportLeavesTheDeviceBeforeConsentIsAnswered) {
    // SetUp has already given consent, so the wrapper is reset and handed the same consent object
    // with a pending answer. The two frames after the load leave time for a late report to show
    // up.
    Client::MetricsWrapper::Instance().Reset();
    consent_->SetAnswer(Client::IAnalyticsConsent::Answer::Pending);
    Client::MetricsWrapper::Instance().SetConsent(consent_);
    Add("offer_a", true, true);
    GameLoaded();
    RunFrames(2);
    EXPECT_TRUE(Reports().empty());
}

// Adds the service for the migration notice and library promo. No widgets are added in these
// tests, so the offer service has nothing to open and the activation list holds only this
// service's popups.
class PopupAutoOpenTest : public GameLoadPopupsTest {
protected:
    void SetUp() override {
        GameLoadPopupsTest::SetUp();
        meta_->Register<Client::PopupAutoOpenService>();
        static_cast<void>(meta_->GetInstance<Client::PopupAutoOpenService>());
    }
    void TearDown() override {
        // The popups asked for finish loading, so no view outlives the engine.
        RunFrames(2);
        // Closing comes after loading has finished, and the extra frame lets it take effect while
        // the engine is still running.
        Client::UIManager::Instance()->CloseAllPopups();
        RunFrames(1);
        GameLoadPopupsTest::TearDown();
    }
    // The popups asked for since the given count.
    std::vector<std::string> Opened(size_t from) const {
        std::vector<std::string> names;
        const auto& activations = Client::UIManager::Instance()->Activations();
        for (size_t i = from; i < activations.size(); ++i) names.push_back(activations[i].PopupName);
        return names;
    }
};

TEST_F(PopupAutoOpenTest, TheLibraryPromoFollowsTheVersionsTheHandshakeGave) {
    struct Case {
        std::optional<std::string> last;
        std::string current;
        bool opens;
    };
    // The promo opens where the last version is below 1.4.0 and the current one has reached it.
    // From 1.3.9 to 1.3.10 is an update but stays below. A last version of "1.4" counts as older
    // than "1.4.0", not as equal. With no last version nothing opens.
    for (const Case& c : std::vector<Case>{{"1.3.9", "1.4.0", true},
                                           {"1.4.0", "1.4.0", false},
                                           {std::nullopt, "1.4.0", false},
                                           {"1.3", "1.5.2", true},
                                           {"1.4", "1.4.0", true},
                                           {"1.3.9", "1.3.10", false}}) {
        SCOPED_TRACE(c.last.value_or("none") + " -> " + c.current);
        const size_t before = Client::UIManager::Instance()->Activations().size();
        authInfo_->SetCurrentVersion(c.current);
        if (c.last) authInfo_->SetLastVersion(*c.last);
        else authInfo_->SetLastVersion("");
        // Called directly instead of through a game load, so the rows test the version rule alone.
        Get<Client::PopupAutoOpenService>().CheckHandshakeFlagLibrary();
        EXPECT_EQ(Opened(before), c.opens ? std::vector<std::string>{"Client.UIPopupPromoLibrary"} : std::vector<std::string>{});
    }
}

TEST_F(PopupAutoOpenTest, AGameLoadWithoutMigrationOrUpdateOpensNothing) {
    authInfo_->SetCurrentVersion("1.4.0");
    authInfo_->SetLastVersion("1.4.0");
    GameLoaded();
    EXPECT_TRUE(Opened(0).empty());
}

// A save from before the campaign's level table changed: the start converts its level.
class MigratedPopupAutoOpenTest : public PopupAutoOpenTest {
protected:
    // The save is changed before the base SetUp because the conversion happens while the services
    // start. Level 5 with a new campaign level of 0 is the state that triggers it.
    void SetUp() override {
        auto& player = saves_->GetRequired<Meta::Managers::SaveData::PlayerData>();
        player.CurrentLevel = 5;
        player.NewCampaignLevel = 0;
        PopupAutoOpenTest::SetUp();
    }
};

TEST_F(MigratedPopupAutoOpenTest, TheMigrationNoticeOpensBeforeTheLibraryPromo) {
    // Makes sure the conversion really ran; without it a missing notice would say nothing about
    // the popup service.
    ASSERT_TRUE(Get<Meta::Managers::PlayerManager>().FirstMigrationPerformed());
    authInfo_->SetCurrentVersion("1.4.0");
    authInfo_->SetLastVersion("1.3.9");
    GameLoaded();
    const auto opened = Opened(0);
    // Both conditions hold here, the migration and the step from 1.3.9 to 1.4.0, so the list shows
    // their order. It also guarantees that front() below is the notice.
    ASSERT_EQ(opened, (std::vector<std::string>{"Client.UIPopupGoodLuck", "Client.UIPopupPromoLibrary"}));
    const auto* notice = Client::UIManager::Instance()->Activations().front().SetupAs<Client::UISetupPopupGoodLuck>();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->WindowCaption, Client::Localization::Get("caption_migration"));
    EXPECT_EQ(notice->WindowDescription, Client::Localization::Get("description_migration"));
    EXPECT_EQ(notice->SecondDescription, Client::Localization::Get("description_migration_add"));
    EXPECT_EQ(notice->ButtonOkCaption, Client::Localization::Get("OK_Button_Name"));
    EXPECT_EQ(notice->ButtonOkStyle, Client::UIButtonStyle::Gold);
    EXPECT_FALSE(notice->ButtonOkCallback);
}

}  // namespace
