/*
 * Runs the race window: header, announce or chest view, and the leaderboard with its local and
 * global tabs. SetContent stores the race id and calls RefreshContent, which decides by the chest
 * state whether to load the board or show the announce view. Tab switches, the claimed chest, the
 * announce timer and incoming points all lead back to RefreshContent. Loads run as cancellable
 * tasks whose result becomes a data source for the board or an error view with a retry button.
 * Update checks now and then whether the race is over and closes the window if so.
 */
#include "client/ui/modes/race/UIWindowRace.h"

#include <mutex>
#include <utility>

#include "base/ExceptionText.h"
#include "base/Exceptions.h"
#include "base/Format.h"
#include "client/core/CloudTimeManager.h"
#include "client/core/IClientCommandProcessor.h"
#include "client/core/LogManager.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/core/events/WindowEvents.h"
#include "client/core/logging/ILog.h"
#include "client/features/races/RaceLeaderboardServiceClient.h"
#include "client/features/races/RaceServiceClient.h"
#include "client/net/responses/RaceResponses.h"
#include "client/persistence/handlers/StandardExceptionHandler.h"
#include "client/ui/framework/IRaceRewardsLine.h"
#include "client/ui/framework/NodeActivation.h"
#include "client/ui/framework/UIEffects.h"
#include "client/ui/framework/UILobbyElements.h"
#include "client/ui/modes/race/RaceLeaderboardDataSource.h"
#include "client/ui/modes/race/UIPopupRaceRedirects.h"
#include "client/ui/modes/race/UIPopupRaceRules.h"
#include "client/ui/modes/race/UIRaceLeaderboard.h"
#include "client/ui/modes/race/UIWindowRaceUserElement.h"
#include "client/util/GaussianBlur.h"
#include "client/util/Localization.h"
#include "client/util/SpriteHelper.h"
#include "config/LocalizationConfig.h"
#include "config/economy/RaceConfig.h"
#include "meta/progression/RaceService.h"
#include "platform/resources/ResourceTypes.h"
#include "platform/time/Time.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "records/progression/ProgressionCommands.h"

