// A press on a button inside a list stays with the button until the pointer has moved the
// threshold, then goes to the list, which scrolls from there on.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScrollListFixture.h"
#include "client/ui/framework/CustomScrollRect.h"
#include "client/ui/framework/SwitchDrag.h"
#include "platform/SceneNode.h"
#include "platform/ui/Graphic.h"

namespace UiTests {
namespace {

using Kind = Platform::InputEvent::Kind;
using Platform::Vector2;

// One list takes the entries of both the recorder and the switch event, so their relative order
// can be checked. It is static and outlives a test, which is why SetUp clears it.
std::vector<std::string>& Heard() {
    static std::vector<std::string> heard;
    return heard;
}

// Writes down the pointer-up and end-drag its object gets.
class PressRecorder : public Platform::Component, public Platform::IPointerUpHandler, public Platform::IEndDragHandler {
public:
    void OnPointerUp(Platform::PointerEventData&) override { Heard().push_back("up"); }
    void OnEndDrag(Platform::PointerEventData&) override { Heard().push_back("endDrag"); }
};

// A 400 by 400 view over content 1000 high, with a button in the content that fills the view at
// first. The button carries both the recorder and the SwitchDrag, so the recorder hears what the
// press's first owner is sent.
class SwitchDragTest : public ScrollListFixture {
protected:
    void SetUp() override {
        ScrollListFixture::SetUp();
        Heard().clear();
        auto& view = MakeView({400, 400});
        scroll_ = Add<Client::CustomScrollRect>(view);
        scroll_->SetHorizontal(false);
        content_ = Platform::RectTransform::Of(MakeTopLeft(view, "Content", {400, 1000}));
        scroll_->SetContent(content_);
        auto& button = MakeTopLeft(*content_->Node(), "Button", {400, 400});
        Add<Platform::Image>(button);
        Add<PressRecorder>(button);
        switch_ = Add<Client::SwitchDrag>(button);
        switch_->SetTarget(&view);
        switch_->OnPreDragSwitched.Subscribe([] { Heard().push_back("switched"); });
        RunFrames(1);
    }
    // Grows as the pointer drags the content upwards; 0 means that the list has not moved.
    float Y() const { return content_->AnchoredPosition().y; }

    std::shared_ptr<Client::CustomScrollRect> scroll_;
    std::shared_ptr<Platform::RectTransform> content_;
    std::shared_ptr<Client::SwitchDrag> switch_;
};

TEST_F(SwitchDragTest, UnderTheThresholdThePressStaysAtItThePressMoves) {
    Pointer(Kind::PointerDown, Centre);
    Pointer(Kind::PointerMove, Centre + Vector2{0, 12});  // the event system's drag begins
    // Just short of the threshold of 20, measured from the press and not from the point where the
    // drag began.
    Pointer(Kind::PointerMove, Centre + Vector2{0, 19.9f});
    EXPECT_TRUE(Heard().empty());
    EXPECT_FLOAT_EQ(Y(), 0) << "the list has not taken the drag";

    // Exactly 20 is enough. The switch is announced first, then the button gets its pointer-up and
    // end-drag, so it can finish its press before the list takes over.
    Pointer(Kind::PointerMove, Centre + Vector2{0, 20});
    EXPECT_EQ(Heard(), (std::vector<std::string>{"switched", "up", "endDrag"}));
    Pointer(Kind::PointerMove, Centre + Vector2{0, 60});
    // The drag began at 12, so a pointer at 60 gives 60 - 12 = 48, neither 60 from the press nor
    // 40 from the switch.
    EXPECT_FLOAT_EQ(Y(), 48) << "the list scrolls from where the drag began";
    Pointer(Kind::PointerMove, Centre + Vector2{0, 80});
    Pointer(Kind::PointerUp, Centre + Vector2{0, 80});
    EXPECT_EQ(Heard().size(), 3u) << "switched once; the old owner hears nothing more";
    // The list keeps its speed after the release, so it can coast on.
    EXPECT_FALSE(scroll_->Velocity() == Vector2::Zero());
}

TEST_F(SwitchDragTest, WithoutATargetThePressNeverLeaves) {
    switch_->SetTarget(nullptr);
    Pointer(Kind::PointerDown, Centre);
    Pointer(Kind::PointerMove, Centre + Vector2{0, 12});
    // Far past the threshold, yet with no target there is no switch: the button hears its own up
    // and end-drag only at the release.
    Pointer(Kind::PointerMove, Centre + Vector2{0, 100});
    Pointer(Kind::PointerUp, Centre + Vector2{0, 100});
    EXPECT_EQ(Heard(), (std::vector<std::string>{"up", "endDrag"}));
    EXPECT_FLOAT_EQ(Y(), 0);
}

}  // namespace
}  // namespace UiTests
