#pragma once
// Shows exactly one top-level screen (or none), keeps the game state in step with it and
// tells the client bus which screen is up. Every battle and lobby flow enters through
// SwitchScreenToGame and SwitchScreenToPage. A scene singleton; it shows its start screen
// when it wakes, and routes the back key, the page badges and the world-click test to its
// screens while it lives.

#include <functional>
#include <memory>
#include <vector>

#include "base/TypeName.h"
#include "client/core/SceneSingleton.h"
#include "client/core/events/LobbyIdentifiers.h"
#include "client/ui/screens/UIScreenGame.h"
#include "platform/Resource.h"
#include "platform/SceneNode.h"
#include "platform/resources/SerializedMembers.h"

namespace Client {

class AbstractPage;
class UIScreenBase;
class UIScreenMenu;

class UIScreenController final : public SceneSingleton<UIScreenController> {
public:
    UIScreenController();
    ~UIScreenController() override;

    void SwitchScreen(ScreenIdentifier screen);
    void SwitchScreenToGame(ScreenGameIdentifier screen);
    void SwitchScreenToPage(PageIdentifier page);
    // Throws out of range for Empty and any other identifier outside the five screens.
    std::shared_ptr<UIScreenBase> GetActiveScreen() const;
    std::shared_ptr<AbstractPage> GetPage(PageIdentifier page) const;
    PageIdentifier CurrentPage() const;
    ScreenGameIdentifier CurrentGameScreen() const;
    ScreenIdentifier CurrentScreen() const { return currentScreen_; }
    bool IsAnyOfPageVisible(const std::vector<PageIdentifier>& pages);
    bool IsAnyOfGameScreensVisible(const std::vector<ScreenGameIdentifier>& screens);
    // The boss-season screen, once it was first shown.
    std::shared_ptr<UIScreenBase> ScreenHonorHunt() const { return screenHonorHunt_.lock(); }

    // The tower-capture mode stands above the client: when the layout names neither of its
    // screens, the mode's registration gives them through this hook as the controller is made,
    // under the node it is handed.
    struct BrambleSiegeScreens {
        std::shared_ptr<UIScreenBase> Battle;
        std::shared_ptr<UIScreenBase> Map;
    };
    using BrambleSiegeScreensFactory = std::function<BrambleSiegeScreens(Platform::SceneNode& root)>;
    static BrambleSiegeScreensFactory& BrambleSiegeScreensHook();
    static const Platform::SerializedMembers<UIScreenController>& Serialized();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    std::weak_ptr<UIScreenMenu> screenMenu_;
    std::weak_ptr<UIScreenGame> screenGame_;
    std::weak_ptr<UIScreenBase> screenBrambleSiege_;
    std::weak_ptr<UIScreenBase> screenBrambleSiegeMap_;
    Platform::NodeHandle lazyRoot_;
    std::shared_ptr<const Platform::NodeTemplate> screenHonorHuntTemplate_;
    ScreenIdentifier startScreen_ = ScreenIdentifier::Menu;
    ScreenIdentifier currentScreen_ = ScreenIdentifier::Menu;
    size_t index_ = 0;
    std::weak_ptr<UIScreenBase> screenHonorHunt_;
    bool installed_ = false;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::UIScreenController, "Client.UIScreenController")
