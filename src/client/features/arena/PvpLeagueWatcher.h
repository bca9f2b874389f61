#pragma once
// Shows the league-transition popup when the player's points first carry them into a higher
// league in a season, once the arena page is up.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "base/TypeName.h"
#include "client/core/Task.h"
#include "client/core/events/BusEvents.h"
#include "client/core/events/LobbyIdentifiers.h"
#include "client/net/responses/ArenaResponses.h"
#include "services/IServiceLocator.h"

namespace Client {
class PvpLeagueWatcherSaveData;
}

namespace Client::Arena {

class PvpSeasonManager;
class UISetupPopupNewLeagueTransition;

class PvpLeagueWatcher : public Meta::Core::ServiceLocation::IServiceLocation {
public:
    // The lobby page on show, none outside the lobby.
    using CurrentPageSource = std::function<std::optional<PageIdentifier>()>;

    explicit PvpLeagueWatcher(CurrentPageSource currentPage);
    ~PvpLeagueWatcher() override;
    void Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) override;
    // Once, when the lobby root starts the client managers.
    void InitializeSystem();

    // Nobody awaits it.
    Tasks::Task<void> CheckLeagueTransition(int32_t points);
    void ShowSavedPopup();

    void OnNetGetSeasonInfoResult(const Net::NetGetSeasonInfoResult& season);
    void OnNetFinishBattleResult(const Net::NetFinishBattleResult& finish);
    void OnNetGetPlayerInfoResult(const Net::NetGetPlayerInfoResult& info);
    void OnScreenSwitched(EventScreenSwitched& event);

private:
    Tasks::Task<void> CheckLeagueTransitionInternal(int32_t points);

    CurrentPageSource currentPage_;
    std::shared_ptr<PvpSeasonManager> seasons_;
    PvpLeagueWatcherSaveData* saveData_ = nullptr;
    std::shared_ptr<UISetupPopupNewLeagueTransition> waiting_;
    bool subscribed_ = false;
};

}  // namespace Client::Arena

EMBER_TYPE_NAME(Client::Arena::PvpLeagueWatcher, "Client.Arena.PvpLeagueWatcher")
