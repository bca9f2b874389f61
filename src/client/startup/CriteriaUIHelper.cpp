/*
 * Sends the player to the place in the lobby that a quest criterion points to. Go finds the target
 * in a table of member functions and calls the one stored there, while IsGoAvailable answers for
 * the same targets whether the button should work; many of the trips ask it again, or ask the same
 * content row, before they close anything. Services are looked up through locator_ at the moment
 * of use, so Initialize has to run first: until then a lookup gives null, which counts as locked.
 * The boss-season trip is the one coroutine here; it shares trips_ with TearDown, which cancels it
 * when the lobby goes.
 */
#include "client/startup/CriteriaUIHelper.h"

#include <exception>
#include <optional>
#include <string_view>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "client/battle/service/BattleServiceClient.h"
#include "client/core/AnalyticsOverlayMetadata.h"
#include "client/core/FindService.h"
#include "client/features/boss/BossSeasonManager.h"
#include "client/features/boss/BossSeasonProgressManager.h"
#include "client/features/boss/IBossModeManager.h"
#include "client/features/fuse/TempleFuseService.h"
#include "client/features/roulette/RouletteServiceClient.h"
#include "client/startup/modes/LevelServiceClient.h"
#include "client/ui/framework/IWindowTargetPage.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/framework/UIPopupSetups.h"
#include "client/ui/modes/boss/UIScreenHonorHunt.h"
#include "client/ui/shop/UIPopupBoxList.h"
#include "client/ui/shop/UIShopWindowSetups.h"
#include "client/ui/modes/boss/UIScreenHonorHuntContentRequester.h"
#include "client/ui/screens/UIScreenController.h"
#include "client/util/Localization.h"
#include "config/IConfigManager.h"
#include "config/economy/AliasConfig.h"
#include "meta/modes/ExpeditionService.h"
#include "meta/modes/LibraryService.h"
#include "meta/modes/MissionsManager2.h"
#include "meta/progression/AbstractBattlePassManager.h"
#include "meta/progression/ContentManager.h"
#include "meta/progression/GloryRoadService.h"
#include "platform/Engine.h"

