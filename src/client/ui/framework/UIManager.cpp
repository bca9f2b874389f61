/*
 * Opens, tracks and closes windows and popups, and loads the hint and keyboard views on demand. An
 * activation reuses a registered persistent overlay, else an open unique one, else makes a new
 * copy, at once or in a coroutine; these routes meet in InitializeOverlay, which lists the
 * overlay, hands it the setup and raises the event. Deactivate undoes this and either hides or
 * destroys the overlay. windows_ and popups_ keep the order of adding, with the active one last,
 * and are pruned of dead overlays before use. Coroutines check lifetime_ after loading, before
 * they touch the manager again.
 */
#include "client/ui/framework/UIManager.h"

#include <algorithm>

#include "base/ExceptionText.h"
#include "base/Exceptions.h"
#include "base/Format.h"
#include "client/core/LogManager.h"
#include "client/core/MetricsWrapper.h"
#include "client/ui/framework/CoreCanvas.h"
#include "client/ui/framework/UIBackBase.h"
#include "client/ui/framework/UIBase.h"
#include "client/ui/framework/UIHintGradient.h"
#include "client/ui/framework/UIHintLoading.h"
#include "client/ui/framework/UIVirtualKeyboard.h"
#include "platform/Engine.h"
#include "platform/IEngine.h"
#include "platform/trace/Trace.h"

