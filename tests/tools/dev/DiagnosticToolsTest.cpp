// The error loop, the stall button and the scroll driver.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "DevMenuFixture.h"
#include "client/core/IAnrSimulator.h"
#include "client/core/ServiceLocator.h"
#include "client/core/CloudTimeManager.h"
#include "client/features/clans/chat/ChatListeningService.h"
#include "client/features/clans/chat/ClanChatHistoryService.h"
#include "client/ui/framework/CustomScrollRect.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/framework/UIPopupNetworkError.h"
#include "client/util/ILocalizationSource.h"
#include "client/util/Localization.h"
#include "config/battle/FixtureConfigManager.h"
#include "client/ui/framework/UIButton.h"
#include "platform/Engine.h"
#include "platform/SceneNode.h"
#include "platform/time/Time.h"
#include "platform/ui/EventData.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollRect.h"
#include "tools/dev/DiagnosticTools.h"

namespace DevTools::Tests {
namespace {

class RecordingStall final : public Client::IAnrSimulator {
public:
    void SimulateAnr() override { ++Calls; }
    int Calls = 0;
};

// Sits beside a scroll view and hears each wheel step it gets.
class WheelSteps final : public Platform::Component, public Platform::IScrollHandler {
public:
    void OnScroll(Platform::PointerEventData& data) override { Deltas.push_back(data.ScrollDelta.y); }
    std::vector<float> Deltas;
};

// The bundled game data as the process's texts.
class BundledTexts final : public Client::ILocalizationSource {
public:
    std::shared_ptr<Model::Configs::IConfigManager> ConfigManager() const override {
        // Built on an empty owner, the returned pointer refers to the manager without owning it.
        // It does not keep configs_ alive, so this object must outlive whoever holds the pointer.
        return std::shared_ptr<Model::Configs::IConfigManager>(std::shared_ptr<void>(), configs_.Manager());
    }
    std::shared_ptr<Client::ILocalizationManager> LocalizationManager() const override { return nullptr; }

private:
    Model::Configs::Testing::FixtureConfigManager configs_{EMBER_SOURCE_DIR "/data/configs"};
};

class DiagnosticToolsTest : public DevMenuFixture {
protected:
    // Counts over the whole console so far, so callers compare the count before and after a
    // stretch of frames.
    size_t ErrorsSoFar() const {
        size_t count = 0;
        for (const auto& line : engine_->ConsoleLines()) {
            if (line.Text.find(UICheatsFaultlineCrash::Message) != std::string::npos) ++count;
        }
        return count;
    }
    // A scroll list under a window placed under the core canvas, with a listener beside it.
    std::shared_ptr<WheelSteps> Window(Platform::SceneNode& canvas, const std::string& name) {
        auto& window = Engine().CreateNode(name);
        Engine().SetParent(window, &canvas);
        auto& list = Engine().CreateNode("List");
        Engine().SetParent(list, &window);
        Engine().AddComponent(list, std::make_shared<Client::CustomScrollRect>());
        auto steps = std::make_shared<WheelSteps>();
        // Placed on the same node as the scroll rect, so it hears the wheel steps sent to that
        // list.
        Engine().AddComponent(list, steps);
        return steps;
    }
    Platform::SceneNode& OpenScrollDriver() {
        auto& root = OpenMenu(8);
        RunFrames(1);
        auto& panel = At(root, "Content/Panels/ManualScroll");
        // The panel is switched on directly, without going through the menu's own navigation.
        Engine().SetActive(panel, true);
        return panel;
    }
    std::shared_ptr<Client::UIButton> Button(Platform::SceneNode& panel, const char* name) {
        return At(panel, name).GetComponent<Client::UIButton>();
    }
};

TEST_F(DiagnosticToolsTest, TheErrorLoopRaisesEveryThirtiethFrameUntilSwitchedOff) {
    auto& node = Engine().CreateNode("ErrorLoop");
    auto loop = std::make_shared<UICheatsFaultlineCrash>();
    Engine().AddComponent(node, loop);
    while (Platform::Time::FrameCount() < 58) RunFrames(1);
    // The click comes at frame 58, yet the errors are expected at 60, 90 and 120. The loop goes by
    // the engine's frame number being a multiple of 30, not by the frames since the click, which
    // would give 88 and 118.
    loop->PerformNormalClick();
    ASSERT_TRUE(loop->IsRunning());
    std::vector<int32_t> raisedAt;
    while (Platform::Time::FrameCount() < 125) {
        // Counting around a single frame ties an error to the frame number that raised it.
        const size_t before = ErrorsSoFar();
        RunFrames(1);
        if (ErrorsSoFar() > before) raisedAt.push_back(Platform::Time::FrameCount());
    }
    EXPECT_EQ(raisedAt, (std::vector<int32_t>{60, 90, 120}));
    loop->PerformNormalClick();
    const size_t before = ErrorsSoFar();
    // A second click switches the loop off. These 70 frames run from 125 to 195 and pass 150 and
    // 180, where a running loop would have raised again.
    RunFrames(70);
    EXPECT_EQ(ErrorsSoFar(), before);
}

TEST_F(DiagnosticToolsTest, TheStallButtonAsksTheDiagnosticsOnce) {
    auto stall = std::make_shared<RecordingStall>();
    // Registered under the interface, which is how the button finds it, and before the click that
    // asks for it.
    Client::ServiceLocator::Instance().Register<Client::IAnrSimulator>(stall);
    auto& node = Engine().CreateNode("Stall");
    auto button = std::make_shared<UICheatsAnrSimulator>();
    Engine().AddComponent(node, button);
    button->PerformNormalClick();
    EXPECT_EQ(stall->Calls, 1);
}

TEST_F(DiagnosticToolsTest, ChatRestoreOpensTheChatsLostConnectionPopup) {
    BundledTexts texts;
    // Hands over a plain pointer to a local object, so it is reset to null at the end of the test,
    // before texts is destroyed.
    Client::Localization::SetProcessSource(&texts);
    auto manager = std::make_shared<Client::UIManager>();
    auto previous = Client::UIManager::Install(manager);
    // The chat's neighbours play no part in its confirmation.
    auto& locator = Client::ServiceLocator::Instance();
    // The explicit std::function selects registration by factory and turns the lambda's bare
    // nullptr into an empty shared pointer. The history service thus resolves to null.
    locator.Register<Client::ClanChatHistoryService>(
        std::function<std::shared_ptr<Client::ClanChatHistoryService>()>([] { return nullptr; }));
    auto clock = std::make_shared<Client::CloudTimeManager>();
    clock->Initialize(1'800'000'000);
    locator.Register<Client::CloudTimeManager>(clock);
    auto chat = std::make_shared<Client::ChatListeningService>(Client::Net::ServiceAddressPolicy({}, ""));
    locator.Register<Client::ChatListeningService>(chat);
    auto& node = Engine().CreateNode("ChatRestore");
    auto restore = std::make_shared<UICheatsChatRestore>();
    Engine().AddComponent(node, restore);
    Platform::PointerEventData click;
    restore->OnPointerClick(click);
    // An ASSERT, because back() on an empty container is undefined.
    ASSERT_FALSE(manager->Activations().empty());
    const auto& opened = manager->Activations().back();
    EXPECT_EQ(opened.PopupType, std::type_index(typeid(Client::UIPopupNetworkError)));
    const auto* setup = opened.SetupAs<Client::UISetupPopupNetworkError>();
    ASSERT_NE(setup, nullptr);
    EXPECT_EQ(setup->Caption, Client::Localization::Get("description_network_error_arena"));
    // The popup must come with a retry callback, not just its text.
    EXPECT_TRUE(static_cast<bool>(setup->OnRetry));
    // The popup's view finishes loading (or failing to) before its manager goes.
    RunFrames(3);
    // The popups are closed and given a frame while their manager is still installed. Only then is
    // the chat torn down and the previous manager put back.
    manager->CloseAllPopups();
    RunFrames(1);
    chat->TearDown();
    Client::UIManager::Install(previous);
    Client::Localization::SetProcessSource(nullptr);
}

TEST_F(DiagnosticToolsTest, FindPicksTheListOfTheTopMostWindow) {
    auto& canvas = Engine().CreateNode("CoreCanvas");
    auto page = Window(canvas, "Page");
    // Created after the page and so the later child of the canvas, which makes it the topmost
    // window.
    auto popup = Window(canvas, "Popup");
    auto& panel = OpenScrollDriver();
    auto driver = panel.GetComponent<UIChestsEditorManualScroll>();
    auto caption = At(panel, "Target").GetComponent<Platform::Label>();
    EXPECT_EQ(caption->Text(), "Not set");

    Button(panel, "Find")->PerformNormalClick();
    ASSERT_NE(driver->Target(), nullptr);
    EXPECT_EQ(driver->Target()->Parent()->Name(), "Popup");
    EXPECT_EQ(caption->Text(), "CoreCanvas/ Popup/ List");

    Button(panel, "Up")->PerformNormalClick();
    Button(panel, "Down")->PerformNormalClick();
    // At the default speed of 10, a click on Up sends -10 and one on Down sends +10, and the list
    // of the lower window hears nothing.
    EXPECT_EQ(popup->Deltas, (std::vector<float>{-10.0f, 10.0f}));
    EXPECT_TRUE(page->Deltas.empty());
}

TEST_F(DiagnosticToolsTest, WithoutAScrollViewFindReportsNotFoundAndStepsGoNowhere) {
    auto& panel = OpenScrollDriver();
    Button(panel, "Find")->PerformNormalClick();
    EXPECT_EQ(At(panel, "Target").GetComponent<Platform::Label>()->Text(), "Not found");
    bool warned = false;
    for (const auto& line : engine_->ConsoleLines()) warned = warned || line.Text == "Not found!";
    EXPECT_TRUE(warned);
    auto driver = panel.GetComponent<UIChestsEditorManualScroll>();
    Button(panel, "Up")->PerformNormalClick();
    // With no target found, the Up click has to pass without an error and without setting one.
    EXPECT_EQ(driver->Target(), nullptr);
}

TEST_F(DiagnosticToolsTest, TheSpeedTextIsClampedAndTextThatIsNoNumberIsIgnored) {
    auto& panel = OpenScrollDriver();
    auto driver = panel.GetComponent<UIChestsEditorManualScroll>();
    auto field = At(panel, "SpeedText").GetComponent<Platform::InputField>();
    auto slider = At(panel, "Speed").GetComponent<Platform::Slider>();
    EXPECT_EQ(driver->ScrollDelta(), 10.0f);
    EXPECT_EQ(field->Text(), "10");
    EXPECT_EQ(slider->Value(), 10.0f);
    struct Case {
        const char* text;
        float speed;
    };
    // The order of the cases matters: "abc" expects 0 because it changes nothing and -5 was
    // clamped to 0 just before it.
    for (const Case c : {Case{"250", 100.0f}, Case{"-5", 0.0f}, Case{"abc", 0.0f}, Case{"42", 42.0f}}) {
        field->SetText(c.text);
        EXPECT_EQ(driver->ScrollDelta(), c.speed) << c.text;
        EXPECT_EQ(slider->Value(), c.speed) << c.text;
        EXPECT_EQ(field->Text(), c.text);  // the field keeps what was typed
    }
    slider->SetValue(30.0f);
    EXPECT_EQ(driver->ScrollDelta(), 30.0f);
    // Slider and text affect each other unevenly. Moving the slider rewrites the text, while
    // typing "250" sets the slider to 100 and leaves the text as typed.
    EXPECT_EQ(field->Text(), "30");
}

TEST_F(DiagnosticToolsTest, AHoldStepsEveryFrameOneWayAndItsClickOnceTheOther) {
    auto& canvas = Engine().CreateNode("CoreCanvas");
    auto popup = Window(canvas, "Popup");
    auto& panel = OpenScrollDriver();
    Button(panel, "Find")->PerformNormalClick();
    auto up = Button(panel, "Up");
    // Raises the events in the order of a real press: down, frames held, up, then the click that
    // follows a release.
    up->OnDown.Raise();
    RunFrames(10);
    up->OnUp.Raise();
    up->PerformNormalClick();
    // Parentheses make ten elements of 10, one for each held frame; braces would make a vector of
    // two. The click's -10 comes last, as a hold scrolls the opposite way to a click on the same
    // button.
    std::vector<float> expected(10, 10.0f);
    expected.push_back(-10.0f);
    EXPECT_EQ(popup->Deltas, expected);
    // Three frames after the release add no step, so letting go ends the hold.
    RunFrames(3);
    EXPECT_EQ(popup->Deltas.size(), expected.size());

    popup->Deltas.clear();
    auto down = Button(panel, "Down");
    down->OnDown.Raise();
    RunFrames(2);
    down->OnUp.Raise();
    down->PerformNormalClick();
    // Down mirrors Up: two held frames give -10 each and the click gives +10.
    EXPECT_EQ(popup->Deltas, (std::vector<float>{-10.0f, -10.0f, 10.0f}));
}

}  // namespace
}  // namespace DevTools::Tests
