/*
 * Shows loading progress as a whole percentage on a label. StartProgress sets the maximum,
 * Progress sets the current value, and both redraw through Refresh. DestroyLoadingCap ends the
 * screen by a delayed timer.
 */
#include "client/startup/UILoadingCanvas.h"

#include <algorithm>

#include "base/Format.h"
#include "client/core/CentralizedTimerService.h"
#include "client/ui/framework/UiParts.h"
#include "platform/Engine.h"
#include "platform/SceneNode.h"
#include "platform/time/Time.h"
#include "platform/ui/Label.h"

namespace Client::Startup {

UILoadingCanvas::UILoadingCanvas() = default;
UILoadingCanvas::~UILoadingCanvas() = default;

std::shared_ptr<UILoadingCanvas> UILoadingCanvas::Create(Platform::SceneNode* parent) {
    Platform::SceneNode& node = UiParts::RectNode("UILoadingCanvas", parent, {1080.0f, 1920.0f});
    auto canvas = std::make_shared<UILoadingCanvas>();
    // The label is stored before the component is attached, so a Refresh coming from OnEnable can
    // already write to it.
    canvas->bar_ = UiParts::AddLabel("ProgressBar", node, {800.0f, 60.0f});
    Platform::Engine::Current()->AddComponent(node, canvas);
    canvas->Refresh();
    return canvas;
}

void UILoadingCanvas::StartProgress(float total) {
    maximum_ = total;
    value_ = 0.0f;
    Refresh();
}

void UILoadingCanvas::Progress(float value) {
    value_ = value;
    Refresh();
}

void UILoadingCanvas::DestroyLoadingCap() {
    // The canvas may be gone by then; the timer holds only its handle.
    auto handle = Node() != nullptr ? Node()->Handle() : Platform::NodeHandle();
    CentralizedTimerService::Instance()->RegisterDelayed(
        DestroyDelaySeconds,
        [handle] {
            // The handle gives null if the node was destroyed during the delay, and then nothing
            // is left to do.
            if (auto* node = handle.Get()) Platform::Engine::Current()->Destroy(*node);
        },
        "", false);
}

// Only the value goes back to zero; the maximum from StartProgress is kept.
void UILoadingCanvas::OnEnable() {
    value_ = 0.0f;
    Refresh();
}

std::string UILoadingCanvas::ProgressText() const {
    auto bar = bar_.lock();
    return bar ? bar->Text() : std::string();
}

void UILoadingCanvas::Refresh() {
    // A maximum of zero shows 0% instead of dividing by zero, and overshoot stops at 100%. A value
    // of 30 with a maximum of 120 gives 0.25, shown as "25%".
    const float normalized = maximum_ > 0.0f ? std::clamp(value_ / maximum_, 0.0f, 1.0f) : 0.0f;
    if (auto bar = bar_.lock()) bar->SetText(Ember::Format("{0:F0}%", normalized * 100.0f));
}

}  // namespace Client::Startup
