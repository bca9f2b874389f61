#pragma once
// The base of every view: a component whose engine events drive a fixed set of hooks.
// Created: Initialize (once per object). Shown (active, also right after creation from an
// active template): Activate, Subscribe, then the language subscription while Globals is
// valid. Hidden (also before destruction): TearDown, Unsubscribe, then the language handler
// is removed.

#include <memory>
#include <string>

#include "platform/Component.h"
#include "platform/ui/EventData.h"

namespace Client {

class ILocalizationManager;

class UIBase : public Platform::Component, public Platform::IPointerDownHandler {
public:
    UIBase();
    ~UIBase() override;

    // Sets the view's object active or inactive.
    virtual void SetVisibility(bool isVisible);
    // The object's own active flag.
    virtual bool IsVisible() const;
    // Makes this the UI manager's selected element.
    void OnPointerDown(Platform::PointerEventData& eventData) override;
    // Called with the new language code while the view is shown.
    virtual void LocalizationChanged(const std::string& language);

protected:
    explicit UIBase(Platform::ComponentUpdates updates);

    virtual void Initialize() {}
    virtual void Activate() {}
    virtual void TearDown() {}
    virtual void Subscribe() {}
    virtual void Unsubscribe() {}

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    // Activate, Subscribe, then the language subscription.
    virtual void ShowHook();
    // TearDown, Unsubscribe, then the language handler goes.
    void HideHook();

    void SubscribeLanguage();
    void UnsubscribeLanguage();

private:
    std::weak_ptr<ILocalizationManager> language_;
    uint64_t languageToken_ = 0;
};

}  // namespace Client
