/*
 * Runs the arena page: it loads the player's board, the season and the battle limit, shows one of
 * four node groups for the current mode, switches boards and starts battles. RefreshContent is the
 * way in, also for the retry button, and hands the work to a coroutine that awaits its requests
 * one after another. Initialize and Activate have to come first, since the load uses the managers
 * and captions they fetch. The results stay in members such as datasource_, limit_ and
 * currentRegion_, which the bus handlers and buttons read later. The page can go while a coroutine
 * waits, so the coroutines hold a weak copy of alive_ to test before touching it again. Failures
 * meet in HandleException, which chooses the error text to show.
 */
#include "client/ui/modes/arena/PageArena.h"

#include <stdexcept>
#include <utility>

#include "base/Exceptions.h"
#include "base/ExceptionText.h"
#include "base/Format.h"
#include "base/Guid.h"
#include "client/core/AuthFlagsService.h"
#include "client/core/LogManager.h"
#include "client/core/MetricsWrapper.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/core/TaskForget.h"
#include "client/core/events/BusEvents.h"
#include "client/core/errors/ExceptionExtensionHandle.h"
#include "client/features/analytics/PayloadEnhancers.h"
#include "client/features/arena/ArenaReminderSources.h"
#include "client/features/arena/BattlePassClients.h"
#include "client/features/arena/PvpLimitManager.h"
#include "client/features/arena/PvpMatchmakingManager.h"
#include "client/features/arena/PvpNicknameManager.h"
#include "client/features/arena/PvpPlayerManager.h"
#include "client/features/arena/PvpRegionManager.h"
#include "client/features/arena/PvpRoomManager.h"
#include "client/features/arena/PvpSeasonManager.h"
#include "client/features/arena/PvpServerLeaderboards.h"
#include "client/features/player/ContentManagerClient.h"
#include "client/features/reminders/LobbyReminderSources.h"
#include "client/net/NetworkExceptions.h"
#include "client/net/responses/ArenaResponses.h"
#include "client/persistence/handlers/ExceptionHandle.h"
#include "client/persistence/handlers/StandardExceptionHandler.h"
#include "client/ui/framework/IDelayedRewardEmitSource.h"
#include "client/ui/framework/NodeActivation.h"
#include "client/ui/framework/ReminderModel.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UIButtons.h"
#include "client/ui/framework/UIEffects.h"
#include "client/ui/framework/UIGenericPopups.h"
#include "client/ui/framework/UILobbyElements.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/framework/UIReminder.h"
#include "client/ui/modes/arena/ArenaBattleLauncher.h"
#include "client/ui/modes/arena/ArenaBattlePopupHelpers.h"
#include "client/ui/modes/arena/UILeaderBoard.h"
#include "client/ui/modes/arena/UILeaderboardMenu.h"
#include "client/ui/modes/arena/UIPageArenaUserElement.h"
#include "client/ui/modes/arena/UIPopupExtraArenaBattle.h"
#include "client/ui/modes/arena/UIPopupPvpRewards.h"
#include "client/ui/modes/arena/UIPopupVengeance.h"
#include "client/util/Localization.h"
#include "config/IConfigManager.h"
#include "config/economy/AliasConfig.h"
#include "config/economy/PvpExtraBattlesConfig.h"
#include "meta/modes/PvpRewardManager.h"
#include "meta/progression/AbstractBattlePassManager.h"
#include "meta/progression/ContentManager.h"
#include "platform/SceneNode.h"
#include "platform/Transform.h"
#include "platform/resources/ResourceTypes.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"
#include "services/AbstractInstanceEvent.h"

