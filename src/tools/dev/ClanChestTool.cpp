/*
 * Drives a developer panel that fetches the clan chest, claims it and adds clan points by a cheat.
 * Refresh and Claim each run as a coroutine that sends a request and picks the reply up from a bus
 * listener; Refresh stores the token that Claim later sends, so it has to come first. Points
 * arrive separately through OnPoints. Token and points meet in CanClaim, whose result reaches the
 * claim control only in RedrawChestInfo.
 */
#include "tools/dev/ClanChestTool.h"

#include <exception>
#include <mutex>
#include <utility>
#include <vector>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "client/core/BusEavesdropper.h"
#include "client/core/ServiceBus.h"
#include "client/features/clans/ClanChestPointsService.h"
#include "client/features/clans/ClanMyClanService.h"
#include "client/net/ClanServerRequestManager.h"
#include "client/net/requests/ClanRequests.h"
#include "client/net/responses/ClanResponses.h"
#include "client/persistence/sync/JournalSaveService.h"
#include "client/ui/framework/NodeActivation.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UIButtons.h"
#include "client/ui/framework/UIEffects.h"
#include "meta/economy/ClanChestManager.h"
#include "platform/Engine.h"
#include "platform/resources/ResourceTypes.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "records/cheats/CheatCommands.h"
#include "records/economy/EconomyCommands.h"
#include "tools/dev/DevPanelKit.h"

