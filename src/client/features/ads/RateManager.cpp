/*
 * Polls through a named timer entry instead of listening for a page change: each tick asks the
 * screen reader, and the first match kills the entry and opens the popup. RateApp is a separate
 * path that chains two asynchronous platform calls, request and then launch.
 */
#include "client/features/ads/RateManager.h"

#include "base/Format.h"
#include "client/core/CentralizedTimerService.h"
#include "client/core/LogManager.h"
#include "client/ui/framework/UIManager.h"
#include "platform/sdk/RecordingServices.h"

namespace Client {

namespace {

const std::shared_ptr<ILog>& Logger() {
    static const auto logger = LogManager::GetLogger("RateManager");
    return logger;
}

// By registered name: the popup belongs to the screens.
void OpenRateUsPopup() {
    const auto* overlayClass = UIManager::FindOverlayClass("Client.UIPopupRateUs");
    const auto setupFactory = UIManager::FindSetupClass("Client.UISetupPopupRateUs");
    // Both the class and its setup factory are needed; if either is missing, the popup is skipped
    // with an error in the log.
    if (overlayClass == nullptr || setupFactory == nullptr) {
        Logger()->Error("The rate-us popup is not registered");
        return;
    }
    UIManager::Instance()->ActivatePopup(*overlayClass, setupFactory(), ActivationSettings::Default());
}

}  // namespace

// An empty reader makes CheckConditionsForShowRateUs return at once.
RateManager::RateManager() : RateManager(nullptr) {}

RateManager::RateManager(ScreenReader screenReader, PopupOpener popupOpener)
    : screenReader_(std::move(screenReader)), popupOpener_(std::move(popupOpener)) {}

RateManager::~RateManager() = default;

void RateManager::RequestRateUs() {
    auto* timers = CentralizedTimerService::Instance();
    // Without a timer service the request is dropped, not kept for later.
    if (timers == nullptr) return;
    timers->RegisterEntry(CentralizedTimerService::Second, [this] { CheckConditionsForShowRateUs(); }, -1, CheckEntryId,
                          false);
}

void RateManager::CheckConditionsForShowRateUs() {
    if (!screenReader_) return;
    const auto [screen, page] = screenReader_();
    // Anywhere else the entry keeps running and the next tick looks again.
    if (screen != ScreenIdentifier::Menu || page != PageIdentifier::Main) return;
    // Killed before the popup opens, so that later ticks don't open it again.
    if (CentralizedTimerService::HasInstance()) CentralizedTimerService::Instance()->Kill(CheckEntryId, true);
    ShowRateUs();
}

void RateManager::ShowRateUs() {
    if (popupOpener_) {
        popupOpener_();
        return;
    }
    OpenRateUsPopup();
}

void RateManager::RateApp() {
    Logger()->Info("RateManager.RateApp");
    AskUserForReview();
}

void RateManager::AskUserForReview() {
    Logger()->Info("!!! RateManager.AskUserForReview Start");
    auto review = Platform::InAppReview::Current();
    // The callback holds its own reference to the service, because the launch needs it after this
    // function has returned. The launch also needs the info that the request delivers, so it can
    // only start inside this callback.
    review->RequestReviewFlow([review](int32_t requestError, const Platform::ReviewInfo& info) {
        if (requestError != Platform::IInAppReview::NoError) {
            Logger()->Error(Ember::Format("The review flow request failed with error code {0}", requestError));
            return;
        }
        review->LaunchReviewFlow(info, [](int32_t launchError) {
            if (launchError != Platform::IInAppReview::NoError) {
                Logger()->Error(Ember::Format("The review flow launch failed with error code {0}", launchError));
                return;
            }
            Logger()->Info("!!! RateManager.AskUserForReview End");
        });
    });
}

}  // namespace Client
