/*
 * Registers the shop's offer cards, confirmation popups and chest tooltip so that they can be
 * found by type, and gives the clan chest popup's tooltip viewer the code that fills it. It has to
 * run before any of these is loaded or opened.
 */
#include "client/ui/shop/OfferCardTypes.h"

#include <mutex>

#include "client/ui/framework/ChestTooltipViewer.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/shop/UICardPurchaseViews.h"
#include "client/ui/shop/UICardViews.h"
#include "client/ui/shop/UIChestTooltip.h"
#include "client/ui/shop/UIOfferControllers.h"
#include "client/ui/shop/UIOfferViews.h"
#include "client/ui/shop/UIPopupChestDrop.h"
#include "client/ui/shop/UIPopupOfferConfirmation.h"
#include "platform/resources/ResourceTypes.h"

namespace Client {

void RegisterOfferCardTypes() {
    static std::once_flag once;
    // call_once also makes callers on other threads wait until the registration is finished. If a
    // step throws, the flag stays unset and the next call starts over.
    std::call_once(once, [] {
        Platform::ResourceTypes::Register<UIChestRarityEntry>();
        Platform::ResourceTypes::Register<UIChestTooltip>();
        RegisterOfferViewTypes();
        RegisterOfferControllerTypes();
        Platform::ResourceTypes::Register<UIPopupOfferConfirmationChest>();
        Platform::ResourceTypes::Register<UIPopupOfferConfirmationCurrency>();
        Platform::ResourceTypes::Register<UIPopupOfferConfirmationSquad>();
        // The popups need this second registration besides the resource type, as they are overlays
        // of the UI manager.
        UIManager::RegisterOverlayClass<UIPopupOfferConfirmationChest>();
        UIManager::RegisterOverlayClass<UIPopupOfferConfirmationCurrency>();
        UIManager::RegisterOverlayClass<UIPopupOfferConfirmationSquad>();
        Platform::ResourceTypes::Register<UIPopupChestDrop>();
        Platform::ResourceTypes::Register<UIRarityEntry>();
        Platform::ResourceTypes::Register<UILuckyPointsSlider>();
        Platform::ResourceTypes::Register<UICardClosed>();
        Platform::ResourceTypes::Register<UICardShop>();
        UIManager::RegisterOverlayClass<UIPopupChestDrop>();
        // The clan chest popup shows its reward chest's contents.
        ChestTooltipViewer::SetFiller([](Platform::SceneNode& tooltip, const Model::Configs::RewardChestConfig& chest) {
            // A tooltip node without the component is left unfilled.
            if (auto view = tooltip.GetComponent<UIChestTooltip>()) view->SetContent(chest);
        });
    });
}

}  // namespace Client
