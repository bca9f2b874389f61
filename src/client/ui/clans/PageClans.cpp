/*
 * Runs the clans page: finds out whether the player is in a clan, loads what that case needs and
 * shows either the chat pane or the search pane. RefreshContent passes the lock check and starts
 * RunContentLoad, which runs SetupClanContentAsync under a cancellation token and handles its
 * failures. Bus events either repeat that load or run a smaller Update coroutine that refreshes
 * one part of an existing chat pane. Activate must come before a load, as it creates the token
 * source and processor that TearDown drops. The shared alive_ flag tells suspended coroutines that
 * the page is gone.
 */
#include "client/ui/clans/PageClans.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <utility>
#include <vector>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "client/core/LogManager.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/core/TaskForget.h"
#include "client/core/events/BusEvents.h"
#include "client/features/arena/PvpRegionManager.h"
#include "client/features/clans/ClanChestPointsService.h"
#include "client/features/clans/ClanChestReminderSource.h"
#include "client/features/clans/ClanChestService.h"
#include "client/features/clans/ClanErrorHandlerService.h"
#include "client/features/clans/ClanEvents.h"
#include "client/features/clans/ClanInfoService.h"
#include "client/features/clans/ClanMembersService.h"
#include "client/features/clans/ClanMyClanService.h"
#include "client/persistence/handlers/ClanExceptionHandler.h"
#include "client/ui/clans/ClanModePages.h"
#include "client/ui/framework/LobbyScreens.h"
#include "client/ui/framework/NodeActivation.h"
#include "client/ui/framework/ReminderModel.h"
#include "client/ui/framework/UIEffects.h"
#include "client/util/UniqueTaskProcessor.h"
#include "config/IConfigManager.h"
#include "config/economy/AliasConfig.h"
#include "config/economy/ClanRegionConfig.h"
#include "meta/economy/ClanChestManager.h"
#include "meta/progression/ContentManager.h"
#include "platform/Engine.h"
#include "platform/ui/RectTransform.h"

