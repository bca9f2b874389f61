// The view bases, the root canvas, the back key and the simple popups.

#include <gtest/gtest.h>

#include <algorithm>

#include "UiFrameworkFixture.h"
#include "base/Exceptions.h"
#include "client/config/ClientConfigFixture.h"
#include "client/config/Globals.h"
#include "client/ui/framework/AbstractSimplePopup.h"
#include "client/ui/framework/BackButtonHandler.h"
#include "client/ui/framework/BackKeyTargets.h"
#include "client/ui/framework/UIBackBase.h"
#include "client/ui/framework/UIBaseAnimated.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UIEffectInitialAnimation.h"
#include "client/ui/framework/UIManager.h"
#include "platform/camera/Camera.h"
#include "platform/resources/ResourceTypes.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

namespace UiTests {
namespace {

using Platform::InputEvent;
using Platform::SceneNode;
using Platform::Vector2;

// The touch point that hits a Rect node left where it was created. Offsets from the root's centre
// add to it: a node moved up by 600 is tapped at y 960 + 600.
constexpr Vector2 Centre{540, 960};

// Adds short ways to build nodes below the windows root. All of them work on the fixture's own
// engine and canvas, so nothing built here carries over to the next test.
class ViewsTest : public UiFrameworkFixture {
protected:
    // Makes a default component unless one is passed in, and returns the shared pointer so the
    // test can go on using the component after the node has it.
    template <typename C>
    std::shared_ptr<C> Add(SceneNode& node, std::shared_ptr<C> component = std::make_shared<C>()) {
        Engine().AddComponent(node, component);
        return component;
    }
    // A 200 x 200 node at the centre of the windows root.
    SceneNode& Rect(std::string name, SceneNode* parent = nullptr) {
        auto& node = Engine().CreateNode(std::move(name));
        Engine().SetParent(node, parent != nullptr ? parent : Core().WindowsRoot(), false);
        auto rect = Add<Platform::RectTransform>(node);
        rect->SetSizeDelta({200, 200});
        return node;
    }
    // The image is the button's own graphic, whose alpha the test of the transparent look reads.
    std::shared_ptr<Client::UIButton> Button(std::string name) {
        auto& node = Rect(std::move(name));
        Add<Platform::Image>(node);
        return Add<Client::UIButton>(node);
    }
};

struct Counts {
    int click = 0, locked = 0, down = 0, up = 0;
};

// Runs the same press and release on an open and on a locked button. The locked one must stay
// silent on down, up and click and keep its scale, so a player sees no reaction except what the
// locked click triggers.
TEST_F(ViewsTest, ALockedButtonReportsOnlyTheLockedClick) {
    for (const bool receive : {true, false}) {
        SCOPED_TRACE(receive);
        auto button = Button("Button");
        // Declared inside the loop, so each round counts from zero.
        Counts counts;
        button->OnClick.Subscribe([&counts] { ++counts.click; });
        button->OnLockedClick.Subscribe([&counts] { ++counts.locked; });
        button->OnDown.Subscribe([&counts] { ++counts.down; });
        button->OnUp.Subscribe([&counts] { ++counts.up; });
        button->SetClickFlag(receive);
        Send(InputEvent::Kind::TouchDown, Centre);
        // Has to be read between down and up, as the release brings the scale back to 1.
        const float pressedScale = button->Node()->GetTransform().LocalScale().x;
        Send(InputEvent::Kind::TouchUp, Centre);
        EXPECT_EQ(counts.click, receive ? 1 : 0);
        EXPECT_EQ(counts.locked, receive ? 0 : 1);
        EXPECT_EQ(counts.down, receive ? 1 : 0);
        EXPECT_EQ(counts.up, receive ? 1 : 0);
        EXPECT_FLOAT_EQ(pressedScale, receive ? 0.9f : 1.0f);
        EXPECT_FLOAT_EQ(button->Node()->GetTransform().LocalScale().x, 1.0f);
        if (receive) {
            EXPECT_EQ(Manager().SelectedElement(), button);
        }
        // The next round puts its button at the same point, so this one has to be gone before that
        // touch is sent.
        Engine().Destroy(*button->Node());
        RunFrames(1);
    }
    // Checked after the loop, where the test's own pointers to the buttons are gone and only a
    // strong reference held elsewhere could keep one alive.
    EXPECT_FALSE(Manager().SelectedElement()) << "the selected element does not outlive its node";
}

// Disabling the button fades its own image and those of its children to 0.6, and enabling it
// restores them to 1. The child that is already inactive must change too, or it would show the
// wrong look when it is activated later.
TEST_F(ViewsTest, TheTransparentLookSparesClickTargetsAndReachesInactiveGraphics) {
    auto button = Button("Button");
    auto& hidden = Rect("Hidden", button->Node());
    auto hiddenImage = Add<Platform::Image>(hidden);
    Engine().SetActive(hidden, false);
    // The node's name is all that marks this child as a click target here; its image must keep
    // alpha 1 while the others fade.
    auto& target = Rect("click_target", button->Node());
    auto targetImage = Add<Platform::Image>(target);
    auto own = button->Node()->GetComponent<Platform::Image>();
    button->SetEnabled(false);
    EXPECT_FALSE(button->ReceiveClicks());
    EXPECT_FLOAT_EQ(own->GetColor().a, 0.6f);
    EXPECT_FLOAT_EQ(hiddenImage->GetColor().a, 0.6f);
    EXPECT_FLOAT_EQ(targetImage->GetColor().a, 1.0f);
    button->SetEnabled(true);
    EXPECT_TRUE(button->ReceiveClicks());
    EXPECT_FLOAT_EQ(own->GetColor().a, 1.0f);
    EXPECT_FLOAT_EQ(hiddenImage->GetColor().a, 1.0f);
}

// No release is ever sent, so the scale can only be restored by the hiding or the showing itself.
TEST_F(ViewsTest, AButtonHiddenWhilePressedComesBackAtItsNormalScale) {
    auto button = Button("Button");
    Send(InputEvent::Kind::TouchDown, Centre);
    EXPECT_FLOAT_EQ(button->Node()->GetTransform().LocalScale().x, 0.9f);
    button->SetVisibility(false);
    button->SetVisibility(true);
    EXPECT_FLOAT_EQ(button->Node()->GetTransform().LocalScale().x, 1.0f);
}

// Sets the animation fields of the base from code, in place of values loaded from a template.
class Animated : public Client::UIBaseAnimated {
public:
    void Set(Client::AnimationType open, Client::AnimationType close, bool alpha) {
        animationOpen_ = open;
        animationClose_ = close;
        useAlpha_ = alpha;
    }
};

TEST_F(ViewsTest, AnimatedViewsStayVisibleUntilTheirHideEnds) {
    auto& node = Rect("Animated");
    auto view = Add<Animated>(node);

    view->Set(Client::AnimationType::None, Client::AnimationType::None, false);
    // Even with no animation the hide goes through a sequence, so the node stays active until the
    // next frame has run.
    view->SetVisibility(false);
    EXPECT_TRUE(node.ActiveSelf()) << "until the empty sequence completes";
    RunFrames(1);
    EXPECT_FALSE(node.ActiveSelf());

    view->Set(Client::AnimationType::Left, Client::AnimationType::Right, true);
    view->SetVisibility(true);
    // By then the slide from the left is over and the view rests at x 0.
    RunFrames(20);
    EXPECT_NEAR(Platform::RectTransform::Of(node)->AnchoredPosition().x, 0.0f, 1e-3f);
    view->SetVisibility(false);
    // Two frames are too few to finish the close, so the view is both visible and closing at this
    // point.
    RunFrames(2);
    EXPECT_TRUE(view->IsVisible());
    EXPECT_TRUE(view->IsClosing());
    view->SetVisibility(true);  // cancels the close
    // Longer than the 20 frames the opening was given, so a close that was still running would
    // have hidden the node by now.
    RunFrames(30);
    EXPECT_TRUE(node.ActiveSelf());
    EXPECT_FALSE(view->IsClosing());
    // The test adds no canvas group itself. Its alpha must be back at 1, although the interrupted
    // close had begun to fade it.
    EXPECT_FLOAT_EQ(node.GetComponent<Platform::CanvasGroup>()->Alpha(), 1.0f);
}

TEST_F(ViewsTest, TheInitialAnimationSlidesInFromOffScreenOnEveryShow) {
    // Must come before CreateView, because the template uses this type and the fixture does not
    // register it.
    Platform::ResourceTypes::Register<Client::UIEffectInitialAnimation>();
    auto root = Manager().CreateView<Platform::RectTransform>("UI/UIEffectInitialAnimationTest", Core().WindowsRoot());
    ASSERT_TRUE(root);
    const Vector2 screen = Platform::RectTransform::Of(*Core().Node())->SizeDelta();
    // With a zero size the start and end positions would be the same, and the checks below would
    // prove nothing.
    ASSERT_GT(screen.x, 0.0f);
    ASSERT_GT(screen.y, 0.0f);
    struct Case {
        std::string side;
        Vector2 start;
    };
    // Each child is named after the side it comes from and starts one full screen away. On a
    // screen 1000 wide, "Left" starts at x -1000 and "Right" at x 1000, both with y 0.
    const std::vector<Case> cases{{"Down", {0, -screen.y}},
                                  {"Up", {0, screen.y}},
                                  {"Left", {-screen.x, 0}},
                                  {"Right", {screen.x, 0}}};
    const auto panel = [&](const std::string& side) {
        for (const auto& child : root->Node()->Children()) {
            if (child->Name() == side) {
                return Platform::RectTransform::Of(*child);
            }
        }
        return std::shared_ptr<Platform::RectTransform>();
    };
    for (int show = 0; show < 2; ++show) {
        for (const auto& c : cases) {
            // Read before a frame has run, so the start position has to be set as the view becomes
            // active; set any later, the panel would flash at its resting place.
            const auto at = panel(c.side)->AnchoredPosition();
            EXPECT_FLOAT_EQ(at.x, c.start.x) << c.side << " show " << show;
            EXPECT_FLOAT_EQ(at.y, c.start.y) << c.side << " show " << show;
        }
        RunFrames(20);  // 0.4 s, past the 0.25 s slide
        for (const auto& c : cases) {
            const auto at = panel(c.side)->AnchoredPosition();
            EXPECT_NEAR(at.x, 0.0f, 1e-3f) << c.side;
            EXPECT_NEAR(at.y, 0.0f, 1e-3f) << c.side;
        }
        // Hides and shows the view with no frame between, so the second round finds the panels
        // back at their start only if every activation restarts the slide.
        Engine().SetActive(*root->Node(), false);
        Engine().SetActive(*root->Node(), true);
    }
}

TEST_F(ViewsTest, CanvasModes) {
    // EXPECT_THROW checks just the type, so the inner block compares the message and throws again
    // to let the outer check see the exception.
    EXPECT_THROW(
        {
            try {
                Core().SwitchCanvasMode(2);
            } catch (const Ember::ArgumentException& e) {
                EXPECT_STREQ(e.what(), "Just no!");
                throw;
            }
        },
        Ember::ArgumentException);
    try {
        Core().SwitchCanvasMode(7);
        // Without this line a call that throws nothing would pass unnoticed.
        ADD_FAILURE() << "no error";
    } catch (const Ember::ArgumentOutOfRangeException& e) {
        EXPECT_EQ(e.ParamName(), "renderMode");
    }
    Core().SwitchCanvasMode(1);
    // The repeated switch must reuse the first camera; the count of one below depends on it.
    Core().SwitchCanvasMode(1);
    const auto cameras = Platform::FindComponentsOfType<Platform::Camera>(Engine());
    // An assertion that ends the test, as the next line indexes the list.
    ASSERT_EQ(cameras.size(), 1U);
    const auto& camera = *cameras[0];
    EXPECT_EQ(camera.Node()->Name(), "CoreCanvas Screen Space Camera");
    // 1 << 5 is 32, a mask with one bit set, so the camera draws layer 5 alone.
    EXPECT_EQ(camera.CullingMask(), 1 << 5);
    EXPECT_FLOAT_EQ(camera.Depth(), -1.0f);
    EXPECT_FLOAT_EQ(Core().Canvas()->PlaneDistance(), 550.0f);
    EXPECT_EQ(Core().Canvas()->WorldCamera(), cameras[0]);
    EXPECT_EQ(Core().Canvas()->GetRenderMode(), Platform::RenderMode::ScreenSpaceCamera);
    Core().SwitchCanvasMode(0);
    // Leaving camera mode switches the camera's node off rather than leaving it to render beside
    // the overlay.
    EXPECT_FALSE(camera.Node()->ActiveSelf());
    EXPECT_EQ(Core().Canvas()->GetRenderMode(), Platform::RenderMode::ScreenSpaceOverlay);
}

// One class plays all four back-key targets, and the name tells their journal entries apart. The
// log must be set before Close or HandleBack runs, since both write through it directly.
struct Target final : Client::IGachaSceneVisibility,
                      Client::ITroopsOfferScene,
                      Client::IBoughtCardView,
                      Client::IActiveScreen {
    bool visible = true;
    std::vector<std::string>* log = nullptr;
    std::string name;
    bool IsVisible() const override { return visible; }
    void Close() override { log->push_back(name + " close"); }
    void HandleBack() override { log->push_back(name + " back"); }
};

class SpecialBack : public Client::UIBackBaseSpecial {
public:
    void HandleBack() override { Journal().push_back("special back"); }
};

// Each row turns off one more step from the front while all later ones still apply, so the
// expected entry shows which step comes next and that a single press reaches no more than one of
// them. The screen target is installed in every row and gets the key when all flags are false.
TEST_F(ViewsTest, TheBackKeyGoesToTheFirstStepThatApplies) {
    struct Case {
        const char* name;
        bool gacha, special, popup, window, troops, card;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"the card-draw scene swallows it", true, true, true, true, true, true, {}},
        {"a special element", false, true, true, true, true, true, {"special back"}},
        {"the popup over a window", false, false, true, true, true, true, {"UIPopupTest Final", "UIPopupTest TearDown", "UIPopupTest Unsubscribe"}},
        {"the window", false, false, false, true, true, true, {"UIWindowTest Final", "UIWindowTest TearDown", "UIWindowTest Unsubscribe"}},
        {"the troops offer", false, false, false, false, true, true, {"troops close"}},
        {"the bought card", false, false, false, false, false, true, {"card back"}},
        {"the active screen", false, false, false, false, false, false, {"screen back"}},
    };
    Client::BackButtonHandler handler;
    // Declared after the handler it refers to, so it is destroyed first.
    auto hook = Engine().AddFrameHook(Platform::FrameStep::BeforeRender, [&handler] { handler.Update(); });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto gacha = std::make_shared<Target>();
        auto troops = std::make_shared<Target>();
        auto card = std::make_shared<Target>();
        auto screen = std::make_shared<Target>();
        gacha->visible = c.gacha;
        troops->visible = c.troops;
        card->visible = c.card;
        troops->log = card->log = screen->log = &Journal();
        troops->name = "troops";
        card->name = "card";
        screen->name = "screen";
        // The targets are matched by position: card-draw scene, troops offer, bought card, active
        // screen. The earlier set is kept, to be put back at the end of the round.
        const auto previous = Client::BackKeyTargets::Install({gacha, troops, card, screen});
        // Opened before the popup, so in rows with both the popup lies on top and is the one
        // expected to close.
        if (c.window) Manager().ActivateWindow<UIWindowTest>(std::make_shared<UISetupTest>(), Client::ActivationSettings(false));
        if (c.popup) Manager().ActivatePopup<UIPopupTest>(std::make_shared<UISetupTest>(), Client::ActivationSettings(false));
        std::shared_ptr<SpecialBack> special;
        if (c.special) special = Add<SpecialBack>(Engine().CreateNode("Special"));
        // Opening the views has already written their hooks, so the list is emptied to leave only
        // what the key press causes.
        Journal().clear();
        PressBack();
        EXPECT_EQ(Journal(), c.expected);
        Client::BackKeyTargets::Install(previous);
        Manager().CloseAllPopups();
        Manager().CloseAllActiveWindows();
        // The call in the condition does the work. It repeats until no element takes the key, so a
        // special element that the first row never reached cannot take it in a later one.
        while (Manager().TryHandleBackElement()) {
        }
        if (special) Engine().Destroy(*special->Node());
        RunFrames(1);
    }
}

