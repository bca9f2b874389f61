/*
 * Opens the general popups through the UI manager, drives them with taps, button clicks and the
 * back key, and checks their texts, callbacks and effect on game time. Popups are opened with a
 * setup object, given frames to appear and then looked up by type; their parts are found by node
 * path. The localisation source and the war control are process-wide and are replaced for each
 * test and put back afterwards. Game state and time factors are process-wide too, so tests that
 * change them must undo it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "UiFrameworkFixture.h"
#include "client/core/IBattleWarControl.h"
#include "client/core/errors/IHasLogId.h"
#include "client/core/errors/IHasPublicErrorCode.h"
#include "client/ui/framework/CustomScrollRect.h"
#include "client/ui/framework/FrameworkComponentTypes.h"
#include "client/ui/framework/GameStateController.h"
#include "client/ui/framework/GameTimeController.h"
#include "client/ui/framework/UIGenericPopups.h"
#include "client/ui/framework/UIButtons.h"
#include "client/ui/framework/UILocalize.h"
#include "base/Exceptions.h"
#include "client/config/Globals.h"
#include "client/util/ILocalizationSource.h"
#include "client/util/Localization.h"
#include "config/battle/FixtureConfigManager.h"
#include "platform/Engine.h"
#include "platform/time/Time.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

namespace {

using namespace Client;

constexpr Platform::Vector2 Outside{540, 100};

// The few texts the popups translate.
struct PopupTexts : ILocalizationSource {
    // A text is found in two steps: the table turns a key into a text name, and the language file
    // turns that name into the text. "OK_Button_Name" leads to "ok_text" and then to "OK".
    PopupTexts() {
        config.SetTable("localization", R"({
            "OK_Button_Name": {"key": "OK_Button_Name", "value": "ok_text"},
            "desink_error_description": {"key": "desink_error_description", "value": "desync_text"},
            "network_error_title": {"key": "network_error_title", "value": "network_text"}})");
        config.SetFile("/localization/en.json", R"json({"ok_text": "OK", "desync_text": "Out of sync ({0})",
            "network_text": "No network"})json");
    }
    std::shared_ptr<Model::Configs::IConfigManager> ConfigManager() const override {
        // Shares a pointer without owning the object: the owner part is empty, so dropping the
        // last copy deletes nothing. The result is valid only as long as this source exists.
        return std::shared_ptr<Model::Configs::IConfigManager>(std::shared_ptr<void>(), config.Manager());
    }
    std::shared_ptr<ILocalizationManager> LocalizationManager() const override { return nullptr; }

    Model::Configs::Testing::FixtureConfigManager config{EMBER_SOURCE_DIR "/data/configs", "en"};
};

class GenericPopupsTest : public UiTests::UiFrameworkFixture {
protected:
    void SetUp() override {
        UiFrameworkFixture::SetUp();
        RegisterFrameworkComponentTypes();
        RegisterSharedControlTypes();
        // Installing returns the control that was in place, which is kept so that TearDown can put
        // it back.
        previousWar_ = IBattleWarControl::Install(war_);
        // Globals is created before the test source goes in, so its creation cannot come after the
        // replacement.
        static_cast<void>(Globals::Instance());
        Localization::SetProcessSource(&texts_);
    }
    void TearDown() override {
        // The process source is a plain pointer to a member of this fixture, so it has to be
        // turned away before the fixture is destroyed.
        Localization::SetProcessSource(&Globals::Instance());
        IBattleWarControl::Install(previousWar_);
        if (GameTimeController::HasInstance()) {
            // The address is used only as the key of the owner, so the popup need not exist any
            // more. Without this, a factor of 0 left by a popup would freeze time in the following
            // tests.
            GameTimeController::Instance()->RemoveModifier(popupForModifier_);
        }
        UiFrameworkFixture::TearDown();
    }

    // Activates the popup, runs two frames for it to appear and looks it up by type. If it is not
    // there, each console error is added as a test failure to explain why, and null is returned,
    // so callers check the result before using it.
    template <class TPopup>
    std::shared_ptr<TPopup> Open(std::shared_ptr<AbstractUISetup> setup) {
        Manager().ActivatePopup<TPopup>(std::move(setup));
        RunFrames(2);
        auto popup = Manager().FindPopup<TPopup>();
        if (!popup) {
            for (const auto& line : ConsoleErrors()) {
                ADD_FAILURE() << line;
            }
        }
        return popup;
    }
    template <class TPopup>
    bool IsOpen() {
        return Manager().FindPopup<TPopup>() != nullptr;
    }
    // Follows a path of child names from the root. "Ok/Text" takes "Ok" from 0 to 2, goes on at 3
    // and ends with "Text", as no further slash is found. The result is null as soon as a name is
    // missing; among children of the same name the last one wins.
    static Platform::SceneNode* Child(Platform::SceneNode& root, const std::string& path) {
        Platform::SceneNode* node = &root;
        size_t start = 0;
        while (node != nullptr && start <= path.size()) {
            const size_t end = path.find('/', start);
            const std::string name = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
            Platform::SceneNode* next = nullptr;
            for (const auto& child : node->Children()) {
                if (child->Name() == name) next = child.get();
            }
            node = next;
            if (end == std::string::npos) break;
            start = end + 1;
        }
        return node;
    }
    static std::string Text(Platform::SceneNode& root, const std::string& path) {
        auto* node = Child(root, path);
        return node != nullptr ? node->GetComponent<Platform::Label>()->Text() : "<none>";
    }
    // The path must exist and its node must carry a button. The click goes straight to the button,
    // without a pointer event.
    static void Click(Platform::SceneNode& root, const std::string& path) {
        Child(root, path)->GetComponent<UIButton>()->PerformNormalClick();
    }

    PopupTexts texts_;
    std::shared_ptr<RecordingBattleWarControl> war_ = std::make_shared<RecordingBattleWarControl>();
    std::shared_ptr<IBattleWarControl> previousWar_;
    const void* popupForModifier_ = nullptr;
};

// A callback run after closing sees the popup already gone from the opened list.
struct ClosedFirst {
    int Calls = 0;
    bool SawOpen = false;
};

// Builds a callback that counts its calls and looks for an open popup of the given type while it
// runs. It refers to the record, which therefore has to outlive the popup.
template <class TPopup>
std::function<void()> Recorder(ClosedFirst& record) {
    return [&record] {
        ++record.Calls;
        // Once set, the flag stays set, so a single call made too early is still visible after
        // later ones.
        record.SawOpen = record.SawOpen || UIManager::Instance()->FindPopup<TPopup>() != nullptr;
    };
}

TEST_F(GenericPopupsTest, AMessageThatCannotBeDismissedClosesOnlyFromOkAndThenCallsBack) {
    ClosedFirst ok;
    // The final true makes the message one that cannot be dismissed: its close button is hidden
    // and a tap outside has no effect.
    auto popup = Open<UIPopupMessage>(std::make_shared<UISetupPopupMessage>(
        "Caption", "Description", "Fine", UIButtonStyle::Green, Recorder<UIPopupMessage>(ok), true));
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(Child(*popup->Node(), "Close")->ActiveSelf());
    Tap(Outside);
    RunFrames(1);
    EXPECT_TRUE(IsOpen<UIPopupMessage>());
    EXPECT_EQ(ok.Calls, 0);
    Click(*popup->Node(), "Ok");
    // No frame is run after the click, so the popup must have closed and called back within the
    // click itself.
    EXPECT_EQ(ok.Calls, 1);
    EXPECT_FALSE(ok.SawOpen);
    EXPECT_FALSE(IsOpen<UIPopupMessage>());
}

TEST_F(GenericPopupsTest, AMessageClosedAnyOtherWayCallsNothing) {
    const std::vector<std::string> ways{"tap outside", "back", "close button"};
    // Each way gets a newly opened popup and its own counter, so one way cannot hide the result of
    // another.
    for (const auto& way : ways) {
        int calls = 0;
        auto popup = Open<UIPopupMessage>(std::make_shared<UISetupPopupMessage>(
            "Caption", "Description", "", UIButtonStyle::Gold, [&calls] { ++calls; }, false));
        ASSERT_NE(popup, nullptr) << way;
        EXPECT_TRUE(Child(*popup->Node(), "Close")->ActiveSelf()) << way;
        if (way == "tap outside") Tap(Outside);
        if (way == "back") popup->HandleBack();
        if (way == "close button") Click(*popup->Node(), "Close");
        RunFrames(1);
        EXPECT_FALSE(IsOpen<UIPopupMessage>()) << way;
        EXPECT_EQ(calls, 0) << way;
    }
}

// The localiser on the button text would replace a given caption with its own text, so it has to
// be off exactly when a caption is given.
TEST_F(GenericPopupsTest, AGivenButtonCaptionSwitchesTheLocaliserOffAndAnEmptyOneKeepsIt) {
    struct Case {
        std::string Caption;
        bool LocaliserOn;
    };
    for (const auto& c : std::vector<Case>{{"Fine", false}, {"", true}}) {
        auto popup = Open<UIPopupMessage>(std::make_shared<UISetupPopupMessage>(
            "Caption", "Description", c.Caption, UIButtonStyle::Gold, nullptr, false));
        ASSERT_NE(popup, nullptr);
        auto* text = Child(*popup->Node(), "Ok/Text");
        EXPECT_EQ(text->GetComponent<UILocalize>()->Enabled(), c.LocaliserOn) << c.Caption;
        if (!c.Caption.empty()) {
            EXPECT_EQ(text->GetComponent<Platform::Label>()->Text(), c.Caption);
        }
        EXPECT_EQ(Text(*popup->Node(), "Caption"), "Caption");
        EXPECT_EQ(Text(*popup->Node(), "Message"), "Description");
        // Closed without using its button, so that the next case starts with no message open.
        Manager().Deactivate(*popup, true);
        RunFrames(1);
    }
}

TEST_F(GenericPopupsTest, EachConfirmationButtonClosesFirstThenCallsItsOwnCallback) {
    // The strings are both the node names to click and the key to which callback is expected, so
    // the other one must stay at 0 calls.
    for (const std::string button : {"Confirm", "Decline"}) {
        ClosedFirst confirm;
        ClosedFirst decline;
        auto popup = Open<UIPopupConfirmation>(std::make_shared<UISetupPopupConfirmation>(
            "Sure?", "Really", Recorder<UIPopupConfirmation>(confirm), Recorder<UIPopupConfirmation>(decline)));
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(Text(*popup->Node(), "Caption"), "Sure?");
        Click(*popup->Node(), button);
        EXPECT_EQ(confirm.Calls, button == "Confirm" ? 1 : 0);
        EXPECT_EQ(decline.Calls, button == "Decline" ? 1 : 0);
        EXPECT_FALSE(confirm.SawOpen || decline.SawOpen);
        EXPECT_FALSE(IsOpen<UIPopupConfirmation>());
        RunFrames(1);
    }
    // Both callbacks raise the same counter, so a call of either one would show.
    int calls = 0;
    auto popup = Open<UIPopupConfirmation>(
        std::make_shared<UISetupPopupConfirmation>("Sure?", "Really", [&] { ++calls; }, [&] { ++calls; }));
    popup->HandleBack();
    EXPECT_EQ(calls, 0) << "the back key calls neither";
}

// Here even the back key runs the callback, unlike in the message popup, where only the OK button
// does.
TEST_F(GenericPopupsTest, TheExceptionPopupShowsItsCodesAndCallsBackAfterAnyClose) {
    struct Case {
        std::vector<std::string> Codes;
        std::string ButtonCaption;
        bool CodesShown;
        std::string CodesText;
        std::string ButtonText;
    };
    // Without codes the codes label is hidden; several are joined with a comma and a space. An
    // empty button caption leaves the localised "OK" in place.
    const std::vector<Case> cases{
        {{}, "", false, "", "OK"},
        {{"E-1"}, "Reload", true, "E-1", "Reload"},
        {{"E-1", "E-2", "E-3"}, "", true, "E-1, E-2, E-3", "OK"},
    };
    for (const auto& c : cases) {
        ClosedFirst ok;
        auto popup = Open<UIPopupException>(std::make_shared<UISetupPopupException>(
            "Error", "It failed", nullptr, c.Codes, Recorder<UIPopupException>(ok), c.ButtonCaption));
        ASSERT_NE(popup, nullptr);
        auto* codes = Child(*popup->Node(), "Codes");
        EXPECT_EQ(codes->ActiveSelf(), c.CodesShown) << c.CodesText;
        if (c.CodesShown) {
            EXPECT_EQ(codes->GetComponent<Platform::Label>()->Text(), c.CodesText);
        }
        EXPECT_EQ(Text(*popup->Node(), "Ok/Text"), c.ButtonText);
        popup->HandleBack();
        EXPECT_EQ(ok.Calls, 1);
        EXPECT_FALSE(ok.SawOpen);
        RunFrames(1);
    }
}

TEST_F(GenericPopupsTest, ATimerMessageStaysOpenAndRewritesItsTextOnEachTick) {
    int calls = 0;
    // The setup is kept by the test because it is also the channel for the ticks: InvokeAction on
    // it rewrites the text of the open popup.
    auto setup = std::make_shared<UISetupPopupTimerMessage>("Wait", "Left: ", "Skip", UIButtonStyle::Gold,
                                                            [&calls] { ++calls; });
    auto popup = Open<UIPopupTimerMessage>(setup);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Text(*popup->Node(), "Message"), "Left: ");
    for (int32_t n : {10, 9, 0}) {
        // Each tick replaces the number after the fixed beginning instead of adding to the text,
        // and it does so at once, without a frame.
        setup->InvokeAction(n);
        EXPECT_EQ(Text(*popup->Node(), "Message"), "Left: " + std::to_string(n));
    }
    // Back, the close button and a tap outside are tried one after another on the same popup; none
    // may close it or call back.
    popup->HandleBack();
    Click(*popup->Node(), "Close");
    Tap(Outside);
    RunFrames(1);
    EXPECT_TRUE(IsOpen<UIPopupTimerMessage>());
    EXPECT_EQ(calls, 0);
    Click(*popup->Node(), "Ok");
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(IsOpen<UIPopupTimerMessage>()) << "OK only calls back; the owner closes it";
    // Nothing the user can do closes this popup, so the test closes it in the role of the owner.
    Manager().Deactivate(*popup, true);
    RunFrames(1);
}

TEST_F(GenericPopupsTest, TheLongTextSizesToItsTextWithinItsBoundsAndScrollsOnlyWhenItMust) {
    struct Case {
        std::string Text;
        bool Scrolls;
    };
    // The two texts aim at the two bounds of the height: the short one ends at the lower bound of
    // 250, the one of 20000 letters at the upper bound of 1050, where scrolling has to take over.
    const std::vector<Case> cases{{"Short.", false}, {std::string(20000, 'x') + " end", true}};
    for (const auto& c : cases) {
        auto popup = Open<UIPopupLongText>(std::make_shared<UISetupPopupLongText>("Rules", c.Text, "rules"));
        ASSERT_NE(popup, nullptr);
        auto* target = Child(*popup->Node(), "Target");
        const float height = Platform::RectTransform::Of(*target)->GetRect().height;
        EXPECT_FLOAT_EQ(height, c.Scrolls ? 1050.0f : 250.0f);
        auto* scroll = Child(*popup->Node(), "Target/Scroll");
        EXPECT_EQ(scroll->GetComponent<CustomScrollRect>()->Enabled(), c.Scrolls);
        // The shades are expected to be the same in both cases: the upper one is off and the lower
        // one on, whether or not the text scrolls.
        EXPECT_FALSE(Child(*popup->Node(), "Target/Scroll/Top")->ActiveSelf());
        EXPECT_TRUE(Child(*popup->Node(), "Target/Scroll/Bottom")->ActiveSelf());
        Click(*popup->Node(), "Close2");
        RunFrames(1);
        EXPECT_FALSE(IsOpen<UIPopupLongText>());
    }
}

// Opening the popup over a battle switches to Pause and stops time; over another state it changes
// nothing. Closing it goes back to Battle only if the state is Pause, so Menu and BattleSetup come
// out as they went in.
TEST_F(GenericPopupsTest, ThePauseFreezesABattleAndEachWayOutResumesOnlyFromPause) {
    struct Case {
        const char* Way;
        GameState Before;
        GameState After;
        std::vector<std::string> WarCalls;
    };
    const std::vector<Case> cases{
        {"continue", GameState::Battle, GameState::Battle, {}},
        {"back", GameState::Battle, GameState::Battle, {}},
        {"no enemy left", GameState::Battle, GameState::Battle, {}},
        // The war ends before the return frees its battlefield.
        {"menu", GameState::Battle, GameState::Battle, {"CancelWar", "ReturnFromBattle"}},
        {"close", GameState::Battle, GameState::Battle, {}},
        {"continue", GameState::Menu, GameState::Menu, {}},
        {"back", GameState::BattleSetup, GameState::BattleSetup, {}},
    };
    for (const auto& c : cases) {
        auto& state = GameStateController::Instance();
        // Starts each case from Menu, since the controller keeps its state from the case or test
        // before.
        state.SwitchState(GameState::Menu);
        // Through Pause, so that entering the battle starts no war here.
        if (c.Before == GameState::Battle) state.SwitchState(GameState::Pause);
        if (c.Before != GameState::Menu) state.SwitchState(c.Before);
        war_->Calls.clear();
        // With enemies left the popup stays open by itself. Setting the number to 0 further down
        // is the whole action of the "no enemy left" case: the popup has to notice it in the
        // following frames and close.
        war_->Enemies = 3;
        auto popup = Open<UIPopupPause>(std::make_shared<UISetupPopupPause>());
        ASSERT_NE(popup, nullptr);
        const bool paused = c.Before == GameState::Battle;
        EXPECT_EQ(state.CurrentState(), paused ? GameState::Pause : c.Before) << c.Way;
        if (paused) {
            EXPECT_FLOAT_EQ(Platform::Time::TimeScale(), 0.0f) << c.Way;
        }
        const std::string way = c.Way;
        if (way == "continue") Click(*popup->Node(), "Continue");
        if (way == "back") popup->HandleBack();
        if (way == "menu") Click(*popup->Node(), "Menu");
        if (way == "close") Click(*popup->Node(), "Close");
        if (way == "no enemy left") war_->Enemies = 0;
        RunFrames(2);
        EXPECT_FALSE(IsOpen<UIPopupPause>()) << c.Way;
        EXPECT_EQ(state.CurrentState(), c.After) << c.Way << " from " << static_cast<int>(c.Before);
        EXPECT_EQ(war_->Calls, c.WarCalls) << c.Way;
    }
    // The controller outlives the test, so it is left in Menu, where time runs normally.
    GameStateController::Instance().SwitchState(GameState::Menu);
}

// An exception that carries both a public code and a log id, the two details the desync popup
// reads from the error it is given.
class CodedDesync : public Ember::Exception, public IHasPublicErrorCode, public IHasLogId {
public:
    CodedDesync(std::string code, std::string logId) : Ember::Exception("desync"), code_(code), logId_(logId) {}
    std::string PublicErrorCode() const override { return code_; }
    std::string LogId() const override { return logId_; }

private:
    std::string code_;
    std::string logId_;
};

// An id made only of spaces counts as blank, just like an empty one. Otherwise it is added on a
// line of its own, inside a colour tag.
TEST_F(GenericPopupsTest, TheDesyncTextAddsTheLogIdInColourOnlyWhenItIsNotBlank) {
    struct Case {
        std::string LogId;
        std::string Expected;
    };
    const std::vector<Case> cases{
        {"", "Broken D-7"},
        {"  ", "Broken D-7"},
        {"abc-123", "Broken D-7\n<#da624f>abc-123</color>"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(UIPopupDesync::MessageText("Broken D-7", c.LogId), c.Expected);
    }
}

// The popup sets a factor of 0 under its own address and does not take it back when it closes, so
// time stays frozen even after OK.
TEST_F(GenericPopupsTest, TheDesyncPopupFreezesTimeForGoodAndItsOkRunsTheCloseAction) {
    int closes = 0;
    auto popup = Open<UIPopupDesync>(std::make_shared<UISetupPopupDesync>(
        std::make_exception_ptr(CodedDesync("D-7", "log-1")), [&closes] { ++closes; }));
    ASSERT_NE(popup, nullptr);
    // Kept for TearDown, which has to remove the factor because the popup leaves it behind on
    // purpose.
    popupForModifier_ = popup.get();
    // The public code fills the {0} of the translated text, and the log id follows on the next
    // line.
    EXPECT_EQ(Text(*popup->Node(), "Message"), "Out of sync (D-7)\n<#da624f>log-1</color>");
    EXPECT_FLOAT_EQ(GameTimeController::Instance()->GetModifier(popup.get()), 0.0f);
    Click(*popup->Node(), "Ok");
    RunFrames(1);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(IsOpen<UIPopupDesync>());
    // The popup is closed, but the test still holds it, so its address is still the key under
    // which the factor can be asked for.
    EXPECT_FLOAT_EQ(GameTimeController::Instance()->GetModifier(popup.get()), 0.0f);
}

// While open, the popup stops time and its button restarts. A cancel of the token closes it, and
// in contrast to the desync popup it then takes its factor back.
TEST_F(GenericPopupsTest, TheWaitForSyncPopupClosesOnCancelAndRestartsOnlyWhileAlive) {
    Tasks::CancellationTokenSource source;
    int restarts = 0;
    auto popup = Open<UIPopupWaitJournalSync>(std::make_shared<UISetupWaitJournalSyncPopup>(
        source.Token(), "network_error_title", "network_error_reload_description", [&restarts] { ++restarts; }));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Text(*popup->Node(), "Title"), "No network");
    EXPECT_FLOAT_EQ(GameTimeController::Instance()->GetModifier(popup.get()), 0.0f);
    // The button is fetched while the popup is open, so that the same button can be clicked again
    // after the close.
    auto reload = Child(*popup->Node(), "Reload")->GetComponent<UIButton>();
    reload->PerformNormalClick();
    EXPECT_EQ(restarts, 1);
    source.Cancel();
    RunFrames(1);
    EXPECT_FALSE(IsOpen<UIPopupWaitJournalSync>());
    EXPECT_FALSE(popup->IsAlive());
    EXPECT_FLOAT_EQ(GameTimeController::Instance()->GetModifier(popup.get()), 1.0f) << "its factor is removed";
    // Leaving a popup that is already closed and then clicking its old button must both be without
    // effect: the restart count stays at 1.
    popup->Exit();
    reload->PerformNormalClick();
    EXPECT_EQ(restarts, 1) << "hidden: unwired and no longer alive";
}

TEST_F(GenericPopupsTest, ALateCancelAfterTheWaitPopupIsGoneTouchesNothing) {
    Tasks::CancellationTokenSource source;
    auto popup = Open<UIPopupWaitJournalSync>(
        std::make_shared<UISetupWaitJournalSyncPopup>(source.Token(), "t", "d", nullptr));
    ASSERT_NE(popup, nullptr);
    // The node is destroyed and the test gives up its own reference, then two frames let the
    // removal finish. Only after that does the cancel come, so a registration still tied to the
    // popup would reach an object that no longer exists.
    Platform::Engine::Current()->Destroy(*popup->Node());
    popup.reset();
    RunFrames(2);
    source.Cancel();  // the registration went with the popup
    RunFrames(1);
    // There is no value to compare; getting here without a crash is the result.
    SUCCEED();
}

// A click on reconnect swaps the button for the loading sign until the timeout has passed without
// the popup being closed.
TEST_F(GenericPopupsTest, TheConnectionCheckBringsItsButtonBackAfterTheTimeout) {
    int reconnects = 0;
    auto popup = Open<UIPopupConnectionCheck>(
        std::make_shared<UISetupPopupConnectionCheck>([&reconnects] { ++reconnects; }));
    ASSERT_NE(popup, nullptr);
    auto* button = Child(*popup->Node(), "Reconnect");
    auto* loading = Child(*popup->Node(), "Loading");
    EXPECT_TRUE(button->ActiveSelf());
    EXPECT_FALSE(loading->ActiveSelf());
    Click(*popup->Node(), "Reconnect");
    EXPECT_EQ(reconnects, 1);
    EXPECT_FALSE(button->ActiveSelf());
    EXPECT_TRUE(loading->ActiveSelf());
    // The timeout is enclosed from both sides: after 24 * 0.2 = 4.8 seconds the button is still
    // hidden, and two more frames, 5.2 seconds in all, bring it back.
    RunFrames(24, 0.2);  // 4.8 s
    EXPECT_FALSE(button->ActiveSelf());
    RunFrames(2, 0.2);
    EXPECT_TRUE(button->ActiveSelf());
    EXPECT_FALSE(loading->ActiveSelf());
    popup->Close();
    RunFrames(1);
    EXPECT_FALSE(IsOpen<UIPopupConnectionCheck>());
}

TEST_F(GenericPopupsTest, InTheLoadingSceneTheConnectionCheckDestroysItsObjectOnClose) {
    // The new scene replaces the one the fixture prepared, so the core canvas is built again and
    // the manager initialised on it before a popup can be opened.
    Engine().LoadScene(UIPopupConnectionCheck::LoadingSceneName);
    UiTests::MakeCoreCanvas(Engine());
    Manager().Initialize();
    auto popup = Open<UIPopupConnectionCheck>(std::make_shared<UISetupPopupConnectionCheck>(nullptr));
    ASSERT_NE(popup, nullptr);
    popup->Close();
    RunFrames(1);
    // The shared pointer keeps the popup object itself alive, so it can still be asked whether its
    // scene object has been destroyed.
    EXPECT_TRUE(popup->IsDestroyed());
}

}  // namespace