namespace Client {
namespace {

const std::shared_ptr<ILog>& Logger() {
    static const auto logger = LogManager::GetLogger<UIManager>();
    return logger;
}

std::string CantInstantiate(std::string_view path, std::string_view typeName) {
    return Ember::Format("Can't instantiate object [ {0} ] as type [ {1} ]", path, typeName);
}

void LogCantInstantiate(std::string_view path, std::string_view typeName, const std::exception_ptr& error) {
    Logger()->Error(error, Ember::Format("Can't instantiate object [ {0} ] as type [ {1} ], Error: {2}", path,
                                         typeName, Ember::ExceptionText(error)));
}

// The cast gives null both for a missing asset and for a resource of another type, so both end in
// the same exception.
std::shared_ptr<const Platform::NodeTemplate> TemplateAt(const std::string& path,
                                                         const std::shared_ptr<const Platform::Resource>& asset) {
    auto found = std::dynamic_pointer_cast<const Platform::NodeTemplate>(asset);
    if (!found) {
        throw Ember::ArgumentException("Resource with path '" + path + "' could not be loaded");
    }
    return found;
}

bool Alive(const std::shared_ptr<UIOverlayWindowBase>& overlay) { return Platform::IsAlive(overlay.get()); }

// typeid on the references gives the dynamic class, so a derived overlay does not count as the
// same class as its base.
bool SameClass(const UIOverlayBase& a, const UIOverlayBase& b) {
    return std::type_index(typeid(a)) == std::type_index(typeid(b));
}

// The result points into the setup, so it is valid only while the setup lives. It is null without
// a setup or without metadata.
const AnalyticsOverlayMetadata* MetadataOf(const std::shared_ptr<AbstractUISetup>& setup) {
    return setup && setup->AnalyticsMetadata ? &*setup->AnalyticsMetadata : nullptr;
}

// The view of type T on the copy at path; a copy without one is destroyed and logged.
template <Ember::HasTypeName T>
std::shared_ptr<T> AuxiliaryOn(Platform::SceneNode& node, const std::string& path) {
    auto view = node.GetComponent<T>();
    if (!view) {
        Platform::Engine::Current()->Destroy(node);
        const std::string name(Ember::ShortTypeName<T>());
        // The exception is made only for the log and is not thrown; the caller learns of the
        // failure from the null result.
        LogCantInstantiate(path, name,
                           std::make_exception_ptr(Ember::InvalidCastException("The copy of '" + path + "' holds no " + name)));
    }
    return view;
}

// A kept overlay whose node was destroyed (a scene change) is loaded again.
template <class T>
bool Exists(const std::shared_ptr<T>& view) {
    return view && Platform::IsAlive(view.get());
}

std::shared_ptr<UIManager>& Slot() {
    static std::shared_ptr<UIManager> instance;
    return instance;
}

}  // namespace

const ActivationSettings& ActivationSettings::Default() {
    static const ActivationSettings settings(true);
    return settings;
}

UIManager::UIManager() = default;
UIManager::~UIManager() = default;

// Creates the manager on first use, and again if the slot was emptied by installing null.
std::shared_ptr<UIManager> UIManager::Instance() {
    auto& slot = Slot();
    if (!slot) {
        slot = std::make_shared<UIManager>();
    }
    return slot;
}

// The former manager is handed back, not released here, so the caller decides how long it lives
// and can install it again.
std::shared_ptr<UIManager> UIManager::Install(std::shared_ptr<UIManager> next) {
    auto previous = std::move(Slot());
    Slot() = std::move(next);
    return previous;
}

void UIManager::Initialize() { coreCanvas_ = Platform::FindComponentOfType<Client::CoreCanvas>(*Platform::Engine::Current()); }

std::string UIManager::GetUIPath(std::string_view name) { return std::string(UIResourcesPath) + "/" + std::string(name); }

// Null without a canvas; the creation code then makes the copy without a parent.
Platform::SceneNode* UIManager::ParentFor(Kind kind) const {
    const auto canvas = CoreCanvas();
    if (!canvas) {
        return nullptr;
    }
    return kind == Kind::Window ? canvas->WindowsRoot() : canvas->PopupRoot();
}

namespace {

// Built on first use, so a registration works even during the static initialisation of another
// source file. std::less<> lets find take a string_view without building a string.
std::map<std::string, const OverlayClass*, std::less<>>& OverlayClassesByName() {
    static std::map<std::string, const OverlayClass*, std::less<>> classes;
    return classes;
}

std::map<std::string, UIManager::SetupFactory, std::less<>>& SetupClassesByName() {
    static std::map<std::string, UIManager::SetupFactory, std::less<>> classes;
    return classes;
}

}  // namespace

void UIManager::AddOverlayClass(std::string_view name, const OverlayClass& overlayClass) {
    // Only the address is stored, so the class object must outlive its entry. A second
    // registration under the same name replaces the first.
    OverlayClassesByName().insert_or_assign(std::string(name), &overlayClass);
}

void UIManager::AddSetupClass(std::string_view name, SetupFactory factory) {
    SetupClassesByName().insert_or_assign(std::string(name), factory);
}

void UIManager::ActivatePopupByName(std::string_view name, std::shared_ptr<AbstractUISetup> setup,
                                    const ActivationSettings& settings) {
    const OverlayClass* overlayClass = FindOverlayClass(name);
    // Each request is recorded before anything opens, and an unregistered name is recorded under
    // the type void and opens nothing. The setup is copied into the record here because the call
    // below moves it away.
    activations_.push_back({overlayClass != nullptr ? overlayClass->Type : std::type_index(typeid(void)),
                            std::string(name), std::any(setup)});
    if (overlayClass != nullptr) Activate(Kind::Popup, *overlayClass, std::move(setup), settings);
}

const OverlayClass* UIManager::FindOverlayClass(std::string_view name) {
    const auto& classes = OverlayClassesByName();
    const auto it = classes.find(name);
    return it != classes.end() ? it->second : nullptr;
}

UIManager::SetupFactory UIManager::FindSetupClass(std::string_view name) {
    const auto& classes = SetupClassesByName();
    const auto it = classes.find(name);
    return it != classes.end() ? it->second : nullptr;
}

void UIManager::Activate(Kind kind, const OverlayClass& overlayClass, std::shared_ptr<AbstractUISetup> setup,
                         ActivationSettings settings) {
    // Persistent reuse: shown again and moved last among its siblings.
    if (const auto it = persistentOverlays_.find(overlayClass.Type); it != persistentOverlays_.end()) {
        // Copied out of the map, as the overlay and callback code run below may change the map
        // while the instance is still in use.
        const auto instance = it->second;
        if (Alive(instance)) {
            instance->SetVisibility(true);
            if (auto* node = instance->Node()) {
                Platform::Engine::Current()->SetSiblingIndex(*node, INT32_MAX);
            }
            InitializeOverlay(kind, overlayClass, instance, setup);
            if (settings.ActivationCallback) {
                settings.ActivationCallback(instance);
            }
            return;
        }
        // The node is gone, so the entry is dropped and the search goes on; Complete registers the
        // replacement if that is persistent too.
        persistentOverlays_.erase(it);
    }
    // Unique reuse: finished and initialised again where it is.
    const auto findUnique = [&overlayClass](Opened& list) -> std::shared_ptr<UIOverlayWindowBase> {
        Prune(list);
        for (const auto& overlay : list) {
            if (overlay->IsUnique() && overlayClass.IsA(*overlay)) {
                return overlay;
            }
        }
        return nullptr;
    };
    // Both lists are searched whatever kind was asked for, windows first.
    auto unique = findUnique(windows_);
    if (!unique) {
        unique = findUnique(popups_);
    }
    if (unique) {
        // Only Final runs for the old use: this route raises no deactivated event, though
        // InitializeOverlay raises the activated one again.
        unique->Final();
        InitializeOverlay(kind, overlayClass, unique, setup);
        if (settings.ActivationCallback) {
            settings.ActivationCallback(unique);
        }
        return;
    }
    if (settings.UseAsync) {
        // The task is dropped because CreateAndComplete deals with its own failures. overlayClass
        // goes in by reference, so it must outlive the load.
        static_cast<void>(CreateAndComplete(kind, overlayClass, std::move(setup), std::move(settings)));
        return;
    }
    // On this route a failed creation throws to the caller, unlike the asynchronous one.
    const auto instance = CreateOverlay(GetUIPath(overlayClass.Name), overlayClass, ParentFor(kind));
    Complete(kind, overlayClass, instance, setup, settings);
}

// Fire and forget: a failure is logged by the creation and ends here.
Tasks::Task<void> UIManager::CreateAndComplete(Kind kind, const OverlayClass& overlayClass,
                                               std::shared_ptr<AbstractUISetup> setup, ActivationSettings settings) {
    // Taken before the first suspension, while the manager surely exists; afterwards this weak
    // pointer is the only way to tell whether members may still be used.
    const std::weak_ptr<int> lifetime = lifetime_;
    // The parent travels as a handle, not a pointer, because its node can be destroyed while the
    // resource loads.
    const auto* parent = ParentFor(kind);
    auto creation = CreateAsync(GetUIPath(overlayClass.Name), overlayClass,
                                parent != nullptr ? parent->Handle() : Platform::NodeHandle(), {});
    std::shared_ptr<UIOverlayWindowBase> instance;
    try {
        instance = co_await creation;
    } catch (...) {
        co_return;
    }
    if (lifetime.expired()) {
        co_return;
    }
    Complete(kind, overlayClass, instance, setup, settings);
}

Tasks::Task<std::shared_ptr<UIOverlayWindowBase>> UIManager::ActivateAsync(Kind kind, const OverlayClass& overlayClass,
                                                                           std::shared_ptr<AbstractUISetup> setup,
                                                                           Tasks::CancellationToken token) {
    // Unlike Activate, this looks for no persistent or unique overlay to reuse and registers none:
    // it makes a new copy. Load failures and cancellation reach the awaiting caller.
    const std::weak_ptr<int> lifetime = lifetime_;
    const auto* parent = ParentFor(kind);
    std::string path = GetUIPath(overlayClass.Name);
    Platform::NodeHandle parentHandle = parent != nullptr ? parent->Handle() : Platform::NodeHandle();
    auto instance =
        co_await CreateAsync(std::move(path), overlayClass, std::move(parentHandle), std::move(token));
    if (lifetime.expired()) {
        // Without a manager there is no list to enter, so the awaiting caller gets a cancellation
        // instead of an overlay that was never initialised.
        throw Ember::TaskCanceledException();
    }
    InitializeOverlay(kind, overlayClass, instance, setup);
    co_return instance;
}

Tasks::Task<Platform::SceneNode*> UIManager::LoadNodeAsync(std::string path, std::string typeName,
                                                           Platform::NodeHandle parent,
                                                           Tasks::CancellationToken token) {
    // Tells "no parent wanted" from "parent lost during the load": the first makes a copy without
    // a parent, the second is an error. A handle already dead at this point counts as the first.
    const bool hadParent = parent.IsAlive();
    std::exception_ptr failure;
    try {
        auto request = Platform::Engine::Current()->LoadResourceAsync(path);
        // Turns the engine's completion callback into a task that can be awaited.
        Tasks::TaskCompletionSource<std::shared_ptr<const Platform::Resource>> loaded;
        request->OnCompleted([loaded](const Platform::ResourceRequest& done) mutable {
            if (!done.Error().empty()) {
                loaded.TrySetException(std::make_exception_ptr(Ember::InvalidOperationException(done.Error())));
            } else {
                loaded.TrySetResult(done.Asset());
            }
        });
        // Cancelling ends the wait but does not stop the engine's request. Both sides use the
        // TrySet forms, so whichever comes second is ignored.
        token.Register([loaded]() mutable { loaded.TrySetCanceled(); });
        const auto asset = co_await loaded.GetTask();
        const auto original = TemplateAt(path, asset);
        // Other activations and closes ran meanwhile; the parent may be gone.
        auto* parentNode = parent.Get();
        if (hadParent && parentNode == nullptr) {
            throw Ember::InvalidOperationException("The parent of '" + path + "' is gone");
        }
        co_return &Platform::Engine::Current()->Instantiate(*original, parentNode);
    } catch (...) {
        // Cancellation also passes through here, so it is logged like a load failure before it is
        // rethrown.
        failure = std::current_exception();
    }
    LogCantInstantiate(path, typeName, failure);
    std::rethrow_exception(failure);
}

Tasks::Task<std::shared_ptr<UIOverlayWindowBase>> UIManager::CreateAsync(std::string path,
                                                                         const OverlayClass& overlayClass,
                                                                         Platform::NodeHandle parent,
                                                                         Tasks::CancellationToken token) {
    auto* node = co_await LoadNodeAsync(path, overlayClass.Name, std::move(parent), std::move(token));
    auto instance = overlayClass.Take(*node);
    // A copy of the wrong type would stay in the scene with nothing tracking it, so it is
    // destroyed before the error goes out.
    if (!instance) {
        Platform::Engine::Current()->Destroy(*node);
        const auto error = std::make_exception_ptr(
            Ember::InvalidCastException("The copy of '" + path + "' holds no " + overlayClass.Name));
        LogCantInstantiate(path, overlayClass.Name, error);
        std::rethrow_exception(error);
    }
    co_return instance;
}

Tasks::Task<void> UIManager::LoadAuxiliary(std::string path, std::string typeName, Platform::NodeHandle parent,
                                           std::function<void(Platform::SceneNode&)> arrived) {
    const std::weak_ptr<int> lifetime = lifetime_;
    auto loading = LoadNodeAsync(std::move(path), std::move(typeName), std::move(parent), {});
    Platform::SceneNode* node = nullptr;
    try {
        node = co_await loading;
    } catch (...) {
        // LoadNodeAsync has already logged the failure, and no one awaits this task.
        co_return;
    }
    // The arrived callbacks capture the manager's this pointer, so they must not run once it is
    // gone.
    if (lifetime.expired()) {
        co_return;
    }
    arrived(*node);
}

Platform::SceneNode* UIManager::CreateViewNode(std::string_view path, std::string_view typeName,
                                               Platform::SceneNode* parent) {
    const std::string resourcePath(path);
    try {
        auto engine = Platform::Engine::Current();
        const auto original = TemplateAt(resourcePath, engine->LoadResource(resourcePath));
        return &engine->Instantiate(*original, parent);
    } catch (...) {
        // The synchronous load also records a crash metric. The thrown aggregate holds the general
        // message first and the original cause second.
        const auto error = std::current_exception();
        LogCantInstantiate(path, typeName, error);
        const auto message = CantInstantiate(path, typeName);
        MetricsWrapper::Instance().RecordCrashError(Ember::ExceptionText(error), "Exception: " + message);
        throw Ember::AggregateException({std::make_exception_ptr(Ember::Exception(message)), error});
    }
}

std::shared_ptr<UIOverlayWindowBase> UIManager::CreateOverlay(const std::string& path, const OverlayClass& overlayClass,
                                                              Platform::SceneNode* parent) {
    auto* node = CreateViewNode(path, overlayClass.Name, parent);
    // Same check as in CreateAsync: a copy without the wanted overlay is destroyed, logged and
    // reported as an InvalidCastException.
    auto instance = overlayClass.Take(*node);
    if (!instance) {
        Platform::Engine::Current()->Destroy(*node);
        const auto error =
            std::make_exception_ptr(Ember::InvalidCastException("The copy of '" + path + "' holds no " + overlayClass.Name));
        LogCantInstantiate(path, overlayClass.Name, error);
        std::rethrow_exception(error);
    }
    return instance;
}

void UIManager::Complete(Kind kind, const OverlayClass& overlayClass,
                         const std::shared_ptr<UIOverlayWindowBase>& instance,
                         const std::shared_ptr<AbstractUISetup>& setup, const ActivationSettings& settings) {
    // The callback sees an overlay that already has its setup. Registration comes last, so a throw
    // from either step leaves no persistent entry behind.
    InitializeOverlay(kind, overlayClass, instance, setup);
    if (settings.ActivationCallback) {
        settings.ActivationCallback(instance);
    }
    if (instance->IsPersistent()) {
        // Two creations in flight: the first to complete stays registered.
        auto& registered = persistentOverlays_[overlayClass.Type];
        if (!Alive(registered)) {
            registered = instance;
        }
    }
}

void UIManager::InitializeOverlay(Kind kind, const OverlayClass& overlayClass,
                                  const std::shared_ptr<UIOverlayWindowBase>& instance,
                                  const std::shared_ptr<AbstractUISetup>& setup) {
    auto& list = kind == Kind::Window ? windows_ : popups_;
    Prune(list);
    // Ordinary overlays may be open several times, and each gets its own entry. A persistent or
    // unique one is added only if its class is not in the list, so reusing it while open keeps its
    // place: second of three stays second.
    const bool single = instance->IsPersistent() || instance->IsUnique();
    if (!single || std::none_of(list.begin(), list.end(), [&](const auto& open) { return SameClass(*open, *instance); })) {
        list.push_back(instance);
    }
    // The overlay is listed before it gets its setup, so code run by InitializeWith already finds
    // it among the open ones.
    const bool accepted = instance->InitializeWith(setup);
    if (kind == Kind::Window) {
        if (!accepted) {
            Logger()->Error(Ember::Format("Can't initialize window {0}", overlayClass.Name));
        }
        Platform::Trace::Write("ui", "open " + overlayClass.Name);
        OnWindowActivated.Raise(*instance, MetadataOf(setup));
        return;
    }
    if (const auto canvas = CoreCanvas()) {
        canvas->ReorderPopups(instance->Node());
        // Asks the list instead of simply switching the background on, because InitializeWith may
        // have closed the popup again.
        canvas->SetBackgroundVisibility(!popups_.empty());
    }
    Platform::Trace::Write("ui", "open " + overlayClass.Name);
    OnPopupActivated.Raise(*instance, MetadataOf(setup));
}

// Nodes can be destroyed without passing through Deactivate, for example with their scene. Such
// overlays just drop out, with no deactivated event; the rest keep their order.
void UIManager::Prune(Opened& list) { std::erase_if(list, [](const auto& overlay) { return !Alive(overlay); }); }

// Returns a copy, so a caller can close overlays while walking the result.
std::vector<std::shared_ptr<UIOverlayWindowBase>> UIManager::OpenedWindows() {
    Prune(windows_);
    return windows_;
}

std::vector<std::shared_ptr<UIOverlayWindowBase>> UIManager::OpenedPopups() {
    Prune(popups_);
    return popups_;
}

// The last entry is the one added most recently; null when no window is open.
std::shared_ptr<UIOverlayWindowBase> UIManager::GetActiveWindow() {
    Prune(windows_);
    return windows_.empty() ? nullptr : windows_.back();
}

std::shared_ptr<UIOverlayWindowBase> UIManager::GetActivePopup() {
    Prune(popups_);
    return popups_.empty() ? nullptr : popups_.back();
}

// Any open popup ranks above the windows, even if a window was opened later.
std::shared_ptr<UIOverlayWindowBase> UIManager::GetTopOverlay() {
    auto popup = GetActivePopup();
    return popup ? popup : GetActiveWindow();
}

bool UIManager::IsPopupOnTop(const Platform::Component& overlay) {
    Prune(popups_);
    return !popups_.empty() && popups_.back().get() == &overlay;
}

// Visible here means listed as open; IsVisible is not asked. No classes means any overlay will do.
// Otherwise the dynamic class must match exactly, so a derived class is not found under its base.
bool UIManager::IsAnyVisible(Opened& list, const std::vector<std::type_index>& classes) {
    Prune(list);
    if (classes.empty()) {
        return !list.empty();
    }
    return std::any_of(list.begin(), list.end(), [&classes](const auto& overlay) {
        return std::find(classes.begin(), classes.end(), std::type_index(typeid(*overlay))) != classes.end();
    });
}

bool UIManager::IsAnyWindowVisible(const std::vector<std::type_index>& classes) { return IsAnyVisible(windows_, classes); }
bool UIManager::IsAnyPopupVisible(const std::vector<std::type_index>& classes) { return IsAnyVisible(popups_, classes); }

void UIManager::Deactivate(UIOverlayBase& overlay, bool isByUser) {
    // Pruning comes before the search, since it would invalidate the iterator that is later used
    // to erase. An overlay whose node is already gone therefore ends in the "not registered"
    // error.
    Prune(windows_);
    Prune(popups_);
    const auto holds = [&overlay](const Opened& list) {
        return std::find_if(list.begin(), list.end(), [&overlay](const auto& open) { return open.get() == &overlay; });
    };
    Kind kind = Kind::Window;
    auto it = holds(windows_);
    if (it == windows_.end()) {
        it = holds(popups_);
        if (it == popups_.end()) {
            Logger()->Error("Item is not registered");
            return;
        }
        kind = Kind::Popup;
    }
    const auto setup = overlay.Setup();
    // Such an overlay ignores closing by code. The two close-all methods pass false, so it stays
    // open through them as well.
    if (setup && setup->IsCloseOnlyByUser && !isByUser) {
        return;
    }
    // This copy keeps the object alive once its list entry is erased, as the overlay parameter is
    // only a reference. Erasing comes before Final and the event, so listeners no longer find the
    // overlay among the open ones.
    const auto instance = *it;
    (kind == Kind::Window ? windows_ : popups_).erase(it);
    instance->Final();
    if (kind == Kind::Window) {
        OnWindowDeactivated.Raise(*instance);
    } else {
        OnPopupDeactivated.Raise(*instance);
    }
    Platform::Trace::Write("ui", "close " + instance->ClassName());
    // A persistent overlay is only hidden, so that Activate can find it in persistentOverlays_ and
    // show it again.
    if (instance->IsPersistent()) {
        instance->SetVisibility(false);
    } else if (auto* node = instance->Node()) {
        Platform::Engine::Current()->Destroy(*node);
    }
    if (kind == Kind::Popup) {
        ClosePopupsBackground();
    }
}

void UIManager::ClosePopupsBackground() {
    const auto canvas = CoreCanvas();
    if (!canvas) {
        return;
    }
    Prune(popups_);
    // Walks from the newest popup to the oldest and reorders for the first visible one. With A and
    // B visible and a newer C hidden, B is chosen.
    for (auto it = popups_.rbegin(); it != popups_.rend(); ++it) {
        if ((*it)->IsVisible()) {
            canvas->ReorderPopups((*it)->Node());
            break;
        }
    }
    // Depends on open popups, not visible ones, so the background stays while a hidden popup is
    // still listed.
    canvas->SetBackgroundVisibility(!popups_.empty());
}

void UIManager::CloseAllActiveWindows() {
    // Deactivate erases from windows_, so the loop walks a copy, newest first. The Alive check is
    // needed because closing one window may destroy others.
    const auto snapshot = OpenedWindows();
    for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) {
        if (Alive(*it)) {
            Deactivate(**it, false);
        }
    }
}