namespace Client {
namespace {

using Meta::Managers::GoCriteriaType;
using Model::Configs::AliasConfig;

// Used both to open the window and, in GoCompleteQuests, to recognise that it is already open, so
// the two places must keep the same name.
constexpr std::string_view PassAndQuestsWindow = "Client.UIWindowBattlePassAndQuests";
// The pass and the quests live in one window; this number, handed over through the window's setup,
// decides which of the two the player lands on.
constexpr int32_t QuestsPage = 1;
constexpr int32_t RewardsPage = 0;

// Gives the text for Go's exception message. The array is indexed by the enum's numeric value, so
// its order must follow the enum. It holds 22 names, for 0 to 21; a value of 22 fails the bound
// check and comes out as the text "22" instead of reading past the end.
std::string TypeName(GoCriteriaType type) {
    static const char* const names[] = {
        "GoUseHero",       "GoAcquireHero",   "GoAcquireTroops",     "GoCollectIdleChest", "GoInappPurchase",
        "GoKillTroops",    "GoLvlUpTroops",   "GoOpenChest",         "GoPlayArena",        "GoWatchAds",
        "GoHeadhunt",      "GoPlayHonorHunt", "GoCompleteQuests",    "GoTempleFuse",       "GoUseRoulette",
        "GoExpedition",    "GoGloryRoad",     "GoBattlePass",        "GoPurchaseHuntMedal", "GoClans",
        "GoBrambleSiege",  "GoLibrary"};
    const auto index = static_cast<size_t>(type);
    return index < std::size(names) ? std::string(names[index]) : std::to_string(static_cast<int32_t>(type));
}

std::shared_ptr<UIManager> Ui() { return UIManager::Instance(); }

// Trips call this after their lock test, so that a refused trip leaves the player's windows as
// they were.
void CloseAllOverlays() {
    auto ui = Ui();
    ui->CloseAllActiveWindows();
    ui->CloseAllPopups();
}

void ShowLockHint(const std::string& key) { Ui()->ShowHint(Localization::Get(key)); }

// Null while no screen controller lives, for example when the lobby is already gone. Callers test
// it and then simply leave the screens alone.
UIScreenController* Screens() { return UIScreenController::HasInstance() ? UIScreenController::Instance() : nullptr; }

void SwitchToPage(PageIdentifier page) {
    if (auto* screens = Screens()) screens->SwitchScreenToPage(page);
}

void SwitchTo(ScreenIdentifier screen) {
    if (auto* screens = Screens()) screens->SwitchScreen(screen);
}

void LogNotRegistered(std::string_view name) {
    Platform::Engine::Current()->LogError(Ember::Format("{0} is not registered", name));
}

// The window registered under the name, with a new setup of its registered setup class that
// configure may fill; onActive runs once the window is active (synchronous load).
void OpenWindow(std::string_view windowName, std::string_view setupName,
                const std::function<void(AbstractUISetup&)>& configure = {},
                ActivationSettings::Callback onActive = {}) {
    // Window and setup are found by their registered names at run time. Renaming a registered
    // class therefore shows up here as a logged error, not as a build error.
    const OverlayClass* window = UIManager::FindOverlayClass(windowName);
    const UIManager::SetupFactory factory = UIManager::FindSetupClass(setupName);
    // Both halves are needed: a window without its setup class is not opened either.
    if (window == nullptr || factory == nullptr) {
        LogNotRegistered(windowName);
        return;
    }
    // A fresh setup is made for each opening, and configure has to fill it now, because the next
    // statement moves it into the UI manager.
    auto setup = factory();
    if (configure) configure(*setup);
    Ui()->ActivateWindow(*window, std::move(setup), ActivationSettings(false, std::move(onActive)));
}

// Has the shape of the activation callback, so that a window can be opened first and the popups
// closed once it is up. The overlay passed in is not needed.
void ClosePopupsOnceActive(const std::shared_ptr<UIOverlayBase>&) { Ui()->CloseAllPopups(); }

}  // namespace

// Go knows a target by its row here; a target without one makes Go throw, even if IsGoAvailable
// says true for it. Two rows lead to methods with slightly different names: GoKillTroops to
// GoKillUnits and GoExpedition to GoExpeditions. A new target also needs its name in TypeName, and
// the upper bound in IsGoAvailable moves if the target goes after GoLibrary.
CriteriaUIHelper::CriteriaUIHelper()
    : transitions_{{GoCriteriaType::GoUseHero, &CriteriaUIHelper::GoUseHero},
                   {GoCriteriaType::GoAcquireHero, &CriteriaUIHelper::GoAcquireHero},
                   {GoCriteriaType::GoAcquireTroops, &CriteriaUIHelper::GoAcquireTroops},
                   {GoCriteriaType::GoCollectIdleChest, &CriteriaUIHelper::GoCollectIdleChest},
                   {GoCriteriaType::GoInappPurchase, &CriteriaUIHelper::GoInappPurchase},
                   {GoCriteriaType::GoKillTroops, &CriteriaUIHelper::GoKillUnits},
                   {GoCriteriaType::GoLvlUpTroops, &CriteriaUIHelper::GoLvlUpTroops},
                   {GoCriteriaType::GoOpenChest, &CriteriaUIHelper::GoOpenChest},
                   {GoCriteriaType::GoPlayArena, &CriteriaUIHelper::GoPlayArena},
                   {GoCriteriaType::GoWatchAds, &CriteriaUIHelper::GoWatchAds},
                   {GoCriteriaType::GoHeadhunt, &CriteriaUIHelper::GoHeadhunt},
                   {GoCriteriaType::GoPlayHonorHunt, &CriteriaUIHelper::GoPlayHonorHunt},
                   {GoCriteriaType::GoCompleteQuests, &CriteriaUIHelper::GoCompleteQuests},
                   {GoCriteriaType::GoTempleFuse, &CriteriaUIHelper::GoTempleFuse},
                   {GoCriteriaType::GoUseRoulette, &CriteriaUIHelper::GoUseRoulette},
                   {GoCriteriaType::GoExpedition, &CriteriaUIHelper::GoExpeditions},
                   {GoCriteriaType::GoGloryRoad, &CriteriaUIHelper::GoGloryRoad},
                   {GoCriteriaType::GoBattlePass, &CriteriaUIHelper::GoBattlePass},
                   {GoCriteriaType::GoPurchaseHuntMedal, &CriteriaUIHelper::GoPurchaseHuntMedal},
                   {GoCriteriaType::GoClans, &CriteriaUIHelper::GoClans},
                   {GoCriteriaType::GoBrambleSiege, &CriteriaUIHelper::GoBrambleSiege},
                   {GoCriteriaType::GoLibrary, &CriteriaUIHelper::GoLibrary}} {}

CriteriaUIHelper::~CriteriaUIHelper() = default;

// Keeps a plain pointer, so the locator must outlive the use of this helper.
void CriteriaUIHelper::Initialize(Meta::Core::ServiceLocation::IServiceLocator& locator) {
    locator_ = &locator;
    // A new source is made when there is none or the old one is spent. A second Initialize without
    // TearDown keeps the live source, so a trip already loading can still be cancelled.
    if (!trips_ || trips_->IsCancellationRequested()) trips_.emplace();
}

void CriteriaUIHelper::TearDown() {
    if (!trips_) return;
    // Cancel comes before reset, because after the reset there is no source left to signal
    // through. The next Initialize makes a new one; a second TearDown in between returns at once.
    trips_->Cancel();
    trips_.reset();
}

template <class T>
std::shared_ptr<T> CriteriaUIHelper::Find() const {
    // Before Initialize the result is null, which is why callers test what they get.
    return locator_ != nullptr ? FindService<T>(*locator_) : nullptr;
}

bool CriteriaUIHelper::IsUnlocked(ContentRef content) const {
    auto config = Find<Model::Configs::IConfigManager>();
    const AliasConfig* alias = config != nullptr ? config->Alias() : nullptr;
    // The argument is a pointer to one of the alias getters, so one method serves each content
    // lock: &AliasConfig::ContentArenaIdRef, for instance, yields the arena's row. A null at any
    // step carries on as null to the final test.
    const Model::Configs::ContentConfig* row = alias != nullptr ? (alias->*content)() : nullptr;
    auto contents = Find<Meta::Managers::ContentManager>();
    return row != nullptr && contents != nullptr && contents->IsUnlocked(*row);
}

void CriteriaUIHelper::Go(GoCriteriaType type) {
    const auto found = transitions_.find(type);
    // A value outside the table ends here: 22 throws with "No transition for type 22".
    if (found == transitions_.end()) {
        throw Ember::ArgumentOutOfRangeException("type", Ember::Format("No transition for type {0}", TypeName(type)));
    }
    (this->*found->second)();
}

// Cases with a lock return from the switch. Targets without one, such as GoUseHero or GoOpenChest,
// break out of the default and reach the true at the end, unless the number lies outside the enum.
// GoAcquireHero is also answered with true; its trip tests the chest's lock itself.
bool CriteriaUIHelper::IsGoAvailable(GoCriteriaType type) {
    switch (type) {
        case GoCriteriaType::GoPlayArena:
            return IsUnlocked(&AliasConfig::ContentArenaIdRef);
        case GoCriteriaType::GoHeadhunt: {
            auto missions = Find<Meta::Managers::Missions2::MissionsManager2>();
            return missions != nullptr && missions->IsAvailable();
        }
        case GoCriteriaType::GoPlayHonorHunt: {
            auto seasons = Find<Boss::BossSeasonManager>();
            return seasons != nullptr && seasons->SeasonAvailability() == Boss::BossSeasonAvailable::Available;
        }
        case GoCriteriaType::GoTempleFuse: {
            auto fuse = Find<TempleFuseService>();
            return fuse != nullptr && fuse->IsAvailable();
        }
        case GoCriteriaType::GoUseRoulette: {
            auto roulette = Find<RouletteServiceClient>();
            return roulette != nullptr && roulette->IsRouletteAvailable();
        }
        case GoCriteriaType::GoExpedition: {
            auto expeditions = Find<Meta::Managers::ExpeditionService>();
            return expeditions != nullptr && expeditions->IsAvailable();
        }
        case GoCriteriaType::GoGloryRoad: {
            auto gloryRoad = Find<Meta::Managers::GloryRoadService>();
            return gloryRoad != nullptr && gloryRoad->IsAvailable();
        }
        case GoCriteriaType::GoBattlePass: {
            auto pass = Find<Meta::Managers::BattlePassManager>();
            return pass != nullptr && pass->IsActive();
        }
        case GoCriteriaType::GoClans:
            return IsUnlocked(&AliasConfig::ContentClanIdRef);
        case GoCriteriaType::GoBrambleSiege:
            return IsUnlocked(&AliasConfig::ContentBrambleSiegeIdRef);
        case GoCriteriaType::GoLibrary: {
            auto library = Find<Meta::Managers::LibraryService>();
            return library != nullptr && library->IsAvailable();
        }
        default:
            break;
    }
    // Tested after the switch, because the default case takes both known targets without a lock
    // and numbers that are no target. The upper bound relies on GoLibrary being the last
    // enumerator: with GoLibrary at 21, both -1 and 22 throw.
    if (static_cast<int32_t>(type) < 0 || static_cast<int32_t>(type) > static_cast<int32_t>(GoCriteriaType::GoLibrary)) {
        throw Ember::ArgumentOutOfRangeException("criteriaType");
    }
    return true;
}

std::string CriteriaUIHelper::GetTranslation(const std::string& key) { return Localization::Get(key); }

// ---- the trips

void CriteriaUIHelper::OpenBattleSettings() {
    // Without a level service no armies are set up, and it is left to the caller to see whether a
    // battle is ready.
    if (auto levels = Find<Managers::LevelServiceClient>()) levels->SetupArmies();
}

// The armies are set up before the battle is tested and the screen switched, since the battle
// settings screen shows a battle that must already be there.
void CriteriaUIHelper::GoUseHero() {
    CloseAllOverlays();
    OpenBattleSettings();
    // If the battle client is not set up, the trip ends with the overlays closed and the current
    // screen unchanged.
    if (!BattleServiceClient::IsSetUp(*BattleServiceClient::Instance())) return;
    if (auto* screens = Screens()) screens->SwitchScreenToGame(ScreenGameIdentifier::BattleSettings);
}

// Killing troops, like using a hero or watching the battle's ads, starts from the battle settings,
// so these targets share one trip.
void CriteriaUIHelper::GoKillUnits() { GoUseHero(); }

void CriteriaUIHelper::GoWatchAds() { GoUseHero(); }

// Prepares the armies as GoUseHero does but does not go on to the battle settings screen.
void CriteriaUIHelper::GoLvlUpTroops() {
    CloseAllOverlays();
    OpenBattleSettings();
}

void CriteriaUIHelper::GoAcquireHero() {
    // The chest is where this quest's heroes come from, so its content lock decides. The test
    // comes first so that a refusal closes nothing.
    if (!IsUnlocked(&AliasConfig::ContentLobbyChestIdRef)) {
        ShowLockHint("caption_heroChest_is_unavailable");
        return;
    }
    GoOpenChest();
}

// Has no lock test of its own: the GoOpenChest target comes here directly, GoAcquireHero after its
// own test.
void CriteriaUIHelper::GoOpenChest() {
    CloseAllOverlays();
    Ui()->ActivatePopup<UIPopupBoxList>(std::make_shared<UISetupPopupBoxList>());
}

void CriteriaUIHelper::GoAcquireTroops() {
    CloseAllOverlays();
    SwitchToPage(PageIdentifier::Main);
}

void CriteriaUIHelper::GoCollectIdleChest() {
    CloseAllOverlays();
    SwitchToPage(PageIdentifier::Main);
    // The setup class is optional here. If it is not registered, the popup is still activated by
    // name, with a null setup.
    const UIManager::SetupFactory setup = UIManager::FindSetupClass("Client.UISetupPopupPassiveReward");
    Ui()->ActivatePopupByName("Client.UIPopupPassiveReward", setup != nullptr ? setup() : nullptr);
}

void CriteriaUIHelper::GoInappPurchase() {
    CloseAllOverlays();
    const OverlayClass* bank = UIManager::FindOverlayClass("Client.UIWindowBank");
    if (bank == nullptr) {
        LogNotRegistered("Client.UIWindowBank");
        return;
    }
    // The setup is built directly, not through a registered factory, because its constructor takes
    // the analytics metadata that marks this opening as coming from "criteria_helper". The
    // callback closes popups a second time, which catches one that came up while the window was
    // being activated.
    Ui()->ActivateWindow(*bank,
                         std::make_shared<UISetupWindowBank>(
                             nullptr, AnalyticsOverlayMetadata::WithCurrentScreen("criteria_helper")),
                         ActivationSettings(false, &ClosePopupsOnceActive));
}

// The medals are bought in the bank as well, so the trip is the same.
void CriteriaUIHelper::GoPurchaseHuntMedal() { GoInappPurchase(); }

void CriteriaUIHelper::GoPlayArena() {
    // Asks for the same content row as IsGoAvailable, so the button and the trip agree.
    if (!IsUnlocked(&AliasConfig::ContentArenaIdRef)) {
        ShowLockHint("Arena_Unavailable");
        return;
    }
    CloseAllOverlays();
    SwitchToPage(PageIdentifier::Arena);
}

void CriteriaUIHelper::GoHeadhunt() {
    if (!IsGoAvailable(GoCriteriaType::GoHeadhunt)) {
        ShowLockHint("lock_head_hunt");
        return;
    }
    // The popups stay until the window is up, so the trip never shows the bare lobby.
    Ui()->CloseAllActiveWindows();
    // The empty braces stand for no configure step, which OpenWindow tests for before calling. The
    // popups are closed by the callback, so they also stay if the window cannot be opened.
    OpenWindow("Client.UIWindowHeadHunt2", "Client.UISetupWindowHeadHunt2", {}, &ClosePopupsOnceActive);
}

void CriteriaUIHelper::GoPlayHonorHunt() { static_cast<void>(GoPlayHonorHuntAsync()); }

Tasks::Task<void> CriteriaUIHelper::GoPlayHonorHuntAsync() {
    // The trip's own lock is the boss widget's content, whereas IsGoAvailable asks for a running
    // season.
    if (!IsUnlocked(&AliasConfig::ContentBossWidgetIdRef)) {
        ShowLockHint("lock_boss");
        co_return;
    }
    // A failure is carried out of the try block so that the hint and the log line are produced in
    // one place below. A cancelled trip leaves it empty and shows the player nothing.
    std::exception_ptr failure;
    try {
        CloseAllOverlays();
        auto seasons = Find<Boss::BossSeasonManager>();
        auto progress = Find<Boss::BossSeasonProgressManager>();
        // Thrown inside the try on purpose: missing services then take the same way as a failed
        // request, with a hint and a log line.
        if (seasons == nullptr || progress == nullptr) {
            throw Ember::InvalidOperationException("The boss season services are not registered");
        }
        Boss::UIScreenHonorHuntContentRequester requester(Find<Boss::IBossModeManager>(), std::move(seasons),
                                                          std::move(progress));
        // Gives the requester the source that TearDown cancels. Without a prior Initialize there
        // is none, and the trip runs without a way to stop it.
        if (trips_) requester.SetCancellationTokenSource(*trips_);
        const std::optional<Boss::UIScreenHonorHuntContent> content = co_await requester.GetSeasonInformation();
        // The controller is looked up again after the wait, because the lobby may have closed
        // while the season was loading.
        if (auto* screens = Screens()) {
            screens->SwitchScreen(ScreenIdentifier::HonorHunt);
            // The active screen is read after the switch. If it is another type, or the request
            // brought no content, the content step is skipped.
            auto screen = std::dynamic_pointer_cast<Boss::UIScreenHonorHunt>(screens->GetActiveScreen());
            if (screen != nullptr && content) screen->SetContent(*content);
        }
    } catch (const Ember::OperationCanceledException&) {
        // A cancel is an expected ending, so it is a warning and not an error.
        Platform::Engine::Current()->LogWarning("Cancelled");
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure) co_return;
    Ui()->ShowHint(Localization::Get("caption_internal_error"));
    try {
        // Rethrown only to get at the message text; an exception that is not a std::exception has
        // none and gets a fixed line instead.
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        Platform::Engine::Current()->LogError(e.what());
    } catch (...) {
        Platform::Engine::Current()->LogError("The boss season could not be opened");
    }
}

void CriteriaUIHelper::OpenPassAndQuests(int32_t page) {
    CloseAllOverlays();
    OpenWindow(PassAndQuestsWindow, "Client.UISetupWindowBattlePassAndQuests", [page](AbstractUISetup& setup) {
        // The target page travels in the setup, so it is known before the window is activated. A
        // setup that takes no target is left as it was made.
        if (auto* target = dynamic_cast<IWindowTargetPage*>(&setup)) target->SetTarget(page, -1);
    });
}

void CriteriaUIHelper::GoCompleteQuests() {
    const auto opened = Ui()->OpenedWindows();
    const OverlayClass* pass = UIManager::FindOverlayClass(PassAndQuestsWindow);
    // The last opened window is taken as the one on top. If it is already the pass and quests
    // window, it is left untouched, whichever page it shows. The empty test must come before
    // back(), which is undefined on an empty list.
    if (!opened.empty() && pass != nullptr && opened.back() != nullptr && pass->IsA(*opened.back())) return;
    OpenPassAndQuests(QuestsPage);
}

void CriteriaUIHelper::GoBattlePass() {
    // An inactive pass gives a log line but no hint, unlike the locked trips around it.
    if (!IsGoAvailable(GoCriteriaType::GoBattlePass)) {
        Platform::Engine::Current()->Log("No battle pass...");
        return;
    }
    OpenPassAndQuests(RewardsPage);
}

void CriteriaUIHelper::GoTempleFuse() {
    // The lock is tested before anything is closed, so a refused player keeps the windows that
    // were open. The roulette, expedition, glory road and library trips keep the same order.
    if (!IsGoAvailable(GoCriteriaType::GoTempleFuse)) {
        ShowLockHint("lock_temple_fuse");
        return;
    }
    CloseAllOverlays();
    OpenWindow("Client.UIWindowTempleFuse", "Client.UISetupWindowTempleFuse");
}

void CriteriaUIHelper::GoUseRoulette() {
    if (!IsGoAvailable(GoCriteriaType::GoUseRoulette)) {
        ShowLockHint("lock_roulette");
        return;
    }
    CloseAllOverlays();
    OpenWindow("Client.UIWindowRoulette", "Client.UISetupWindowRoulette");
}

void CriteriaUIHelper::GoExpeditions() {
    if (!IsGoAvailable(GoCriteriaType::GoExpedition)) {
        ShowLockHint("lock_expedition");
        return;
    }
    CloseAllOverlays();
    OpenWindow("Client.UIWindowExpeditions", "Client.UISetupWindowExpeditions");
}

void CriteriaUIHelper::GoGloryRoad() {
    if (!IsGoAvailable(GoCriteriaType::GoGloryRoad)) {
        ShowLockHint("lock_glory_road");
        return;
    }
    CloseAllOverlays();
    OpenWindow("Client.UIWindowGloryRoad", "Client.UISetupWindowGloryRoad");
}

// No lock test: the clans page itself shows what the locked content allows.
void CriteriaUIHelper::GoClans() {
    // IsGoAvailable does ask for the clan content, so a caller that wants the lock respected has
    // to ask there before starting the trip.
    CloseAllOverlays();
    SwitchToPage(PageIdentifier::Clans);
}

void CriteriaUIHelper::GoBrambleSiege() {
    if (!IsGoAvailable(GoCriteriaType::GoBrambleSiege)) {
        ShowLockHint("lock_bramble_siege");
        return;
    }
    CloseAllOverlays();
    // The siege is a screen of its own and not a window, so it goes through the screen controller
    // and nothing is switched while there is none.
    SwitchTo(ScreenIdentifier::BrambleSiegeMap);
}

void CriteriaUIHelper::GoLibrary() {
    if (!IsGoAvailable(GoCriteriaType::GoLibrary)) {
        ShowLockHint("lock_library");
        return;
    }
    CloseAllOverlays();
    OpenWindow("Client.UIWindowLibrary", "Client.UISetupWindowLibrary");
}

}  // namespace Client
