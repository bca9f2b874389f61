#pragma once
// Where the player's finger is relative to UI elements. Keeps a reusable list of raycast hits
// and the UI manager's core canvas, taken at first use and not refreshed.

#include <memory>
#include <vector>

#include "platform/Component.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace Client {

class UIHelper {
public:
    // The first touch that has just begun decides; with no beginning touch (a mouse, or a
    // finger held from before) the answer is true.
    static bool IsClickInRectangle(const Platform::RectTransform& target);
    // The pointer position inside the rect, through the core canvas's camera when it renders
    // in screen space through one.
    static bool RectangleContainsScreenPoint(const Platform::RectTransform& target);
    // Whether a UI hit under the pointer keeps the tap from the 3D scene: blockers that allow
    // world clicks let it through.
    static bool IsPointerOverUIObject();
    // For popups, every frame: closes the popup on a tap outside the exclusive rect while it
    // is the popup on top.
    template <class TPopup>
    static void UpdateHidingByAnyClick(TPopup& popup, const Platform::RectTransform& exclusive) {
        if (IsHidingClick(popup, exclusive)) {
            popup.Close();
        }
    }
    // A tap outside the exclusive rect while the popup is on top.
    static bool IsHidingClick(const Platform::Component& popup, const Platform::RectTransform& exclusive);

    // Forgets the core canvas and the hits, so the next use takes them anew.
    static void Reset();

private:
    struct State {
        bool canvasTaken = false;
        std::weak_ptr<Platform::Canvas> coreCanvas;
        std::vector<std::shared_ptr<Platform::Graphic>> results;
    };
    static State& Raw();
    // The state, with the core canvas taken at the first call.
    static State& Statics();
    static std::shared_ptr<Platform::Canvas> CoreCanvas();
};

}  // namespace Client