namespace Client::Race {
namespace {

std::shared_ptr<ILog> Logger() {
    static const auto logger = LogManager::GetLogger("Client.Race.UIWindowRace");
    return logger;
}

template <class T>
std::shared_ptr<T> Get() {
    return ServiceLocator::Instance().GetInstance<T>();
}

// For callers that can't go on without the service: it throws instead of returning null. The
// returned reference doesn't keep the service alive, so it is meant for use within one method.
Meta::Managers::RaceService& Races() {
    auto races = Get<Meta::Managers::RaceService>();
    if (races == nullptr) throw Ember::InvalidOperationException("No race service");
    return *races;
}

// Falls back to 0 when there is no clock.
int64_t ServerNow() {
    auto clock = Get<CloudTimeManager>();
    return clock ? clock->Timestamp() : 0;
}

}  // namespace

// Asks for Update calls, which drive the expiry check.
UIWindowRace::UIWindowRace() : UIWindowBase<Races::UISetupWindowRace>(Platform::ComponentUpdates::Update) {}

// Hiding unsubscribes and cancels the load; a load outliving the window finds it gone.
UIWindowRace::~UIWindowRace() = default;

const CurrencyVisibilitySet* UIWindowRace::CurrencyVisibilityEntries() { return CurrencySet({}); }

void UIWindowRace::Initialize() {
    UIWindowBase<Races::UISetupWindowRace>::Initialize();
    // Subscribes a member function to a button and skips a button that isn't there. The click
    // handler copies the method pointer, so it doesn't depend on this local helper afterwards.
    const auto wire = [this](const std::weak_ptr<UIButton>& weak, void (UIWindowRace::*handler)()) {
        if (auto button = weak.lock()) button->OnClick.Subscribe([this, handler] { (this->*handler)(); });
    };
    if (auto button = buttonClose2_.lock()) button->OnClick.Subscribe([this] { Close(); });
    wire(buttonRetry_, &UIWindowRace::ButtonRetryClicked);
    wire(buttonClaimChest_, &UIWindowRace::ButtonClaimChestClicked);
    wire(buttonLocal_, &UIWindowRace::ButtonLocalClicked);
    wire(buttonGlobal_, &UIWindowRace::ButtonGlobalClicked);
    wire(buttonInfo_, &UIWindowRace::ButtonInfoClicked);
    wire(buttonGo_, &UIWindowRace::ButtonGoClicked);
    // Toggle 0 is the local tab and 1 the global one, as in the two click handlers.
    if (auto toggles = toggleGroup_.lock()) toggles->SetActiveInGroup(0);
}

// Caches the localized prefix that SetErrorMode puts before the error codes; before this has run,
// the prefix is empty.
void UIWindowRace::Activate() { captionErrorCode_ = Localization::Get("caption_error_code"); }

// The flag makes repeated calls harmless: one subscription at most, so a points message refreshes
// the window once. Unsubscribe clears it, which allows a later showing to subscribe again.
void UIWindowRace::Subscribe() {
    if (subscribed_) return;
    subscribed_ = true;
    ServiceBus::Instance().Subscribe<Net::NetRacePointsIncrementResponse>(this, &UIWindowRace::OnPointsIncrement);
}

void UIWindowRace::Unsubscribe() {
    if (!subscribed_) return;
    subscribed_ = false;
    ServiceBus::Instance().Unsubscribe<Net::NetRacePointsIncrementResponse>(this, &UIWindowRace::OnPointsIncrement);
}

void UIWindowRace::TearDown() {
    // A load still running when the window hides draws nothing.
    loads_.Dispose();
    // A hidden window keeps no board: the next showing loads one anew.
    if (auto leaderboard = leaderboard_.lock()) leaderboard->SetContent(nullptr);
    // This element shares its item with the board, so it has to let go as well.
    if (auto player = playerElement_.lock()) player->SetContent(nullptr);
    // The sprite was made from headerTexture_, so the image gives it up before the texture is
    // released.
    if (auto image = headerImage_.lock()) image->SetSprite(nullptr);
    headerTexture_.reset();
    // The token is valid only while the flag is set. Clearing the flag lets the next announce view
    // subscribe again.
    if (announceHandlerSet_) {
        if (auto timer = timerAnnounce_.lock()) timer->OnTimerExpired.Unsubscribe(announceExpiredToken_);
        announceHandlerSet_ = false;
    }
}

// Prepares everything the later steps read, and only then shows content. The race id comes first
// because the header, the rewards line and the load all use it.
bool UIWindowRace::SetContent(Races::UISetupWindowRace& setup) {
    raceServerId_ = setup.RaceId;
    groupIndex_ = setup.GroupIndex;
    // Made before RefreshContent, since a load started there reports its failure through this
    // handler.
    exceptionHandler_ = std::make_unique<StandardExceptionHandler>(
        [this](const std::exception_ptr&, const std::string& description, const std::vector<std::string>& codes) {
            SetErrorMode(description, codes);
        },
        true);
    experienceLineProvider_ =
        std::make_unique<Races::RaceExperienceLineProvider>(raceServerId_, ServiceLocator::Instance());
    // The cast finds the rewards line interface on the component; if the component is gone or
    // lacks that interface, the window works without the line.
    if (auto* line = dynamic_cast<IRaceRewardsLine*>(rewardsLine_.lock().get())) {
        line->SetRaceLine(experienceLineProvider_->ExperienceLineHelper());
    }
    SetHeader();
    RefreshContent();
    return true;
}

// Fills the title, the blurred background and the end timer. A config without a name gives an
// empty title, and without a source texture the background step is skipped.
void UIWindowRace::SetHeader() {
    auto& races = Races();
    const auto& config = races.GetRaceConfig(raceServerId_);
    if (auto caption = captionHeader_.lock()) {
        const auto* name = config.NameRef();
        caption->SetText(name != nullptr ? name->Value() : std::string());
    }
    if (headerSource_ != nullptr) {
        // A downscaled blur leaves the source untouched and returns the window's own copy.
        headerTexture_ =
            GaussianBlurUtility::Blur(std::const_pointer_cast<Platform::Texture2D>(headerSource_), 2, 2);
        if (auto image = headerImage_.lock()) image->SetSprite(SpriteHelper::DefaultSprite(headerTexture_));
    }
    if (auto timer = timerEnd_.lock()) {
        timer->SetContent(Localization::Get("caption_ends_in"), races.GetFinishAt(raceServerId_));
    }
}

// The chest decides the view: the board is loaded only once the chest of this race has been
// gathered, otherwise the announce view appears. It reads the state anew each time, so callers
// just change something and call it.
void UIWindowRace::RefreshContent() {
    if (Races().IsChestGathered(raceServerId_)) {
        LoadLeaderboard();
    } else {
        SetAnnounceMode();
    }
}

// Covers two cases in one view: a race only announced shows the coming soon node with a timer, and
// a running race shows the chest to claim.
void UIWindowRace::SetAnnounceMode() {
    SetMode(Mode::Announce);
    auto& races = Races();
    bool isAnnounce = false;
    // The call also fills isAnnounce, so that flag is meaningful only after this line.
    const bool isActive = races.IsRaceActive(ServerNow(), raceServerId_, isAnnounce);
    // A race that is neither running nor announced has nothing to show here, so it counts as an
    // error and not as an empty view.
    if (!isActive && !isAnnounce) throw Ember::Exception("Race " + raceServerId_ + " is not active!");
    NodeActivation::SetActive(comingSoonNode_, isAnnounce);
    NodeActivation::SetActive(claimChestNode_, !isAnnounce);
    if (!isAnnounce) return;
    if (auto timer = timerAnnounce_.lock()) {
        // The timer aims one past the end of the announcement: with an end at 1000 it runs to
        // 1001, so the refresh on expiry asks about a moment when the announcement is over.
        timer->SetContent(Localization::Get("caption_race_event_will_be_available"),
                          races.GetAnnounceFinishAt(raceServerId_) + 1);
        // This method can run several times while the window is open. Without the flag each run
        // would add a handler, and one expiry would refresh the window several times.
        if (!announceHandlerSet_) {
            announceHandlerSet_ = true;
            announceExpiredToken_ = timer->OnTimerExpired.Subscribe([this] { RefreshContent(); });
        }
    }
}

// The command goes first, then RefreshContent reads the chest state again: once it counts as
// gathered, the board loads, otherwise the chest view stays.
void UIWindowRace::ButtonClaimChestClicked() {
    ServiceLocatorExtensions::ProcessCommand(ServiceLocator::Instance(),
                                             Meta::CommandProcessor::Commands::Race::RaceReceiveChestCommand(raceServerId_));
    RefreshContent();
}

// A click on the tab already shown is ignored, so it doesn't start another load. The flag changes
// before the refresh because LoadStep reads it when it starts.
void UIWindowRace::ButtonLocalClicked() {
    if (!isGlobal_) return;
    isGlobal_ = false;
    if (auto toggles = toggleGroup_.lock()) toggles->SetActiveInGroup(0);
    RefreshContent();
}

void UIWindowRace::ButtonGlobalClicked() {
    if (isGlobal_) return;
    isGlobal_ = true;
    if (auto toggles = toggleGroup_.lock()) toggles->SetActiveInGroup(1);
    RefreshContent();
}

// Goes straight to the load without looking at the chest, as the error view it belongs to comes
// from a load.
void UIWindowRace::ButtonRetryClicked() { LoadLeaderboard(); }

// The popup gets just the race id and loads its own data.
void UIWindowRace::ButtonInfoClicked() {
    UIManager::Instance()->ActivatePopup<UIPopupRaceRules>(std::make_shared<UISetupPopupRaceRules>(raceServerId_));
}

void UIWindowRace::ButtonGoClicked() {
    UIManager::Instance()->ActivatePopup<UIPopupRaceRedirects>(
        std::make_shared<UISetupPopupRaceRedirects>(raceServerId_));
}

// Loading mode is set before the task starts, so an old board or error disappears at once.
void UIWindowRace::LoadLeaderboard() {
    SetContentMode(ModeContent::Loading);
    // The latest load wins: an earlier one still waiting is cancelled and draws nothing.
    static_cast<void>(loads_.Process([this](Tasks::CancellationToken cancellation) { return LoadStep(cancellation); }));
}

// Loads one board and shows it. The wait is in the first try block; what follows first makes sure
// the window still exists and this load is still wanted, then draws.
Tasks::Task<void> UIWindowRace::LoadStep(Tasks::CancellationToken cancellation) {
    std::weak_ptr<Platform::Component> self = weak_from_this();
    // Tab and race are copied because a click during the wait can change the members; the result
    // has to be labelled with the tab it was requested for.
    const bool isGlobal = isGlobal_;
    const std::string raceId = raceServerId_;
    std::exception_ptr failure;
    Races::RaceLeaderboardPair* pair = nullptr;
    try {
        auto boards = Get<Races::RaceLeaderboardServiceClient>();
        if (boards == nullptr) throw Ember::InvalidOperationException("No race leaderboard client");
        pair = co_await boards->GetLeaderboard(raceId, groupIndex_, isGlobal, false);
    } catch (...) {
        // Only stored here, as showing an error needs the window, and that is checked below.
        failure = std::current_exception();
    }
    // The lock holds the window in memory until the function ends. A cancelled load stops here
    // with or without an error, so it can't overwrite the view of a newer one.
    const auto alive = self.lock();
    if (!Platform::IsAlive(alive.get()) || cancellation.IsCancellationRequested()) co_return;
    // The stored failure is thrown again so that errors from the request and from building the
    // board take the same way to ShowLoadFailure. After a successful wait pair is turned into a
    // source directly, with no further wait in between.
    try {
        if (failure) std::rethrow_exception(failure);
        auto source = std::make_shared<RaceLeaderboardDataSource>(ServiceLocator::Instance(), *pair, isGlobal);
        auto leaderboard = leaderboard_.lock();
        // The board has to get the source first, because its SetContent fetches the player item
        // that PlayerItem returns below. The player's own row then shares that item with the
        // board; without a board it is taken from the source.
        if (leaderboard) leaderboard->SetContent(source);
        if (auto player = playerElement_.lock()) {
            player->SetContent(leaderboard ? leaderboard->PlayerItem() : source->GetPlayer());
        }
        SetContentMode(ModeContent::Content);
        // Published only after the content is visible; 1 stands for global and 0 for local, the
        // same numbers the toggles use.
        ServiceBus::Instance().Publish(EventWindowRacePageSwitched(isGlobal ? 1 : 0));
    } catch (...) {
        ShowLoadFailure(std::current_exception());
    }
}

// The handler switches the window to the error view through SetErrorMode. The log entry is written
// in any case, even when there is no handler.
void UIWindowRace::ShowLoadFailure(const std::exception_ptr& failure) {
    if (exceptionHandler_) exceptionHandler_->Handle(failure);
    Logger()->Error(Ember::Format("Exception when loading race content: {0}", Ember::ExceptionText(failure)));
}

// Announce and content nodes exclude each other, so entering one mode hides the other.
void UIWindowRace::SetMode(Mode mode) {
    mode_ = mode;
    NodeActivation::SetActive(announceNode_, mode == Mode::Announce);
    NodeActivation::SetActive(contentNode_, mode == Mode::Content);
}

// Also switches the outer mode, so callers coming from the announce view don't have to. Of loading
// animation, board and error node just one is shown.
void UIWindowRace::SetContentMode(ModeContent mode) {
    SetMode(Mode::Content);
    modeContent_ = mode;
    if (auto animation = loadingAnimation_.lock()) {
        animation->SetVisibility(mode == ModeContent::Loading);
        if (mode == ModeContent::Loading) animation->PlayAnimation();
    }
    NodeActivation::SetActive(leaderboardNode_, mode == ModeContent::Content);
    NodeActivation::SetActive(errorNode_, mode == ModeContent::Error);
}

// Shows the error view with its text and, if present, the codes. With the prefix "Error code" and
// codes 12 and 7 the line reads "Error code: 12, 7". Without codes the line is hidden, so codes of
// an earlier error don't remain visible.
void UIWindowRace::SetErrorMode(const std::string& description, const std::vector<std::string>& codes) {
    SetContentMode(ModeContent::Error);
    if (auto caption = captionError_.lock()) caption->SetText(description);
    NodeActivation::SetActive(captionErrorCodes_, !codes.empty());
    if (!codes.empty()) {
        std::string line = captionErrorCode_ + ": ";
        for (size_t i = 0; i < codes.size(); ++i) line += (i == 0 ? "" : ", ") + codes[i];
        if (auto caption = captionErrorCodes_.lock()) caption->SetText(std::move(line));
    }
    if (auto retry = buttonRetry_.lock()) retry->SetVisibility(true);
}

// The message's contents aren't used; it only signals that points have changed. The rewards line
// is redrawn and the view is worked out again, which reloads the board if the chest is gathered.
void UIWindowRace::OnPointsIncrement(const Net::NetRacePointsIncrementResponse&) {
    if (auto* line = dynamic_cast<IRaceRewardsLine*>(rewardsLine_.lock().get())) line->RefreshRaceLine();
    RefreshContent();
}

// Checks only on frames whose number is a multiple of ExpiryCheckFrames, so the time between
// checks varies with the frame rate.
void UIWindowRace::Update() {
    if (Platform::Time::FrameCount() % ExpiryCheckFrames == 0) CheckExpiry();
}

// Closes the window once the race is neither running nor announced. It returns quietly when no
// race is set or the service is missing, where Races() would throw out of Update.
void UIWindowRace::CheckExpiry() {
    if (raceServerId_.empty()) return;
    auto races = Get<Meta::Managers::RaceService>();
    if (races == nullptr) return;
    bool isAnnounce = false;
    // The call on the left fills isAnnounce, and || evaluates left to right, so the right side
    // sees the fresh value.
    if (races->IsRaceActive(ServerNow(), raceServerId_, isAnnounce) || isAnnounce) return;
    Logger()->Warning("Race " + raceServerId_ + " is expired!");
    Close();
}

// Pairs each field set from the resource with its stored name; a new field of that kind needs an
// entry here. State set at runtime, such as the race id or the current mode, isn't listed.
const Platform::SerializedMembers<UIWindowRace>& UIWindowRace::Serialized() {
    using T = UIWindowRace;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::buttonClose_>("_buttonClose"),
                           M::Member<&T::buttonClose2_>("_buttonClose2"),
                           M::Member<&T::headerImage_>("_headerImage"),
                           M::Member<&T::headerSource_>("_headerSource"),
                           M::Member<&T::captionHeader_>("_captionHeader"),
                           M::Member<&T::timerEnd_>("_timerEnd"),
                           M::Member<&T::timerAnnounce_>("_timerAnnounce"),
                           M::Member<&T::rewardsLine_>("_rewardsLine"),
                           M::Member<&T::leaderboard_>("_leaderboard"),
                           M::Member<&T::playerElement_>("_playerElement"),
                           M::Member<&T::contentNode_>("_contentNode"),
                           M::Member<&T::loadingAnimation_>("_loadingAnimation"),
                           M::Member<&T::leaderboardNode_>("_leaderboardNode"),
                           M::Member<&T::errorNode_>("_errorNode"),
                           M::Member<&T::captionError_>("_captionError"),
                           M::Member<&T::captionErrorCodes_>("_captionErrorCodes"),
                           M::Member<&T::buttonRetry_>("_buttonRetry"),
                           M::Member<&T::buttonLocal_>("_buttonLocal"),
                           M::Member<&T::buttonGlobal_>("_buttonGlobal"),
                           M::Member<&T::toggleGroup_>("_toggleGroup"),
                           M::Member<&T::announceNode_>("_announceNode"),
                           M::Member<&T::comingSoonNode_>("_comingSoonNode"),
                           M::Member<&T::claimChestNode_>("_claimChestNode"),
                           M::Member<&T::buttonClaimChest_>("_buttonClaimChest"),
                           M::Member<&T::buttonInfo_>("_buttonInfo"),
                           M::Member<&T::buttonGo_>("_buttonGo")};
    return members;
}

}  // namespace Client::Race

