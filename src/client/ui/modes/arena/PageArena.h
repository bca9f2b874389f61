/*
 * Declares the arena page as one object that sits in a single Mode at a time and keeps the state
 * its parts share: the data source, the battle limit and the region. Pieces placed by the layout
 * are held weakly, because the scene owns them and they can go first; managers and the data source
 * are held strongly. Loading, board switching and battle launch are tasks that can outlast a
 * frame, so the page may change or disappear between their steps.
 */
#pragma once
// The lobby's arena tab: the season and its countdown, the switchable board with the player's
// row, the battle limit with the battle and extra-fight buttons, the arena pass bar, the
// revenge and rewards buttons, and the targets of flying arena currency.

#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/TypeName.h"
#include "client/core/Task.h"
#include "client/net/NetGetBattleLimitResult.h"
#include "client/persistence/handlers/IExceptionHandler.h"
#include "client/ui/framework/AbstractPage.h"
#include "client/ui/framework/IHasEmulatedCurrencyTarget.h"
#include "client/ui/framework/AbstractSimplePopup.h"
#include "client/ui/modes/arena/CombinedLeaderboard.h"
#include "platform/SceneNode.h"
#include "platform/math/Vector2.h"
#include "platform/resources/SerializedMembers.h"
#include "platform/tween/Tween.h"

namespace Client::Net {
struct NetSeasonUnavailable;
}
namespace Client {
class AuthFlagsService;
class EventCurrencyChangedDelayed;
class UIButton;
class UIButtonAvailabilityController;
class UICloudTimer;
class UIDelayedRewardEmitSource;
class UIEffectLoadingAnimation;
class UIReminder;
}  // namespace Client
namespace Meta::BusEvents::BattlePass {
class EventBattlePassArenaReset;
}
namespace Meta::Managers {
class BattlePassArenaManager;
}
namespace Platform {
class HorizontalLayoutGroup;
class Label;
class RectTransform;
}  // namespace Platform

namespace Client::Arena {

class BattlePassArenaServiceClient;
class FullArenaReminderSource;
class PvpLimitManager;
class PvpSeasonManager;
class UILeaderBoard;
class UILeaderboardMenu;
class UIPageArenaUserElement;

class PageArena final : public AbstractPage, public IHasEmulatedCurrencyTarget, public IExceptionHandler {
public:
    // Each value has a list of scene nodes below with the matching name: nodesUnavailable_,
    // nodesLoading_, nodesAvailable_ and nodesUnavailableByError_. A new mode therefore needs a
    // list of its own as well as a value here.
    enum class Mode : int32_t { Unavailable = 0, Loading = 1, Available = 2, UnavailableByError = 3 };

    static constexpr const char* ArenaBattlePayloadEnhancerKey = "ArenaBattlePayloadEnhancer";

    PageArena();
    ~PageArena() override;

    std::shared_ptr<IReminderSource> ReminderSource() override;
    void RefreshContent() override;
    void RefreshOpenedContent() override;

    // The result is a strong pointer although the page holds its own targets weakly. Whoever
    // stores it keeps the transform object alive past the page, so it is best held only as long as
    // needed.
    std::shared_ptr<Platform::RectTransform> GetTarget(const std::string& key) override;
    // Unlike GetTarget, this accepts a missing key, so test the optional before reading it.
    void OnPieceCompleted(const std::optional<std::string>& key) override;

    // Takes only the season being recalculated.
    bool Handle(const std::exception_ptr& exception, const std::vector<std::string>& codes) override;
    // Shows the failure on the page and gives its public codes.
    std::vector<std::string> HandleException(const std::exception_ptr& exception);

    // This and the other tasks can suspend. After any suspension the page's fields may hold
    // different values, so read mode_, limit_ and datasource_ again instead of relying on copies
    // taken earlier.
    Tasks::Task<void> RefreshContentAsync();
    Tasks::Task<void> SwitchLeaderboard(LeaderboardType type);
    void SetLimit();
    void SetBattlepass();
    void SetModeVisibility(Mode mode);
    void SetErrorMode(const std::string& text, bool retryVisible, const std::vector<std::string>& codes);
    void SetSeasonUnavailableMode();

    void ButtonHistoryClicked();
    void ButtonShowInfo();
    void ButtonBattleClicked();
    void ButtonExtraFightClicked();
    void ButtonRetryClicked();
    // The launch sequence the battle button runs.
    Tasks::Task<void> LaunchBattle();

    Mode CurrentMode() const { return mode_; }
    // Gives a reference into the page, not a copy. It is valid only while the page lives and shows
    // a new value once limit_ is reassigned. Check that it holds a value first: dereferencing an
    // empty optional is undefined.
    const std::optional<NetGetBattleLimitResult>& CurrentLimit() const { return limit_; }
    const CombinedDatasourcePtr& Datasource() const { return datasource_; }
    int32_t PreviousPlayerPoints() const { return previousPlayerPoints_; }
    // Of the extra battles that can be bought in a period: the index of the last row.
    static int32_t HighestExtraBattleIndex();

    static const Platform::SerializedMembers<PageArena>& Serialized();

protected:
    void Initialize() override;
    void Activate() override;
    void Subscribe() override;
    void TearDown() override;

private:
    void InitializeDataSource(CombinedDatasourcePtr datasource);
    void ForgetDataSource();
    // An index raised by UILeaderboardMenu counts menu entries and is not a LeaderboardType value.
    // Translate it through the menu's EntryTypes(): index 1 means the region board when a room
    // entry comes first, but the global board when there is none.
    void OnSelectedIndexChanged(int32_t index);
    void PlayPendingRewards();
    void SetSeasonVisible(bool visible);
    void SetHeader(const std::string& text);
    void OnNetGetBattleLimitResult(const NetGetBattleLimitResult& result);
    void OnNetSeasonUnavailable(const Net::NetSeasonUnavailable& event);
    void OnEventCurrencyChangedDelayed(const EventCurrencyChangedDelayed& event);
    void OnEventBattlePassArenaReset(const Meta::BusEvents::BattlePass::EventBattlePassArenaReset& event);