namespace DevTools {

namespace {

// Labels are held weakly, so one that is unassigned or already destroyed is skipped.
void SetLabel(const std::weak_ptr<Platform::Label>& label, const std::string& text) {
    if (auto locked = label.lock()) locked->SetText(text);
}

// NoValue prints as nothing, leaving a bare "Start:" or "End:"; a start of 250 gives "Start:250".
std::string Bound(int64_t value) {
    return value == UICheatsClanChest::NoValue ? std::string() : std::to_string(value);
}

// A button's task that nobody awaits: its failure goes to the engine's log.
Client::Tasks::Task<void> Observe(Client::Tasks::Task<void> task) {
    // The task is a by-value parameter, so it lives in this coroutine's frame until it has
    // finished.
    try {
        co_await task;
    } catch (const std::exception& error) {
        DevPanelKit::LogError(error.what());
    }
}

}  // namespace

UICheatsClanChest::UICheatsClanChest() = default;
// OnDestroy may already have run by now; the subscribed_ flag makes the second call do nothing.
// Without this call, a panel destroyed some other way would leave the bus with a handler on a dead
// object.
UICheatsClanChest::~UICheatsClanChest() { OnDestroy(); }

void UICheatsClanChest::OnCreate() {
    Client::ServiceBus::Instance().Subscribe<Client::Net::NetGetClanChestPointsResponse>(this,
                                                                                       &UICheatsClanChest::OnPoints);
    subscribed_ = true;
    DevPanelKit::OnClick(refresh_, [this] { static_cast<void>(Observe(Refresh())); });
    DevPanelKit::OnClick(claim_, [this] { static_cast<void>(Observe(Claim())); });
    DevPanelKit::OnClick(close_, [this] { Close(); });
    // AddPoints throws directly into the click, so it is caught here; the failures of Refresh and
    // Claim travel in their tasks and are logged by Observe.
    DevPanelKit::OnClick(add_, [this] {
        try {
            AddPoints();
        } catch (const std::exception& error) {
            DevPanelKit::LogError(error.what());
        }
    });
    TakeServices();
    // Shows the points the service already holds, so the label need not wait for the first
    // response.
    if (clanPointsService_) chestPoints_ = clanPointsService_->StoredPoints;
    WritePoints();
    RedrawChestInfo();
}

void UICheatsClanChest::OnDestroy() {
    if (!subscribed_) return;
    subscribed_ = false;
    Client::ServiceBus::Instance().Unsubscribe<Client::Net::NetGetClanChestPointsResponse>(
        this, &UICheatsClanChest::OnPoints);
}

// The menu may be built before the clan services are registered: what is missing is taken
// again on use.
void UICheatsClanChest::TakeServices() {
    if (!clanMyClanService_) clanMyClanService_ = DevPanelKit::FindService<Client::ClanMyClanService>();
    if (!clanRequestManager_) clanRequestManager_ = DevPanelKit::FindService<Client::Net::ClanServerRequestManager>();
    if (!clanChestManager_) clanChestManager_ = DevPanelKit::FindService<Meta::Managers::ClanChestManager>();
    if (!clanPointsService_) clanPointsService_ = DevPanelKit::FindService<Client::ClanChestPointsService>();
}

void UICheatsClanChest::OnPoints(const Client::Net::NetGetClanChestPointsResponse& response) {
    // Only the points label: the claim waits for the next redraw of the chest.
    chestPoints_ = response.Points;
    WritePoints();
}

void UICheatsClanChest::WritePoints() {
    SetLabel(currentPointsValueText_, Ember::Format("Clan points:{0}", chestPoints_));
}

// With an end of 100, 99 points are refused and 100 are enough. The token is tested first, so
// after ResetChest the NoValue end is not compared at all.
bool UICheatsClanChest::CanClaim() const { return !claimToken_.empty() && chestPoints_ >= endPoints_; }

// The claim control is updated here and nowhere else, so code that changes the token or the end
// points has to call this afterwards.
void UICheatsClanChest::RedrawChestInfo() {
    SetLabel(claimTokenText_, "Claim token:" + claimToken_);
    SetLabel(startPointsValueText_, "Start:" + Bound(startPoints_));
    SetLabel(endPointsValueText_, "End:" + Bound(endPoints_));
    SetLabel(chestIdText_, "Chest id:" + chestId_);
    SetLabel(lastChestIdText_, "Last claimed:");
    if (auto controller = claimAvaibilityController_.lock()) controller->SetAvailable(CanClaim(), true);
}

void UICheatsClanChest::ShowThrobber(bool isShown) {
    Client::NodeActivation::SetActive(throbber_, isShown);
    if (auto animation = loadingAnimation_.lock()) {
        animation->SetVisibility(isShown);
        if (isShown) animation->PlayAnimation();
    }
}

// Leaves chestPoints_ alone, since points come from their own response and not from the chest. The
// labels keep the old text until the caller redraws.
void UICheatsClanChest::ResetChest() {
    claimToken_.clear();
    chestId_.clear();
    startPoints_ = NoValue;
    endPoints_ = NoValue;
}

// shared_from_this needs the panel to be owned by a shared_ptr. The strong pointer made here lasts
// only for the call, as the coroutine takes a weak one.
Client::Tasks::Task<void> UICheatsClanChest::Refresh() {
    return RefreshFor(std::static_pointer_cast<UICheatsClanChest>(shared_from_this()));
}

Client::Tasks::Task<void> UICheatsClanChest::Claim() {
    return ClaimFor(std::static_pointer_cast<UICheatsClanChest>(shared_from_this()));
}

// The runs hold the panel weakly: a panel destroyed while a request runs is not touched.
Client::Tasks::Task<void> UICheatsClanChest::RefreshFor(std::weak_ptr<UICheatsClanChest> weak) {
    auto panel = weak.lock();
    if (!panel) co_return;
    panel->ShowThrobber(true);
    std::exception_ptr failure;
    try {
        panel->TakeServices();
        // Held in locals so that the steps after the release below need nothing from the panel.
        auto myClan = DevPanelKit::Service<Client::ClanMyClanService>();
        auto requests = DevPanelKit::Service<Client::Net::ClanServerRequestManager>();
        auto chests = DevPanelKit::Service<Meta::Managers::ClanChestManager>();
        // A strong pointer left in the coroutine frame would keep the panel alive for as long as
        // the request runs.
        panel.reset();
        // The clan is fetched first and its result dropped; if this throws, the chest request is
        // not sent.
        static_cast<void>(co_await myClan->GetMyClan());
        // The listener has to exist before the request is sent, or a reply published while it runs
        // would be missed. It is disposed right after the await so that it does not take a later
        // response.
        Client::BusEavesdropper<Client::Net::NetGetClanChestResponse> listener;
        std::vector<Client::Net::NetRequest> batch;
        batch.emplace_back(Client::Net::NetClanGetChest{chests->GetLastClaimedClanId(), chests->GetLastClaimedChestId()});
        co_await requests->RequestAsync(std::move(batch));
        listener.Dispose();
        panel = weak.lock();
        if (!panel) co_return;
        if (listener.IsValid()) {
            const auto& chest = listener.Result();
            // A reply without a token is stored as an empty one, which makes CanClaim false.
            panel->claimToken_ = chest.ClaimToken.value_or(std::string());
            panel->startPoints_ = chest.StartPoints;
            panel->endPoints_ = chest.EndPoints;
            panel->chestId_ = chest.ConfigChestKey.value_or(std::string());
        } else {
            DevPanelKit::LogError("No NetClanGetChestResponse");
            // Clears the values of an earlier refresh, so its token is not left on offer after a
            // missing reply.
            panel->ResetChest();
        }
        panel->RedrawChestInfo();
    } catch (...) {
        // The exception is kept, not passed on at once, so that success and failure share the
        // throbber cleanup below.
        failure = std::current_exception();
    }
    // After a failed await the panel pointer is still empty from the reset above, so it has to be
    // locked again to hide the throbber.
    if (!panel) panel = weak.lock();
    if (panel) panel->ShowThrobber(false);
    // Rethrown last, so the caller gets the failure with the throbber already hidden.
    if (failure) std::rethrow_exception(failure);
}

Client::Tasks::Task<void> UICheatsClanChest::ClaimFor(std::weak_ptr<UICheatsClanChest> weak) {
    auto panel = weak.lock();
    if (!panel) co_return;
    panel->ShowThrobber(true);
    std::exception_ptr failure;
    try {
        panel->TakeServices();
        auto requests = DevPanelKit::Service<Client::Net::ClanServerRequestManager>();
        Client::BusEavesdropper<Client::Net::NetClanClaimChestResponse> listener;
        std::vector<Client::Net::NetRequest> batch;
        // The token has to be read before the panel is released on the next line.
        batch.emplace_back(Client::Net::NetClanClaimChest{panel->claimToken_});
        panel.reset();
        co_await requests->RequestAsync(std::move(batch));
        listener.Dispose();
        // Without a reply no command is processed, and the panel keeps the token of the last
        // refresh.
        if (listener.IsValid()) {
            // The meta layer claims the chest from the server's signed token.
            Client::ServiceLocatorExtensions::ProcessCommand(
                Client::ServiceLocator::Instance(),
                Meta::CommandProcessor::Commands::Clan::ClanClaimChestCommand(listener.Result().ClanChestJournalClaimToken));
            // The redraw also tests the claim again, against points that may have arrived during
            // the request.
            panel = weak.lock();
            if (panel) panel->RedrawChestInfo();
        } else {
            DevPanelKit::LogError("No NetClanClaimChestResponse");
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (!panel) panel = weak.lock();
    if (panel) panel->ShowThrobber(false);
    if (failure) std::rethrow_exception(failure);
}

void UICheatsClanChest::AddPoints() {
    // A missing input field is parsed as empty text.
    auto field = clanPointsInput_.lock();
    const int32_t points = DevPanelKit::ParseDecimal(field ? field->Text() : std::string());
    // A refused cheat throws here: nothing journaled, nothing flushed.
    DevPanelKit::SendCheat(Meta::CommandProcessor::Commands::Cheats::CheatAddClanPointsCommand(points));
    // Sends the journal with the command now; nobody waits for it.
    static_cast<void>(Observe([]() -> Client::Tasks::Task<void> {
        // The lambda captures nothing: its closure is a temporary that may be gone before the
        // coroutine ends, so captures would dangle. Looking the service up in here also sends a
        // failed lookup to the log through Observe.
        co_await DevPanelKit::Service<Client::JournalSaveService>()->Flush();
    }()));
}

// Only deactivates the node. The panel keeps its subscription and its chest values, so points
// still update while it is closed.
void UICheatsClanChest::Close() {
    if (Node() != nullptr) Platform::Engine::Current()->SetActive(*Node(), false);
}

const Platform::SerializedMembers<UICheatsClanChest>& UICheatsClanChest::Serialized() {
    using M = Platform::SerializedMembers<UICheatsClanChest>;
    using T = UICheatsClanChest;
    // The strings are the serialized names, odd spellings included; renaming a C++ member must
    // leave them as they are, or the stored data no longer matches.
    static const M members{M::Member<&T::refresh_>("_refresh"),
                           M::Member<&T::claim_>("_claim"),
                           M::Member<&T::close_>("_close"),
                           M::Member<&T::add_>("_add"),
                           M::Member<&T::claimAvaibilityController_>("_claimAvaibilityController"),
                           M::Member<&T::loadingAnimation_>("_loadingAnimation"),
                           M::Member<&T::throbber_>("_throbber"),
                           M::Member<&T::claimTokenText_>("_claimTokenText"),
                           M::Member<&T::currentPointsValueText_>("_currentPointsValueText"),
                           M::Member<&T::startPointsValueText_>("_startPointsValueText"),
                           M::Member<&T::endPointsValueText_>("_endPointsValueText"),
                           M::Member<&T::lastChestIdText_>("_lastChestIdText"),
                           M::Member<&T::chestIdText_>("_chestIdText"),
                           M::Member<&T::clanPointsInput_>("_clanPointsInput")};
    return members;
}

void RegisterClanChestToolTypes() {
    static std::once_flag once;
    // Repeated calls are harmless, also from several threads: the type is registered once.
    std::call_once(once, [] { Platform::ResourceTypes::Register<UICheatsClanChest>(); });
}

}  // namespace DevTools