// The popup closes on the touch down, and the same finger's release still lands on the open
// button. Locking that button for a short time keeps one tap from closing the popup and opening it
// again.
TEST_F(ViewsTest, ASimplePopupHidesOnAnOutsideTapAndLocksItsOpenButton) {
    auto opener = Button("Opener");
    auto& node = Rect("Simple");
    // Moves the popup off the button. At 200 high it covers y 1460 to 1660 in touch coordinates,
    // while the opener covers 860 to 1060, so Centre is inside the button and outside the popup.
    Platform::RectTransform::Of(node)->SetAnchoredPosition({0, 600});
    auto popup = Add<Client::UISimplePopup>(node);
    popup->SetOpenButton(opener);
    RunFrames(1);
    Tap({540, 960 + 600});
    EXPECT_TRUE(popup->IsVisible()) << "a tap inside";
    Send(InputEvent::Kind::TouchDown, Centre);  // on the open button, outside the popup
    EXPECT_FALSE(popup->IsVisible());
    EXPECT_FALSE(opener->ReceiveClicks());
    // Subscribed between down and up, so it sees just the release that ends the closing tap.
    int clicks = 0;
    opener->OnClick.Subscribe([&clicks] { ++clicks; });
    Send(InputEvent::Kind::TouchUp, Centre);
    EXPECT_EQ(clicks, 0) << "the tap that hid the popup does not open it again";
    RunFrames(14, 0.02);  // 0.3 s of unscaled time
    EXPECT_FALSE(opener->ReceiveClicks());
    // Apart from the release's own frame, 14 frames of 0.02 s make 0.28 s, still within the lock;
    // three more make 0.34 s, past its end.
    RunFrames(3, 0.02);
    EXPECT_TRUE(opener->ReceiveClicks());
}

