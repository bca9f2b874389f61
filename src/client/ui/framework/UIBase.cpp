/*
 * Turns the engine's create, enable and disable events into the view hooks. One language handler
 * is tied to the time the view is shown. The manager is remembered weakly together with the token
 * it gave out, because both are needed to remove the handler later.
 */
#include "client/ui/framework/UIBase.h"

#include "client/config/Globals.h"
#include "client/ui/framework/UIManager.h"
#include "platform/Engine.h"
#include "platform/SceneNode.h"

namespace Client {

UIBase::UIBase() = default;
UIBase::UIBase(Platform::ComponentUpdates updates) : Platform::Component(updates) {}
UIBase::~UIBase() = default;

void UIBase::SetVisibility(bool isVisible) {
    if (auto* node = Node(); node != nullptr && !node->IsDestroyed()) {
        Platform::Engine::Current()->SetActive(*node, isVisible);
    }
}

bool UIBase::IsVisible() const {
    const auto* node = Node();
    return node != nullptr && node->ActiveSelf();
}

void UIBase::OnPointerDown(Platform::PointerEventData& /*eventData*/) {
    UIManager::Instance()->SetInput(this);
}

void UIBase::LocalizationChanged(const std::string& /*language*/) {}

void UIBase::OnCreate() { Initialize(); }
void UIBase::OnEnable() { ShowHook(); }
void UIBase::OnDisable() { HideHook(); }

void UIBase::ShowHook() {
    Activate();
    Subscribe();
    SubscribeLanguage();
}

void UIBase::HideHook() {
    // TearDown runs first, while the view's subscriptions are still in place.
    TearDown();
    Unsubscribe();
    UnsubscribeLanguage();
}

void UIBase::SubscribeLanguage() {
    auto& globals = Globals::Instance();
    if (!globals.IsValid()) {
        return;
    }
    // Dropping the earlier handler first keeps one per view when this is called twice without a
    // hide between.
    UnsubscribeLanguage();
    auto manager = globals.LocalizationManager();
    if (!manager) {
        return;
    }
    languageToken_ = manager->LanguageChanged().Subscribe([this](const std::string& language) {
        LocalizationChanged(language);
    });
    language_ = manager;
}

// Whatever was subscribed goes, so no handler outlives the view.
void UIBase::UnsubscribeLanguage() {
    if (auto manager = language_.lock()) {
        manager->LanguageChanged().Unsubscribe(languageToken_);
    }
    language_.reset();
    languageToken_ = 0;
}

}  // namespace Client
