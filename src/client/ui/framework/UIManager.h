#pragma once
// Opens and closes every window and popup of the client. A caller names the overlay by its
// class and hands it a setup; the manager reuses a persistent or unique instance, or creates
// one from the template "UI/" + the class's simple name (asynchronously unless the settings
// say otherwise), keeps the opened lists and the popup background under the top popup, and
// raises the activation events. It also owns the text hint, the loading hint and the in-game
// keyboard, keeps the special back elements and the element last pressed. Main thread only.

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "base/TypeName.h"
#include "client/core/AnalyticsOverlayMetadata.h"
#include "client/core/Cancellation.h"
#include "client/core/Task.h"
#include "client/ui/framework/AbstractUISetup.h"
#include "client/ui/framework/UIEvent.h"
#include "client/ui/framework/UIOverlayBase.h"
#include "platform/SceneNode.h"

namespace Client {

class CoreCanvas;
class UIBase;
class UIBackBase;
class UIHintGradient;
class UIHintLoading;
class UIVirtualKeyboard;

// An overlay class as the manager's untyped steps see it.
struct OverlayClass {
    std::type_index Type;
    // The simple name of its declared type: the template's name and the one messages use.
    std::string Name;
    // The first T on the node, or null.
    std::shared_ptr<UIOverlayWindowBase> (*Take)(Platform::SceneNode& node);
    // Whether an overlay is a T (the class or a subclass).
    bool (*IsA)(const UIOverlayBase& overlay);
};

template <class T>
const OverlayClass& OverlayClassOf() {
    static_assert(std::is_base_of_v<UIOverlayWindowBase, T>, "windows and popups are UIOverlayWindowBase views");
    static const OverlayClass overlayClass{
        std::type_index(typeid(T)), std::string(Ember::ShortTypeName<T>()),
        [](Platform::SceneNode& node) -> std::shared_ptr<UIOverlayWindowBase> { return node.GetComponent<T>(); },
        [](const UIOverlayBase& overlay) { return dynamic_cast<const T*>(&overlay) != nullptr; }};
    return overlayClass;
}

class ActivationSettings {
public:
    using Callback = std::function<void(const std::shared_ptr<UIOverlayBase>&)>;

    explicit ActivationSettings(bool useAsync, Callback activationCallback = {})
        : UseAsync(useAsync), ActivationCallback(std::move(activationCallback)) {}
    ActivationSettings(bool useAsync, Tasks::CancellationToken cancellationToken, Callback activationCallback)
        : UseAsync(useAsync),
          CancellationToken(std::move(cancellationToken)),
          ActivationCallback(std::move(activationCallback)) {}

    // Asynchronous, no callback.
    static const ActivationSettings& Default();

    bool UseAsync;
    // Carried; the activations load with no cancellation.
    Tasks::CancellationToken CancellationToken;
    Callback ActivationCallback;
};

class UIManager {
public:
    static constexpr std::string_view UIResourcesPath = "UI";

    UIManager();
    ~UIManager();
    UIManager(const UIManager&) = delete;
    UIManager& operator=(const UIManager&) = delete;

    // Finds the scene's core canvas; runs before any activation.
    void Initialize();
    std::shared_ptr<Client::CoreCanvas> CoreCanvas() const { return coreCanvas_.lock(); }
    static std::string GetUIPath(std::string_view name);

