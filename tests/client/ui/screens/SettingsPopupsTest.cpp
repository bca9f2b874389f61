// The settings popup over the saved settings section, the language list, the rate-us popup and
// the community visit popup.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ScreensFixture.h"
#include "UiTestViews.h"
#include "client/core/BusEavesdropper.h"
#include "client/core/IAudioVolume.h"
#include "client/core/IRateManager.h"
#include "client/core/events/LocalNotificationEvents.h"
#include "client/features/ads/GoogleCmpService.h"
#include "client/features/player/CommunityServiceClient.h"
#include "client/persistence/sections/SettingsData.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/framework/UISliderButtons.h"
#include "client/ui/screens/UIPopupSettings.h"
#include "client/util/ILocalizationSource.h"
#include "client/util/Localization.h"
#include "client/util/LocalizationManager.h"
#include "config/IConfigManager.h"
#include "config/battle/FixtureConfigManager.h"
#include "client/util/format/NumFormatExtensions.h"
#include "config/LocalizationLanguageConfig.h"
#include "config/economy/AliasConfig.h"
#include "config/economy/CommunityConstantsConfig.h"
#include "config/economy/CredentialsConfig.h"
#include "meta/progression/ContentManager.h"
#include "platform/app/DeviceServices.h"
#include "platform/sdk/ConsentService.h"
#include "platform/sdk/RecordingServices.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollRect.h"

namespace ScreenTests {
namespace {

using namespace Client;

// Texts with a language manager, so that the language popup can switch.
struct SwitchableTexts final : ILocalizationSource {
    // The manager is created by its member initializer before this body runs, so it can be used
    // here. Tests rely on starting in "en".
    SwitchableTexts() { manager->ChangeLanguage("en"); }
    std::shared_ptr<Model::Configs::IConfigManager> ConfigManager() const override {
        // A non-owning pointer: config stays owned by this struct, which has to outlive its users.
        return std::shared_ptr<Model::Configs::IConfigManager>(std::shared_ptr<void>(), config.Manager());
    }
    // The popup's switch and the test's own ChangeLanguage calls act on this same manager.
    std::shared_ptr<ILocalizationManager> LocalizationManager() const override { return manager; }

    Model::Configs::Testing::FixtureConfigManager config{EMBER_SOURCE_DIR "/data/configs", "en"};
    std::shared_ptr<Client::LocalizationManager> manager = std::make_shared<Client::LocalizationManager>();
};

// Counts the calls to RateApp alone; a request to show the rate-us popup is ignored and leaves no
// trace.
struct RecordingRate final : IRateManager {
    void RequestRateUs() override {}
    void RateApp() override { ++rated; }
    int rated = 0;
};

// Adds to the lobby fixture what the settings popups need: a settings save section, consent,
// rating and community services, and recorders for audio, device and consent calls. The recorders
// are shared pointers, so the test reads the same objects the popups write to.
class SettingsPopupsTest : public ScreensFixture {
protected:
    void SetUp() override {
        // The base comes first because the lines below use its saves, meta and engine, and because
        // it sets a text source that the last line here replaces.
        ScreensFixture::SetUp();
        saves_->Add(std::make_unique<SettingsData>());
        cmp_ = std::make_shared<GoogleCmpService>();
        meta_->Register<GoogleCmpService>(cmp_);
        meta_->Register<IRateManager>(rate_);
        meta_->Register<CommunityServiceClient>(std::make_shared<CommunityServiceClient>());
        previousAudio_ = IAudioVolume::Install(audio_);
        previousDevice_ = Platform::DeviceServices::Install(device_);
        // Made here and not at its declaration, since it takes the current platform settings,
        // which are read once the base setup has run.
        consent_ = std::make_shared<Platform::RecordingConsentService>(engine_, *Platform::PlatformSettings::Current());
        previousConsent_ = Platform::ConsentService::Install(consent_);
        // Replaces the base fixture's source, which has no language manager. The base TearDown
        // later points the process back to Globals, before texts_ is destroyed.
        Localization::SetProcessSource(&texts_);
    }
    void TearDown() override {
        // Put back in the reverse order of SetUp, and before the base takes down the engine and
        // services.
        Platform::ConsentService::Install(previousConsent_);
        Platform::DeviceServices::Install(previousDevice_);
        IAudioVolume::Install(previousAudio_);
        ScreensFixture::TearDown();
    }

