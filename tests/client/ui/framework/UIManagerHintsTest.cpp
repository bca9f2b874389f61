// The hint, loading and keyboard overlays of the UI manager: loaded on first use, then kept.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "UiFrameworkFixture.h"
#include "client/ui/framework/CoreCanvas.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UIHintGradient.h"
#include "client/ui/framework/UIHintLoading.h"
#include "client/ui/framework/UIVirtualKeyboard.h"
#include "platform/IEngine.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"

namespace UiTests {
namespace {

using Client::UIHintGradient;
using Client::UIHintLoading;
using Client::UIVirtualKeyboard;

// Looks among the direct children only. A missing child is reported as a failure and returned as
// null, which the callers dereference without a check.
Platform::SceneNode* Child(const Platform::SceneNode& node, const std::string& name) {
    for (const auto& child : node.Children()) {
        if (child->Name() == name) {
            return child.get();
        }
    }
    ADD_FAILURE() << node.Name() << " has no child " << name;
    return nullptr;
}

class UIManagerHintsTest : public UiFrameworkFixture {
protected:
    // Finds hidden components as well as visible ones, so its count shows whether an overlay was
    // kept and reused or created a second time.
    template <class T>
    std::vector<std::shared_ptr<T>> All() {
        return Platform::FindComponentsOfType<T>(Engine());
    }
    static std::string TextOf(const UIHintGradient& hint) {
        return Child(*hint.Node(), "Text")->GetComponent<Platform::Label>()->Text();
    }
};

TEST_F(UIManagerHintsTest, TheTextHintLoadsOnFirstUseAtTopLevelThenIsReused) {
    Manager().ShowHint("first");
    EXPECT_TRUE(All<UIHintGradient>().empty()) << "the load completes on a later frame";
    RunFrames(3);
    auto hints = All<UIHintGradient>();
    ASSERT_EQ(hints.size(), 1U);
    const auto hint = hints[0];
    // The text hint has no parent node, unlike the keyboard, which is placed under the hint root.
    EXPECT_EQ(hint->Node()->Parent(), nullptr);
    EXPECT_TRUE(hint->IsVisible());
    EXPECT_EQ(TextOf(*hint), "first");

    hint->SetVisibility(false);
    Manager().ShowHint("second");
    EXPECT_TRUE(hint->IsVisible()) << "a kept hint is shown at once";
    EXPECT_EQ(TextOf(*hint), "second");
    EXPECT_EQ(All<UIHintGradient>().size(), 1U);
}

// While nothing is loaded yet, each request starts its own load, so two requests leave two copies.
// The copy that arrives last becomes the one used for later requests.
TEST_F(UIManagerHintsTest, RequestsBeforeTheFirstLoadCompletesKeepTheLastToArrive) {
    Manager().ShowHint("a");
    Manager().ShowHint("b");
    Manager().ShowLoading();
    Manager().ShowLoading();
    Manager().ShowKeyboard("x", {}, {}, {});
    Manager().ShowKeyboard("y", {}, {}, {});
    RunFrames(3);
    const auto hints = All<UIHintGradient>();
    ASSERT_EQ(hints.size(), 2U);
    EXPECT_EQ(All<UIHintLoading>().size(), 2U);
    EXPECT_EQ(All<UIVirtualKeyboard>().size(), 2U);

    Manager().ShowHint("c");
    std::vector<std::string> texts{TextOf(*hints[0]), TextOf(*hints[1])};
    // Sorted because the order in which the components are found is not part of the check. Showing
    // "c" turns the pair a, b into a, c.
    std::sort(texts.begin(), texts.end());
    EXPECT_EQ(texts, (std::vector<std::string>{"a", "c"})) << "the copy that showed \"b\" arrived last";

    Manager().ShowKeyboard("z", {}, {}, {});
    std::vector<std::string> fields;
    for (const auto& keyboard : All<UIVirtualKeyboard>()) {
        fields.push_back(keyboard->Text());
    }
    std::sort(fields.begin(), fields.end());
    EXPECT_EQ(fields, (std::vector<std::string>{"x", "z"}));
    EXPECT_EQ(All<UIVirtualKeyboard>().size(), 2U);
}

TEST_F(UIManagerHintsTest, LoadingShowsAndHides) {
    Manager().HideLoading();  // nothing loaded: nothing happens
    RunFrames(3);
    EXPECT_TRUE(All<UIHintLoading>().empty());

    Manager().ShowLoading();
    RunFrames(3);
    const auto loading = All<UIHintLoading>();
    ASSERT_EQ(loading.size(), 1U);
    EXPECT_TRUE(loading[0]->IsVisible());
    // 50 frames of 0.02 s make 1 s, enough for the fade to bring alpha to 1.
    RunFrames(50);
    EXPECT_NEAR(loading[0]->Alpha(), 1.0f, 1e-4f);
    Manager().HideLoading();
    // 48 frames are 0.96 s, just short of the 1 s fade, so the overlay must still count as
    // visible.
    RunFrames(48);
    EXPECT_TRUE(loading[0]->IsVisible()) << "hidden after the fade's time";
    RunFrames(3);  // 1 s of frames of 0.02 s, summed in single precision, ends a frame late
    EXPECT_FALSE(loading[0]->IsVisible());
    EXPECT_NEAR(loading[0]->Alpha(), 0.0f, 1e-4f);

    // The hiding waits on unscaled time.
    Manager().ShowLoading();
    Manager().HideLoading();
    // With the scale at 0 scaled time stands still, yet 52 frames still pass 1.04 s of unscaled
    // time, enough for the hiding to finish.
    Engine().Clock().SetTimeScale(0.0);
    RunFrames(52);
    EXPECT_FALSE(loading[0]->IsVisible());
    Engine().Clock().SetTimeScale(1.0);
    Manager().ShowLoading();
    // Visible again without running a frame, because the loaded overlay is reused.
    EXPECT_TRUE(loading[0]->IsVisible());
    EXPECT_EQ(All<UIHintLoading>().size(), 1U);
}

TEST_F(UIManagerHintsTest, TheKeyboardOpensUnderTheHintRootAndReportsItsText) {
    std::vector<std::string> calls;
    // The three callbacks write into one list, so their order and number can be checked together.
    // They keep a reference to calls, which therefore has to outlive the keyboard's use of them.
    const auto open = [&](const std::string& text) {
        Manager().ShowKeyboard(
            text, [&](float height) { calls.push_back("show " + std::to_string(static_cast<int>(height))); },
            [&](const std::string& done) { calls.push_back("done " + done); },
            [&](const std::string& closed) { calls.push_back("close " + closed); });
    };
    Manager().CloseKeyboard();  // nothing loaded: nothing happens
    open("hello");
    RunFrames(3);
    const auto keyboards = All<UIVirtualKeyboard>();
    ASSERT_EQ(keyboards.size(), 1U);
    const auto keyboard = keyboards[0];
    EXPECT_EQ(keyboard->Node()->Parent(), Core().HintRoot());
    EXPECT_TRUE(keyboard->IsVisible());
    EXPECT_EQ(keyboard->Text(), "hello");
    // 25 frames are 0.5 s, time for the panel to finish opening; the show callback then reports a
    // height of 300, once.
    RunFrames(25);
    EXPECT_EQ(calls, (std::vector<std::string>{"show 300"}));

    // The send button hands over the field's text once the panel is away, edits included.
    auto* panel = Child(*keyboard->Node(), "Panel");
    Child(*panel, "Send")->GetComponent<Client::UIButton>()->OnClick.Raise();
    // The field is changed 10 frames after the click, while the panel is still leaving. Getting
    // "edited" after 15 more frames shows that the text is read at the end of the closing and not
    // at the click.
    RunFrames(10);
    Child(*panel, "Field")->GetComponent<Platform::InputField>()->SetText("edited");
    RunFrames(15);
    EXPECT_FALSE(keyboard->IsVisible());
    EXPECT_EQ(calls.back(), "done edited");

    open("again");
    EXPECT_TRUE(keyboard->IsVisible());
    EXPECT_EQ(keyboard->Text(), "again");
    RunFrames(25);
    // The close button also reports the text, but through the third callback instead of the
    // second.
    Child(*panel, "Close")->GetComponent<Client::UIButton>()->OnClick.Raise();
    RunFrames(25);
    EXPECT_EQ(calls.back(), "close again");

    open("quiet");
    // Cleared after opening, so that anything found later can come only from CloseKeyboard, which
    // hides the keyboard without waiting for a frame.
    calls.clear();
    Manager().CloseKeyboard();
    EXPECT_FALSE(keyboard->IsVisible());
    EXPECT_TRUE(calls.empty()) << "closing through the manager calls nothing";
    EXPECT_EQ(All<UIVirtualKeyboard>().size(), 1U);
}

}  // namespace
}  // namespace UiTests