    template <class T>
    void ActivateWindow(std::shared_ptr<AbstractUISetup> setup) {
        Activate(Kind::Window, OverlayClassOf<T>(), std::move(setup), ActivationSettings::Default());
    }
    template <class T>
    void ActivateWindow(std::shared_ptr<AbstractUISetup> setup, ActivationSettings settings) {
        Activate(Kind::Window, OverlayClassOf<T>(), std::move(setup), std::move(settings));
    }
    template <class T>
        requires std::is_base_of_v<UIOverlayWindowBase, T>
    void ActivatePopup(std::shared_ptr<AbstractUISetup> setup) {
        Record<T>(setup);
        Activate(Kind::Popup, OverlayClassOf<T>(), std::move(setup), ActivationSettings::Default());
    }
    template <class T>
        requires std::is_base_of_v<UIOverlayWindowBase, T>
    void ActivatePopup(std::shared_ptr<AbstractUISetup> setup, ActivationSettings settings) {
        Record<T>(setup);
        Activate(Kind::Popup, OverlayClassOf<T>(), std::move(setup), std::move(settings));
    }
    // The blocking popups that have no view yet are markers: the activation is only recorded.
    template <Ember::HasTypeName TPopup, class TSetup>
        requires(!std::is_base_of_v<UIOverlayWindowBase, TPopup>)
    void ActivatePopup(TSetup setup) {
        activations_.push_back(
            {typeid(TPopup), std::string(Ember::TypeName<TPopup>()), std::any(std::move(setup))});
    }

    // Overlays and setups named in layout data, by declared type name (EMBER_TYPE_NAME).
    using SetupFactory = std::shared_ptr<AbstractUISetup> (*)();
    template <Ember::HasTypeName T>
    static void RegisterOverlayClass() {
        AddOverlayClass(Ember::TypeName<T>(), OverlayClassOf<T>());
    }
    template <Ember::HasTypeName T>
        requires std::is_base_of_v<AbstractUISetup, T>
    static void RegisterSetupClass() {
        AddSetupClass(Ember::TypeName<T>(), [] { return std::static_pointer_cast<AbstractUISetup>(std::make_shared<T>()); });
    }
    // Null when nothing is registered under the name.
    static const OverlayClass* FindOverlayClass(std::string_view name);
    static SetupFactory FindSetupClass(std::string_view name);
    // By a class found by name.
    void ActivateWindow(const OverlayClass& overlayClass, std::shared_ptr<AbstractUISetup> setup,
                        ActivationSettings settings) {
        Activate(Kind::Window, overlayClass, std::move(setup), std::move(settings));
    }
    void ActivatePopup(const OverlayClass& overlayClass, std::shared_ptr<AbstractUISetup> setup,
                       ActivationSettings settings) {
        Activate(Kind::Popup, overlayClass, std::move(setup), std::move(settings));
    }
    // A popup of a folder the caller does not include: recorded under the name, and opened
    // once a class is registered under it.
    void ActivatePopupByName(std::string_view name, std::shared_ptr<AbstractUISetup> setup,
                             const ActivationSettings& settings = ActivationSettings::Default());

    // No reuse and no persistent registration; the task ends with the opened instance, or
    // faults when the template cannot be loaded.
    template <class T>
    Tasks::Task<std::shared_ptr<T>> ActivateWindowAsync(std::shared_ptr<AbstractUISetup> setup,
                                                        Tasks::CancellationToken token = {}) {
        return Typed<T>(ActivateAsync(Kind::Window, OverlayClassOf<T>(), std::move(setup), std::move(token)));
    }
    template <class T>
    Tasks::Task<std::shared_ptr<T>> ActivatePopupAsync(std::shared_ptr<AbstractUISetup> setup,
                                                       Tasks::CancellationToken token = {}) {
        return Typed<T>(ActivateAsync(Kind::Popup, OverlayClassOf<T>(), std::move(setup), std::move(token)));
    }

    // A copy of the template under the parent, as a T (null when the copy holds none). A
    // failure is logged, reported to the crash reports and thrown as an aggregate error.
    template <Ember::HasTypeName T>
    std::shared_ptr<T> CreateView(std::string_view resourcesPath, Platform::SceneNode* parent) {
        Platform::SceneNode* node = CreateViewNode(resourcesPath, Ember::ShortTypeName<T>(), parent);
        return node != nullptr ? node->GetComponent<T>() : nullptr;
    }

