#pragma once
// The window and popup bases, each bound to one setup class. A window closes through the UI
// manager (its close button and the back key call Close); a popup also closes on a tap
// outside its target rectangle while it is the popup on top.

#include <exception>
#include <memory>

#include "base/TypeName.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UIHelper.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/framework/UIOverlayBase.h"
#include "platform/ui/RectTransform.h"

namespace Client {

template <class TSetup>
class UIWindowBase : public UIOverlayWindowBase {
public:
    // Stores the setup; with one of the window's class, its SetContent decides. A setup of
    // another class, none, or a SetContent that throws is logged and refused.
    bool InitializeWith(std::shared_ptr<AbstractUISetup> setup) override {
        UIOverlayWindowBase::InitializeWith(setup);
        if (!setup) {
            LogNullSetup();
            return false;
        }
        if (auto* typed = dynamic_cast<TSetup*>(setup.get())) {
            try {
                return SetContent(*typed);
            } catch (...) {
                LogSetContentFailure(std::current_exception());
                return false;
            }
        }
        LogWrongSetup(Ember::ShortTypeName<TSetup>());
        return false;
    }
    virtual void Close() { UIManager::Instance()->Deactivate(*this, true); }
    // Windows that must not close on back override this.
    void HandleBack() override { Close(); }

    void SetButtonCloseVisibility(bool isVisible) {
        if (auto button = buttonClose_.lock()) button->SetVisibility(isVisible);
    }
    void SetButtonCloseAvailability(bool isAvailable) {
        if (auto button = buttonClose_.lock()) button->SetClickFlag(isAvailable);
    }

protected:
    UIWindowBase() = default;
    explicit UIWindowBase(Platform::ComponentUpdates updates) : UIOverlayWindowBase(updates) {}

    virtual bool SetContent(TSetup& setup) = 0;

    void Initialize() override {
        UIOverlayWindowBase::Initialize();
        if (auto button = buttonClose_.lock()) {
            // The button is part of the window and goes with it.
            button->OnClick.Subscribe([this] { Close(); });
        }
    }

    std::weak_ptr<UIButton> buttonClose_;
};

template <class TSetup>
class UIPopupBase : public UIWindowBase<TSetup> {
public:
    void SetDisableCloseMissclick(bool isDisabled) { disableCloseMissclick_ = isDisabled; }

protected:
    UIPopupBase() : UIWindowBase<TSetup>(Platform::ComponentUpdates::Update) {}

    // A tap outside the target (or the popup's own rectangle) closes the popup on top.
    void Update() override {
        if (disableCloseMissclick_) {
            return;
        }
        auto target = targetTransform_.lock();
        if (!target && this->Node() != nullptr) {
            target = Platform::RectTransform::Of(*this->Node());
        }
        if (target) {
            UIHelper::UpdateHidingByAnyClick(*this, *target);
        }
    }

    std::weak_ptr<Platform::RectTransform> targetTransform_;
    bool disableCloseMissclick_ = false;
};

}  // namespace Client