void UIManager::CloseAllPopups() {
    const auto snapshot = OpenedPopups();
    // Newest first, so after each close the background is arranged for the popups that remain.
    for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) {
        if (Alive(*it)) {
            Deactivate(**it, false);
        }
    }
}

void UIManager::RegisterSpecialBackElement(UIBackBase& element) {
    // An element already on the stack keeps its place and is not moved to the top. Entries are
    // weak, so registering does not keep an element alive.
    const bool onStack = std::any_of(backBases_.begin(), backBases_.end(),
                                     [&element](const auto& held) { return held.lock().get() == &element; });
    if (!onStack) {
        backBases_.push_back(std::static_pointer_cast<UIBackBase>(element.shared_from_this()));
    }
}

bool UIManager::TryHandleBackElement() {
    while (!backBases_.empty()) {
        auto element = backBases_.back().lock();
        // Popped before HandleBack runs, so the element can register itself again from there. One
        // call serves at most one live element and drops dead ones on the way: with A below a dead
        // B, B is discarded, A is handled and the result is true.
        backBases_.pop_back();
        if (Platform::IsAlive(element.get())) {
            element->HandleBack();
            return true;
        }
    }
    return false;
}

void UIManager::ActivateCanvas() {
    if (auto canvas = CoreCanvas()) canvas->SetEnabled(true);
}