    // The first opened window or popup that is a T (the class or a subclass).
    template <class T>
    std::shared_ptr<T> FindWindow() {
        return FindIn<T>(windows_);
    }
    template <class T>
    std::shared_ptr<T> FindWindowInterface() {
        return FindIn<T>(windows_);
    }
    template <class T>
    std::shared_ptr<T> FindPopup() {
        return FindIn<T>(popups_);
    }
    std::shared_ptr<UIOverlayWindowBase> GetActiveWindow();
    std::shared_ptr<UIOverlayWindowBase> GetActivePopup();
    // The active popup, else the active window.
    std::shared_ptr<UIOverlayWindowBase> GetTopOverlay();
    bool IsPopupOnTop(const Platform::Component& overlay);
    // With no classes: whether any is opened. Else whether an opened one is exactly of one of
    // the classes; an opened overlay counts even when its object is inactive.
    bool IsAnyWindowVisible(const std::vector<std::type_index>& classes = {});
    bool IsAnyPopupVisible(const std::vector<std::type_index>& classes = {});
    template <class... T>
    bool IsAnyPopupVisibleOf() {
        return IsAnyPopupVisible({std::type_index(typeid(T))...});
    }
    template <class... T>
    bool IsAnyWindowVisibleOf() {
        return IsAnyWindowVisible({std::type_index(typeid(T))...});
    }
    // Opened overlays in opening order, the top one last.
    std::vector<std::shared_ptr<UIOverlayWindowBase>> OpenedWindows();
    std::vector<std::shared_ptr<UIOverlayWindowBase>> OpenedPopups();

    void Deactivate(UIOverlayBase& overlay, bool isByUser);
    void CloseAllActiveWindows();
    void CloseAllPopups();

    // The hint, loading and keyboard overlays are loaded on first use and then kept. A request
    // made while the first load is under way starts another; the copy that arrives last is kept.
    void ShowHint(const std::string& text);
    void ShowLoading();
    void HideLoading();
    void ShowKeyboard(const std::string& text, std::function<void(float)> onShow,
                      std::function<void(const std::string&)> onDone,
                      std::function<void(const std::string&)> onClose);
    // Hides the keyboard at once, without a callback.
    void CloseKeyboard();

    // An element already on the stack stays where it is.
    void RegisterSpecialBackElement(UIBackBase& element);
    // The newest live element takes the press and leaves the stack; destroyed ones are dropped
    // on the way. False when none is left.
    bool TryHandleBackElement();

    void ActivateCanvas();
    void DeactivateCanvas();
    void SetInput(UIBase* element);
    // The view last pressed, or null once it is gone.
    std::shared_ptr<UIBase> SelectedElement() const;

    UIEvent<UIOverlayWindowBase&, const AnalyticsOverlayMetadata*> OnWindowActivated;
    UIEvent<UIOverlayWindowBase&> OnWindowDeactivated;
    UIEvent<UIOverlayBase&, const AnalyticsOverlayMetadata*> OnPopupActivated;
    UIEvent<UIOverlayBase&> OnPopupDeactivated;

    // One popup activation by class: its type and its setup (a marker's copy, or the shared
    // setup of a popup with a view).
    struct PopupActivation {
        std::type_index PopupType;
        std::string PopupName;
        std::any Setup;

        template <class TSetup>
        const TSetup* SetupAs() const {
            if (const auto* copy = std::any_cast<TSetup>(&Setup)) return copy;
            if constexpr (std::is_polymorphic_v<TSetup>) {
                if (const auto* shared = std::any_cast<std::shared_ptr<AbstractUISetup>>(&Setup)) {
                    return dynamic_cast<const TSetup*>(shared->get());
                }
            }
            return nullptr;
        }
    };
    const std::vector<PopupActivation>& Activations() const { return activations_; }

    static std::shared_ptr<UIManager> Instance();
    // Replaces the process-wide instance (null makes a fresh one at next use); gives the previous.
    static std::shared_ptr<UIManager> Install(std::shared_ptr<UIManager> next);

private:
    enum class Kind { Window, Popup };

    template <class T>
    void Record(const std::shared_ptr<AbstractUISetup>& setup) {
        std::string name;
        if constexpr (Ember::HasTypeName<T>) {
            name = std::string(Ember::TypeName<T>());
        } else {
            name = std::string(Ember::ShortTypeName<T>());
        }
        activations_.push_back({typeid(T), std::move(name), std::any(setup)});
    }
    using Opened = std::vector<std::shared_ptr<UIOverlayWindowBase>>;

