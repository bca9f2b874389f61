/*
 * Sets up and takes down the engine, UI manager and core canvas that the safe-area tests share.
 * The engine with the tall screen is installed first, then the manager, then the canvas made on
 * that engine, whose scaler is kept for SetScale.
 */
#include "SafeAreaFixture.h"

#include "UiTestViews.h"
#include "client/ui/framework/UIHelper.h"
#include "client/ui/framework/UIManager.h"
#include "platform/PlatformSettings.h"
#include "platform/SceneNode.h"
#include "platform/ui/Canvas.h"

namespace UiTests {

void SafeAreaFixture::SetUp() {
    HeadlessEngineFixture::SetUp();
    Platform::PlatformSettings settings;
    settings.ScreenWidth = 1080;
    settings.ScreenHeight = 2400;
    settings.SafeArea = Platform::Rect(0, 60, 1080, 2250);
    InstallEngine(settings);
    previousManager_ = Client::UIManager::Install(std::make_shared<Client::UIManager>());
    Client::UIHelper::Reset();
    auto& core = MakeCoreCanvas(Engine());
    canvas_ = core.Node();
    scaler_ = canvas_->GetComponent<Platform::CanvasScaler>();
}

void SafeAreaFixture::TearDown() {
    // Undone before the base class takes the engine down, so the next test starts with the manager
    // that was there before.
    Client::UIHelper::Reset();
    Client::UIManager::Install(previousManager_);
    HeadlessEngineFixture::TearDown();
}

void SafeAreaFixture::AddComponent(Platform::SceneNode& node,
                                   std::shared_ptr<Platform::Component> component) {
    Engine().AddComponent(node, std::move(component));
}

void SafeAreaFixture::SetScale(float scale) {
    // At match 0 only the width counts, and the factor is 1080 / (1080 / scale). Scale 2 gives a
    // reference width of 540, and 1080 / 540 = 2; the 1920 has no effect.
    scaler_->SetMatchWidthOrHeight(0.0f);
    scaler_->SetReferenceResolution({1080.0f / scale, 1920.0f});
}

std::shared_ptr<Platform::RectTransform> SafeAreaFixture::MakeRect(std::string name, Platform::Vector2 size,
                                                                   Platform::SceneNode* parent) {
    auto& node = Engine().CreateNode(std::move(name));
    Engine().SetParent(node, parent != nullptr ? parent : canvas_, false);
    auto rect = Add<Platform::RectTransform>(node);
    rect->SetSizeDelta(size);
    return rect;
}

}  // namespace UiTests