void UIManager::DeactivateCanvas() {
    if (auto canvas = CoreCanvas()) canvas->SetEnabled(false);
}

void UIManager::SetInput(UIBase* element) {
    // Held weakly, so being selected does not keep an element alive; null clears the selection.
    selectedElement_ = element != nullptr ? std::static_pointer_cast<UIBase>(element->shared_from_this())
                                          : std::shared_ptr<UIBase>();
}

std::shared_ptr<UIBase> UIManager::SelectedElement() const {
    auto element = selectedElement_.lock();
    // The object can outlast its node while someone else holds it, so a successful lock is not
    // enough.
    return Platform::IsAlive(element.get()) ? element : nullptr;
}

void UIManager::ShowHint(const std::string& text) {
    if (Exists(hintGradientInstance_)) {
        hintGradientInstance_->SetVisibility(true);
        hintGradientInstance_->SetContent(text);
        return;
    }
    const auto path = GetUIPath("Hints/UIHintGradient");
    // The text is captured by value because the caller's string may be gone when the load ends.
    // The empty handle asks for a copy without a parent.
    static_cast<void>(LoadAuxiliary(path, std::string(Ember::ShortTypeName<UIHintGradient>()), {},
                                    [this, path, text](Platform::SceneNode& node) {
                                        auto hint = AuxiliaryOn<UIHintGradient>(node, path);
                                        if (!hint) {
                                            return;
                                        }
                                        hintGradientInstance_ = hint;
                                        hint->SetVisibility(true);
                                        hint->SetContent(text);
                                    }));
}

