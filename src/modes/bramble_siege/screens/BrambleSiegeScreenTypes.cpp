/*
 * Connects the mode to the rest of the client in two steps. RegisterBrambleSiegeScreenTypes makes
 * the gameplay and screen types known to the resource system, and BrambleSiegeLobbyHooks then puts
 * factories into static hooks of the screen controller and the territory page. The factories run
 * only when the lobby calls them, so constructing the hooks object creates no screens and no
 * badge. The types have to be registered before the lobby loads.
 */
#include "modes/bramble_siege/screens/BrambleSiegeScreenTypes.h"

#include <mutex>

#include "client/ui/framework/AbstractSimplePopup.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/screens/PageTerritory.h"
#include "client/ui/screens/UIScreenController.h"
#include "modes/bramble_siege/gameplay/BrambleSiegeBattleManager.h"
#include "platform/Engine.h"
#include "modes/bramble_siege/gameplay/BattlefieldLoader.h"
#include "modes/bramble_siege/gameplay/BrambleSiegeDevAccess.h"
#include "modes/bramble_siege/screens/BrambleSiegeReminderSources.h"
#include "modes/bramble_siege/screens/UIPopupBrambleSiegeBattleEnd.h"
#include "modes/bramble_siege/screens/UIPopupBrambleSiegeMissions.h"
#include "modes/bramble_siege/screens/UIPopupBrambleSiegePause.h"
#include "modes/bramble_siege/screens/UIPopupBrambleSiegeTraining.h"
#include "modes/bramble_siege/screens/UIScreenBrambleSiege.h"
#include "modes/bramble_siege/screens/UIWindowBrambleSiegeChapterSelection.h"
#include "modes/bramble_siege/screens/UIWindowBrambleSiegeMap.h"
#include "platform/resources/ResourceTypes.h"

namespace BrambleSiege::Screens {

void RegisterBrambleSiegeScreenTypes() {
    static std::once_flag once;
    // Repeated or concurrent calls register once, and a caller that arrives during the
    // registration waits until it is done. If a step throws, the flag stays unset and the next
    // call runs the whole list again from the start.
    std::call_once(once, [] {
        Gameplay::RegisterBrambleSiegeGameplayTypes();
        using Platform::ResourceTypes;
        ResourceTypes::Register<UIScreenBrambleSiege>();
        ResourceTypes::Register<UIScreenBrambleSiegeMap>();
        ResourceTypes::Register<UIPopupBrambleSiegeMissionsElement>();
        ResourceTypes::Register<UIPopupBrambleSiegeMissions>();
        ResourceTypes::Register<UIPopupBrambleSiegePause>();
        ResourceTypes::Register<UIPopupBrambleSiegeTraining>();
        ResourceTypes::Register<UIPopupBrambleSiegeBattleEnd>();
        ResourceTypes::Register<UIWindowBrambleSiegeMapInstanceSettings>();
        ResourceTypes::Register<UIWindowBrambleSiegeMapFlagMarker>();
        ResourceTypes::Register<UIWindowBrambleSiegeMapFlag>();
        ResourceTypes::Register<UIWindowBrambleSiegeMapReward>();
        ResourceTypes::Register<UIWindowBrambleSiegeMapScrollElement>();
        ResourceTypes::Register<UIWindowBrambleSiegeMap>();
        ResourceTypes::Register<UIWindowBrambleSiegeChapterSelectionElement>();
        ResourceTypes::Register<UIWindowBrambleSiegeChapterSelection>();
        // The map's reward tooltip.
        ResourceTypes::Register<Client::UISimplePopup>();
        // The battle manager below opens the battle end by this name.
        Client::UIManager::RegisterOverlayClass<UIPopupBrambleSiegeBattleEnd>();
        // The developer menu's editor of a running battle.
        Gameplay::BrambleSiegeDevAccess::InstallForProcess();
    });
}

BrambleSiegeLobbyHooks::BrambleSiegeLobbyHooks() {
    // The lobby's two screens of the mode: the battle screen of the battle manager's layout
    // (the manager is made here, so that it hears the start calls from the lobby on) and a
    // map screen, added while hidden since showing it opens the map.
    Client::UIScreenController::BrambleSiegeScreensHook() = [](Platform::SceneNode& root) {
        Client::UIScreenController::BrambleSiegeScreens screens;
        // The battle screen is looked up among the manager node's direct children only, not
        // deeper. Without a manager, its node or such a child, Battle keeps its default value and
        // the map screen is still made.
        if (auto* manager = Gameplay::BrambleSiegeBattleManager::Instance(); manager && manager->Node()) {
            for (const auto& child : manager->Node()->Children()) {
                if (auto battle = child->GetComponent<UIScreenBrambleSiege>()) screens.Battle = battle;
            }
        }
        auto engine = Platform::Engine::Current();
        auto& node = engine->CreateNode("BrambleSiegeMap");
        // The node is switched off before it is parented and before it gets its component, so the
        // map screen is at no point active under the root during this setup.
        engine->SetActive(node, false);
        engine->SetParent(node, &root, false);
        auto map = std::make_shared<UIScreenBrambleSiegeMap>();
        engine->AddComponent(node, map);
        screens.Map = map;
        return screens;
    };
    // The territory tile's badge.
    Client::PageTerritory::BrambleSiegeReminderSourceHook() = [](const std::string& key) {
        // Each call makes a new source, and with it a separate timer, even when the key is the
        // same as before.
        return std::static_pointer_cast<Client::IReminderSource>(std::make_shared<BrambleSiegeReminderSource>(key));
    };
}

// Empties both hooks whatever they hold at that moment, so hold one such object at a time: the end
// of one would also remove the hooks set by another. Screens and sources already handed out are
// not touched, as the factories capture nothing from this object.
BrambleSiegeLobbyHooks::~BrambleSiegeLobbyHooks() {
    Client::UIScreenController::BrambleSiegeScreensHook() = {};
    Client::PageTerritory::BrambleSiegeReminderSourceHook() = {};
}

}  // namespace BrambleSiege::Screens
