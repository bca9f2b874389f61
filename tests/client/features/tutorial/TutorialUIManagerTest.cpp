// The overlay over a core canvas: one pointer at a time, the lock window and the lifted
// highlight of a blocking pointer, their removal in the same frame, and the hint views.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "UiFrameworkFixture.h"
#include "base/Exceptions.h"
#include "client/features/tutorial/TutorialUIManager.h"
#include "client/ui/framework/CoreCanvas.h"
#include "client/ui/framework/FrameworkComponentTypes.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UiDump.h"

namespace TutorialTests {
namespace {

using Client::TutorialUIManager;
using Platform::SceneNode;
using Platform::Vector2;

// Middle of the canvas in screen coordinates. A 200 by 200 node placed at {0, 0} covers 440 to 640
// across and 860 to 1060 up, so this point hits it.
constexpr Vector2 Centre{540, 960};

// Each test starts with Press lying under Cover, both centred on the same point. Touches there
// reach Cover until something lifts Press, which makes the top hit a direct measure of the
// highlight.
class TutorialUIManagerTest : public UiTests::UiFrameworkFixture {
protected:
    // The base set-up comes first because Core and Engine are used right after it. Cover is added
    // after Press under the same parent and is larger, 300 against 200, so it is drawn later and
    // hides Press completely.
    void SetUp() override {
        UiFrameworkFixture::SetUp();
        Client::RegisterFrameworkComponentTypes();
        Client::RegisterTutorialTypes();
        windows_ = Core().WindowsRoot();
        button_ = &Rect(*windows_, "Press", {0, 0}, {200, 200});
        Engine().AddComponent(*button_, std::make_shared<Platform::Image>());
        auto& cover = Rect(*windows_, "Cover", {0, 0}, {300, 300});
        Engine().AddComponent(cover, std::make_shared<Platform::Image>());
    }

    TutorialUIManager& Tutorial() { return *TutorialUIManager::Instance(); }

    // Builds a bare node with a RectTransform and no graphic, so it takes no touches until a test
    // adds an Image. The position is an offset from the centre of the parent, not from a corner.
    SceneNode& Rect(SceneNode& parent, const std::string& name, Vector2 position, Vector2 size) {
        auto& node = Engine().CreateNode(name);
        Engine().SetParent(node, &parent, false);
        auto rect = std::make_shared<Platform::RectTransform>();
        Engine().AddComponent(node, rect);
        rect->SetAnchoredPosition(position);
        rect->SetSizeDelta(size);
        return node;
    }

    static int Count(const std::string& name) { return static_cast<int>(Platform::UiDump::FindByName(name).size()); }
    // The first hit is the topmost one. An empty string means that nothing was hit, which keeps a
    // comparison with a node name valid.
    static std::string TopHit(Vector2 at = Centre) {
        const auto hits = Platform::EventSystem::Current()->RaycastAll(at);
        return hits.empty() ? std::string() : hits.front()->Node()->Name();
    }

