/*
 * Runs one promo code activation from request to announcement. CallPromoCode listens on the bus
 * for the two possible answers while the request is in flight, turns a refusal or a missing answer
 * into an exception, then runs the bonus command under a second listener that records what it
 * grants. Failures up to that point reach the caller; later ones go to the handler built in
 * Initialize. Initialize must run first, because the stored services are used without a test.
 */
#include "client/features/promo_codes/PromoCodesServiceClient.h"

#include <utility>

#include "base/Exceptions.h"
#include "client/core/BusEavesdropper.h"
#include "client/core/IClientCommandProcessor.h"
#include "client/core/IServerSave.h"
#include "client/core/ServiceBus.h"
#include "client/core/events/PromoCodeEvents.h"
#include "client/features/promo_codes/PromoCodesRequestListener.h"
#include "client/net/NetworkExceptions.h"
#include "client/net/RequestManagers.h"
#include "client/net/requests/GameRequests.h"
#include "client/net/responses/AccountResponses.h"
#include "client/persistence/handlers/StandardExceptionHandler.h"
#include "client/ui/framework/UIManager.h"
#include "records/economy/EconomyCommands.h"

namespace Client {

PromoCodesServiceClient::PromoCodesServiceClient() = default;
PromoCodesServiceClient::~PromoCodesServiceClient() = default;

void PromoCodesServiceClient::Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) {
    locator_ = &serviceLocator;
    game_ = serviceLocator.GetInstance<Net::GameServerRequestManager>();
    save_ = serviceLocator.GetInstance<IServerSave>();
    handler_ = std::make_shared<StandardExceptionHandler>(&PromoCodesServiceClient::PrintException, true);
}

Tasks::Task<void> PromoCodesServiceClient::CallPromoCode(std::string promoCode) {
    // Both stop listening however the activation ends.
    auto accepted = std::make_unique<BusEavesdropper<Net::NetPromoCodeActivateResult>>();
    auto refused = std::make_unique<BusEavesdropper<Net::NetPromoCodeActivateFailed>>();
    std::vector<Net::NetRequest> batch;
    batch.emplace_back(Net::NetPromoCodeActivate{promoCode});
    // The answers come as bus events during this await, so both listeners have to exist before it
    // starts.
    co_await game_->RequestAsync(std::move(batch));
    accepted->Dispose();
    refused->Dispose();

    // Tested before the acceptance, so a refusal wins if both kinds of answer were caught.
    if (refused->IsValid()) {
        const std::string errorCode = refused->Result().ErrorCode.value_or("");
        SendAnalyticsRequestFailed(promoCode, errorCode);
        throw PublicCodeException("PromoCode request failed: " + errorCode, errorCode);
    }
    if (!accepted->IsValid()) {
        throw Ember::InvalidOperationException("No events after NetPromoCodeActivate");
    }

    PromoCodesResult granted;
    {
        // Only what the command itself grants: the listener stops before anything is awaited.
        PromoCodesRequestListener listener;
        ServiceLocatorExtensions::ProcessCommand(
            *locator_, Meta::CommandProcessor::Commands::PromoCodes::ProcessPromoCodeCommand(promoCode, accepted->Result().BonusAction));
        listener.Dispose();
        // Copied out because the listener and its result end with this block.
        granted = listener.Result();
    }

    // The bonus command has already run, so a failure from here on is handled instead of passed to
    // the caller. The save comes first: if it fails, EventPromoCodeActivated is not published.
    try {
        co_await save_->SaveAllToServerAsync();
        EventPromoCodeActivated activated(promoCode, std::move(granted));
        ServiceBus::Instance().Publish(activated);
    } catch (...) {
        handler_->Handle(std::current_exception());
    }
}

void PromoCodesServiceClient::PrintException(const std::exception_ptr&, const std::string& description,
                                             const std::vector<std::string>&) {
    // Without a UI manager the message is dropped.
    if (const auto ui = UIManager::Instance()) ui->ShowHint(description);
}

void PromoCodesServiceClient::SendAnalyticsRequestFailed(const std::string& promoCode, const std::string& errorCode) {
    const char* action = nullptr;
    if (errorCode == NoPromoCode) {
        action = "wrong_code";
    } else if (errorCode == AlreadyUsed) {
        action = "expired_code";
    } else {
        return;
    }
    EventPromoCodeActivationFailed failed(promoCode, action);
    ServiceBus::Instance().Publish(failed);
}

}  // namespace Client
