/*
 * Drives the top-level screens: SwitchScreen records the new screen, shows it and hides the
 * others, moves the game state where the screen alone decides it, and then publishes the change.
 * OnCreate installs small adapters through which the back key, page reminders, lobby code and
 * clicks reach the controller, and OnDestroy takes them out again. The adapters keep no pointer to
 * the controller but look the singleton up on each call. Screens are held weakly, so they are
 * locked at each use and may turn out to be gone.
 */
#include "client/ui/screens/UIScreenController.h"

#include <algorithm>
#include <string>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "client/core/ServiceBus.h"
#include "client/core/events/BusEvents.h"
#include "client/ui/framework/BackKeyTargets.h"
#include "client/ui/framework/ClickHelper.h"
#include "client/ui/framework/GameStateController.h"
#include "client/ui/framework/LobbyScreens.h"
#include "client/ui/framework/UIReminder.h"
#include "client/util/AssertUtils.h"
#include "client/ui/framework/AbstractPage.h"
#include "client/ui/screens/PageController.h"
#include "client/ui/screens/UIScreenMenu.h"
#include "platform/Engine.h"
#include "platform/trace/Trace.h"

namespace Client {
namespace {

// The back key's last stop: the screen shown now.
class ActiveScreenTarget final : public IActiveScreen {
public:
    void HandleBack() override {
        if (auto* controller = UIScreenController::Instance()) {
            if (auto screen = controller->GetActiveScreen()) screen->HandleBack();
        }
    }
};

class PageSources final : public IPageReminderSources {
public:
    std::shared_ptr<IReminderSource> PageReminderSource(PageIdentifier page) override {
        if (!UIScreenController::HasInstance()) return nullptr;
        auto found = UIScreenController::Instance()->GetPage(page);
        return found != nullptr ? found->ReminderSource() : nullptr;
    }
};

// Without a controller the answers are neutral: Empty, no page, false, Main or null, and a page
// switch does nothing.
class ControllerLobbyScreens final : public ILobbyScreens {
public:
    ScreenIdentifier CurrentScreen() const override {
        return UIScreenController::HasInstance() ? UIScreenController::Instance()->CurrentScreen() : ScreenIdentifier::Empty;
    }
    // Unlike CurrentPage below, which answers whatever screen is up, this gives a page only while
    // the menu is the current screen.
    std::optional<PageIdentifier> VisiblePage() const override {
        if (!UIScreenController::HasInstance()) return std::nullopt;
        auto* controller = UIScreenController::Instance();
        if (controller->CurrentScreen() != ScreenIdentifier::Menu) return std::nullopt;
        return controller->CurrentPage();
    }
    bool IsBattleSettingsVisible() const override {
        if (!UIScreenController::HasInstance()) return false;
        auto* controller = UIScreenController::Instance();
        return controller->CurrentScreen() == ScreenIdentifier::Game &&
               controller->CurrentGameScreen() == ScreenGameIdentifier::BattleSettings;
    }
    PageIdentifier CurrentPage() const override {
        return UIScreenController::HasInstance() ? UIScreenController::Instance()->CurrentPage() : PageIdentifier::Main;
    }
    std::shared_ptr<UIBase> GetPage(PageIdentifier page) const override {
        return UIScreenController::HasInstance() ? UIScreenController::Instance()->GetPage(page) : nullptr;
    }
    void SwitchScreenToPage(PageIdentifier page) override {
        if (UIScreenController::HasInstance()) UIScreenController::Instance()->SwitchScreenToPage(page);
    }
};

void SetVisible(const std::shared_ptr<UIBase>& screen, bool isVisible) {
    if (screen != nullptr) screen->SetVisibility(isVisible);
}

}  // namespace

UIScreenController::UIScreenController() = default;
UIScreenController::~UIScreenController() = default;

void UIScreenController::OnCreate() {
    SceneSingleton<UIScreenController>::OnCreate();
    // A second controller that did not become the instance stops here. Its installed_ stays false,
    // so its OnDestroy leaves the live controller's hooks in place.
    if (UIScreenController::Instance() != this) return;
    installed_ = true;
    // Copied, changed in one field and installed again, so the other back-key targets stay as they
    // were. OnDestroy clears the field the same way.
    auto targets = BackKeyTargets::Current();
    targets.ActiveScreen = std::make_shared<ActiveScreenTarget>();
    BackKeyTargets::Install(std::move(targets));
    IPageReminderSources::Install(std::make_shared<PageSources>());
    ILobbyScreens::Install(std::make_shared<ControllerLobbyScreens>());
    ClickHelper::SetCurrentScreenSource([] {
        return UIScreenController::HasInstance() ? UIScreenController::Instance()->CurrentScreen()
                                                 : ScreenIdentifier::Empty;
    });
    // The hook is asked only when the layout binds neither siege screen; a single bound one is
    // enough to skip it. The results are kept as weak pointers, so something else must own the
    // screens once this block ends.
    if (screenBrambleSiege_.expired() && screenBrambleSiegeMap_.expired() && Node() != nullptr) {
        if (const auto& hook = BrambleSiegeScreensHook()) {
            auto* root = lazyRoot_.Get() != nullptr ? lazyRoot_.Get() : Node();
            const auto screens = hook(*root);
            screenBrambleSiege_ = screens.Battle;
            screenBrambleSiegeMap_ = screens.Map;
        }
    }
    // Comes last so that siege screens supplied by the hook are already bound and are shown or
    // hidden with the rest.
    SwitchScreen(startScreen_);
}

// The static lives apart from any controller, so the hook can be set before one exists. OnCreate
// is where it is read, so setting it later does not affect a controller already created.
UIScreenController::BrambleSiegeScreensFactory& UIScreenController::BrambleSiegeScreensHook() {
    static BrambleSiegeScreensFactory hook;
    return hook;
}

void UIScreenController::OnDestroy() {
    if (installed_) {
        installed_ = false;
        auto targets = BackKeyTargets::Current();
        targets.ActiveScreen = nullptr;
        BackKeyTargets::Install(std::move(targets));
        IPageReminderSources::Install(nullptr);
        ILobbyScreens::Install(nullptr);
        ClickHelper::SetCurrentScreenSource(nullptr);
    }
    SceneSingleton<UIScreenController>::OnDestroy();
}

// Asking for the screen already shown is not skipped: visibility, game state and event are all
// applied again. The field is set first, so code called from the steps below already reads the new
// screen. Empty hides every screen and leaves the game state alone.
void UIScreenController::SwitchScreen(ScreenIdentifier screen) {
    currentScreen_ = screen;
    SetVisible(screenMenu_.lock(), screen == ScreenIdentifier::Menu);
    SetVisible(screenGame_.lock(), screen == ScreenIdentifier::Game);
    auto honorHunt = screenHonorHunt_.lock();
    if (screen == ScreenIdentifier::HonorHunt) {
        // The screen is built from its template on first use, then found through the weak pointer
        // and reused; if it has since expired, the next switch builds another. With no template
        // nothing appears, yet currentScreen_ is still HonorHunt.
        if (honorHunt == nullptr && screenHonorHuntTemplate_ != nullptr) {
            auto& node = Platform::Engine::Current()->Instantiate(*screenHonorHuntTemplate_, lazyRoot_.Get());
            honorHunt = node.GetComponent<UIScreenBase>();
            screenHonorHunt_ = honorHunt;
        }
        SetVisible(honorHunt, true);
    } else {
        SetVisible(honorHunt, false);
    }
    SetVisible(screenBrambleSiege_.lock(), screen == ScreenIdentifier::BrambleSiege);
    SetVisible(screenBrambleSiegeMap_.lock(), screen == ScreenIdentifier::BrambleSiegeMap);
    switch (screen) {
        case ScreenIdentifier::BrambleSiegeMap:
            GameStateController::Instance().SwitchState(GameState::BrambleSiegeMap);
            break;
        case ScreenIdentifier::BrambleSiege:
            GameStateController::Instance().SwitchState(GameState::BrambleSiege);
            break;
        case ScreenIdentifier::Menu:
            GameStateController::Instance().SwitchState(GameState::Menu);
            break;
        // These leave the game state as it was. For Game, UIScreenGame::SwitchScreen sets it by
        // panel: Battle gives GameState::Battle, BattleSettings gives GameState::BattleSetup.
        case ScreenIdentifier::Game:
        case ScreenIdentifier::HonorHunt:
        case ScreenIdentifier::Empty:
            break;
    }
    Platform::Trace::Write("ui", "screen " + std::string(ToString(screen)));
    // Published after visibility and state are settled, so a handler that queries the controller
    // finds the switch complete at this level.
    ServiceBus::Instance().Publish(EventScreenSwitched(screen));
}

// The outer switch comes first, so its event is published while the game screen still holds its
// former panel. A handler that runs at once would read the old CurrentGameScreen().
void UIScreenController::SwitchScreenToGame(ScreenGameIdentifier screen) {
    SwitchScreen(ScreenIdentifier::Game);
    if (auto game = screenGame_.lock()) game->SwitchScreen(screen);
}

// With the menu or its page controller unbound, the menu still becomes the current screen and only
// the page choice is dropped.
void UIScreenController::SwitchScreenToPage(PageIdentifier page) {
    SwitchScreen(ScreenIdentifier::Menu);
    if (auto menu = screenMenu_.lock(); menu != nullptr && menu->PageController() != nullptr) {
        menu->PageController()->SwitchPageExternal(page);
    }
}

// Null means the current screen is a known one but is unbound or gone, for example HonorHunt
// without a template. Callers must check for it, as ActiveScreenTarget does.
std::shared_ptr<UIScreenBase> UIScreenController::GetActiveScreen() const {
    switch (currentScreen_) {
        case ScreenIdentifier::Menu:
            return screenMenu_.lock();
        case ScreenIdentifier::Game:
            return screenGame_.lock();
        case ScreenIdentifier::HonorHunt:
            return screenHonorHunt_.lock();
        case ScreenIdentifier::BrambleSiege:
            return screenBrambleSiege_.lock();
        case ScreenIdentifier::BrambleSiegeMap:
            return screenBrambleSiegeMap_.lock();
        case ScreenIdentifier::Empty:
            break;
    }
    throw Ember::ArgumentOutOfRangeException(
        "CurrentScreen", Ember::Format("Screen '{0}' is not found", std::string(ToString(currentScreen_))));
}

std::shared_ptr<AbstractPage> UIScreenController::GetPage(PageIdentifier page) const {
    auto menu = screenMenu_.lock();
    auto controller = menu != nullptr ? menu->PageController() : nullptr;
    return controller != nullptr ? controller->GetPage(page) : nullptr;
}

// Main is also the answer when the menu or its page controller is missing, so the result alone
// does not prove that the main page is open.
PageIdentifier UIScreenController::CurrentPage() const {
    auto menu = screenMenu_.lock();
    auto controller = menu != nullptr ? menu->PageController() : nullptr;
    return controller != nullptr ? controller->CurrentPage() : PageIdentifier::Main;
}

ScreenGameIdentifier UIScreenController::CurrentGameScreen() const {
    auto game = screenGame_.lock();
    return game != nullptr ? game->CurrentScreen() : ScreenGameIdentifier::BattleSettings;
}

// Needs a bound menu with a page controller, with no fallback as in CurrentPage(). A hidden menu
// or an empty list gives false. For {Heroes, Arena} with Arena current, index 0 fails and index 1
// returns true.
bool UIScreenController::IsAnyOfPageVisible(const std::vector<PageIdentifier>& pages) {
    auto menu = screenMenu_.lock();
    AssertUtils::IsNotNull(menu, "_screenMenu");
    if (!menu->IsVisible()) return false;
    auto controller = menu->PageController();
    AssertUtils::IsNotNull(controller, "_screenMenu, PageController");
    const PageIdentifier current = controller->CurrentPage();
    // The counter is a member shared with IsAnyOfGameScreensVisible, so both methods change the
    // controller and cannot be const.
    for (index_ = 0; index_ < pages.size(); ++index_) {
        if (pages[index_] == current) return true;
    }
    return false;
}

bool UIScreenController::IsAnyOfGameScreensVisible(const std::vector<ScreenGameIdentifier>& screens) {
    auto game = screenGame_.lock();
    AssertUtils::IsNotNull(game, "_screenGame");
    if (!game->IsVisible()) return false;
    const ScreenGameIdentifier current = game->CurrentScreen();
    for (index_ = 0; index_ < screens.size(); ++index_) {
        if (screens[index_] == current) return true;
    }
    return false;
}

const Platform::SerializedMembers<UIScreenController>& UIScreenController::Serialized() {
    using T = UIScreenController;
    using M = Platform::SerializedMembers<T>;
    // The quoted names, not the C++ ones, identify the members in serialized data. The HonorHunt
    // screen is absent because it is built at run time; only its template is listed.
    static const M members{M::Member<&T::screenMenu_>("_screenMenu"),
                           M::Member<&T::screenGame_>("_screenGame"),
                           M::Member<&T::screenBrambleSiege_>("_screenBrambleSiege"),
                           M::Member<&T::screenBrambleSiegeMap_>("_screenBrambleSiegeMap"),
                           M::Member<&T::lazyRoot_>("_lazyRoot"),
                           M::Member<&T::screenHonorHuntTemplate_>("_screenHonorHuntTemplate"),
                           M::Member<&T::startScreen_>("_startScreen")};
    return members;
}

}  // namespace Client