    SettingsData& Settings() { return Section<SettingsData>(); }
    // Each call activates the popup with a new setup and settles before looking it up. The result
    // is null if no such popup is up, which is why most tests assert on it first.
    std::shared_ptr<UIPopupSettings> OpenSettings() {
        UIManager::Instance()->ActivatePopup<UIPopupSettings>(std::make_shared<UISetupPopupSettings>());
        Settle();
        return UIManager::Instance()->FindPopup<UIPopupSettings>();
    }
    static Platform::SceneNode& Under(UIOverlayWindowBase& popup, const std::string& path) {
        return UiTests::NodeAt(*popup.Node(), path);
    }
    // Calls the button's click directly, with no pointer event, so neither layout nor overlapping
    // graphics matter. The node at the path must carry a UIButton.
    static void Click(UIOverlayWindowBase& popup, const std::string& path) {
        Under(popup, path).GetComponent<UIButton>()->PerformNormalClick();
    }
    static Platform::Slider& SliderAt(UIOverlayWindowBase& popup, const std::string& path) {
        return *Under(popup, path).GetComponent<Platform::Slider>();
    }
    // The settling matters to tests that read what is reported on hide: they have to close first
    // and look afterwards.
    void Close(UIOverlayWindowBase& popup) {
        UIManager::Instance()->Deactivate(popup, true);
        Settle();
    }
    std::vector<std::string> ReportedNamed(const std::string& prefix) const {
        std::vector<std::string> named;
        for (const auto& line : Reported()) {
            // rfind with position 0 matches at the very start only, so this is a prefix test. A
            // prefix ending in a space, such as "rate_us ", keeps out longer names like
            // rate_us_open.
            if (line.rfind(prefix, 0) == 0) named.push_back(line);
        }
        return named;
    }

