#pragma once
// The process-wide UI manager as far as the client helpers need it: the core canvas and the
// stack of open popups, newest last.

#include <algorithm>
#include <any>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "base/TypeName.h"

#include "platform/Component.h"
#include "platform/Engine.h"
#include "platform/SceneNode.h"
#include "platform/ui/Canvas.h"

namespace Client {

class UIManager {
public:
    // The root canvas of the UI.
    std::shared_ptr<Platform::Canvas> CoreCanvas() const { return coreCanvas_.lock(); }
    void SetCoreCanvas(const std::shared_ptr<Platform::Canvas>& canvas) { coreCanvas_ = canvas; }

    // Puts the popup on top; one already open moves to the top.
    void OpenPopup(const std::shared_ptr<Platform::Component>& popup) {
        Forget(*popup);
        popups_.push_back(popup);
    }
    // Whether the window is the last opened popup still alive.
    bool IsPopupOnTop(const Platform::Component& overlay) {
        Prune();
        return !popups_.empty() && popups_.back().lock().get() == &overlay;
    }
    // Takes the popup off the stack and hides its node.
    void ClosePopup(Platform::Component& popup) {
        Forget(popup);
        if (auto* node = popup.Node(); node != nullptr && !node->IsDestroyed()) {
            Platform::Engine::Current()->SetActive(*node, false);
        }
    }
    // Open popups in opening order.
    std::vector<std::shared_ptr<Platform::Component>> Popups() {
        Prune();
        std::vector<std::shared_ptr<Platform::Component>> open;
        for (const auto& popup : popups_) {
            open.push_back(popup.lock());
        }
        return open;
    }

    // One ActivatePopup call: the popup type and a copy of its setup.
    struct PopupActivation {
        std::type_index PopupType;
        std::string PopupName;
        std::any Setup;

        // The setup as TSetup, or null when it is another type.
        template <class TSetup>
        const TSetup* SetupAs() const {
            return std::any_cast<TSetup>(&Setup);
        }
    };

    // Opens the popup of that type with the setup. The popups themselves are not built yet:
    // the call is recorded, in order.
    template <Ember::HasTypeName TPopup, class TSetup>
    void ActivatePopup(TSetup setup) {
        activations_.push_back(
            {typeid(TPopup), std::string(Ember::TypeName<TPopup>()), std::any(std::move(setup))});
    }
    const std::vector<PopupActivation>& Activations() const { return activations_; }

    static std::shared_ptr<UIManager> Instance() {
        auto& slot = Slot();
        if (!slot) {
            slot = std::make_shared<UIManager>();
        }
        return slot;
    }
    // Replaces the process-wide instance (null makes a fresh one at next use); gives the previous.
    static std::shared_ptr<UIManager> Install(std::shared_ptr<UIManager> next) {
        auto previous = std::move(Slot());
        Slot() = std::move(next);
        return previous;
    }

private:
    static std::shared_ptr<UIManager>& Slot() {
        static std::shared_ptr<UIManager> instance;
        return instance;
    }
    void Forget(const Platform::Component& popup) {
        std::erase_if(popups_, [&popup](const std::weak_ptr<Platform::Component>& open) {
            return open.lock().get() == &popup;
        });
    }
    // Popups destroyed without closing leave the stack.
    void Prune() {
        std::erase_if(popups_, [](const std::weak_ptr<Platform::Component>& open) {
            return !Platform::IsAlive(open.lock().get());
        });
    }

    std::weak_ptr<Platform::Canvas> coreCanvas_;
    std::vector<std::weak_ptr<Platform::Component>> popups_;
    std::vector<PopupActivation> activations_;
};

}  // namespace Client
