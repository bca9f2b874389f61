/*
 * Registers the formation popups and the sharing window with the resource system and the UI
 * manager, and installs the function that opens a shared formation.
 */
#include <memory>
#include <string>
#include <utility>

#include "client/ui/army/UIPopupFormations.h"
#include "client/ui/army/UIPopupFormationsBuy.h"
#include "client/ui/army/UIPopupFormationsName.h"
#include "client/ui/army/UIWindowFormationSharing.h"
#include "client/ui/framework/FormationSharingViewer.h"
#include "client/ui/framework/UIArmyCell.h"
#include "client/ui/framework/UIManager.h"
#include "platform/resources/ResourceTypes.h"

namespace Client {

void RegisterFormationTypes() {
    using Platform::ResourceTypes;
    ResourceTypes::Register<UIPopupFormationsElement>();
    ResourceTypes::Register<UIPopupFormations>();
    ResourceTypes::Register<UIPopupFormationsBuy>();
    ResourceTypes::Register<UIPopupFormationsName>();
    ResourceTypes::Register<UIWindowFormationSharing>();
    ResourceTypes::Register<UIArmyCell>();
    // Each popup or window needs both an overlay and a setup registration, so a new one goes into
    // both lists. The list element and the army cell are only parts of them and have neither.
    UIManager::RegisterOverlayClass<UIPopupFormations>();
    UIManager::RegisterOverlayClass<UIPopupFormationsBuy>();
    UIManager::RegisterOverlayClass<UIPopupFormationsName>();
    UIManager::RegisterOverlayClass<UIWindowFormationSharing>();
    UIManager::RegisterSetupClass<UISetupPopupFormations>();
    UIManager::RegisterSetupClass<UISetupPopupFormationsBuy>();
    UIManager::RegisterSetupClass<UISetupPopupFormationsName>();
    UIManager::RegisterSetupClass<UISetupWindowFormationSharing>();
    // The clan chat opens shared formations in view mode.
    FormationSharingViewer::SetOpener([](Meta::Modes::PvpFormationSquad formation, std::string sharedBy,
                                         std::string description) {
        // The manager is looked up on each call, so it has to exist when a formation is opened,
        // not when the types are registered. The arguments arrive by value and are moved into the
        // setup, which then owns them.
        UIManager::Instance()->ActivateWindow<UIWindowFormationSharing>(std::make_shared<UISetupWindowFormationSharing>(
            std::move(formation), std::move(sharedBy), std::move(description)));
    });
}

}  // namespace Client