    SwitchableTexts texts_;
    std::shared_ptr<GoogleCmpService> cmp_;
    std::shared_ptr<RecordingRate> rate_ = std::make_shared<RecordingRate>();
    std::shared_ptr<RecordingAudioVolume> audio_ = std::make_shared<RecordingAudioVolume>();
    std::shared_ptr<IAudioVolume> previousAudio_;
    std::shared_ptr<Platform::RecordingDeviceServices> device_ = std::make_shared<Platform::RecordingDeviceServices>(0);
    std::shared_ptr<Platform::IDeviceServices> previousDevice_;
    std::shared_ptr<Platform::RecordingConsentService> consent_;
    std::shared_ptr<Platform::IConsentService> previousConsent_;
};

TEST_F(SettingsPopupsTest, VolumesCompareAsNearlyEqualFloats) {
    struct Case {
        float A;
        float B;
        bool Equal;
    };
    // The tolerance scales with the values. 0.5000001f lies two float steps, about 1.2e-7, above
    // 0.5 and counts as equal, while 0.51 does not. Near zero it shrinks to almost nothing: 1e-44
    // equals 0, but 1e-30 is already a change, so a fixed epsilon would fail this row.
    const std::vector<Case> cases{
        {0.5f, 0.5f, true}, {0.5f, 0.5000001f, true}, {0.5f, 0.51f, false}, {0.0f, 0.0f, true},
        {0.0f, 1e-44f, true}, {0.0f, 1e-30f, false}, {1.0f, 0.999f, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(VolumesApproximately(c.A, c.B), c.Equal) << c.A << " " << c.B;
    }
}

TEST_F(SettingsPopupsTest, TheSlidersWriteTheSavedVolumesAndOnlyARealChangeIsReportedOnHide) {
    // Saved before opening, because the popup fills its sliders from the section when it shows.
    Settings().MusicValue = 0.5f;
    Settings().SfxValue = 0.25f;
    auto popup = OpenSettings();
    ASSERT_NE(popup, nullptr);
    EXPECT_FLOAT_EQ(SliderAt(*popup, "Body/Music").Value(), 0.5f);
    EXPECT_EQ(audio_->Refreshes, 0) << "filling the sliders is no change";
    Close(*popup);
    EXPECT_TRUE(ReportedNamed("music_click_settings").empty());

    popup = OpenSettings();
    // Two real moves, so the volume is refreshed twice, yet the value ends at its starting 0.5.
    // The report compares start and end, not the moves between, and stays silent.
    SliderAt(*popup, "Body/Music").SetValue(0.9f);
    SliderAt(*popup, "Body/Music").SetValue(0.5f);
    EXPECT_FLOAT_EQ(Settings().MusicValue, 0.5f);
    EXPECT_EQ(audio_->Refreshes, 2);
    Close(*popup);
    EXPECT_TRUE(ReportedNamed("music_click_settings").empty()) << "moved away and back";

    popup = OpenSettings();
    auto& music = SliderAt(*popup, "Body/Music");
    music.SetValue(0.8f);
    SliderAt(*popup, "Body/Sfx").SetValue(0.75f);
    EXPECT_FLOAT_EQ(Settings().SfxValue, 0.75f);
    // The recorder counts through the whole test: two refreshes from the previous opening plus one
    // for each slider moved here.
    EXPECT_EQ(audio_->Refreshes, 4);
    Close(*popup);
    // The start is the value at this opening and the end the one at hiding. Comparing with a list
    // of one also proves that the two earlier openings added no event.
    EXPECT_EQ(ReportedNamed("music_click_settings"),
              std::vector<std::string>{"music_click_settings volume_start=0.5 volume_end=0.8"});
    EXPECT_EQ(ReportedNamed("sfx_click_settings"),
              std::vector<std::string>{"sfx_click_settings volume_start=0.25 volume_end=0.75"});
}

TEST_F(SettingsPopupsTest, TheSwitchesFlipOrStoreTheSavedValueOnEachTap) {
    // Listens from before the popup opens, so an event sent merely by opening would show up in the
    // count at the end.
    BusEavesdropperList<EventLocalNotificationAvailability> availability;
    Settings().Vibration = true;
    Settings().FX = false;
    Settings().Notifications = true;
    auto popup = OpenSettings();
    ASSERT_NE(popup, nullptr);
    // Whatever the switch reports: the saved value flips.
    auto& vibration = *Under(*popup, "Body/Vibration").GetComponent<UISliderAnimated>();
    vibration.SetState(true, false);
    Click(*popup, "Body/Vibration/Button");  // the switch now reports off
    EXPECT_FALSE(Settings().Vibration);
    // The switch is forced on while the saved value is off. The tap makes it report off again, yet
    // the saved value must become true. Storing what the switch reports would leave it false, so
    // this second tap tells flipping from storing.
    vibration.SetState(true, false);
    Click(*popup, "Body/Vibration/Button");
    EXPECT_TRUE(Settings().Vibration);
    // Three taps from false give true, false, true. An odd number is needed for the end value to
    // differ from the start.
    Click(*popup, "Body/Effects/Button");
    Click(*popup, "Body/Effects/Button");
    Click(*popup, "Body/Effects/Button");
    EXPECT_TRUE(Settings().FX);
    Click(*popup, "Body/Notifications/Button");
    EXPECT_FALSE(Settings().Notifications);
    Click(*popup, "Body/Notifications/Button");
    EXPECT_TRUE(Settings().Notifications);
    // Seven taps were made in all, but only the two on notifications announce a change, off first
    // and then on.
    ASSERT_EQ(availability.Result().size(), 2U);
    EXPECT_FALSE(availability.Result()[0].IsOn());
    EXPECT_TRUE(availability.Result()[1].IsOn());
    Close(*popup);
}

TEST_F(SettingsPopupsTest, TheLinksOpenThroughTheUrlHelperAndEachReportsItsEvent) {
    // The expected addresses come from the same config the popup reads, so the test holds when the
    // data changes.
    const auto* credentials = config_.Manager()->Credentials();
    struct Case {
        std::string Button;
        std::optional<std::string> Url;
        std::string Reported;
    };
    const std::vector<Case> cases{
        {"Body/PrivacyPolicy", credentials->PrivacyPolicyUrl(), "gdrp_click_settings"},
        {"Body/TermsOfUse", credentials->TermsOfUseUrl(), "gdrp_click_settings"},
        {"Body/Discord", credentials->DiscordUrl(), "discord_click_settings screen=settings"},
        {"Body/Socialnet", credentials->SocialnetUrl(), "socialnet_click_settings"},
        {"Body/Instagram", credentials->InstagramUrl(), "instagram_click_settings"},
    };
    auto popup = OpenSettings();
    ASSERT_NE(popup, nullptr);
    for (const auto& c : cases) {
        // Both lists grow from case to case, so the sizes before the click show that each tap adds
        // exactly one device call and one event.
        const size_t calls = device_->Calls().size();
        const size_t reported = Reported().size();
        Click(*popup, c.Button);
        ASSERT_EQ(device_->Calls().size(), calls + 1) << c.Button;
        const auto call = device_->Calls().back();
        // A link missing from the config is passed on as an empty string, not skipped.
        EXPECT_EQ(call.Arguments, std::vector<std::string>{c.Url.value_or("")}) << c.Button;
        // A refused address is recorded too, under another name and with the same argument. The
        // event below is expected either way.
        EXPECT_EQ(call.Name, Platform::IsAllowedUrl(c.Url.value_or("")) ? "OpenUrl" : "OpenUrlRefused");
        ASSERT_EQ(Reported().size(), reported + 1) << c.Button;
        EXPECT_EQ(Reported().back(), c.Reported);
    }
    Close(*popup);
}

TEST_F(SettingsPopupsTest, HelpMailsSupportWithTheUserId) {
    auto popup = OpenSettings();
    ASSERT_NE(popup, nullptr);
    Click(*popup, "Body/Help");
    ASSERT_FALSE(device_->Calls().empty());
    const auto call = device_->Calls().back();
    EXPECT_EQ(call.Name, "OpenUrl");
    ASSERT_EQ(call.Arguments.size(), 1u);
    // Position 0 again makes this a prefix test, so only the start of the mail link is fixed and
    // the subject may vary.
    EXPECT_EQ(call.Arguments[0].rfind(
                  "mailto:" + config_.Manager()->Credentials()->SupportEmail().value_or("") + "?subject=", 0),
              0u);
    // The percent-encoded form of "UserId: u-4242;". Finding it encoded shows that the text was
    // escaped before it went into the link.
    EXPECT_NE(call.Arguments[0].find("UserId%3A%20u-4242%3B"), std::string::npos);
    EXPECT_EQ(Reported().back(), "help_click_settings");
    Close(*popup);
}

TEST_F(SettingsPopupsTest, ThePromoCodeRowShowsOnlyWhileItsContentIsUnlocked) {
    auto& content = Get<Meta::Managers::ContentManager>();
    const auto* promo = config_.Manager()->Alias()->ContentPromoCodesIdRef();
    ASSERT_NE(promo, nullptr);
    auto popup = OpenSettings();
    // Compared with the manager's answer instead of a fixed value, so it holds whether or not a
    // new player starts with this content.
    EXPECT_EQ(Under(*popup, "Body/PromoCodes").ActiveSelf(), content.IsUnlocked(*promo));
    Close(*popup);
    // Unlocked between two showings: the test expects the row to be right on the next opening, and
    // does not ask an open popup to update.
    content.Unlock(*promo);
    popup = OpenSettings();
    EXPECT_TRUE(Under(*popup, "Body/PromoCodes").ActiveSelf());
    Close(*popup);
}

TEST_F(SettingsPopupsTest, TheConsentButtonShowsWhileTheServiceCanAskAgain) {
    struct Case {
        Platform::ConsentFormStatus Before;
        Platform::ConsentFormStatus After;
        bool ShownAfter;
    };
    cmp_->SetCheckCmp(true);
    using S = Platform::ConsentFormStatus;
    // One service: before its first request it asks the SDK's status, then its last answer.
    const std::vector<Case> cases{{S::NotRequired, S::NotRequired, false},
                                  {S::Required, S::Obtained, true},
                                  {S::Required, S::NotRequired, false}};
    // Becomes true after the first request, from when the service goes by its last answer. The
    // first case is not required and shows no button. The second asks, gets Obtained and keeps the
    // button. The third can ask because of that, gets NotRequired and loses it.
    bool asked = false;
    for (const auto& c : cases) {
        consent_->SetFormStatus(c.Before);
        auto popup = OpenSettings();
        ASSERT_NE(popup, nullptr);
        auto& button = Under(*popup, "Body/Consent");
        const bool canAsk = asked || c.Before != S::NotRequired;
        EXPECT_EQ(button.ActiveSelf(), canAsk);
        if (canAsk) {
            consent_->SetFormAnswer(2, std::nullopt, c.After);
            Click(*popup, "Body/Consent");
            // Checked before any frame runs, so the button has to hide in the click itself, which
            // prevents a second request while the first is open.
            EXPECT_FALSE(button.ActiveSelf()) << "hidden while the form is open";
            // Settles for longer than the delay of 2 given to the form answer, so the answer has
            // arrived by the next check.
            Settle(4);
            EXPECT_EQ(button.ActiveSelf(), c.ShownAfter);
            asked = true;
        }
        Close(*popup);
    }
}

TEST_F(SettingsPopupsTest, AReRequestThatNeverAnswersLeavesTheButtonHidden) {
    cmp_->SetCheckCmp(true);
    consent_->SetFormStatus(Platform::ConsentFormStatus::Required);
    auto popup = OpenSettings();
    // With -1 the answer never comes, so the Obtained given here must never take effect. The
    // status check at the end confirms that it stays Required.
    consent_->SetFormAnswer(-1, std::nullopt, Platform::ConsentFormStatus::Obtained);
    Click(*popup, "Body/Consent");
    // Waits longer than the test above needs for an answer, so a button that came back by itself
    // would be noticed.
    Settle(5);
    EXPECT_FALSE(Under(*popup, "Body/Consent").ActiveSelf());
    EXPECT_EQ(consent_->FormStatus(), Platform::ConsentFormStatus::Required) << "nothing answered on the player's behalf";
    Close(*popup);
}

TEST_F(SettingsPopupsTest, RepeatedShowingsNeverDoubleTheConsentHandler) {
    cmp_->SetCheckCmp(true);
    consent_->SetFormStatus(Platform::ConsentFormStatus::Required);
    // Three showings, each expecting exactly one handler. A handler added on every show and not
    // removed would raise the count on the second pass.
    for (int i = 0; i < 3; ++i) {
        auto popup = OpenSettings();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(Under(*popup, "Body/Consent").GetComponent<UIButton>()->OnClick.Count(), 1U);
        Close(*popup);
    }
}

TEST_F(SettingsPopupsTest, TheLanguageListFollowsTheOrderAndTheCurrentLanguage) {
    UIManager::Instance()->ActivatePopup<UIPopupLanguages>(std::make_shared<UISetupPopupLanguages>());
    Settle();
    auto popup = UIManager::Instance()->FindPopup<UIPopupLanguages>();
    ASSERT_NE(popup, nullptr);
    std::vector<const Model::Configs::LocalizationLanguageConfig*> rows;
    for (const auto& entry : *config_.Manager()->LocalizationLanguageTable()) rows.push_back(entry.second);
    // A stable sort keeps the table's own sequence for rows of equal order, so the expected list
    // is well defined even with ties.
    std::stable_sort(rows.begin(), rows.end(), [](const auto* a, const auto* b) { return a->Order() < b->Order(); });
    const auto elements = popup->Elements();
    ASSERT_EQ(elements.size(), rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(elements[i]->LanguageId(), rows[i]->LocalizationFolder());
        // The source starts in "en", so the element for that folder alone may be drawn as active.
        EXPECT_EQ(elements[i]->IsActiveStyle(), rows[i]->LocalizationFolder() == "en");
    }
    auto german = std::find_if(elements.begin(), elements.end(), [](const auto& e) { return e->LanguageId() == "de"; });
    // Has to stop the test here: the iterator is dereferenced below, and the end iterator points
    // to nothing.
    ASSERT_NE(german, elements.end());
    // Calls the popup's handler directly instead of tapping the row, so scrolling and the row's
    // own button play no part.
    popup->OnLanguageElementClicked(**german);
    EXPECT_EQ(Localization::CurrentLanguage(), "de");
    EXPECT_EQ(popup->CurrentElement(), german->get());
    // Goes over the whole list, so it also shows that the former row lost its active style, not
    // just that the new one gained it.
    for (const auto& element : elements) {
        EXPECT_EQ(element->IsActiveStyle(), element.get() == german->get());
    }
    EXPECT_EQ(Reported().back(), "language_change Language=de");
    Close(*popup);
}

TEST_F(SettingsPopupsTest, ACurrentLanguageNoRowNamesLeavesEveryElementInactive) {
    // Changed before the popup opens, because the current element is picked from the language in
    // force at that time.
    texts_.manager->ChangeLanguage("xx");
    UIManager::Instance()->ActivatePopup<UIPopupLanguages>(std::make_shared<UISetupPopupLanguages>());
    Settle();
    auto popup = UIManager::Instance()->FindPopup<UIPopupLanguages>();
    ASSERT_NE(popup, nullptr);
    // Null is a valid state of the popup here: there is no fallback to the first row or to
    // English.
    EXPECT_EQ(popup->CurrentElement(), nullptr);
    for (const auto& element : popup->Elements()) {
        EXPECT_FALSE(element->IsActiveStyle());
    }
    Close(*popup);
}

TEST_F(SettingsPopupsTest, EachWayOutOfRateUsIsReported) {
    struct Case {
        std::string Way;
        std::string Result;
        int Rated;
    };
    // Only Good goes on to rate the app. The close button and the back key both count as "back",
    // so the report does not tell them apart.
    const std::vector<Case> cases{{"Close", "back", 0}, {"Bad", "bad", 0}, {"Good", "good", 1}, {"back key", "back", 0}};
    for (const auto& c : cases) {
        // The recorder is shared by all passes, so it is cleared for each case to be judged alone.
        rate_->rated = 0;
        UIManager::Instance()->ActivatePopup<UIPopupRateUs>(std::make_shared<UISetupPopupRateUs>());
        Settle();
        auto popup = UIManager::Instance()->FindPopup<UIPopupRateUs>();
        ASSERT_NE(popup, nullptr);
        EXPECT_TRUE(popup->Setup()->IsCloseOnlyByUser);
        EXPECT_EQ(Reported().back(), "rate_us_open");
        // The setup's flag has to hold against a general close. The popup must still be there for
        // the player's own way out below.
        UIManager::Instance()->CloseAllPopups();
        EXPECT_NE(UIManager::Instance()->FindPopup<UIPopupRateUs>(), nullptr) << "only the player closes it";
        if (c.Way == "back key") {
            // Called on the popup itself, so the route from the key through the back handler is
            // not part of this test.
            popup->HandleBack();
        } else {
            Click(*popup, c.Way);
        }
        Settle();
        EXPECT_EQ(UIManager::Instance()->FindPopup<UIPopupRateUs>(), nullptr) << c.Way;
        // Lines from earlier passes stay in the list, so the last one is the one to check. The
        // space in the prefix leaves out the rate_us_open lines.
        EXPECT_EQ(ReportedNamed("rate_us ").back(), "rate_us rate_result=" + c.Result) << c.Way;
        EXPECT_EQ(rate_->rated, c.Rated) << c.Way;
    }
}

TEST_F(SettingsPopupsTest, TheCommunityPopupShowsTheRewardAndGoClosesItAsTheUser) {
    UIManager::Instance()->ActivatePopup<UIPopupCommunity>(
        std::make_shared<UISetupPopupCommunityInfo>(config_.Manager()->CommunityConstants(), nullptr));
    Settle();
    auto popup = UIManager::Instance()->FindPopup<UIPopupCommunity>();
    ASSERT_NE(popup, nullptr);
    // Read from the config, so the label is checked against the data's own reward, with the plus
    // sign put in front.
    const int32_t amount = config_.Manager()->CommunityConstants()->RewardAmount();
    EXPECT_EQ(Under(*popup, "Reward/Amount").GetComponent<Platform::Label>()->Text(),
              "+" + NumFormatExtensions::ToStringLeadingSpaces(amount));
    Click(*popup, "Go");
    Settle();
    EXPECT_EQ(UIManager::Instance()->FindPopup<UIPopupCommunity>(), nullptr);
    ASSERT_FALSE(device_->Calls().empty());
    // The first call must already be the community link, so showing the popup may not make a
    // device call. Only the argument is compared, which holds whether the address was opened or
    // refused.
    EXPECT_EQ(device_->Calls().front().Arguments,
              std::vector<std::string>{config_.Manager()->Credentials()->DiscordUrl().value_or("")});
}

// A plain test without the fixture, since formatting needs no lobby. It pins the separator with a
// fixed 1000, which the popup test cannot do because its amount comes from the config and may be
// too small to be grouped.
TEST(CommunityAmountTest, ARewardOfAThousandShowsWithASpaceSeparator) {
    EXPECT_EQ("+" + NumFormatExtensions::ToStringLeadingSpaces(int32_t{1000}), "+1 000");
}

}  // namespace
}  // namespace ScreenTests