namespace Client::Arena {
namespace {

using Popups::SetText;

// The logger is made on the first call and kept, so it does not depend on the order in which
// statics of other source files are set up.
std::shared_ptr<ILog> Logger() {
    static const auto logger = LogManager::GetLogger("Client.Arena.PageArena");
    return logger;
}

template <class T>
std::shared_ptr<T> Resolve() {
    return ServiceLocator::Instance().GetInstance<T>();
}

// Puts the separator only between codes: "12" and "40" with ", " give "12, 40", and an empty list
// gives an empty string.
std::string Join(const std::vector<std::string>& codes, const char* separator) {
    std::string joined;
    for (const auto& code : codes) joined += (joined.empty() ? "" : separator) + code;
    return joined;
}

// True in two cases: the flag has been destroyed along with the page, or the page's destructor has
// already set it to false while something still holds it.
bool IsGone(const std::weak_ptr<bool>& alive) {
    const auto flag = alive.lock();
    return flag == nullptr || !*flag;
}

void SetActive(const std::vector<Platform::NodeHandle>& nodes, bool active) {
    for (const auto& node : nodes) NodeActivation::SetActive(node, active);
}

template <class T>
void SetActive(const std::weak_ptr<T>& component, bool active) {
    NodeActivation::SetActive(component, active);
}

// Null when the config manager, the alias table or the reference in it is missing. RefreshContent
// treats null the same as locked content.
const Model::Configs::ContentConfig* ArenaContent() {
    auto configs = Resolve<Model::Configs::IConfigManager>();
    const auto* alias = configs != nullptr ? configs->Alias() : nullptr;
    return alias != nullptr ? alias->ContentArenaIdRef() : nullptr;
}

}  // namespace

PageArena::PageArena() = default;

// The flag goes down first, so a callback that fires during the rest of the destructor already
// sees the page as gone. The handlers taken off here mirror those in Subscribe: a type added there
// needs its line here too, or the bus keeps a pointer to a destroyed page.
PageArena::~PageArena() {
    *alive_ = false;
    auto& bus = ServiceBus::Instance();
    bus.Unsubscribe<NetGetBattleLimitResult>(this, &PageArena::OnNetGetBattleLimitResult);
    bus.Unsubscribe<Net::NetSeasonUnavailable>(this, &PageArena::OnNetSeasonUnavailable);
    bus.Unsubscribe<EventCurrencyChangedDelayed>(this, &PageArena::OnEventCurrencyChangedDelayed);
    bus.Unsubscribe<Meta::BusEvents::BattlePass::EventBattlePassArenaReset>(this,
                                                                           &PageArena::OnEventBattlePassArenaReset);
    ForgetDataSource();
}

// Can be called again with nothing loaded: the row is given null once more and the rest is
// skipped. The destructor, TearDown and InitializeDataSource all rely on this.
void PageArena::ForgetDataSource() {
    // The row holds the source's player item: let go of it before the item goes.
    if (auto row = playerRow_.lock()) row->SetContent(nullptr);
    // The source is shared, so letting go of the page's pointer may not destroy it. Dispose ends
    // its updates now, whoever else still holds it.
    if (datasource_ != nullptr) datasource_->Dispose();
    datasource_.reset();
}

// Has to run before the first RefreshContent, because the load uses combinedLeaderboard_,
// seasonManager_ and limitManager_ directly. Widgets are weak references and may be absent from
// the resource, so each is locked and tested before it is wired.
void PageArena::Initialize() {
    seasonManager_ = Resolve<PvpSeasonManager>();
    battlePassArenaManager_ = Resolve<Meta::Managers::BattlePassArenaManager>();
    battlePassArenaServiceClient_ = Resolve<BattlePassArenaServiceClient>();
    limitManager_ = Resolve<PvpLimitManager>();
    authFlags_ = Resolve<AuthFlagsService>();
    combinedLeaderboard_ = std::make_unique<CombinedLeaderboard>(
        Resolve<PvpRoomManager>(), Resolve<PvpPlayerManager>(), Resolve<PvpGlobalLeaderboardManager>(),
        Resolve<PvpRegionManager>());
    if (auto button = buttonHistory_.lock()) {
        Popups::CallWhileAlive(button->OnClick, *this, &PageArena::ButtonHistoryClicked);
        // The history popup needs the player's row, so clicks stay off until RefreshContentAsync
        // has loaded a source and turns them on.
        button->SetClickFlag(false);
    }
    if (auto button = buttonShowInfo_.lock()) Popups::CallWhileAlive(button->OnClick, *this, &PageArena::ButtonShowInfo);
    if (auto button = buttonBattle_.lock()) Popups::CallWhileAlive(button->OnClick, *this, &PageArena::ButtonBattleClicked);
    if (auto button = buttonExtraFight_.lock()) {
        Popups::CallWhileAlive(button->OnClick, *this, &PageArena::ButtonExtraFightClicked);
    }
    if (auto button = buttonRetry_.lock()) Popups::CallWhileAlive(button->OnClick, *this, &PageArena::ButtonRetryClicked);
    if (auto availability = battleAvailability_.lock()) availability->SetAvailable(true, false);
    if (auto menu = leaderboardMenu_.lock()) {
        // This subscription is not taken off in the destructor, so the menu may call it after the
        // page has gone. The lambda therefore carries its own weak flag and tests it before using
        // this.
        std::weak_ptr<bool> alive = alive_;
        menu->SelectedIndexChanged.Subscribe([this, alive](int32_t index) {
            if (!IsGone(alive)) OnSelectedIndexChanged(index);
        });
    }
    // The battle badge needs the full-arena source, made with the page's own source.
    static_cast<void>(ReminderSource());
    if (auto reminder = battleReminder_.lock()) reminder->SetContent(fullArenaReminderSource_);
    if (auto reminder = revengeReminder_.lock()) reminder->SetContent(Resolve<VengeanceArenaReminderSourceService>());
}

// The captions are read on activation rather than once in Initialize. RefreshContentAsync and
// SetErrorMode build their texts from these members, so they would print empty captions if this
// had not run.
void PageArena::Activate() {
    captionSeason_ = Localization::Get("caption_season");
    captionEndsIn_ = Localization::Get("caption_ends_in");
    captionRefreshIn_ = Localization::Get("caption_refresh_in");
    captionSeasonRecalculating_ = Localization::Get("caption_season_is_recalculating");
    captionErrorCode_ = Localization::Get("caption_error_code");
    // LaunchBattle adds this enhancer and leaves it on when it ends, so it still applies to events
    // sent after the launch. It comes off here and in RefreshContent, when the page is shown or
    // loaded again.
    MetricsWrapper::Instance().RemoveScopedEnhancer(ArenaBattlePayloadEnhancerKey);
}

void PageArena::Subscribe() {
    // Never taken off while the page lives: the bus keeps one per handler.
    auto& bus = ServiceBus::Instance();
    bus.Subscribe<NetGetBattleLimitResult>(this, &PageArena::OnNetGetBattleLimitResult);
    bus.Subscribe<Net::NetSeasonUnavailable>(this, &PageArena::OnNetSeasonUnavailable);
    bus.Subscribe<EventCurrencyChangedDelayed>(this, &PageArena::OnEventCurrencyChangedDelayed);
    bus.Subscribe<Meta::BusEvents::BattlePass::EventBattlePassArenaReset>(this, &PageArena::OnEventBattlePassArenaReset);
}

// Handlers that run afterwards find datasource_ null and skip their work. previousPlayerPoints_ is
// left as it is, so a later load can still count the row up from the points seen last.
void PageArena::TearDown() { ForgetDataSource(); }

// Builds the source on the first call and returns the same one afterwards. It also fills
// fullArenaReminderSource_, which stays null until this has run.
std::shared_ptr<IReminderSource> PageArena::ReminderSource() {
    if (reminderSource_ != nullptr) return reminderSource_;
    fullArenaReminderSource_ = std::make_shared<FullArenaReminderSource>();
    fullArenaReminderSource_->Init();
    auto composite = std::make_shared<ReminderCompositeSource>(
        fullArenaReminderSource_, std::vector<std::shared_ptr<IReminderSource>>{fullArenaReminderSource_});
    auto configs = Resolve<Model::Configs::IConfigManager>();
    const auto* alias = configs != nullptr ? configs->Alias() : nullptr;
    // A missing alias table and an unset type id both end up as an empty string, so the battle
    // pass source is made in either case.
    auto battlePass = std::make_shared<BattlePassReminderSource>(
        alias != nullptr ? alias->BattlepassArenaTypeId().value_or("") : std::string(), false);
    auto exclude = std::make_shared<ExcludeReminderSource>(composite, Resolve<VengeanceArenaReminderSourceService>());
    reminderSource_ = std::make_shared<FirstActiveReminderSource>(
        std::vector<std::shared_ptr<IReminderSource>>{composite, battlePass, exclude});
    return reminderSource_;
}

// Settles at once on Unavailable when the content is missing or locked, or there is no content
// manager. Otherwise it starts the load and returns without waiting for it, so callers must not
// expect the board to be ready afterwards.
void PageArena::RefreshContent() {
    MetricsWrapper::Instance().RemoveScopedEnhancer(ArenaBattlePayloadEnhancerKey);
    // Hidden until SetLimit shows it again, which happens once a battle limit is known.
    SetSeasonVisible(false);
    const auto* content = ArenaContent();
    // Comes before the unlock test, so the visit is recorded for locked content as well.
    if (content != nullptr) ContentManagerClient::Visit(*content);
    auto contents = Resolve<Meta::Managers::ContentManager>();
    if (content == nullptr || contents == nullptr || !contents->IsUnlocked(*content)) {
        SetModeVisibility(Mode::Unavailable);
        return;
    }
    SetHeader("");
    Tasks::Forget(RefreshContentAsync(), Logger(), "RefreshContentAsync");
    PlayPendingRewards();
}

void PageArena::RefreshOpenedContent() {
    if (auto board = leaderBoard_.lock()) board->ScrollToTop();
}

// Called on a refresh and again on the delayed currency event. When the reward manager, the fly-in
// or the emit source is missing, nothing is played and the call has no effect.
void PageArena::PlayPendingRewards() {
    auto rewards = Resolve<Meta::Managers::PvpRewardManager>();
    auto flyIn = ICurrencyFlyIn::Current();
    auto source = rewardEmitSource_.lock();
    if (rewards != nullptr && flyIn != nullptr && source != nullptr) {
        flyIn->TryPlayAnimationEvent(rewards->PvpRewardPlacement, *source);
    }
}

// Detects the player's board, then fetches the season, the board itself and the limit, each
// request starting after the one before has finished. An exception from any of them skips the
// remaining steps and is handled below the try block.
Tasks::Task<void> PageArena::RefreshContentAsync() {
    // Copied into the coroutine before the first wait: reading alive_ after a wait would itself
    // touch a page that may be destroyed. The copy is tested after each co_await, before the
    // result reaches a member.
    const std::weak_ptr<bool> alive = alive_;
    // The started, completed and error events share this id, which lets one load be followed
    // through them. A load cut short because the page went away sends neither of the last two.
    const std::string transaction = Ember::NewGuidString();
    MetricsWrapper::Instance().ReportEvent("arenaScreenStarted", AnalyticsPayload{{"arenaStartTransaction", transaction}});
    std::exception_ptr failure;
    try {
        SetModeVisibility(Mode::Loading);
        // A refresh goes back to the player's own board, so the region picked earlier in the menu
        // must not stay in the header.
        currentRegion_.reset();
        if (auto nicknames = Resolve<PvpNicknameManager>()) nicknames->ScheduleNicknamesRequest();
        LeaderboardInfo info = co_await combinedLeaderboard_->DetectLeaderboard();
        if (IsGone(alive)) co_return;
        playerInfo_ = info;
        const Net::NetGetSeasonInfoResult season = co_await seasonManager_->GetSeasonAsync();
        if (IsGone(alive)) co_return;
        CombinedDatasourcePtr datasource = co_await combinedLeaderboard_->Init();
        if (IsGone(alive)) co_return;
        const NetGetBattleLimitResult limit = co_await limitManager_->GetLimitAsync();
        if (IsGone(alive)) co_return;
        // By now all four requests have succeeded. A failure before this point leaves the earlier
        // limit_ and datasource_ in place, though playerInfo_ may already be new.
        limit_ = limit;
        InitializeDataSource(datasource);
        SetText(seasonName_, Ember::Format("{0} {1}", captionSeason_, season.SeasonNumber));
        if (auto timer = seasonTimer_.lock()) timer->SetContent(captionEndsIn_, season.EndAt);
        SetLimit();
        if (auto button = buttonHistory_.lock()) button->SetClickFlag(true);
        // The menu gets both the board type the player belongs to and the type of the board just
        // loaded. They can differ: past the top room DetectLeaderboard names the region, while
        // Init loads the world board.
        if (auto menu = leaderboardMenu_.lock(); menu != nullptr && datasource != nullptr) {
            menu->CallForContent(playerInfo_.Type, datasource->Player().Item().Points,
                                 static_cast<int32_t>(datasource->Info().Type));
        }
        SetModeVisibility(Mode::Available);
        SetBattlepass();
        MetricsWrapper::Instance().ReportEvent(
            "arenaScreenCompleted",
            AnalyticsPayload{{"arenaStartTransaction", transaction}, {"attemptsAvailable", limit.RemainingBattles}});
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure == nullptr) co_return;
    if (IsGone(alive)) co_return;
    // Does two jobs: it puts the page into an error mode and returns the codes that the analytics
    // event reports.
    const auto codes = HandleException(failure);
    MetricsWrapper::Instance().ReportEvent(
        "arenaScreenError", AnalyticsPayload{{"arenaStartTransaction", transaction}, {"errorCodes", Join(codes, ",")}});
    Logger()->Error(Ember::Format("Exception when loading pvp content: {0}", Ember::ExceptionText(failure)));
}

// Makes the given source the page's current one. A different source replaces the old one, which is
// disposed first; passing the same one again must not dispose it, hence the comparison. With null
// the page is left without a source, and the header and previous points stay unchanged.
void PageArena::InitializeDataSource(CombinedDatasourcePtr datasource) {
    if (datasource_ != datasource) ForgetDataSource();
    datasource_ = std::move(datasource);
    if (datasource_ == nullptr) return;
    auto& player = datasource_->Player();
    const int32_t points = player.Item().Points;
    if (auto row = playerRow_.lock()) {
        // The row is given the address of an item inside the source, so it must not outlast
        // datasource_. If the points went from 1200 to 1230, the row is set back to 1200 and
        // OnPieceCompleted later brings it to 1230. After a drop, or with -1 as the previous
        // value, it shows the current points straight away.
        row->SetContent(&player);
        // The flying rating pieces count it up to the current value.
        if (previousPlayerPoints_ != -1 && previousPlayerPoints_ < points) row->SetRankPoints(previousPlayerPoints_);
    }
    previousPlayerPoints_ = points;
    if (auto board = leaderBoard_.lock()) board->SetContent(datasource_);
    std::string header = Localization::Get(datasource_->Info().TitleCode);
    // The region is set only while a region board is chosen: a title "Region" and the region "DE"
    // give "Region (DE)".
    if (currentRegion_.has_value()) header += " (" + *currentRegion_ + ")";
    SetHeader(header);
}

void PageArena::SetHeader(const std::string& text) { SetText(leaderboardHeader_, text); }

void PageArena::SetSeasonVisible(bool visible) {
    SetActive(seasonName_, visible);
    SetActive(seasonTimer_, visible);
}

// Finds the largest Index in the table: rows 1, 3 and 2 give 3. A missing or empty table gives 0,
// and SetLimit then offers no extra battle, since a bought count of 0 is not below 0.
int32_t PageArena::HighestExtraBattleIndex() {
    auto configs = Resolve<Model::Configs::IConfigManager>();
    const auto* table = configs != nullptr ? configs->PvpExtraBattlesTable() : nullptr;
    if (table == nullptr) return 0;
    // The last row ordered by Index; rows of one Index keep table order.
    const Model::Configs::PvpExtraBattlesConfig* last = nullptr;
    for (const auto& [key, row] : *table) {
        if (last == nullptr || row->Index() >= last->Index()) last = row;
    }
    return last != nullptr ? last->Index() : 0;
}

// Draws the tries and chooses between the battle and extra battle buttons from limit_. It runs
// after a load and on a limit event, and does nothing while no limit is known.
void PageArena::SetLimit() {
    if (!limit_.has_value()) return;
    const auto& limit = *limit_;
    SetSeasonVisible(true);
    if (auto timer = limitTimer_.lock()) timer->SetContent(captionRefreshIn_, limit.RefreshAt);
    SetText(triesText_, Ember::Format("{0}/{1}", limit.RemainingBattles, limit.MaxBattles));
    // Without the flags service extra battles count as allowed; only an explicit flag turns them
    // off.
    const bool extraDisabled = authFlags_ != nullptr && authFlags_->IsArenaExtraBattlesDisabled();
    const bool canBuyExtra = limit.BoughtExtraBattles < HighestExtraBattleIndex() && !extraDisabled;
    // With no tries left, 1 extra battle bought and a highest index of 3, the extra button
    // replaces the battle button. With 3 bought, 3 < 3 fails, so the battle button stays in place
    // but is marked as not available.
    if (limit.RemainingBattles < 1 && canBuyExtra) {
        SetActive(buttonBattle_, false);
        SetActive(buttonExtraFight_, true);
        return;
    }
    SetActive(buttonBattle_, true);
    SetActive(buttonExtraFight_, false);
    if (auto availability = battleAvailability_.lock()) availability->SetAvailable(limit.RemainingBattles >= 1, false);
}

// The flag from the service client decides whether the battle pass block is shown at all. The
// locked mark needs the block to be visible and the manager to be missing or inactive, so it
// cannot appear alone.
void PageArena::SetBattlepass() {
    const bool visible = battlePassArenaServiceClient_ != nullptr && battlePassArenaServiceClient_->IsBattlePassFlag();
    NodeActivation::SetActive(battlePassExperience_, visible);
    NodeActivation::SetActive(battlePassLocked_, visible && (battlePassArenaManager_ == nullptr ||
                                                             !battlePassArenaManager_->IsActive()));
    if (auto group = battlePassLayoutGroup_.lock()) group->SetEnabled(visible);
    if (visible) return;
    // With the block hidden the layout group is off, so the history container is placed by hand.
    // Equal minimum and maximum anchors of (1, 1) pin it to the parent's top right corner, moved
    // by the offset stored in the resource.
    if (auto container = historyContainer_.lock()) {
        container->SetAnchorMin({1.0f, 1.0f});
        container->SetAnchorMax({1.0f, 1.0f});
        container->SetAnchoredPosition(historyAnchoredPosition_);
    }
}

void PageArena::SetModeVisibility(Mode mode) {
    mode_ = mode;
    // All groups go off before one goes on. A node listed in several groups therefore ends up
    // visible if the chosen group has it, whatever the order of the lists.
    for (const auto* nodes : {&nodesUnavailable_, &nodesLoading_, &nodesAvailable_, &nodesUnavailableByError_}) {
        SetActive(*nodes, false);
    }
    switch (mode) {
        case Mode::Unavailable:
            SetActive(nodesUnavailable_, true);
            SetSeasonVisible(false);
            break;
        case Mode::Loading:
            SetActive(nodesLoading_, true);
            // Comes after the loading nodes are switched on, because the test looks at the whole
            // chain of parents. If the page itself is still inactive, the animation is not
            // started.
            if (auto animation = loadingAnimation_.lock(); animation != nullptr && animation->Node() != nullptr &&
                                                           animation->Node()->ActiveInHierarchy()) {
                animation->PlayAnimation();
            }
            break;
        case Mode::Available:
            SetActive(nodesAvailable_, true);
            break;
        case Mode::UnavailableByError:
            SetActive(nodesUnavailableByError_, true);
            break;
    }
}

// Fills in the text, the codes and the retry button before showing the error nodes, so an earlier
// error's text is not left on display. The codes label is switched off for an empty list, which
// keeps a caption without codes from appearing.
void PageArena::SetErrorMode(const std::string& text, bool retryVisible, const std::vector<std::string>& codes) {
    SetText(errorDescription_, text);
    if (auto label = errorCodes_.lock()) {
        label->SetEnabled(!codes.empty());
        if (!codes.empty()) label->SetText(captionErrorCode_ + ": " + Join(codes, ", "));
    }
    SetActive(buttonRetry_, retryVisible);
    SetModeVisibility(Mode::UnavailableByError);
}

void PageArena::SetSeasonUnavailableMode() { SetErrorMode(captionSeasonRecalculating_, false, {}); }

// Rethrows the stored exception so that its type can be matched, which means the pointer must not
// be null. True tells HandleException that the page has dealt with it; any other type gives false
// and goes on to the standard handler.
bool PageArena::Handle(const std::exception_ptr& exception, const std::vector<std::string>& /*codes*/) {
    try {
        std::rethrow_exception(exception);
    } catch (const SeasonUnavailableException&) {
        SetSeasonUnavailableMode();
        return true;
    } catch (...) {
        return false;
    }
}

// Tries the page's own Handle first and falls back to the standard handler, which shows its
// description with a retry button. Both ways write to the page, so the coroutines test IsGone
// before calling this. The returned codes come from the first call.
std::vector<std::string> PageArena::HandleException(const std::exception_ptr& exception) {
    std::vector<std::string> codes;
    if (ExceptionExtensionHandle::Handle(exception, *this, codes)) return codes;
    StandardExceptionHandler handler(
        [this](const std::exception_ptr&, const std::string& description, const std::vector<std::string>& printed) {
            SetErrorMode(description, true, printed);
        },
        true);
    ExceptionExtensionHandle::Handle(exception, handler);
    return codes;
}

void PageArena::OnSelectedIndexChanged(int32_t index) {
    // The menu's own list of entry types, so each entry loads the board it names.
    auto menu = leaderboardMenu_.lock();
    if (menu == nullptr) return;
    const auto& types = menu->EntryTypes();
    // An index outside the list, such as -1, loads nothing. The test for negative values has to
    // come before the cast, which would turn -1 into a huge number.
    if (index < 0 || static_cast<size_t>(index) >= types.size()) return;
    Tasks::Forget(SwitchLeaderboard(types[static_cast<size_t>(index)]), Logger(), "SwitchLeaderboard");
}

// Replaces only the board: the season, the limit and playerInfo_ stay as the last full load left
// them. If the request fails, datasource_ still holds the previous board behind the error nodes.
Tasks::Task<void> PageArena::SwitchLeaderboard(LeaderboardType type) {
    const std::weak_ptr<bool> alive = alive_;
    std::exception_ptr failure;
    try {
        SetHeader("");
        SetModeVisibility(Mode::Loading);
        currentRegion_.reset();
        CombinedDatasourcePtr datasource;
        switch (type) {
            case LeaderboardType::Room:
                // Uses the room found by DetectLeaderboard during the last full load, so the room
                // is not looked up again here.
                datasource = co_await combinedLeaderboard_->GetParticularRoom(playerInfo_.RoomConfig);
                break;
            case LeaderboardType::Region: {
                auto regions = Resolve<PvpRegionManager>();
                const std::string region = regions != nullptr ? regions->GetRegion() : std::string();
                // A handshake without a region leaves it unknown: the header is then the title alone.
                if (!region.empty()) currentRegion_ = region;
                datasource = co_await combinedLeaderboard_->GetRegionLeaderboard(nullptr, region);
                break;
            }
            case LeaderboardType::Global: {
                // currentRegion_ stays empty for the world board, so the header shows the title
                // without a suffix.
                std::string worldwide = "WW";
                datasource =
                    co_await combinedLeaderboard_->GetRegionLeaderboard(nullptr, std::move(worldwide));
                break;
            }
            default:
                // Thrown inside the try block, so an unknown type ends in the error mode like a
                // failed request.
                throw Ember::ArgumentOutOfRangeException("leaderboardType");
        }
        if (IsGone(alive)) co_return;
        InitializeDataSource(datasource);
        SetModeVisibility(Mode::Available);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure == nullptr) co_return;
    if (IsGone(alive)) co_return;
    HandleException(failure);
    Logger()->Error(Ember::Format("Exception when loading pvp content: {0}", Ember::ExceptionText(failure)));
}

// A limit that arrives over the bus replaces the loaded one, and the tries and buttons follow it
// without a new load.
void PageArena::OnNetGetBattleLimitResult(const NetGetBattleLimitResult& result) {
    limit_ = result;
    SetLimit();
}

void PageArena::OnNetSeasonUnavailable(const Net::NetSeasonUnavailable&) { SetSeasonUnavailableMode(); }

void PageArena::OnEventCurrencyChangedDelayed(const EventCurrencyChangedDelayed&) { PlayPendingRewards(); }

void PageArena::OnEventBattlePassArenaReset(const Meta::BusEvents::BattlePass::EventBattlePassArenaReset&) {
    SetBattlepass();
}

// Every key except the battle pass one, the empty string included, leads to the arena points
// target.
std::shared_ptr<Platform::RectTransform> PageArena::GetTarget(const std::string& key) {
    if (key == EmulatingTargetConstants::BattlePassArenaPoints) return arenaPassPointsTarget_.lock();
    return arenaPointsTarget_.lock();
}

// Runs when a flying piece lands. It sets the row to the current points, which ends the count-up
// prepared in InitializeDataSource, and then shakes the target. A missing target skips only the
// shake, as the points are already set by then.
void PageArena::OnPieceCompleted(const std::optional<std::string>& key) {
    if (auto row = playerRow_.lock(); row != nullptr && datasource_ != nullptr) {
        row->SetRankPoints(datasource_->Player().Item().Points);
    }
    // The running shake is ended first, so that two pieces landing close together do not have two
    // tweens changing one scale.
    if (shake_.IsActive()) shake_.Kill(true);
    auto target = GetTarget(key.value_or(""));
    if (target == nullptr) return;
    std::weak_ptr<Platform::RectTransform> pointsTarget = arenaPointsTarget_;
    if (target->Node() == nullptr) return;
    shake_ = Platform::Tween::ShakeScale(target->Node()->GetTransform(), 0.3f, {1.0f, 1.0f, 1.0f}, 10, 90.0f, true);
    // The callback captures a weak pointer instead of the page, so it can still run after the page
    // has been destroyed.
    shake_.OnComplete([pointsTarget] {
        if (auto points = pointsTarget.lock(); points != nullptr && points->Node() != nullptr) {
            points->Node()->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
        }
    });
}

void PageArena::ButtonHistoryClicked() {
    if (datasource_ == nullptr) return;
    UIManager::Instance()->ActivatePopup<UIPopupVengeance>(
        std::make_shared<UISetupPopupVengeance>(datasource_->Player().Item()));
}

void PageArena::ButtonShowInfo() {
    UIManager::Instance()->ActivatePopup<UIPopupPvpRewards>(
        std::make_shared<UISetupPopupPvpRewards>(UISetupPopupPvpRewards::Tab::QualifyingRewards));
}

void PageArena::ButtonBattleClicked() { Tasks::Forget(LaunchBattle(), Logger(), "LaunchBattle"); }

// Looks up the row for the next extra battle: with 2 already bought it wants Index 3, and with
// none bought or no known limit it wants 1. The first matching row in table order gives the key.
// Without a key an error is logged and no popup opens.
void PageArena::ButtonExtraFightClicked() {
    const int32_t index = (limit_.has_value() ? limit_->BoughtExtraBattles : 0) + 1;
    auto configs = Resolve<Model::Configs::IConfigManager>();
    const auto* table = configs != nullptr ? configs->PvpExtraBattlesTable() : nullptr;
    std::string key;
    if (table != nullptr) {
        for (const auto& [rowKey, row] : *table) {
            if (row->Index() == index) {
                key = row->Key();
                break;
            }
        }
    }
    if (key.empty()) {
        Logger()->Error(Ember::Format("Extra battle index {0} is not found!", index));
        return;
    }
    UIManager::Instance()->ActivatePopup<UIPopupExtraArenaBattle>(std::make_shared<UISetupPopupExtraArenaBattle>(key));
}

// Repeats the full load, the unlock test included. After a failed board switch this brings back
// the player's own board, not the one that was picked.
void PageArena::ButtonRetryClicked() { RefreshContent(); }

// Switches the battle button off, requests opponents and lets the launcher finish the start. Both
// success and failure run on to the end, where the button is switched on again.
Tasks::Task<void> PageArena::LaunchBattle() {
    const std::weak_ptr<bool> alive = alive_;
    // Copied so that the last line can reach the button without going through the page, which may
    // be gone by then.
    const auto availability = battleAvailability_;
    if (auto controller = availability.lock()) controller->SetAvailable(false, true);
    // Read before the first wait, since a limit event can replace limit_ in the meantime. An
    // unknown limit is treated as a default result.
    const NetGetBattleLimitResult limit = limit_.value_or(NetGetBattleLimitResult{});
    std::exception_ptr failure;
    std::unique_ptr<ArenaBattleLauncher> launcher;
    try {
        const std::string transaction = Ember::NewGuidString();
        // Added before the button event is reported, so that event is already covered by the
        // enhancer and its transaction id.
        MetricsWrapper::Instance().AddScopedEnhancer(ArenaBattlePayloadEnhancerKey,
                                                     std::make_shared<ArenaBattlePayloadEnhancer>(transaction));
        MetricsWrapper::Instance().ReportEvent("arenaBattleButton",
                                               AnalyticsPayload{{"attemptsAvailable", limit.RemainingBattles}});
        launcher = std::make_unique<ArenaBattleLauncher>(
            datasource_, NetGetBattleLimitResultExtensions::GetCurrentBattleNumber(limit), limit.BoughtExtraBattles > 0);
        auto matchmaking = Resolve<PvpMatchmakingManager>();
        static_cast<void>(co_await matchmaking->RequestOpponents(0, 5, nullptr, false));
        co_await launcher->Finalize();
    } catch (...) {
        failure = std::current_exception();
    }
    // Reached after success and failure alike. The launcher is null only when the exception came
    // before it was built.
    if (launcher != nullptr) launcher->Dispose();
    launcher.reset();
    if (failure != nullptr) {
        std::vector<std::string> codes;
        // With the page gone there is nowhere to show the error, so only the codes are read. The
        // event and the log entry below are written in both cases.
        if (!IsGone(alive)) {
            codes = HandleException(failure);
        } else {
            codes = ExceptionExtensionHandle::GetExceptionCodes(failure);
        }
        MetricsWrapper::Instance().ReportEvent("arenaBattleButtonError", AnalyticsPayload{{"errorCodes", Join(codes, ",")}});
        Logger()->Error(Ember::Format("Exception when starting arena battle {0}", Ember::ExceptionText(failure)));
    }
    if (auto controller = availability.lock()) controller->SetAvailable(true, true);
}

// Ties each field to the name it is stored under in the page's resource. A C++ member can be
// renamed freely, but changing a string cuts the link to resources that use the old name. The list
// is built once and shared by all instances.
const Platform::SerializedMembers<PageArena>& PageArena::Serialized() {
    using T = PageArena;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::rootTransform_>("_rootTransform"),
                           M::Member<&T::battlePassExperience_>("_battlePassExperience"),
                           M::Member<&T::battlePassLayoutGroup_>("_battlePassLayoutGroup"),
                           M::Member<&T::battlePassLocked_>("_battlePassLocked"),
                           M::Member<&T::historyContainer_>("_historyContainer"),
                           M::Member<&T::historyAnchoredPosition_>("_historyAnchoredPosition"),
                           M::Member<&T::loadingAnimation_>("_loadingAnimation"),
                           M::Member<&T::nodesUnavailable_>("_nodesUnavailable"),
                           M::Member<&T::nodesLoading_>("_nodesLoading"),
                           M::Member<&T::nodesAvailable_>("_nodesAvailable"),
                           M::Member<&T::nodesUnavailableByError_>("_nodesUnavailableByError"),
                           M::Member<&T::errorDescription_>("_errorDescription"),
                           M::Member<&T::errorCodes_>("_errorCodes"),
                           M::Member<&T::buttonRetry_>("_buttonRetry"),
                           M::Member<&T::seasonName_>("_seasonName"),
                           M::Member<&T::seasonTimer_>("_seasonTimer"),
                           M::Member<&T::leaderBoard_>("_leaderBoard"),
                           M::Member<&T::leaderboardMenu_>("_leaderboardMenu"),
                           M::Member<&T::playerRow_>("_playerRow"),
                           M::Member<&T::leaderboardHeader_>("_leaderboardHeader"),
                           M::Member<&T::buttonHistory_>("_buttonHistory"),
                           M::Member<&T::buttonShowInfo_>("_buttonShowInfo"),
                           M::Member<&T::buttonBattle_>("_buttonBattle"),
                           M::Member<&T::buttonExtraFight_>("_buttonExtraFight"),
                           M::Member<&T::battleAvailability_>("_battleAvailability"),
                           M::Member<&T::triesText_>("_triesText"),
                           M::Member<&T::limitTimer_>("_limitTimer"),
                           M::Member<&T::rewardEmitSource_>("_rewardEmitSource"),
                           M::Member<&T::arenaPointsTarget_>("_arenaPointsTarget"),
                           M::Member<&T::arenaPassPointsTarget_>("_arenaPassPointsTarget"),
                           M::Member<&T::battleReminder_>("_battleReminder"),
                           M::Member<&T::revengeReminder_>("_revengeReminder")};
    return members;
}

