/*
 * Turns the list's index window and scroll offset into the visibility of two buttons and the index
 * they scroll to. Update polls on a frame counter and calls UpdateButtons only while the subclass
 * reports valid data. UpdateButtons stores widgetTarget_, which the click handler later passes to
 * the scroller found in OnCreate.
 */
#include "client/ui/framework/AbstractInfinityRect2ScrollerButtons.h"

#include "client/ui/framework/InfinityScrollRect2.h"
#include "client/ui/framework/InfinityScrollRectScroller.h"
#include "client/ui/framework/UIButton.h"
#include "client/util/format/TimeUtils.h"
#include "platform/SceneNode.h"
#include "platform/ui/ScrollRect.h"

namespace Client {

AbstractInfinityRect2ScrollerButtons::AbstractInfinityRect2ScrollerButtons() : Component(Platform::ComponentUpdates::Update) {}
AbstractInfinityRect2ScrollerButtons::~AbstractInfinityRect2ScrollerButtons() = default;

void AbstractInfinityRect2ScrollerButtons::OnCreate() {
    // Both buttons share one handler, since the direction follows from widgetTarget_.
    for (const auto& weak : {buttonScrollUp_, buttonScrollDown_}) {
        if (auto button = weak.lock()) {
            // Held weakly, so the subscription does not keep this component alive and a click
            // after its end does nothing.
            std::weak_ptr<AbstractInfinityRect2ScrollerButtons> self =
                std::static_pointer_cast<AbstractInfinityRect2ScrollerButtons>(shared_from_this());
            button->OnClick.Subscribe([self] {
                if (auto buttons = self.lock()) {
                    buttons->OnButtonClick();
                }
            });
        }
    }
    // Overwrites whatever scroller_ held with the one on this component's own node.
    scroller_ = Node() != nullptr ? Node()->GetComponent<InfinityScrollRect2Scroller>() : nullptr;
}

void AbstractInfinityRect2ScrollerButtons::Update() {
    if (FrameCountHelper::IsFrame15() && IsValid()) {
        UpdateButtons();
    }
}

void AbstractInfinityRect2ScrollerButtons::UpdateButtons() {
    auto list = infinityScrollRect2_.lock();
    auto grid = infinityScroll2Grid_.lock();
    auto content = list ? list->Content() : nullptr;
    auto viewport = list ? list->Viewport() : nullptr;
    if (!content || !viewport || !grid) {
        return;
    }
    const int32_t current = GetCurrentTarget();
    const int32_t target = GetTarget(current);
    const float y = content->AnchoredPosition().y;
    const bool known = target >= 0 && current >= 0;

    // A target equal to StartIndex still counts as above. The offset must also exceed the top
    // padding, so the button stays hidden at the top of the list.
    const bool up = known && list->StartIndex() >= target && y > static_cast<float>(grid->Padding().Top);
    // With content 2000 high, a viewport of 600 and elements of 100, the button hides once y
    // passes 1300, one element before the end.
    const bool down = known && list->EndIndex() < target &&
                      !(y > content->GetRect().height - viewport->GetRect().height - grid->GetElementSize(0).y);
    // With the default correction of -1, target 4 gives 3. When neither button shows, the earlier
    // value stays.
    if (up || down) {
        widgetTarget_ = target + correction_;
    }
    if (auto button = buttonScrollUp_.lock()) {
        button->SetVisibility(up);
    }
    if (auto button = buttonScrollDown_.lock()) {
        button->SetVisibility(down);
    }
}

void AbstractInfinityRect2ScrollerButtons::OnButtonClick() {
    if (auto scroller = scroller_.lock()) {
        scroller->ScrollTo(widgetTarget_);
    }
}

}  // namespace Client