TEST_F(ViewsTest, TheMultiStringPopupReusesPooledLabels) {
    Platform::ResourceTypes::Register<Client::UISimplePopupMultistring>();
    const auto popup = Manager().CreateView<Client::UISimplePopupMultistring>("UI/UISimplePopupMultistring",
                                                                             Core().WindowsRoot());
    ASSERT_TRUE(popup);
    popup->SetContent({"a", "b", "c"});
    // A copy, so it still lists the first three labels after the content changes.
    const auto first = popup->ShownLabels();
    ASSERT_EQ(first.size(), 3U);
    EXPECT_EQ(first[2]->Text(), "c");
    popup->SetContent({"x", "y"});
    const auto second = popup->ShownLabels();
    ASSERT_EQ(second.size(), 2U);
    EXPECT_EQ(second[0]->Text(), "x");
    EXPECT_EQ(second[1]->Text(), "y");
    for (const auto& label : second) {
        // Compares pointers, not texts: each label now shown must be one of the first three
        // objects.
        EXPECT_NE(std::find(first.begin(), first.end(), label), first.end()) << "a pooled label";
    }
    const auto* lines = second[0]->Node()->Parent();
    EXPECT_EQ(lines->Name(), "Lines");
    // Still three children after going from three lines to two, so the spare label was kept for
    // reuse and none was added.
    EXPECT_EQ(lines->Children().size(), 3U);
    // Which two labels are reused is left open. The third of the first set must be either inactive
    // or among those now shown, so no old text stays on screen.
    EXPECT_FALSE(first[2]->Node()->ActiveSelf() && std::find(second.begin(), second.end(), first[2]) == second.end());
}

