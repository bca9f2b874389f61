#pragma once
// The rate-us request: waits until the player is on the lobby's main page, then opens the
// rate-us popup; a positive answer there starts the platform's in-app review.

#include <functional>
#include <utility>

#include "base/TypeName.h"
#include "client/core/IRateManager.h"
#include "client/core/events/LobbyIdentifiers.h"

namespace Client {

class RateManager final : public IRateManager {
public:
    static constexpr const char* CheckEntryId = "RateManager_CheckRateUsConditions";

    // Where the player is: the current screen and lobby page.
    using ScreenReader = std::function<std::pair<ScreenIdentifier, PageIdentifier>()>;
    // Opens the rate-us popup.
    using PopupOpener = std::function<void()>;

    RateManager();
    // The composition root gives the screen controller's reader; without one the player is
    // never on the main page.
    explicit RateManager(ScreenReader screenReader, PopupOpener popupOpener = nullptr);
    ~RateManager() override;

    // Registers the once-a-second check on real time; a second request while it runs is
    // refused by the timer service.
    void RequestRateUs() override;
    void CheckConditionsForShowRateUs();
    void ShowRateUs();
    // Logs and runs the platform's review flow.
    void RateApp() override;

private:
    void AskUserForReview();

    ScreenReader screenReader_;
    PopupOpener popupOpener_;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::RateManager, "Client.RateManager")
