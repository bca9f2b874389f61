/*
 * Reacts to the server's restart message by logging its reason and showing a popup whose button
 * leads to Quit, which asks the save service to save and exit. Subscribe has to be called once the
 * bus is in use, and it also picks the locator that Quit will use. ShowPopup and Quit can be
 * called directly, without a message.
 */
#include "client/features/player/RestartClientManager.h"

#include <memory>
#include <string>

#include "client/core/ISaveAndExit.h"
#include "client/core/LogManager.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/net/responses/AccountResponses.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/framework/UIGenericPopups.h"
#include "client/util/Localization.h"

namespace Client {

RestartClientManager::RestartClientManager() = default;
RestartClientManager::~RestartClientManager() = default;

void RestartClientManager::Subscribe() { Subscribe(ServiceLocator::Instance()); }

void RestartClientManager::Subscribe(Meta::Core::ServiceLocation::IServiceLocator& locator) {
    locator_ = &locator;
    // Once only, also when called again.
    ServiceBus::Instance().Unsubscribe<Net::NetRestartClient>(this, &RestartClientManager::OnGetRestartClientResult);
    // Follows the removal above, so repeated calls leave one subscription and one restart message
    // opens one popup.
    ServiceBus::Instance().Subscribe<Net::NetRestartClient>(this, &RestartClientManager::OnGetRestartClientResult);
}

void RestartClientManager::OnGetRestartClientResult(const Net::NetRestartClient& message) {
    static const auto log = LogManager::GetLogger<RestartClientManager>();
    // Both texts are optional; an absent one leaves its label in the log with nothing after it.
    log->Error("Got Restart Client message from server \nReason:" + message.Reason.value_or(std::string()) +
               "\nMessage:" + message.ReasonMessage.value_or(std::string()));
    ShowPopup();
}

void RestartClientManager::ShowPopup() {
    auto setup = std::make_shared<UISetupPopupMessage>();
    setup->WindowCaption = Localization::Get("caption_network_error");
    setup->WindowDescription = Localization::Get("caption_button_reload_error");
    setup->ButtonOkCaption = Localization::Get("OK_Button_Name");
    setup->ButtonOkStyle = UIButtonStyle::Green;
    // The callback captures this object, so the manager must outlive the popup.
    setup->ButtonOkCallback = [this] { Quit(); };
    setup->DisableNoClose = false;
    UIManager::Instance()->ActivatePopup<UIPopupMessage>(setup);
}

void RestartClientManager::Quit() {
    // ShowPopup may be used before Subscribe; the global locator then stands in.
    auto& locator = locator_ != nullptr ? *locator_ : ServiceLocator::Instance();
    locator.GetInstance<ISaveAndExit>()->SaveAndExit(true);
}

}  // namespace Client
