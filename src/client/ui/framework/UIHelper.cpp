/*
 * Answers pointer questions for UI code from one state object shared by the static methods.
 * Queries reach it through Statics, which looks up the core canvas on first use, while Reset goes
 * through Raw so that clearing does not trigger that lookup. The popup-hiding test combines the
 * rectangle test with the UI manager's popup order.
 */
#include "client/ui/framework/UIHelper.h"

#include "client/ui/framework/CoreCanvas.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/framework/UIRaycastBlocker.h"
#include "platform/input/Input.h"
#include "platform/ui/EventSystem.h"

namespace Client {

UIHelper::State& UIHelper::Raw() {
    static State state;
    return state;
}

UIHelper::State& UIHelper::Statics() {
    auto& state = Raw();
    if (!state.canvasTaken) {
        // Set before the lookup and whatever it finds: with no core canvas, CoreCanvas stays null
        // until Reset.
        state.canvasTaken = true;
        if (const auto core = UIManager::Instance()->CoreCanvas()) {
            state.coreCanvas = core->Canvas();
        }
    }
    return state;
}

std::shared_ptr<Platform::Canvas> UIHelper::CoreCanvas() { return Statics().coreCanvas.lock(); }

void UIHelper::Reset() {
    auto& state = Raw();
    state.canvasTaken = false;
    state.coreCanvas.reset();
    state.results.clear();
}

bool UIHelper::IsClickInRectangle(const Platform::RectTransform& target) {
    static_cast<void>(Statics());
    for (const auto& touch : Platform::Input::Current()->Touches()) {
        if (touch.Phase == Platform::TouchPhase::Began) {
            return RectangleContainsScreenPoint(target);
        }
    }
    // Lets a popup that polls every frame stay open between taps, since IsHidingClick negates this
    // answer.
    return true;
}

bool UIHelper::RectangleContainsScreenPoint(const Platform::RectTransform& target) {
    const auto pointer = Platform::Input::Current()->PointerPosition();
    const auto canvas = CoreCanvas();
    if (canvas && canvas->GetRenderMode() == Platform::RenderMode::ScreenSpaceCamera) {
        const auto camera = canvas->WorldCamera();
        return Platform::RectTransform::RectangleContainsScreenPoint(target, pointer, camera.get());
    }
    return Platform::RectTransform::RectangleContainsScreenPoint(target, pointer);
}

bool UIHelper::IsPointerOverUIObject() {
    auto& results = Statics().results;
    results.clear();
    if (const auto events = Platform::EventSystem::Current()) {
        const auto hits = events->RaycastAll(Platform::Input::Current()->PointerPosition());
        results.assign(hits.begin(), hits.end());
    }
    bool over = false;
    for (const auto& hit : results) {
        const auto* node = hit->Node();
        if (node == nullptr) {
            continue;
        }
        const auto blocker = node->GetComponent<UIRaycastBlocker>();
        // A hit without a blocker component counts as blocking, and one such hit is enough: an
        // allowing blocker alone gives false, an allowing blocker plus a plain image gives true.
        if (!blocker || !blocker->AllowWorldClick()) {
            over = true;
            break;
        }
    }
    // The list only keeps its room: held hits would keep their graphics alive past their scene,
    // and past the engine that owns their nodes.
    results.clear();
    return over;
}

bool UIHelper::IsHidingClick(const Platform::Component& popup, const Platform::RectTransform& exclusive) {
    // The manager is asked only on a frame where a touch began outside the rect.
    return !IsClickInRectangle(exclusive) && UIManager::Instance()->IsPopupOnTop(popup);
}

}  // namespace Client
