/*
 * Runs the battle screen's three panels as a single choice: SwitchScreen records it, shows the
 * matching panel and hides the other two, and HandleBack later picks its action from that record.
 * The actions for the settings and the fight come from BattleHudSeams, so this class does not
 * depend on the code that carries them out.
 */
#include "client/ui/screens/UIScreenGame.h"

#include "base/Exceptions.h"
#include "client/ui/framework/NodeActivation.h"
#include "client/ui/framework/GameStateController.h"
#include "client/ui/framework/InventoryPanelView.h"
#include "client/ui/framework/UIBaseAnimated.h"
#include "client/ui/screens/BattleHudSeams.h"

namespace Client {

UIScreenGame::UIScreenGame() = default;
UIScreenGame::~UIScreenGame() = default;

void UIScreenGame::SwitchScreen(ScreenGameIdentifier screen) {
    currentScreen_ = screen;
    // The settings bar is held as a node handle, so it is switched by activation, while the other
    // two panels are views with their own SetVisibility.
    NodeActivation::SetActive(uiBattleSettings_, screen == ScreenGameIdentifier::BattleSettings);
    if (auto inventory = uiInventoryPanel_.lock()) inventory->SetVisibility(screen == ScreenGameIdentifier::Inventory);
    if (auto fight = uiFightPanel_.lock()) fight->SetVisibility(screen == ScreenGameIdentifier::Battle);
    switch (screen) {
        case ScreenGameIdentifier::Battle:
            GameStateController::Instance().SwitchState(GameState::Battle);
            break;
        case ScreenGameIdentifier::BattleSettings:
            GameStateController::Instance().SwitchState(GameState::BattleSetup);
            break;
        // The inventory keeps the state it was opened in: coming from BattleSettings, the game
        // stays in BattleSetup.
        case ScreenGameIdentifier::Inventory:
            break;
    }
}

void UIScreenGame::HandleBack() {
    switch (currentScreen_) {
        case ScreenGameIdentifier::BattleSettings:
            if (const auto& action = BattleHudSeams::ReturnFromBattleSettings()) action();
            return;
        case ScreenGameIdentifier::Inventory:
            // An expired panel, or one that does not implement IInventoryPanelView, makes the cast
            // yield null, and the key press then does nothing.
            if (auto* panel = dynamic_cast<IInventoryPanelView*>(uiInventoryPanel_.lock().get())) panel->Close();
            return;
        case ScreenGameIdentifier::Battle:
            if (const auto& action = BattleHudSeams::PauseBattle()) action();
            return;
    }
    // Every case above returns, so only a number outside the enumeration gets here.
    throw Ember::ArgumentOutOfRangeException("CurrentScreen");
}

const Platform::SerializedMembers<UIScreenGame>& UIScreenGame::Serialized() {
    using T = UIScreenGame;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::uiInventoryPanel_>("_uiInventoryPanel"),
                           M::Member<&T::uiBattleSettings_>("_uiBattleSettings"),
                           M::Member<&T::uiFightPanel_>("_uiFightPanel")};
    return members;
}

std::span<const std::pair<std::string_view, ScreenGameIdentifier>> SerializedEnumNames(ScreenGameIdentifier) {
    using S = ScreenGameIdentifier;
    static constexpr std::pair<std::string_view, S> names[]{
        {"BattleSettings", S::BattleSettings}, {"Inventory", S::Inventory}, {"Battle", S::Battle}};
    return names;
}

}  // namespace Client