// ---- the info bubble

UISimplePopupArenaInfo::UISimplePopupArenaInfo() = default;
UISimplePopupArenaInfo::~UISimplePopupArenaInfo() = default;

void UISimplePopupArenaInfo::Initialize() {
    if (auto button = buttonRules_.lock()) {
        Popups::CallWhileAlive(button->OnClick, *this, &UISimplePopupArenaInfo::ButtonRulesClicked);
    }
}

void UISimplePopupArenaInfo::ButtonRulesClicked() {
    // The service is looked up on a click rather than in Initialize, and again on the next click
    // if it was not found. Without it the default rules are shown.
    if (authFlags_ == nullptr) authFlags_ = Resolve<AuthFlagsService>();
    const bool additional = authFlags_ != nullptr && authFlags_->IsAdditionalAbRules();
    UIManager::Instance()->ActivatePopup<UIPopupLongText>(std::make_shared<UISetupPopupLongText>(
        Localization::Get("caption_arena_rules"), Localization::Get(additional ? additionalRulesKey_ : defaultRulesKey_),
        "info_arena"));
}

const Platform::SerializedMembers<UISimplePopupArenaInfo>& UISimplePopupArenaInfo::Serialized() {
    using T = UISimplePopupArenaInfo;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::target_>("_target"),
                           M::Member<&T::isHideOnMissClick_>("_isHideOnMissClick"),
                           M::Member<&T::openButton_>("_openButton"),
                           M::Member<&T::defaultRulesKey_>("_defaultRulesKey"),
                           M::Member<&T::additionalRulesKey_>("_additionalRulesKey"),
                           M::Member<&T::buttonRules_>("_buttonRules")};
    return members;
}

// Makes both classes known to the resource system, so it has to run before a resource that uses
// them is loaded.
void RegisterPageArenaTypes() {
    Platform::ResourceTypes::Register<PageArena>();
    Platform::ResourceTypes::Register<UISimplePopupArenaInfo>();
}

}  // namespace Client::Arena