namespace Client::Race {

// Registers the race screens' types. call_once lets it be called repeatedly and from several
// threads while the registration runs through once.
void RegisterRaceTypes() {
    static std::once_flag once;
    std::call_once(once, [] {
        using Platform::ResourceTypes;
        // Components that resources can contain, including the rows and tabs nested in the windows
        // and popups.
        ResourceTypes::Register<UIWindowRaceUserElement>();
        ResourceTypes::Register<UIRaceLeaderboard>();
        ResourceTypes::Register<UIWindowRace>();
        ResourceTypes::Register<UIPopupRacePlaceElement>();
        ResourceTypes::Register<UIPopupRaceRulesTabRewards>();
        ResourceTypes::Register<UIPopupRaceRulesTabRules>();
        ResourceTypes::Register<UIPopupRaceRules>();
        ResourceTypes::Register<UIPopupRaceRedirects>();
        // Overlays and setups are registered separately, so a new popup needs an entry in each
        // group: resource type, overlay class and setup class.
        UIManager::RegisterOverlayClass<UIWindowRace>();
        UIManager::RegisterOverlayClass<UIPopupRaceRules>();
        UIManager::RegisterOverlayClass<UIPopupRaceRedirects>();
        UIManager::RegisterSetupClass<Races::UISetupWindowRace>();
        UIManager::RegisterSetupClass<UISetupPopupRaceRules>();
        UIManager::RegisterSetupClass<UISetupPopupRaceRedirects>();
    });
}

}  // namespace Client::Race
