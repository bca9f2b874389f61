#pragma once
// Shows a scroll-up or a scroll-down button while a target row (the player's current floor or
// collection step) lies above or below the window of a provider list, and scrolls there on a
// click. The buttons follow the list every 15th frame, or at once on UpdateButtons(); they
// compare with the last window, so they may lag by up to 15 frames.

#include <cstdint>
#include <memory>

#include "client/ui/framework/UIEvent.h"
#include "platform/Component.h"
#include "platform/resources/SerializedMembers.h"

namespace Client {

class InfinityScrollRect2;
class InfinityScroll2GridSizeProviderScene;
class InfinityScrollRect2Scroller;
class UIButton;

class AbstractInfinityRect2ScrollerButtons : public Platform::Component {
public:
    AbstractInfinityRect2ScrollerButtons();
    ~AbstractInfinityRect2ScrollerButtons() override;

    void UpdateButtons();
    int32_t WidgetTarget() const { return widgetTarget_; }

protected:
    // The subclass has its data.
    virtual bool IsValid() = 0;
    // The player's current item of interest, or a negative value for none.
    virtual int32_t GetCurrentTarget() = 0;
    // The row of that item in the list.
    virtual int32_t GetTarget(int32_t currentLevel) = 0;

    void OnCreate() override;
    void Update() override;

    // Template members, and for the windows that wire the buttons in code.
    std::weak_ptr<InfinityScrollRect2> infinityScrollRect2_;
    std::weak_ptr<InfinityScroll2GridSizeProviderScene> infinityScroll2Grid_;
    std::weak_ptr<InfinityScrollRect2Scroller> scroller_;
    int32_t correction_ = -1;
    std::weak_ptr<UIButton> buttonScrollUp_;
    std::weak_ptr<UIButton> buttonScrollDown_;
    int32_t widgetTarget_ = 0;

    template <typename T>
    static const Platform::SerializedMembers<T>& MembersOf() {
        using M = Platform::SerializedMembers<T>;
        static const M members{M::template Member<&T::infinityScrollRect2_>("_infinityScrollRect2"),
                               M::template Member<&T::infinityScroll2Grid_>("_infinityScroll2Grid"),
                               M::template Member<&T::scroller_>("_scroller"),
                               M::template Member<&T::correction_>("_correction"),
                               M::template Member<&T::buttonScrollUp_>("_buttonScrollUp"),
                               M::template Member<&T::buttonScrollDown_>("_buttonScrollDown"),
                               M::template Member<&T::widgetTarget_>("_widgetTarget")};
        return members;
    }

private:
    void OnButtonClick();
};

}  // namespace Client