    // Set in the layout.
    Platform::NodeHandle battlePassExperience_;
    // Weak pointers from here on must be locked at each use and tested for null, since a scene
    // part can be destroyed while the page still exists.
    std::weak_ptr<Platform::HorizontalLayoutGroup> battlePassLayoutGroup_;
    Platform::NodeHandle battlePassLocked_;
    std::weak_ptr<Platform::RectTransform> historyContainer_;
    Platform::Vector2 historyAnchoredPosition_;
    std::weak_ptr<UIEffectLoadingAnimation> loadingAnimation_;
    std::vector<Platform::NodeHandle> nodesUnavailable_;
    std::vector<Platform::NodeHandle> nodesLoading_;
    std::vector<Platform::NodeHandle> nodesAvailable_;
    std::vector<Platform::NodeHandle> nodesUnavailableByError_;
    std::weak_ptr<Platform::Label> errorDescription_;
    std::weak_ptr<Platform::Label> errorCodes_;
    std::weak_ptr<UIButton> buttonRetry_;
    std::weak_ptr<Platform::Label> seasonName_;
    std::weak_ptr<UICloudTimer> seasonTimer_;
    std::weak_ptr<UILeaderBoard> leaderBoard_;
    std::weak_ptr<UILeaderboardMenu> leaderboardMenu_;
    std::weak_ptr<UIPageArenaUserElement> playerRow_;
    std::weak_ptr<Platform::Label> leaderboardHeader_;
    std::weak_ptr<UIButton> buttonHistory_;
    std::weak_ptr<UIButton> buttonShowInfo_;
    std::weak_ptr<UIButton> buttonBattle_;
    std::weak_ptr<UIButton> buttonExtraFight_;
    std::weak_ptr<UIButtonAvailabilityController> battleAvailability_;
    std::weak_ptr<Platform::Label> triesText_;
    std::weak_ptr<UICloudTimer> limitTimer_;
    std::weak_ptr<UIDelayedRewardEmitSource> rewardEmitSource_;
    std::weak_ptr<Platform::RectTransform> arenaPointsTarget_;
    std::weak_ptr<Platform::RectTransform> arenaPassPointsTarget_;
    std::weak_ptr<UIReminder> battleReminder_;
    std::weak_ptr<UIReminder> revengeReminder_;

    // Held at run time.
    std::shared_ptr<IReminderSource> reminderSource_;
    std::shared_ptr<FullArenaReminderSource> fullArenaReminderSource_;
    std::string captionSeason_;
    std::string captionEndsIn_;
    std::string captionRefreshIn_;
    std::string captionSeasonRecalculating_;
    std::string captionErrorCode_;
    std::shared_ptr<PvpSeasonManager> seasonManager_;
    std::shared_ptr<Meta::Managers::BattlePassArenaManager> battlePassArenaManager_;
    std::shared_ptr<BattlePassArenaServiceClient> battlePassArenaServiceClient_;
    std::shared_ptr<PvpLimitManager> limitManager_;
    std::shared_ptr<AuthFlagsService> authFlags_;
    // Declared before datasource_, and members are destroyed in reverse order, so the page drops
    // its reference to the data source before this object goes. Keep that order when moving
    // fields.
    std::unique_ptr<CombinedLeaderboard> combinedLeaderboard_;
    LeaderboardInfo playerInfo_;
    // The board view keeps a reference of its own, but a UIPageArenaUserElement bound with
    // SetContent stores only a raw item pointer and unsubscribes through it. A row bound to this
    // source's player must be unbound before the last reference is released.
    CombinedDatasourcePtr datasource_;
    std::optional<std::string> currentRegion_;
    // Stored by value, which is why the result's header is included above while most other types
    // are only forward declared: std::optional needs the complete type.
    std::optional<NetGetBattleLimitResult> limit_;
    // Starts at -1, so the initial state can't be confused with a real total of 0 points.
    int32_t previousPlayerPoints_ = -1;
    Mode mode_ = Mode::Unavailable;
    Platform::TweenHandle shake_;
    // Lets a load or a launch still running find out whether the page is gone.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// The arena info bubble with its rules button.
class UISimplePopupArenaInfo final : public UISimplePopup {
public:
    UISimplePopupArenaInfo();
    ~UISimplePopupArenaInfo() override;
    void ButtonRulesClicked();
    static const Platform::SerializedMembers<UISimplePopupArenaInfo>& Serialized();

protected:
    void Initialize() override;

private:
    std::string defaultRulesKey_;
    std::string additionalRulesKey_;
    std::weak_ptr<UIButton> buttonRules_;
    std::shared_ptr<AuthFlagsService> authFlags_;
};

// Called from RegisterArenaBoardAndRewardTypes, whose once guard keeps it from running twice; a
// direct call bypasses that guard.
void RegisterPageArenaTypes();

}  // namespace Client::Arena

EMBER_TYPE_NAME(Client::Arena::PageArena, "Client.Arena.PageArena")
EMBER_TYPE_NAME(Client::Arena::UISimplePopupArenaInfo, "Client.Arena.UISimplePopupArenaInfo")