    SceneNode* windows_ = nullptr;
    SceneNode* button_ = nullptr;
};

// While a pointer exists, a further create call is ignored as a whole. The second call asks for a
// lock and a fader, yet no lock window appears and the button gains no Canvas.
TEST_F(TutorialUIManagerTest, TheFirstPointerStaysWhileItExists) {
    struct Case {
        const char* name;
        bool firstBySet;
    };
    for (const Case& c : {Case{"made by CreateCursor", false}, Case{"made by Set", true}}) {
        SCOPED_TRACE(c.name);
        if (c.firstBySet) {
            Tutorial().Set(windows_, button_);
        } else {
            Tutorial().CreateCursorDefault(button_, button_, false, false);
        }
        ASSERT_TRUE(Tutorial().IsCreated());
        SceneNode* first = Tutorial().Cursor();
        Tutorial().CreateCursorDefault(button_, button_, true, true);
        EXPECT_EQ(Tutorial().Cursor(), first);
        EXPECT_EQ(Tutorial().LockWindow(), nullptr);
        EXPECT_EQ(button_->GetComponent<Platform::Canvas>(), nullptr);
        // A frame passes before counting, so that a clone made and dropped by the ignored call
        // would not be counted by mistake.
        RunFrames(1);
        EXPECT_EQ(Count("TutorialCursor(Clone)"), 1);
        Tutorial().DestroyCursor();
        // The state is cleared at once, while the node itself is only expected to be gone after
        // the next frame.
        EXPECT_FALSE(Tutorial().IsCreated());
        RunFrames(1);
        EXPECT_EQ(Count("TutorialCursor(Clone)"), 0);
    }
}

// Set reuses a living pointer by moving it under the new parent, so its node stays the same and
// the clone count stays at one. After DestroyCursor it has to build a new one.
TEST_F(TutorialUIManagerTest, SetMakesAFreshPointerAfterDestroyAndOtherwiseOnlyMovesIt) {
    auto& other = Rect(*windows_, "Other", {200, -300}, {50, 50});
    Tutorial().Set(windows_, button_);
    SceneNode* first = Tutorial().Cursor();
    Tutorial().Set(&other, &other);
    EXPECT_EQ(Tutorial().Cursor(), first);
    EXPECT_EQ(first->Parent(), &other);
    RunFrames(1);
    EXPECT_EQ(Count("TutorialCursor(Clone)"), 1);

    // The handle is taken while the node lives. It turns false once the node is gone, whereas the
    // raw pointer first could no longer be examined.
    const Platform::NodeHandle firstHandle = first->Handle();
    Tutorial().DestroyCursor();
    RunFrames(1);
    EXPECT_FALSE(firstHandle);
    Tutorial().Set(windows_, button_);
    EXPECT_TRUE(Tutorial().IsCreated());
    ASSERT_NE(Tutorial().Cursor(), nullptr);
    EXPECT_EQ(Tutorial().Cursor()->Parent(), windows_);
}

// Three layers are checked: the pointer at order 20, the highlighted object at 10 and the lock
// window beneath both. Each variant of the lock goes through the full cycle of create, touch and
// remove.
TEST_F(TutorialUIManagerTest, ABlockingPointerLiftsTheHighlightAboveItsLockWindow) {
    struct Case {
        bool hasFader;
        const char* lockName;
    };
    for (const Case& c : {Case{true, "TutorialLockWindowWithFader"}, Case{false, "TutorialLockWindow"}}) {
        SCOPED_TRACE(c.lockName);
        // Also guards the second round: it holds only if the first left neither a lock nor a
        // lifted button behind.
        ASSERT_EQ(TopHit(), "Cover");
        Tutorial().CreateCursorDefault(button_, button_, true, c.hasFader);
        ASSERT_NE(Tutorial().LockWindow(), nullptr);
        EXPECT_EQ(Tutorial().LockWindow()->Name(), std::string(c.lockName) + "(Clone)");
        EXPECT_EQ(Tutorial().LockWindow()->Parent(), Core().Node());
        auto cursorCanvas = Tutorial().Cursor()->GetComponent<Platform::Canvas>();
        ASSERT_NE(cursorCanvas, nullptr);
        EXPECT_TRUE(cursorCanvas->OverrideSorting());
        EXPECT_EQ(cursorCanvas->SortingOrder(), 20);
        auto highlight = button_->GetComponent<Platform::Canvas>();
        ASSERT_NE(highlight, nullptr);
        EXPECT_TRUE(highlight->OverrideSorting());
        EXPECT_EQ(highlight->SortingOrder(), 10);
        // The nested Canvas needs a raycaster of its own, or the lifted button would be drawn on
        // top without receiving touches.
        EXPECT_NE(button_->GetComponent<Platform::GraphicRaycaster>(), nullptr);
        const std::string dump = Platform::UiDump::Text();
        // The rectangle follows from the centre: 540 - 100 = 440 and 960 - 100 = 860. Lifting the
        // button must not move or resize it.
        EXPECT_NE(dump.find("Canvas/Windows/Press [Image Canvas GraphicRaycaster] rect=440,860,200,200 sprite=none color=1,1,1,1 "
                            "overrideSorting=true sortingOrder=10"), std::string::npos) << dump;
        EXPECT_EQ(TopHit(), "Press") << "the highlight takes the touch over the cover and the lock";
        // Cover reaches from 390 to 690 across and 810 to 1110 up, so {40, 40} lies outside it and
        // outside the button, leaving the lock as the top hit.
        EXPECT_EQ(TopHit({40, 40}), std::string(c.lockName) + "(Clone)")
            << "the lock takes every other touch";

        Tutorial().DestroyCursor();
        EXPECT_EQ(button_->GetComponent<Platform::Canvas>(), nullptr) << "gone in the same frame";
        EXPECT_EQ(button_->GetComponent<Platform::GraphicRaycaster>(), nullptr);
        const auto order = Platform::UiDump::VisibleNodes();
        // VisibleNodes is in drawing order, so a smaller position means further back. Press must
        // again come before Cover.
        EXPECT_LT(std::find(order.begin(), order.end(), button_), std::find_if(order.begin(), order.end(), [](auto* n) {
                      return n->Name() == "Cover";
                  })) << "back under its canvas, below the cover";
        RunFrames(1);
        EXPECT_EQ(TopHit(), "Cover");
        EXPECT_EQ(Count(std::string(c.lockName) + "(Clone)"), 0);
        EXPECT_EQ(Count("TutorialCursor(Clone)"), 0);
    }
}

TEST_F(TutorialUIManagerTest, ANonBlockingPointerAddsNothingAndABlockingOneNeedsItsObject) {
    // The fader flag is set without blocking, which shows that it has no effect by itself.
    Tutorial().CreateCursorDefault(button_, button_, false, true);
    EXPECT_EQ(Tutorial().LockWindow(), nullptr);
    // The two are the RectTransform from Rect and the Image from SetUp; an added Canvas or
    // raycaster would raise the count.
    EXPECT_EQ(button_->Components().size(), 2u);
    EXPECT_EQ(Tutorial().Cursor()->GetComponent<Platform::Canvas>(), nullptr);
    Tutorial().DestroyCursor();
    RunFrames(1);

    // Caught by hand and not with EXPECT_THROW, because the message is checked too.
    try {
        Tutorial().CreateCursorDefault(button_, nullptr, true, false);
        FAIL() << "no error";
    } catch (const Ember::NullReferenceException& error) {
        EXPECT_STREQ(error.what(), "activeObject is null");
    }
    // A failed creation must leave no half-made pointer. If IsCreated stayed true, later create
    // calls would be ignored; the counts below show that no clone stays in the scene either.
    EXPECT_FALSE(Tutorial().IsCreated());
    EXPECT_EQ(Tutorial().Cursor(), nullptr);
    RunFrames(1);
    EXPECT_EQ(Count("TutorialCursor(Clone)"), 0);
    EXPECT_EQ(Count("TutorialLockWindow(Clone)"), 0);
}

TEST_F(TutorialUIManagerTest, ALockLosesItsHighlightWhenTheObjectGoesHidesOrLiesUnderAnOverlayOpenedAbove) {
    // Returns the popup that the activation callback delivers. The callback writes to a local by
    // reference, so it has to run before ActivatePopup returns; otherwise the result is null,
    // which both callers check for.
    const auto openPopup = [this] {
        std::shared_ptr<UiTests::UIPopupTest> opened;
        Manager().ActivatePopup<UiTests::UIPopupTest>(
            std::make_shared<UiTests::UISetupTest>("over"),
            Client::ActivationSettings(false, [&opened](const auto& overlay) {
                opened = std::dynamic_pointer_cast<UiTests::UIPopupTest>(overlay);
            }));
        return opened;
    };
    struct Case {
        const char* name;
        // Leaves the highlighted object in the lock's way; true when the lock has lost it.
        std::function<bool(SceneNode& object)> leave;
    };
    const std::vector<Case> cases{
        {"the object is destroyed", [this](SceneNode& object) {
             // The frame lets the destruction take effect before the lock is asked about its
             // object.
             Engine().Destroy(object);
             RunFrames(1);
             return true;
         }},
        {"its window is hidden", [this](SceneNode& object) {
             // Hides the parent and leaves the object's own flag alone, so the loss has to be
             // judged by visibility through the hierarchy. No frame runs, so the answer must be
             // current at once.
             Engine().SetActive(*object.Parent(), false);
             return true;
         }},
        {"a popup opens above it", [openPopup](SceneNode&) {
             EXPECT_NE(openPopup(), nullptr);
             return true;
         }},
        {"it lies in the popup on top", [this, openPopup](SceneNode& object) {
             // The object moves into the popup itself, so no overlay lies above it any more and
             // the highlight still counts as held.
             auto popup = openPopup();
             EXPECT_NE(popup, nullptr);
             if (popup != nullptr) Engine().SetParent(object, popup->Node(), false);
             return false;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh holder for each case, since the cases destroy, hide or move what they are given.
        auto& holder = Rect(*windows_, "Holder", {0, 0}, {400, 400});
        auto& object = Rect(holder, "Target", {0, 0}, {100, 100});
        Tutorial().CreateCursorDefault(&object, &object, true, true);
        EXPECT_EQ(Tutorial().HighlightedObject(), &object);
        EXPECT_FALSE(Tutorial().IsHighlightLost());
        const bool lost = c.leave(object);
        EXPECT_EQ(Tutorial().IsHighlightLost(), lost);
        // The lock goes while the popup and the holder are still there, so the cleared state comes
        // from DestroyCursor and not from the clean-up below.
        Tutorial().DestroyCursor();
        EXPECT_FALSE(Tutorial().IsHighlightLost()) << "no lock, nothing lost";
        EXPECT_EQ(Tutorial().HighlightedObject(), nullptr);
        Manager().CloseAllPopups();
        Engine().Destroy(holder);
        RunFrames(1);
    }

    // A pointer without a lock holds nobody: it is never lost.
    auto& free = Rect(*windows_, "Free", {0, 0}, {100, 100});
    Tutorial().CreateCursorDefault(&free, &free, false, false);
    // The same kind of hiding that loses a locked highlight above; without a lock it must not
    // count.
    Engine().SetActive(free, false);
    EXPECT_FALSE(Tutorial().IsHighlightLost());
    Tutorial().DestroyCursor();
}

TEST_F(TutorialUIManagerTest, ThePointerFollowsItsPivotUntilThePivotIsGone) {
    auto& list = Rect(*windows_, "List", {0, 0}, {400, 400});
    auto& content = Rect(list, "Content", {0, 0}, {400, 1200});
    auto& item = Rect(content, "Item", {100, -200}, {80, 80});
    // The pointer's parent is the windows root and its pivot is the item, two separate nodes. It
    // therefore has to copy the position every frame and does not inherit the movement of the
    // content.
    Tutorial().Set(windows_, &item);
    // Corners 0 and 2 are opposite, so their average is the centre whatever the size or pivot, and
    // nodes of different sizes can be compared.
    const auto at = [&](SceneNode& node) {
        auto corners = Platform::RectTransform::Of(node)->GetWorldCorners();
        return Vector2{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    };
    RunFrames(1);
    EXPECT_EQ(at(*Tutorial().Cursor()), at(item));
    // Only the content moves, as scrolling would do. The item goes with it, from -200 to -200 +
    // 350 = 150 relative to the centre of the list.
    Platform::RectTransform::Of(content)->SetAnchoredPosition({0, 350});
    RunFrames(1);
    EXPECT_EQ(at(*Tutorial().Cursor()), at(item)) << "a scrolled target";
    const Vector2 last = at(item);
    // Destroyed at once, so both following frames run without a pivot. The pointer must stay at
    // the last position and stay created, since losing the pivot does not end it.
    Engine().DestroyImmediate(item);
    RunFrames(2);
    EXPECT_EQ(at(*Tutorial().Cursor()), last);
    EXPECT_TRUE(Tutorial().IsCreated());
    Tutorial().DestroyCursor();
}

TEST_F(TutorialUIManagerTest, TheDefaultRootIsTheCoreCanvasWhenOneExists) {
    // Our layout sets no root of its own.
    EXPECT_EQ(Tutorial().DefaultUIRoot(), Core().Node());
}

TEST_F(TutorialUIManagerTest, WithoutACoreCanvasTheRootIsTheManagersOwnAndStaysSo) {
    // The canvas has to go before the first read of DefaultUIRoot, because that read fixes the
    // answer for good.
    Engine().DestroyImmediate(*Core().Node());
    EXPECT_EQ(Tutorial().DefaultUIRoot(), Tutorial().Node());
    // A new core canvas would be the preferred root on a first read; here it comes too late to
    // change the choice.
    auto& later = UiTests::MakeCoreCanvas(Engine());
    EXPECT_NE(later.Node(), nullptr);
    EXPECT_EQ(Tutorial().DefaultUIRoot(), Tutorial().Node()) << "chosen on first read";
}

TEST_F(TutorialUIManagerTest, BothHintsStartHiddenAndShowAtTheirAnchor) {
    auto* manager = Tutorial().Node();
    auto hint = Tutorial().GetHintTransform();
    ASSERT_NE(hint, nullptr);
    EXPECT_FALSE(hint->Node()->ActiveSelf());
    SceneNode* portrait = nullptr;
    // The portrait view is looked up by name among the direct children, so renaming or nesting
    // that node breaks this test.
    for (const auto& child : manager->Children()) {
        if (child->Name() == "HintTextPortrait") portrait = child.get();
    }
    ASSERT_NE(portrait, nullptr);
    EXPECT_FALSE(portrait->ActiveSelf());

    Tutorial().ShowHint("Tap here", Client::UIHintText::Anchor::Bottom, {0, 80});
    EXPECT_TRUE(hint->Node()->ActiveSelf());
    EXPECT_FALSE(portrait->ActiveSelf()) << "the views are independent";
    const auto texts = Platform::UiDump::FindByText("Tap here");
    ASSERT_EQ(texts.size(), 1u);
    // The label sits inside a content node, and that node hangs under the one named after the
    // anchor. The offset is applied to the content, so {0, 80} is read there and not on the label.
    auto* content = texts[0]->Parent();
    EXPECT_EQ(content->Parent()->Name(), "Bottom");
    EXPECT_EQ(Platform::RectTransform::Of(*content)->AnchoredPosition(), (Vector2{0, 80}));

    // An empty sprite pointer is accepted: the portrait hint still shows.
    Tutorial().ShowHintPortrait("Look", std::shared_ptr<const Platform::Sprite>(), Client::UIHintText::Anchor::Top,
                                {0, -10});
    EXPECT_TRUE(portrait->ActiveSelf());
    // Each hide call affects its own view, so the portrait has to survive this one.
    Tutorial().HideHint();
    EXPECT_FALSE(hint->Node()->ActiveSelf());
    EXPECT_TRUE(portrait->ActiveSelf());
    Tutorial().HideHintPortrait();
    EXPECT_FALSE(portrait->ActiveSelf());
}

}  // namespace
}  // namespace TutorialTests