namespace Client {
namespace {

std::shared_ptr<ILog> Logger() {
    static const auto logger = LogManager::GetLogger("Client.PageClans");
    return logger;
}

const char* TrueFalse(bool flag) { return flag ? "True" : "False"; }

// An empty string is blank too, since all_of holds on an empty range, and the page reads a blank
// id as no clan. The unsigned char parameter matters because isspace is undefined for the negative
// values that UTF-8 bytes can have as plain char.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

template <class T>
std::shared_ptr<T> Resolve() {
    return ServiceLocator::Instance().GetInstance<T>();
}

// The failed load's popup: its OK takes the lobby back to the Main page.
void ShowLoadError(const std::exception_ptr& e, const std::string& description, const std::vector<std::string>& codes) {
    ClanErrorHandlerService::ShowErrorPopup(e, description, codes, [] {
        // The lobby is looked up when the callback runs, not when the popup is made, and a missing
        // one is skipped.
        if (auto lobby = ILobbyScreens::Current()) lobby->SwitchScreenToPage(PageIdentifier::Main);
    });
}

// Used by the Update coroutines in place of ShowLoadError, so a failed partial update does not
// offer the way back to the Main page and the pane keeps what it shows.
void PrintOnly(const std::exception_ptr& e) {
    ClanExceptionHandler handler(&ClanErrorHandlerService::PrintException, true);
    handler.Handle(e);
}

}  // namespace

PageClans::PageClans() = default;

// Suspended coroutines hold their own copy of the alive_ pointer, so they can still read the flag
// after the page is destroyed and stop before touching a member.
PageClans::~PageClans() {
    *alive_ = false;
    if (taskProcessor_ != nullptr) taskProcessor_->Dispose();
}

void PageClans::Initialize() {
    clanChatHistoryService_ = Resolve<ClanChatHistoryService>();
    clanChestManager_ = Resolve<Meta::Managers::ClanChestManager>();
    NodeActivation::SetActive(modeLocked_, false);
    if (auto loading = modeLoading_.lock()) loading->SetVisibility(false);
}

// TearDown drops both objects, so each activation starts with a new pair. While they are absent
// RefreshContentInternal returns without loading and IsShown is false.
void PageClans::Activate() {
    cancellationTokenSource_.emplace();
    taskProcessor_ = std::make_unique<UniqueTaskProcessor>();
}

void PageClans::TearDown() {
    if (cancellationTokenSource_.has_value()) {
        // The cancel is what tells coroutines holding a token from this source to stop, so it has
        // to come before the source is dropped.
        cancellationTokenSource_->Cancel();
        cancellationTokenSource_.reset();
    }
    if (taskProcessor_ != nullptr) {
        taskProcessor_->Dispose();
        taskProcessor_.reset();
    }
}

void PageClans::Subscribe() {
    // Keeps a second call from registering the same handlers twice. An event added here needs its
    // counterpart in Unsubscribe, because the bus is given the raw this pointer.
    if (subscribed_) return;
    subscribed_ = true;
    auto& bus = ServiceBus::Instance();
    bus.Subscribe<EventClanMyClanChanged>(this, &PageClans::OnMyClanChanged);
    bus.Subscribe<EventClanInfoChanged>(this, &PageClans::OnInfoChanged);
    bus.Subscribe<EventClanMembersChanged>(this, &PageClans::OnMembersChanged);
    bus.Subscribe<EventClanChestChanged>(this, &PageClans::OnChestChanged);
    bus.Subscribe<EventClanChestPointsChanged>(this, &PageClans::OnChestPointsChanged);
    bus.Subscribe<EventClanChatHistoryChanged>(this, &PageClans::OnChatHistoryChanged);
}

void PageClans::Unsubscribe() {
    if (!subscribed_) return;
    subscribed_ = false;
    auto& bus = ServiceBus::Instance();
    bus.Unsubscribe<EventClanMyClanChanged>(this, &PageClans::OnMyClanChanged);
    bus.Unsubscribe<EventClanInfoChanged>(this, &PageClans::OnInfoChanged);
    bus.Unsubscribe<EventClanMembersChanged>(this, &PageClans::OnMembersChanged);
    bus.Unsubscribe<EventClanChestChanged>(this, &PageClans::OnChestChanged);
    bus.Unsubscribe<EventClanChestPointsChanged>(this, &PageClans::OnChestPointsChanged);
    bus.Unsubscribe<EventClanChatHistoryChanged>(this, &PageClans::OnChatHistoryChanged);
}

std::shared_ptr<IReminderSource> PageClans::ReminderSource() {
    if (pageReminderSource_ == nullptr) {
        pageReminderSource_ = std::make_shared<ReminderCompositeSource>(
            nullptr, std::vector<std::shared_ptr<IReminderSource>>{std::make_shared<ClanChestReminderSource>()});
    }
    return pageReminderSource_;
}

// Switches the locked node and tells the caller whether loading may go on. A config without the
// clan content row counts as locked.
bool PageClans::CheckLock() {
    auto configs = Resolve<Model::Configs::IConfigManager>();
    auto content = Resolve<Meta::Managers::ContentManager>();
    const auto* row = configs->Alias()->ContentClanIdRef();
    if (row == nullptr || !content->IsUnlocked(*row)) {
        NodeActivation::SetActive(modeLocked_, true);
        return false;
    }
    NodeActivation::SetActive(modeLocked_, false);
    return true;
}

void PageClans::RefreshContent() {
    if (CheckLock()) RefreshContentInternal();
}

void PageClans::RefreshOpenedContent() {
    if (!CheckLock()) return;
    RefreshContentInternal();
    // The load started above is not awaited, so the scroll acts on the chat pane that exists at
    // this moment, and on none if no pane has been created yet.
    if (auto chat = instanceChat_.lock()) chat->ButtonScrollToEnd();
}

// True only when a visible chat pane reports that it handled the press; with the search pane
// showing the caller gets false.
bool PageClans::HandleBack() {
    auto chat = instanceChat_.lock();
    if (chat != nullptr && chat->IsVisible()) return chat->HandleBack();
    return false;
}

void PageClans::RefreshContentInternal() {
    // A refresh asked for while a load is running is dropped, not queued. The other two tests
    // guard the members that RunContentLoad dereferences.
    if (isUpdating_ || taskProcessor_ == nullptr || !cancellationTokenSource_.has_value()) return;
    Tasks::Forget(RunContentLoad(alive_), Logger(), "The clans page's load");
}

Tasks::Task<void> PageClans::RunContentLoad(std::shared_ptr<bool> alive) {
    try {
        // Built before the await: GCC refuses a braced list inside one.
        std::vector<Tasks::CancellationToken> linked;
        linked.push_back(cancellationTokenSource_->Token());
        UniqueTaskProcessor::TaskDelegate setup = [this](Tasks::CancellationToken token) {
            return SetupClanContentAsync(std::move(token));
        };
        co_await taskProcessor_->Process(std::move(setup), linked);
    } catch (...) {
        const auto error = std::current_exception();
        // The page may have been destroyed while the load was suspended, so the flag is read
        // before any member. isUpdating_ must then be cleared, because a throw skips
        // SetModeLoading(false) and later refreshes would all be turned away.
        if (!*alive) co_return;
        isUpdating_ = false;
        ClanExceptionHandler handler(&ShowLoadError, true);
        handler.Handle(error);
    }
}

void PageClans::SetModeLoading(bool isVisible) {
    Logger()->Info(Ember::Format("{0} isVisible={1}", "SetModeLoading", TrueFalse(isVisible)));
    // This is also the re-entry guard that RefreshContentInternal reads, so it is set even when
    // the loading view is gone.
    isUpdating_ = isVisible;
    if (auto loading = modeLoading_.lock()) {
        loading->SetVisibility(isVisible);
        if (isVisible) loading->PlayAnimation();
    }
}

// One full load in a fixed order: both panes are hidden, the clan id is fetched, then either the
// region's clan list or the info, history, members and chest. The requests run one after another
// and the pane is filled after the last answer, so it is not opened with half of its data. A
// cancelled run leaves by exception at the next token check and never reaches the code that shows
// a pane.
Tasks::Task<void> PageClans::SetupClanContentAsync(Tasks::CancellationToken token) {
    auto alive = alive_;
    SetModeLoading(true);
    HideChat();
    HideSearch();

    auto myClan = Resolve<ClanMyClanService>();
    // Each answer is kept only once the run is still current: the page may be gone by then.
    auto clanId = co_await myClan->GetMyClan();
    token.ThrowIfCancellationRequested();
    playerClanId_ = std::move(clanId);
    const bool isInClan = !IsBlank(playerClanId_);
    Logger()->Info(Ember::Format("{0} isInClan={1}", "SetupClanContentAsync", TrueFalse(isInClan)));

    if (!isInClan) {
        auto configs = Resolve<Model::Configs::IConfigManager>();
        const std::string& region = Resolve<Arena::PvpRegionManager>()->GetRegion();
        const Model::Configs::ClanRegionConfig* chosen = nullptr;
        const Model::Configs::ClanRegionConfig* first = nullptr;
        // Picks the row whose country code equals the player's region, or the first row when none
        // does. If the table yields US and then DE, region DE takes the second row and region FR
        // the first. A row without a code cannot match but can still be the fallback.
        for (const auto& [key, row] : *configs->ClanRegionTable()) {
            if (first == nullptr) first = row;
            if (row->ContryIsoCode().has_value() && *row->ContryIsoCode() == region) {
                chosen = row;
                break;
            }
        }
        if (chosen == nullptr) chosen = first;
        if (chosen == nullptr) throw Ember::InvalidOperationException("The clan region table has no rows");
        std::string regionId = chosen->Key();
        auto list = co_await Resolve<ClanMatchingService>()->GetClanList(std::move(regionId));
        token.ThrowIfCancellationRequested();
        clanList_ = std::move(list);
    } else {
        auto info = co_await Resolve<ClanInfoService>()->GetOrLoadInfo(playerClanId_);
        token.ThrowIfCancellationRequested();
        playerClanInfo_ = std::move(info);
        Logger()->Info("SetupClanContentAsync _playerClanInfo received");
        auto history = co_await clanChatHistoryService_->GetComposedHistoryAsync(playerClanId_);
        token.ThrowIfCancellationRequested();
        chatHistory_ = std::move(history);
        Logger()->Info("SetupClanContentAsync _chatHistory received");
        auto members = co_await Resolve<ClanMembersService>()->GetClanMembers(playerClanId_);
        token.ThrowIfCancellationRequested();
        clanMembers_ = std::move(members);
        Logger()->Info("SetupClanContentAsync _clanMembers received");
        // With fromSetup true a cancelled wait throws instead of giving null, so a stale run does
        // not overwrite clanChest_.
        auto chest = co_await LoadChest(alive, token, true);
        clanChest_ = std::move(chest);
    }

    SetModeLoading(false);
    if (!isInClan) {
        ShowSearch();
    } else {
        HideSearch();
    }
    if (isInClan) {
        ShowChat();
    } else {
        HideChat();
    }
}

// Fetches the chest and its cooldown and packs them with the stored points and last claim time.
// The flag chooses how a stale run ends: SetupClanContentAsync gets an exception that stops the
// whole load, while UpdateChest gets null and keeps the chest it has. The check is repeated after
// each wait because the page can go away during either.
Tasks::Task<std::shared_ptr<const ClanChestDto>> PageClans::LoadChest(std::shared_ptr<bool> alive,
                                                                      Tasks::CancellationToken token,
                                                                      bool fromSetup) {
    auto chests = Resolve<ClanChestService>();
    std::optional<std::string> lastClanId = clanChestManager_->GetLastClaimedClanId();
    const int32_t lastChestId = clanChestManager_->GetLastClaimedChestId();
    auto chest = co_await chests->GetChest(std::move(lastClanId), lastChestId);
    if (fromSetup) {
        token.ThrowIfCancellationRequested();
        Logger()->Info("SetupClanContentAsync clanChest received");
    } else if (!*alive || token.IsCancellationRequested()) {
        co_return nullptr;
    }
    const bool inCooldown = co_await chests->CheckChestInCooldown();
    if (fromSetup) {
        token.ThrowIfCancellationRequested();
        Logger()->Info("SetupClanContentAsync chestInCooldown received");
    } else if (!*alive || token.IsCancellationRequested()) {
        co_return nullptr;
    }
    co_return std::make_shared<const ClanChestDto>(Resolve<ClanChestPointsService>()->StoredPoints, std::move(chest),
                                                   Resolve<Meta::Managers::ClanChestManager>()->GetLastClaimedTimestamp(),
                                                   inCooldown);
}

void PageClans::ShowSearch() {
    auto search = instanceSearch_.lock();
    // The pane is created on first use and reused for as long as the weak pointer still finds it.
    if (search == nullptr && modeSearchTemplate_ != nullptr) {
        auto& node = Platform::Engine::Current()->Instantiate(*modeSearchTemplate_, modesRoot_.Get());
        search = node.GetComponent<PageClansSearch>();
        instanceSearch_ = search;
    }
    if (search == nullptr) return;
    search->SetVisibility(true);
    search->SetContent(clanList_, playerClanId_);
}

void PageClans::ShowChat() {
    auto chat = instanceChat_.lock();
    if (chat == nullptr && modeChatTemplate_ != nullptr) {
        auto& node = Platform::Engine::Current()->Instantiate(*modeChatTemplate_, modesRoot_.Get());
        // The pane is fetched as its UIBase and then cast, so this page depends on the
        // IClanChatPage interface alone. A component without that interface gives null, and
        // nothing is shown.
        chat = std::dynamic_pointer_cast<IClanChatPage>(node.GetComponent<UIBase>());
        instanceChat_ = chat;
    }
    if (chat == nullptr) return;
    chat->SetVisibility(true);
    chat->SetContent(playerClanId_, playerClanInfo_, chatHistory_, clanMembers_, clanChest_);
}

void PageClans::HideSearch() {
    if (auto search = instanceSearch_.lock()) search->SetVisibility(false);
}

void PageClans::HideChat() {
    if (auto chat = instanceChat_.lock()) chat->SetVisibility(false);
}

// False before Activate and after TearDown, which is why the chest handlers can take a token from
// the optional source once this has returned true.
bool PageClans::IsShown() const {
    return cancellationTokenSource_.has_value() && !cancellationTokenSource_->IsCancellationRequested();
}

// Refreshes the chest alone, and only when a chat pane exists. The clan id is asked for again
// first, so a player who has since left the clan gets no chest request.
Tasks::Task<void> PageClans::UpdateChest(std::shared_ptr<bool> alive, Tasks::CancellationToken token) {
    try {
        auto id = co_await Resolve<ClanMyClanService>()->GetMyClan();
        if (!*alive) co_return;
        playerClanId_ = std::move(id);
        if (token.IsCancellationRequested()) co_return;
        if (IsBlank(playerClanId_) || instanceChat_.expired()) co_return;
        auto chest = co_await LoadChest(alive, token, false);
        if (chest == nullptr || !*alive) co_return;
        clanChest_ = std::move(chest);
        // The pane is locked again after the waits, since it may have been destroyed in the
        // meantime.
        if (auto chat = instanceChat_.lock()) chat->UpdateChestInformation(clanChest_);
    } catch (...) {
        PrintOnly(std::current_exception());
    }
}

// A history passed in is shown at once without a request; otherwise the composed history is
// loaded, stored and shown. Without a clan or a chat pane there is nothing to update, and both
// ways end early.
Tasks::Task<void> PageClans::UpdateHistory(std::shared_ptr<bool> alive,
                                           std::optional<ClanChatHistoryService::ComposedHistory> history) {
    try {
        if (IsBlank(playerClanId_) || instanceChat_.expired()) co_return;
        if (history.has_value()) {
            if (auto chat = instanceChat_.lock()) chat->UpdateChatMessages(std::move(*history), clanMembers_);
            co_return;
        }
        auto composed = co_await clanChatHistoryService_->GetComposedHistoryAsync(playerClanId_);
        if (!*alive) co_return;
        chatHistory_ = std::move(composed);
        if (auto chat = instanceChat_.lock()) chat->UpdateChatMessages(chatHistory_, clanMembers_);
    } catch (...) {
        PrintOnly(std::current_exception());
    }
}

// The id is a copy because the event it comes from is only a reference in the handler and may be
// gone after the first suspension. An event about another clan is ignored.
Tasks::Task<void> PageClans::UpdateMembers(std::shared_ptr<bool> alive, std::string clanId) {
    try {
        if (IsBlank(playerClanId_) || clanId != playerClanId_ || instanceChat_.expired()) co_return;
        auto members = co_await Resolve<ClanMembersService>()->GetClanMembers(playerClanId_);
        if (!*alive) co_return;
        clanMembers_ = std::move(members);
        if (auto chat = instanceChat_.lock()) chat->UpdateClanMembers(clanMembers_);
    } catch (...) {
        PrintOnly(std::current_exception());
    }
}

// A changed clan id can swap the search pane for the chat pane or back, so this takes the full
// load and not a partial update.
void PageClans::OnMyClanChanged(const EventClanMyClanChanged&) { RefreshContentInternal(); }

void PageClans::OnInfoChanged(const EventClanInfoChanged&) { RefreshContentInternal(); }

void PageClans::OnMembersChanged(const EventClanMembersChanged& event) {
    Tasks::Forget(UpdateMembers(alive_, event.ClanId), Logger(), "The clan members update");
}

void PageClans::OnChestChanged(const EventClanChestChanged&) {
    if (!IsShown()) return;
    Tasks::Forget(UpdateChest(alive_, cancellationTokenSource_->Token()), Logger(), "The clan chest update");
}

void PageClans::OnChestPointsChanged(const EventClanChestPointsChanged&) {
    if (!IsShown()) return;
    Tasks::Forget(UpdateChest(alive_, cancellationTokenSource_->Token()), Logger(), "The clan chest update");
}

void PageClans::OnChatHistoryChanged(const EventClanChatHistoryChanged& event) {
    // A history the event brings is shown as it is; an empty one is asked for.
    std::optional<ClanChatHistoryService::ComposedHistory> history;
    // An unset optional, not an empty history, is what makes UpdateHistory ask for one.
    if (!event.ChatHistory.empty()) history = event.ChatHistory;
    Tasks::Forget(UpdateHistory(alive_, std::move(history)), Logger(), "The clan chat history update");
}

const Platform::SerializedMembers<PageClans>& PageClans::Serialized() {
    using T = PageClans;
    using M = Platform::SerializedMembers<T>;
    // The keys are strings of their own, so renaming a C++ member leaves the serialized name as it
    // is.
    static const M members{M::Member<&T::rootTransform_>("_rootTransform"),
                           M::Member<&T::modeLoading_>("_modeLoading"),
                           M::Member<&T::modeLocked_>("_modeLocked"),
                           M::Member<&T::modesRoot_>("_modesRoot"),
                           M::Member<&T::modeSearchTemplate_>("_modeSearchTemplate"),
                           M::Member<&T::modeChatTemplate_>("_modeChatTemplate")};
    return members;
}

}  // namespace Client