// A window whose bars depend on a flag, to show that the first set built is kept.
class PlainWindow : public Client::UIOverlayWindowBase {
public:
    // Gives the base's back-key hook an empty body, as these tests send no key.
    void HandleBack() override {}
};

class BankLikeWindow : public PlainWindow {
public:
    bool withTalents = false;
    const Client::CurrencyVisibilitySet* CurrencyVisibilityEntries() override {
        using Client::CurrencyVisibilityEntry;
        // Both branches go through CurrencySet, which keeps the first set it builds; after that
        // the list passed in no longer matters.
        return withTalents ? CurrencySet({CurrencyVisibilityEntry::Talents})
                           : CurrencySet({CurrencyVisibilityEntry::Coins, CurrencyVisibilityEntry::Gems});
    }
};

TEST(CurrencyVisibility, AWindowBuildsItsBarSetOnceAndTheBaseShowsNone) {
    using Client::CurrencyVisibilityEntry;
    PlainWindow plain;
    // Null stands for a window that shows no currency bars, so callers must check before using the
    // set.
    EXPECT_EQ(plain.CurrencyVisibilityEntries(), nullptr);

    BankLikeWindow window;
    const auto* first = window.CurrencyVisibilityEntries();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->Contains(CurrencyVisibilityEntry::Coins));
    EXPECT_TRUE(first->Contains(CurrencyVisibilityEntry::Gems));
    EXPECT_FALSE(first->Contains(CurrencyVisibilityEntry::Talents));
    EXPECT_FALSE(first->Contains(CurrencyVisibilityEntry::HuntMedal));
    window.withTalents = true;
    // The flag now asks for talents, yet the same pointer comes back, so callers may hold on to it
    // while the window lives.
    EXPECT_EQ(window.CurrencyVisibilityEntries(), first);
    // Lists the entries in the other order, which makes no difference to equality.
    EXPECT_EQ(*first, (Client::CurrencyVisibilitySet{CurrencyVisibilityEntry::Gems, CurrencyVisibilityEntry::Coins}));
}

