#pragma once
// What views below the screen folders ask of the lobby's screens: which page or game screen is
// up, and the pages themselves. The screen controller installs it while it lives; without one
// no page and no game screen is up.

#include <memory>
#include <optional>

#include "client/core/events/LobbyIdentifiers.h"

namespace Client {

class UIBase;

class ILobbyScreens {
public:
    virtual ~ILobbyScreens();
    virtual ScreenIdentifier CurrentScreen() const = 0;
    // The page shown while the menu screen is up, else none.
    virtual std::optional<PageIdentifier> VisiblePage() const = 0;
    // Whether the game screen is up with its battle set-up.
    virtual bool IsBattleSettingsVisible() const = 0;
    // The current page, whether or not the menu is up.
    virtual PageIdentifier CurrentPage() const = 0;
    // A page of the lobby, shown or not; null when the lobby has none such.
    virtual std::shared_ptr<UIBase> GetPage(PageIdentifier page) const = 0;
    // Shows the menu screen with that page.
    virtual void SwitchScreenToPage(PageIdentifier page) = 0;

    // Null until the screen controller installs one.
    static std::shared_ptr<ILobbyScreens> Current();
    // Gives the previous one.
    static std::shared_ptr<ILobbyScreens> Install(std::shared_ptr<ILobbyScreens> next);
};

// A lobby set in code, for views shown outside the lobby scene.
class FixedLobbyScreens final : public ILobbyScreens {
public:
    ~FixedLobbyScreens() override;
    ScreenIdentifier CurrentScreen() const override { return Screen; }
    std::optional<PageIdentifier> VisiblePage() const override;
    bool IsBattleSettingsVisible() const override { return Screen == ScreenIdentifier::Game && BattleSettings; }
    PageIdentifier CurrentPage() const override { return Page; }
    std::shared_ptr<UIBase> GetPage(PageIdentifier page) const override;
    void SwitchScreenToPage(PageIdentifier page) override;

    ScreenIdentifier Screen = ScreenIdentifier::Menu;
    PageIdentifier Page = PageIdentifier::Main;
    // The game screen's sub-screen is the battle set-up.
    bool BattleSettings = true;
    std::shared_ptr<UIBase> Pages[5];
};

}  // namespace Client
