/*
 * Follows the consent flow from the stored answer to its outcome, then the look of the window per
 * language and the choice of the language entry. The manager reads the "cons" preference when it
 * is made, so tests store an answer or set a locale before they reach Instance(), and call Reset()
 * when they need it made anew. In the flow tests the handlers write to a shared step list, while a
 * completion source keeps the platform step open until the test sets its result and runs a frame.
 */
#include "client/features/consent/UserConsentManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "ConsentFixture.h"
#include "client/features/consent/GDPRWindowController.h"
#include "client/features/consent/UnicodeToKruti.h"
#include "client/features/consent/UserConsentLocalization.h"
#include "platform/DevicePreferences.h"
#include "platform/app/NativeLocale.h"
#include "platform/ui/Label.h"

namespace Client::Consent {
namespace {

// The flow with its four reports and the order of what happened.
class UserConsentManagerTest : public ConsentFixture {
protected:
    ConsentHandlers Handlers() {
        ConsentHandlers handlers;
        handlers.OnGDPRShow = [this] { steps_.push_back("show"); };
        // Reads the preference at the moment of the call, so the recorded step also proves the
        // order: "accept, cons 1" means that the answer was stored before the accept handler ran.
        handlers.OnGDPRAccept = [this] {
            steps_.push_back(std::string("accept, cons ") + Platform::Preferences::Current()->GetString("cons"));
        };
        return handlers;
    }
    // The task handed out stays pending until the test sets a result on platformStep_, which lets
    // a test look at the flow while it waits there.
    UserConsentManager::CmpTask Step() {
        return [this] {
            steps_.push_back("platform step");
            return platformStep_.GetTask();
        };
    }