void UIManager::ShowLoading() {
    if (Exists(hintLoadingInstance_)) {
        hintLoadingInstance_->SetVisibility(true);
        hintLoadingInstance_->Show();
        return;
    }
    const auto path = GetUIPath("Hints/UIHintLoading");
    // The view is kept once it arrives, so later calls take the short path above until its node is
    // destroyed.
    static_cast<void>(LoadAuxiliary(path, std::string(Ember::ShortTypeName<UIHintLoading>()), {},
                                    [this, path](Platform::SceneNode& node) {
                                        auto hint = AuxiliaryOn<UIHintLoading>(node, path);
                                        if (!hint) {
                                            return;
                                        }
                                        hintLoadingInstance_ = hint;
                                        hint->SetVisibility(true);
                                        hint->Show();
                                    }));
}

void UIManager::HideLoading() {
    // Does nothing when no loading view is held or its node is gone.
    if (Exists(hintLoadingInstance_)) {
        hintLoadingInstance_->Hide();
    }
}

void UIManager::ShowKeyboard(const std::string& text, std::function<void(float)> onShow,
                             std::function<void(const std::string&)> onDone,
                             std::function<void(const std::string&)> onClose) {
    if (Exists(virtualKeyboardInstance_)) {
        // Moving the callbacks here is fine because this branch returns; the load below would
        // otherwise capture emptied ones.
        virtualKeyboardInstance_->Open(text, std::move(onShow), std::move(onDone), std::move(onClose));
        return;
    }
    const auto canvas = CoreCanvas();
    // Without a canvas or hint root the keyboard is still loaded, just without a parent.
    auto* hintRoot = canvas ? canvas->HintRoot() : nullptr;
    const auto path = GetUIPath("Additional/UIVirtualKeyboard");
    static_cast<void>(LoadAuxiliary(
        path, std::string(Ember::ShortTypeName<UIVirtualKeyboard>()),
        hintRoot != nullptr ? hintRoot->Handle() : Platform::NodeHandle(),
        [this, path, text, onShow = std::move(onShow), onDone = std::move(onDone),
         onClose = std::move(onClose)](Platform::SceneNode& node) {
            auto keyboard = AuxiliaryOn<UIVirtualKeyboard>(node, path);
            if (!keyboard) {
                return;
            }
            virtualKeyboardInstance_ = keyboard;
            // The lambda is not mutable, so its captured callbacks are const and are passed on
            // without being moved.
            keyboard->Open(text, onShow, onDone, onClose);
        }));
}

void UIManager::CloseKeyboard() {
    if (Exists(virtualKeyboardInstance_)) {
        virtualKeyboardInstance_->HideImmediately();
    }
}

}  // namespace Client
