#include "client/startup/UILoadingCanvas.h"

#include "base/Format.h"
#include "client/startup/StartupUiParts.h"
#include "platform/Engine.h"
#include "platform/SceneNode.h"
#include "platform/time/Time.h"
#include "platform/ui/Label.h"

namespace Client::Startup {

UILoadingCanvas::UILoadingCanvas() : Platform::Component(Platform::ComponentUpdates::Update) {}
UILoadingCanvas::~UILoadingCanvas() = default;

std::shared_ptr<UILoadingCanvas> UILoadingCanvas::Create(Platform::SceneNode* parent) {
    Platform::SceneNode& node = UiParts::RectNode("UILoadingCanvas", parent, {1080.0f, 1920.0f});
    auto canvas = std::make_shared<UILoadingCanvas>();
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
    destroyAt_ = Platform::Time::RealtimeSinceStartup() + DestroyDelaySeconds;
}

void UILoadingCanvas::Update() {
    if (destroyAt_ >= 0.0 && Platform::Time::RealtimeSinceStartup() >= destroyAt_ && Node() != nullptr) {
        destroyAt_ = -1.0;
        Platform::Engine::Current()->Destroy(*Node());
    }
}

void UILoadingCanvas::Refresh() {
    if (auto bar = bar_.lock()) bar->SetText(Ember::Format("{0}/{1}", value_, maximum_));
}

}  // namespace Client::Startup
