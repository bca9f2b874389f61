/*
 * Polls the lobby and opens the one-time offer window when nothing else is in the way.
 * UpdateService passes a row of gates, picks the first placement whose offer is registered, and
 * either removes a bought offer or shows the window and tracks it. The flag windowIsActiveNow_
 * links the two ends: it is set before the window opens and cleared by the close action.
 */
#include "client/ui/shop/services/OneTimeOfferServiceClient.h"

#include <string>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "client/core/AnalyticsManager.h"
#include "client/core/IClientCommandProcessor.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/shop/UIShopWindowSetups.h"
#include "client/ui/shop/services/TransactionSteps.h"
#include "config/IConfigManager.h"
#include "config/economy/OfferTroopsConfig.h"
#include "config/economy/PlacementOfferTroopsOneTimeConfig.h"
#include "meta/economy/EconomyServices.h"
#include "records/economy/EconomyCommands.h"

namespace Client::Shop {

OneTimeOfferServiceClient::OneTimeOfferServiceClient(LobbyStateSource lobby) : lobby_(std::move(lobby)) {}

OneTimeOfferServiceClient::~OneTimeOfferServiceClient() = default;

// Until this has run offers_ is null and UpdateService returns at once.
void OneTimeOfferServiceClient::Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) {
    locator_ = &serviceLocator;
    offers_ = serviceLocator.GetInstance<Meta::Managers::OfferService>();
    configManager_ = serviceLocator.GetInstance<Model::Configs::IConfigManager>();
}

void OneTimeOfferServiceClient::UpdateService() {
    if (offers_ == nullptr || windowIsActiveNow_) return;
    // A missing screen or page callback blocks the popup, whereas a missing card draw callback
    // counts as "not visible".
    if (!lobby_.CurrentScreen || lobby_.CurrentScreen() != ScreenIdentifier::Menu) return;
    if (!lobby_.CurrentPage || lobby_.CurrentPage() != PageIdentifier::Main) return;
    if (lobby_.IsCardDrawSceneVisible && lobby_.IsCardDrawSceneVisible()) return;
    auto& manager = *UIManager::Instance();
    if (manager.IsAnyWindowVisible({})) return;

    const Model::Configs::PlacementOfferTroopsOneTimeConfig* placement = nullptr;
    if (auto* table = configManager_->PlacementOfferTroopsOneTimeTable()) {
        for (const auto& [key, row] : *table) {
            // Rows without an offer id are skipped; the first match in table order wins, so one
            // window at most opens per call.
            if (row->OfferId() && offers_->HasOffer(*row->OfferId())) {
                placement = row;
                break;
            }
        }
    }
    if (placement == nullptr) return;
    const auto offer = offers_->GetOffer(*placement->OfferId());
    // The command removes the bought offer and the frame ends without a window. A later frame
    // searches the table afresh and can then reach another placement.
    if (offer != nullptr && offer->IsBought()) {
        ServiceLocatorExtensions::ProcessCommand(*locator_,
                                                 Meta::CommandProcessor::Commands::Offers::OneTimeOfferRemoveCommand());
        return;
    }
    const auto* overlayClass = UIManager::FindOverlayClass(UIWindowOneTimeOfferTypeName);
    if (overlayClass == nullptr) {
        // Thrown before the flag is set, so a failed lookup does not leave the service believing
        // that a window is open.
        throw Ember::InvalidOperationException(Ember::Format("{0} is not registered", UIWindowOneTimeOfferTypeName));
    }
    // Set before the activation, so that a close action run inside ActivateWindow still leaves the
    // flag false at the end. Once it is cleared, an offer that is still registered and not bought
    // can open the window again.
    windowIsActiveNow_ = true;
    manager.ActivateWindow(*overlayClass, std::make_shared<UISetupWindowOneTimeOffer>(placement, [this] { CloseWindow(); }),
                           ActivationSettings::Default());
    AnalyticsPayload payload;
    // The name, type and product id are sent only where the config has them; source and category
    // are always set.
    if (const auto* row = placement->OfferIdRef()) {
        payload.Set("name", row->Key());
        if (row->AnalyticsCategory()) payload.Set("type", *row->AnalyticsCategory());
    }
    payload.Set("source", std::string("popup"));
    payload.Set("category", std::string("offer"));
    if (const auto* row = placement->OfferIdRef()) {
        if (const auto productId = ProductIdOf(*row)) payload.Set("inapp_id", *productId);
    }
    AnalyticsManager::Instance()->TrackEvent("forced_show_popup", std::move(payload));
}

}  // namespace Client::Shop