    template <class T>
    static Tasks::Task<std::shared_ptr<T>> Typed(Tasks::Task<std::shared_ptr<UIOverlayWindowBase>> task) {
        std::shared_ptr<UIOverlayWindowBase> window = co_await task;
        co_return std::static_pointer_cast<T>(std::move(window));
    }
    template <class T>
    std::shared_ptr<T> FindIn(Opened& list) {
        Prune(list);
        for (const auto& overlay : list) {
            if (auto typed = std::dynamic_pointer_cast<T>(overlay)) {
                return typed;
            }
        }
        return nullptr;
    }

    void Activate(Kind kind, const OverlayClass& overlayClass, std::shared_ptr<AbstractUISetup> setup,
                  ActivationSettings settings);
    static void AddOverlayClass(std::string_view name, const OverlayClass& overlayClass);
    static void AddSetupClass(std::string_view name, SetupFactory factory);
    Tasks::Task<std::shared_ptr<UIOverlayWindowBase>> ActivateAsync(Kind kind, const OverlayClass& overlayClass,
                                                                    std::shared_ptr<AbstractUISetup> setup,
                                                                    Tasks::CancellationToken token);
    Tasks::Task<void> CreateAndComplete(Kind kind, const OverlayClass& overlayClass,
                                        std::shared_ptr<AbstractUISetup> setup, ActivationSettings settings);
    Tasks::Task<std::shared_ptr<UIOverlayWindowBase>> CreateAsync(std::string path, const OverlayClass& overlayClass,
                                                                  Platform::NodeHandle parent,
                                                                  Tasks::CancellationToken token);
    Tasks::Task<Platform::SceneNode*> LoadNodeAsync(std::string path, std::string typeName,
                                                    Platform::NodeHandle parent, Tasks::CancellationToken token);
    // Fire and forget: arrived gets the copy once it exists; a failure is only logged.
    Tasks::Task<void> LoadAuxiliary(std::string path, std::string typeName, Platform::NodeHandle parent,
                                    std::function<void(Platform::SceneNode&)> arrived);
    Platform::SceneNode* CreateViewNode(std::string_view path, std::string_view typeName, Platform::SceneNode* parent);
    std::shared_ptr<UIOverlayWindowBase> CreateOverlay(const std::string& path, const OverlayClass& overlayClass,
                                                       Platform::SceneNode* parent);
    void Complete(Kind kind, const OverlayClass& overlayClass, const std::shared_ptr<UIOverlayWindowBase>& instance,
                  const std::shared_ptr<AbstractUISetup>& setup, const ActivationSettings& settings);
    void InitializeOverlay(Kind kind, const OverlayClass& overlayClass,
                           const std::shared_ptr<UIOverlayWindowBase>& instance,
                           const std::shared_ptr<AbstractUISetup>& setup);
    Platform::SceneNode* ParentFor(Kind kind) const;
    void ClosePopupsBackground();
    static void Prune(Opened& list);
    static bool IsAnyVisible(Opened& list, const std::vector<std::type_index>& classes);

    std::weak_ptr<Client::CoreCanvas> coreCanvas_;
    std::weak_ptr<UIBase> selectedElement_;
    Opened windows_;
    Opened popups_;
    std::vector<std::weak_ptr<UIBackBase>> backBases_;
    std::map<std::type_index, std::shared_ptr<UIOverlayWindowBase>> persistentOverlays_;
    std::vector<PopupActivation> activations_;
    std::shared_ptr<UIHintGradient> hintGradientInstance_;
    std::shared_ptr<UIHintLoading> hintLoadingInstance_;
    std::shared_ptr<UIVirtualKeyboard> virtualKeyboardInstance_;
    // Expires with the manager: a load still in flight when it goes finishes into nothing.
    std::shared_ptr<int> lifetime_ = std::make_shared<int>(0);
};

}  // namespace Client

EMBER_TYPE_NAME(Client::UIManager, "Client.UIManager")
