// The kit's two on-screen answers: the short hint and the confirmation, whose action runs only
// on its confirm button.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "DevMenuFixture.h"
#include "client/core/EngineTaskPump.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UIGenericPopups.h"
#include "client/ui/framework/UIHintGradient.h"
#include "client/ui/framework/UIManager.h"
#include "platform/IEngine.h"
#include "platform/SceneNode.h"
#include "platform/ui/Label.h"
#include "support/CoreCanvasStandIn.h"
#include "support/SceneSearch.h"
#include "tools/dev/DevPanelKit.h"

namespace DevTools::Tests {
namespace {

// Adds to the menu fixture what popups need: a task pump on the engine, a fresh UI manager and a
// core canvas.
class DevPanelKitPopupsTest : public DevMenuFixture {
protected:
    void SetUp() override {
        DevMenuFixture::SetUp();
        pump_ = std::make_unique<Client::Tasks::EngineTaskPump>(engine_);
        previousUi_ = Client::UIManager::Install(std::make_shared<Client::UIManager>());
        TestSupport::MakeCoreCanvas(Engine());
    }
    void TearDown() override {
        // Frames run while the pump still exists so that pending popup work can move on. The pump
        // goes before the engine it was built on.
        RunFrames(3);
        pump_.reset();
        Client::UIManager::Install(previousUi_);
        DevMenuFixture::TearDown();
    }

    // Answers with a description in place of the text when there is not exactly one hint, for
    // example "2 hints", so a failed comparison says what was found.
    std::string HintText() {
        const auto hints = Platform::FindComponentsOfType<Client::UIHintGradient>(Engine());
        if (hints.size() != 1u) return std::to_string(hints.size()) + " hints";
        auto* text = TestSupport::FindDescendant(*hints.front()->Node(), "Text");
        return text != nullptr ? text->GetComponent<Platform::Label>()->Text() : "no text";
    }
    std::shared_ptr<Client::UIPopupConfirmation> Confirmation() {
        return Client::UIManager::Instance()->FindPopup<Client::UIPopupConfirmation>();
    }
    std::string Text(const std::string& name) {
        auto* node = TestSupport::FindDescendant(*Confirmation()->Node(), name);
        return node != nullptr ? node->GetComponent<Platform::Label>()->Text() : "no " + name;
    }
    void Click(const std::string& name) {
        auto* node = TestSupport::FindDescendant(*Confirmation()->Node(), name);
        // A fatal assertion leaves only this helper; the calling test goes on.
        ASSERT_NE(node, nullptr) << name;
        node->GetComponent<Client::UIButton>()->PerformNormalClick();
        RunFrames(2);
    }

private:
    std::unique_ptr<Client::Tasks::EngineTaskPump> pump_;
    std::shared_ptr<Client::UIManager> previousUi_;
};

TEST_F(DevPanelKitPopupsTest, AHintShowsItsFixedTextAndANewOneReplacesIt) {
    // The placeholder has to come out unchanged: the text is shown as given and not run through a
    // formatter.
    DevPanelKit::ShowHint("Saved: {0}");
    RunFrames(3);
    EXPECT_EQ(HintText(), "Saved: {0}");
    DevPanelKit::ShowHint("Done");
    RunFrames(1);
    // This also proves the replacement, because HintText would return "2 hints" if the first were
    // still there.
    EXPECT_EQ(HintText(), "Done");
}

TEST_F(DevPanelKitPopupsTest, TheConfirmationRunsItsActionOnlyOnTheConfirmButton) {
    for (const std::string button : {"Decline", "Close", "Confirm"}) {
        SCOPED_TRACE(button);
        // The counter belongs to one round and the action holds a reference to it, so the popup
        // must be gone before the round ends. The last expectation of the loop checks that.
        int runs = 0;
        DevPanelKit::AskConfirmation("Reset?", "The save is replaced.", [&runs] { ++runs; });
        RunFrames(2);
        ASSERT_NE(Confirmation(), nullptr);
        EXPECT_EQ(Text("Caption"), "Reset?");
        EXPECT_EQ(Text("Message"), "The save is replaced.");
        Click(button);
        // Decline and Close dismiss the popup without running the action; Confirm runs it exactly
        // once.
        EXPECT_EQ(runs, button == "Confirm" ? 1 : 0);
        EXPECT_EQ(Confirmation(), nullptr);
    }
}

}  // namespace
}  // namespace DevTools::Tests