    std::vector<std::string> steps_;
    Tasks::TaskCompletionSource<ConsentStatus> platformStep_;
};

TEST_F(UserConsentManagerTest, AFirstStartShowsTheWindowAndConfirmsAfterThePlatformStep) {
    auto& manager = UserConsentManager::Instance();
    EXPECT_TRUE(Logged("[Tolvane User Consent Manager] 3.1 version initialized!\nGDPR answer was received: False."));
    EXPECT_TRUE(manager.NoAnsweredBefore());
    // The window is opened inside this call: the show step is already recorded before a frame has
    // run.
    auto outcome = manager.HandleGdpr(Handlers(), [this] { steps_.push_back("confirmed"); }, Step());
    auto window = manager.Window();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(steps_, (std::vector<std::string>{"show"}));
    RunFrames(5);
    EXPECT_EQ(steps_.size(), 1U) << "no time limit: the flow waits for the accept";

    // The accept carries the flow as far as the platform step and no further. The confirmation is
    // absent from the steps below because that step's task is still pending.
    window->PressAccept();
    RunFrames(1);
    EXPECT_EQ(Platform::Preferences::Current()->GetString("cons"), "1");
    EXPECT_TRUE(manager.HasUserConsent());
    EXPECT_TRUE(manager.NoAnsweredBefore()) << "fixed when the manager was made";
    EXPECT_EQ(manager.Window(), nullptr) << "destroyed by the accept";
    EXPECT_EQ(steps_, (std::vector<std::string>{"show", "accept, cons 1", "platform step"}));

    platformStep_.SetResult(ConsentStatus::Obtained);
    RunFrames(1);
    EXPECT_EQ(steps_.back(), "confirmed");
    ASSERT_TRUE(outcome.IsCompleted());
    EXPECT_EQ(outcome.Result(), (ConsentOutcome{true, true, ConsentStatus::Obtained}));
}

TEST_F(UserConsentManagerTest, AStoredAnswerRunsThePlatformStepAtOnce) {
    struct Case {
        const char* stored;
        bool windowAccepted;
    };
    // Both "1" and "-1" count as an answer, so neither shows the window and both run the platform
    // step. The stored answer comes back as the first value of the outcome: true for "1", false
    // for "-1".
    for (const Case& c : {Case{"1", true}, Case{"-1", false}}) {
        SCOPED_TRACE(c.stored);
        UserConsentManager::Reset();
        steps_.clear();
        // A completion source that the previous case has set would give this case a finished task,
        // so the step needs a fresh one.
        platformStep_ = {};
        Platform::Preferences::Current()->SetString("cons", c.stored);
        // Reached after the preference is written, because the manager takes the stored answer
        // when it is made; the Reset above is what makes it anew.
        auto& manager = UserConsentManager::Instance();
        EXPECT_FALSE(manager.NoAnsweredBefore());
        auto outcome = manager.HandleGdpr(Handlers(), [this] { steps_.push_back("confirmed"); }, Step());
        EXPECT_EQ(manager.Window(), nullptr);
        EXPECT_EQ(steps_, (std::vector<std::string>{"platform step"}));
        platformStep_.SetResult(ConsentStatus::Required);
        RunFrames(1);
        ASSERT_TRUE(outcome.IsCompleted());
        EXPECT_EQ(outcome.Result(), (ConsentOutcome{c.windowAccepted, true, ConsentStatus::Required}));
    }
}

TEST_F(UserConsentManagerTest, AnUnreadableStoredAnswerIsNoAnswer) {
    // The key being present is not enough. A value that cannot be read as an answer is treated
    // like a first start.
    Platform::Preferences::Current()->SetString("cons", "yes");
    EXPECT_TRUE(UserConsentManager::Instance().NoAnsweredBefore());
}

TEST_F(UserConsentManagerTest, AFailingPlatformStepEndsWithoutTheConfirmationAndIsLogged) {
    Platform::Preferences::Current()->SetString("cons", "1");
    bool confirmed = false;
    // The step throws before it returns a task at all. HandleGdpr still returns normally, and the
    // exception ends up in its task.
    auto outcome = UserConsentManager::Instance().HandleGdpr(
        ConsentHandlers::Empty(), [&] { confirmed = true; },
        []() -> Tasks::Task<ConsentStatus> { throw std::runtime_error("sdk gone"); });
    RunFrames(2);
    ASSERT_TRUE(outcome.IsCompleted());
    EXPECT_TRUE(outcome.IsFaulted());
    EXPECT_FALSE(confirmed);
    // The failure is logged although the caller still holds the task, and the exception's own text
    // is logged with it.
    EXPECT_TRUE(Logged("Unobserved task failure: UserConsentManager.HandleGdpr failed"));
    EXPECT_TRUE(Logged("sdk gone"));
}

TEST_F(UserConsentManagerTest, TheAcceptActionRunsBeforeTheConfirmationListener) {
    std::vector<std::string> order;
    ConsentHandlers handlers;
    handlers.OnGDPRAccept = [&] { order.push_back("accept action"); };
    // With true as the last argument the accept still runs both callbacks, but writes no answer.
    // Both run within PressAccept, without a frame in between.
    auto window = UserConsentManager::Instance().ShowGdprScreen(handlers, [&] { order.push_back("listener"); }, true);
    window->PressAccept();
    EXPECT_EQ(order, (std::vector<std::string>{"accept action", "listener"}));
    EXPECT_FALSE(Platform::Preferences::Current()->HasKey("cons")) << "ignoreConsent stores nothing";
}

class GDPRWindowTest : public ConsentFixture {
protected:
    // The locale is set before the manager is reached. A test that goes through several languages
    // resets the manager between them, so that each window starts from its own locale.
    std::shared_ptr<GDPRWindowController> Show(const std::string& language, const std::string& country) {
        SetDeviceLocale(language, country);
        return UserConsentManager::Instance().ShowGdprWithoutConsent();
    }
};

TEST_F(GDPRWindowTest, ThaiTakesTheThaiFontAndItsSizes) {
    auto window = Show("th", "TH");
    for (const auto& label : {window->HeaderText(), window->BodyText(), window->TermsText(), window->PrivacyText(),
                              window->AcceptText()}) {
        EXPECT_EQ(label->FontName(), GDPRWindowController::ThaiFont);
    }
    // The header, body and accept texts size themselves, so their upper limits are checked; the
    // two link buttons are checked by their plain font size.
    EXPECT_TRUE(window->HeaderText()->AutoSize());
    EXPECT_EQ(window->HeaderText()->FontSizeMax(), 80.0f);
    EXPECT_EQ(window->BodyText()->FontSizeMax(), 120.0f);
    EXPECT_EQ(window->AcceptText()->FontSizeMax(), 80.0f);
    EXPECT_EQ(window->TermsText()->FontSize(), 80.0f);
    EXPECT_EQ(window->PrivacyText()->FontSize(), 80.0f);
    EXPECT_TRUE(window->BodyText()->Wrapping());
}

TEST_F(GDPRWindowTest, HindiConvertsItsTextsAndShowsTheBlockForTheNameLength) {
    auto window = Show("hi", "IN");
    EXPECT_EQ(window->HeaderText()->FontName(), GDPRWindowController::HindiFont);
    // The label holds the converted codes, not the Devanagari text, so the expected value has to
    // go through the same conversion.
    EXPECT_EQ(window->HeaderText()->Text(), UnicodeToKruti::Convert("हम आपकी गोपनीयता का सम्मान करते हैं"));
    EXPECT_EQ(window->AcceptText()->Text(), UnicodeToKruti::Convert("स्वीकार करें"));
    EXPECT_FALSE(window->BodyText()->Node()->ActiveSelf()) << "the body is hidden";
    // This block stands in for the hidden body. It has two layouts, chosen by the length of the
    // company name: "Tolvane" with 7 characters takes the short one.
    auto block = window->HindiBlock();
    EXPECT_TRUE(block->Node()->ActiveSelf());
    EXPECT_TRUE(block->shortBlock.Get()->ActiveSelf()) << "Tolvane has fewer than 12 characters";
    EXPECT_FALSE(block->longBlock.Get()->ActiveSelf());
    EXPECT_EQ(block->shortBlockText.lock()->Text(), "Tolvane");

    // Twelve is the first length that takes the long layout, and the choice is made again when the
    // name changes on a window that is already shown.
    block->SetCompanyName("TolvaneGames");  // 12 characters
    EXPECT_TRUE(block->longBlock.Get()->ActiveSelf());
    EXPECT_EQ(block->longBlockText.lock()->Text(), "TolvaneGames");
}

TEST_F(GDPRWindowTest, ArabicAndHebrewBodiesMayOverflowAndOthersWrap) {
    struct Case {
        const char* language;
        const char* country;
        bool overflows;
    };
    for (const Case& c : {Case{"ar", "", true}, Case{"iw", "IL", true}, Case{"en", "GB", false}}) {
        SCOPED_TRACE(c.language);
        UserConsentManager::Reset();
        auto window = Show(c.language, c.country);
        // Overflow and wrapping exclude each other: Arabic and Hebrew bodies are not wrapped, the
        // English one is.
        EXPECT_EQ(window->BodyText()->Wrapping(), !c.overflows);
        EXPECT_EQ(window->HeaderText()->FontName(), GDPRWindowController::DefaultFont);
#ifndef NDEBUG
        EXPECT_FALSE(window->LanguageCodeText()->Node()->ActiveSelf()) << "a debug build hides the code";
#endif
    }
}

class UserConsentLocalizationTest : public ConsentFixture {
protected:
    // Fills in the code alone and leaves the texts empty, since the lookups under test compare
    // codes. The order of the codes is the order of the indexes.
    static std::vector<UserConsentLanguage> Entries(std::initializer_list<const char*> codes) {
        std::vector<UserConsentLanguage> entries;
        for (const char* code : codes) {
            UserConsentLanguage entry;
            entry.languageIso = code;
            entries.push_back(entry);
        }
        return entries;
    }
};

TEST_F(UserConsentLocalizationTest, TheApiLevelChoosesTheLocale) {
    struct Case {
        const char* operatingSystem;
        const char* expected;
    };
    // The level is the number after "API-", in either case, and not the system version: the first
    // text gives 33, not 13. Level 21 takes the default locale fr-CA, while 24 and 33 take the
    // configuration locale de-AT. The code comes back in lower case.
    for (const Case& c : {Case{"Android OS 13 / API-33 (TQ3A)", "de-at"}, Case{"Android OS 5 / api-21 (LMY)", "fr-ca"},
                          Case{"Android OS 7 / API-24", "de-at"}}) {
        Platform::NativeLocaleState state;
        state.OperatingSystem = c.operatingSystem;
        state.DefaultLocale = Platform::NativeLocaleValue{"fr", "CA"};
        state.ConfigurationLocale = Platform::NativeLocaleValue{"de", "AT"};
        Platform::NativeLocale::Install(state);
        EXPECT_EQ(UserConsentLocalization::GetLanguageIso(), c.expected) << c.operatingSystem;
    }
    EXPECT_TRUE(Logged("[Tolvane User Consent Manager] Android system ver: 33"));
    EXPECT_TRUE(Logged("[Tolvane User Consent Manager] Android lang: de-AT"));
    EXPECT_TRUE(Logged("[Tolvane User Consent Manager] Lang ISO de-at"));
}

TEST_F(UserConsentLocalizationTest, AnUnreadableLocaleLeavesTheCodeEmpty) {
    struct Case {
        const char* name;
        Platform::NativeLocaleState state;
        const char* logged;
    };
    // Each state starts from the defaults and breaks one thing, so a case stops at its own point
    // in the lookup.
    Platform::NativeLocaleState noActivity;
    noActivity.HasActivity = false;
    Platform::NativeLocaleState noBridge;
    noBridge.BridgeAvailable = false;
    Platform::NativeLocaleState noLocale;
    noLocale.ConfigurationLocale.reset();
    Platform::NativeLocaleState noLevel;
    noLevel.OperatingSystem = "Android OS (headless)";
    Platform::NativeLocaleState badLevel;
    // Has the "API-" mark but no number behind it, whereas the state above lacks the mark
    // altogether. Both end in the same logged error and an empty code instead of an exception.
    badLevel.OperatingSystem = "Android API-x3";
    for (const Case& c : {Case{"activity", noActivity, "[Tolvane User Consent Manager] Android current activity is null"},
                          Case{"bridge", noBridge, "[Tolvane User Consent Manager] Android native class is null"},
                          Case{"locale", noLocale, "[Tolvane User Consent Manager] locale null"},
                          Case{"no level", noLevel, "[Tolvane User Consent Manager] Error! \n "},
                          Case{"bad level", badLevel, "[Tolvane User Consent Manager] Error! \n "}}) {
        Platform::NativeLocale::Install(c.state);
        EXPECT_EQ(UserConsentLocalization::GetLanguageIso(), "") << c.name;
        EXPECT_TRUE(Logged(c.logged)) << c.name;
    }
}

TEST_F(UserConsentLocalizationTest, AThreePartLocaleKeepsTwoLowerCased) {
    // Together these make the three parts zh, Hant and TW. The first two are kept, so the script
    // stays and the country is dropped.
    SetDeviceLocale("zh-Hant", "TW");
    EXPECT_EQ(UserConsentLocalization::GetLanguageIso(), "zh-hant");
}

TEST_F(UserConsentLocalizationTest, TheEntryIsTheExactCodeThenTheLanguageThenEnglish) {
    struct Case {
        const char* language;
        const char* country;
        const char* entry;
    };
    // en-US stands before en-GB in the list, so the en-GB case shows that an exact match goes
    // before a match by language. For en-AU there is no exact entry and it ends at en-US, as does
    // the unknown xx-YY, which is also logged.
    for (const Case& c : {Case{"en", "AU", "en-US"}, Case{"en", "GB", "en-GB"}, Case{"de", "DE", "de-DE"},
                          Case{"xx", "YY", "en-US"}}) {
        SetDeviceLocale(c.language, c.country);
        UserConsentLocalization texts(Entries({"en-US", "en-GB", "de-DE"}));
        EXPECT_EQ(texts.Entry().languageIso, c.entry) << c.language << "-" << c.country;
    }
    EXPECT_TRUE(Logged("[Tolvane User Consent Manager] Can't find language with iso xx-yy!"));
}

TEST_F(UserConsentLocalizationTest, SetLanguageKeepsTheChosenEntry) {
    SetDeviceLocale("de", "DE");
    UserConsentLocalization texts(Entries({"en-US", "de-DE"}));
    // Changes the current code, in lower case, but not the entry. That was chosen from the device
    // locale at construction and stays de-DE, at zero-based index 1.
    texts.SetLanguage("EN-US");
    EXPECT_EQ(texts.GetCurrentLanguage(), "en-us");
    EXPECT_EQ(texts.Entry().languageIso, "de-DE");
    EXPECT_EQ(texts.CurrentLanguageIndex(), 1);
}

}  // namespace
}  // namespace Client::Consent