// Records each language it is told of, so the size of the list shows how often the view was
// reached.
class LanguageView : public Client::UIBase {
public:
    std::vector<std::string> changes;
    void LocalizationChanged(const std::string& language) override { changes.push_back(language); }
};

TEST_F(ViewsTest, AViewHearsLanguageChangesOnlyWhileShown) {
    // Process-wide: ctest runs each test in its own process.
    Client::Tests::WriteFile(TempDir() / "package" / "configs" / "folder.txt", "configs");
    Client::Tests::WriteArchive(TempDir() / "package" / "configs" / "configs.zip", Client::Tests::SmallData());
    auto& node = Engine().CreateNode("LanguageView");
    const auto early = Add<LanguageView>(node);  // shown before the texts are committed
    auto& globals = Client::Globals::Instance();
    globals.Commit("configs");
    ASSERT_TRUE(globals.IsValid());
    const auto languages = globals.LocalizationManager();
    languages->ChangeLanguage("de");
    // The view was activated before the localization manager was ready, and committing the texts
    // does not connect it afterwards.
    EXPECT_TRUE(early->changes.empty());

    // Showing the view again connects it, now that the texts are there.
    Engine().SetActive(node, false);
    Engine().SetActive(node, true);
    // The language is already "de", but setting it again still notifies the views.
    languages->ChangeLanguage("de");
    EXPECT_EQ(early->changes, std::vector<std::string>{"de"});
    Engine().SetActive(node, false);
    languages->ChangeLanguage("en");
    EXPECT_EQ(early->changes.size(), 1U);
    // Shown once more so that the view is listening when it is destroyed; while hidden it would
    // have nothing to disconnect. The test's shared pointer keeps the object, so its list can
    // still be read afterwards.
    Engine().SetActive(node, true);
    Engine().Destroy(node);
    RunFrames(1);
    languages->ChangeLanguage("de");  // would reach a destroyed view if the handler stayed
    EXPECT_EQ(early->changes.size(), 1U);
}

}  // namespace
}  // namespace UiTests
