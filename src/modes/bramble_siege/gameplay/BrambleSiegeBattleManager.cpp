/*
 * Carries a location from the start call through the battle to its reported result. StartBattle
 * clears the previous level, instantiates the road template, loads its battlefield and connects
 * the controllers and screen before announcing the start. State events from the bus then lead to
 * the win or lose handler, which opens the end popup and publishes the outcome. Cleanup removes
 * the view but keeps battlefield_ and location_, because Leave and the time and key getters read
 * them afterwards.
 */
#include "modes/bramble_siege/gameplay/BrambleSiegeBattleManager.h"

#include <algorithm>

#include "base/Exceptions.h"
#include "client/core/IClientCommandProcessor.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/persistence/assets/BundlesTemplateService.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/screens/UIScreenBase.h"
#include "client/ui/screens/UIScreenController.h"
#include "config/battle/BsChapterConfig.h"
#include "config/battle/BsLocationConfig.h"
#include "meta/modes/BrambleSiegeService.h"
#include "modes/bramble_siege/gameplay/BattlefieldView.h"
#include "modes/bramble_siege/gameplay/IBrambleSiegeBattleScreen.h"
#include "modes/bramble_siege/gameplay/UISetupPopupBrambleSiegeBattleEnd.h"
#include "modes/bramble_siege/view/TemplateInstance.h"
#include "modes/bramble_siege/view/TowersUIController.h"
#include "modes/bramble_siege/view/UIBrambleSiegeSelectionController.h"
#include "platform/Engine.h"
#include "platform/camera/Camera.h"
#include "platform/render/Screen.h"
#include "platform/time/Time.h"
#include "platform/trace/Trace.h"
#include "records/modes/ModesCommands.h"

namespace BrambleSiege::Gameplay {

namespace {

// Throws when the service is missing, so callers can use the result without a null test.
std::shared_ptr<Meta::Managers::BrambleSiegeService> Service() {
    auto service = Client::ServiceLocator::Instance().GetInstance<Meta::Managers::BrambleSiegeService>();
    if (!service) {
        throw Ember::InvalidOperationException("BrambleSiegeService is not registered");
    }
    return service;
}

template <class T>
void ProcessCommand(const T& command) {
    Client::ServiceLocatorExtensions::ProcessCommand(Client::ServiceLocator::Instance(), command);
}

// Takes a non-const reference, so an event must be a named variable and not a temporary.
template <class T>
void Publish(T& event) {
    Client::ServiceBus::Instance().Publish(event);
}

// The popup sits in the screens folder above this one: opened by its registered name.
void OpenBattleEnd(const UISetupPopupBrambleSiegeBattleEnd& setup) {
    // Without a UI manager no popup opens, and the caller still goes on to publish its result. The
    // setup is copied into shared ownership because callers pass a temporary.
    if (auto ui = Client::UIManager::Instance()) {
        ui->ActivatePopupByName(UISetupPopupBrambleSiegeBattleEnd::PopupName,
                                std::make_shared<UISetupPopupBrambleSiegeBattleEnd>(setup));
    }
}

}  // namespace

// Asks for LateUpdate only. The level view steps the battlefield, and a second step here would
// make it run at double speed.
BrambleSiegeBattleManager::BrambleSiegeBattleManager()
    : SceneSingleton(Platform::ComponentUpdates::LateUpdate) {}

BrambleSiegeBattleManager::~BrambleSiegeBattleManager() = default;

void BrambleSiegeBattleManager::OnCreate() {
    SceneSingleton::OnCreate();
    // The base call can leave this instance destroyed; such an instance must not subscribe, or it
    // would react to the start call as well.
    if (IsDestroyed()) {
        return;
    }
    auto& bus = Client::ServiceBus::Instance();
    bus.Subscribe<Data::EventBrambleSiegeBattlefieldStateChanged>(this, &BrambleSiegeBattleManager::OnBattlefieldStateChanged);
    bus.Subscribe<Client::EventBrambleSiegeStartBattleCall>(this, &BrambleSiegeBattleManager::OnStartBattleCall);
    SetCameraActive(false);
}

void BrambleSiegeBattleManager::OnDestroy() {
    auto& bus = Client::ServiceBus::Instance();
    bus.Unsubscribe<Data::EventBrambleSiegeBattlefieldStateChanged>(this,
                                                                    &BrambleSiegeBattleManager::OnBattlefieldStateChanged);
    bus.Unsubscribe<Client::EventBrambleSiegeStartBattleCall>(this, &BrambleSiegeBattleManager::OnStartBattleCall);
    // A battle may still be running here. After a Cleanup the battlefield is still held, so this
    // can be a second Unsubscribe on the same object.
    if (battlefield_) {
        battlefield_->Unsubscribe();
    }
    SceneSingleton::OnDestroy();
}

void BrambleSiegeBattleManager::LateUpdate() {
    // Destroyed between frames, a view goes at the end of the next one.
    const int32_t frame = Platform::Time::FrameCount();
    // With an entry from frame 100, the test is false in frame 101 (101 < 101) and true in frame
    // 102.
    std::erase_if(retired_, [frame](const auto& entry) { return entry.first + 1 < frame; });
}

std::optional<std::string> BrambleSiegeBattleManager::CurrentLocationKey() const {
    // Cleanup does not reset the location, so after a battle this still gives the last key; it is
    // empty only before the first start.
    if (location_ == nullptr) return std::nullopt;
    return location_->Key();
}

bool BrambleSiegeBattleManager::IsBattle() const {
    // The view is tested too, because after leaving mid-battle the kept battlefield can still be
    // in the Battle state.
    return battlefield_ && battleInstance_ && battlefield_->BattleState() == Data::BattlefieldState::Battle;
}

float BrambleSiegeBattleManager::TotalTime() const {
    // Still answers after Cleanup with the last battle's time, which Leave depends on.
    return battlefield_ ? battlefield_->TotalTime() : 0.0f;
}

std::vector<Data::Tower*> BrambleSiegeBattleManager::GetTowers() const {
    return battlefield_ ? battlefield_->TowerList() : std::vector<Data::Tower*>{};
}

IBrambleSiegeBattleScreen* BrambleSiegeBattleManager::Screen() const {
    // Null when the screen is gone or does not implement the interface. The temporary lock ends
    // with this statement, so the pointer is for immediate use and must not be stored.
    return dynamic_cast<IBrambleSiegeBattleScreen*>(uiScreen_.lock().get());
}

// Keeps the visible width constant on screens narrower than the reference. With the default 1920
// by 1080 and size 5, the reference ratio is 1.778; a 1024 by 768 screen has 1.333, so the size
// becomes 1.778 * 5 / 1.333 = 6.67 and the filler gets 1 - 1.333 / 1.778 = 0.25. Width is
// proportional to size times ratio, and both 5 * 1.778 and 6.67 * 1.333 give 8.89.
void BrambleSiegeBattleManager::FitCamera() {
    minAspectRatio_ = defaultScreenResolution_.x / defaultScreenResolution_.y;
    const float aspect = static_cast<float>(Platform::Screen::Width()) / static_cast<float>(Platform::Screen::Height());
    auto camera = camera_.lock();
    auto* screen = Screen();
    if (minAspectRatio_ > aspect) {
        if (camera) camera->SetOrthographicSize(minAspectRatio_ * defaultCameraSize_ / aspect);
        if (screen) screen->EnableFiller(1.0f - aspect / minAspectRatio_);
    } else {
        // On an equal or wider screen the height stays fixed and more shows at the sides. Setting
        // the size again also undoes an earlier narrow fit.
        if (camera) camera->SetOrthographicSize(defaultCameraSize_);
        if (screen) screen->DisableFiller();
    }
}

void BrambleSiegeBattleManager::SetCameraActive(bool active) {
    if (auto camera = camera_.lock()) {
        camera->SetEnabled(active);
    }
}

void BrambleSiegeBattleManager::StartBattle(const Model::Configs::BsLocationConfig& location) {
    // The screen size is read once per start; a change during a battle takes effect at the next
    // one.
    FitCamera();
    // Must run before the members below are replaced, since it reaches the old view and
    // battlefield through them.
    Cleanup();
    if (auto ui = Client::UIManager::Instance()) {
        ui->CloseAllPopups();
        ui->CloseAllActiveWindows();
    }
    // Only the address is kept, so the config row must outlive the battle and the reports made
    // after it.
    location_ = &location;
    auto templates = Client::ServiceLocator::Instance().GetInstance<Client::BundlesTemplateService>();
    battleInstance_ = InstantiateComponent<BattlefieldView>(*templates, location.RoadTemplateRef(), *Node());
    if (!battleInstance_) {
        throw Ember::NullReferenceException("The road template holds no battlefield view");
    }
    battleInstance_->Node()->GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    // Emptied before the load, so if LoadBattlefield throws, Leave finds no battlefield and
    // publishes nothing.
    if (battlefield_) {
        retired_.emplace_back(Platform::Time::FrameCount(), std::move(battlefield_));
        battlefield_.reset();
    }
    battlefield_ = battleInstance_->LoadBattlefield();
    battlefield_->SetTimer(static_cast<float>(location.BattleDurationInSec()));
    // The timer is set and battlefield_ assigned by now, so a state event arriving from here on
    // finds both ready.
    battlefield_->Subscribe();
    if (auto selection = uiBrambleSiegeSelectionController_.lock()) selection->SetBattlefield(battlefield_.get());
    if (auto labels = uiController_.lock()) labels->SetBattlefield(battlefield_.get());
    SetCameraActive(true);
    // Content goes in before the switch, so the screen opens with this level's data.
    if (auto* screen = Screen()) screen->SetContent(battlefield_.get(), location.Level());
    if (auto* screens = Client::UIScreenController::Instance()) screens->SwitchScreen(Client::ScreenIdentifier::BrambleSiege);
    // The command and the event come last, so a load that throws is not announced as a started
    // battle.
    ProcessCommand(Meta::CommandProcessor::Commands::Battle::BattleStartedCommand(Meta::Modes::BattleMode::BrambleSiege));
    Client::EventBrambleSiegeLevelStarted started(&location);
    Publish(started);
}

void BrambleSiegeBattleManager::Cleanup() {
    // A repeated call skips the view part but still clears the selection and the labels.
    if (battleInstance_) {
        // The screen lets go first, while the view and its battlefield are still in place.
        if (auto* screen = Screen()) screen->Cleanup();
        if (battlefield_) battlefield_->Unsubscribe();
        // The view gives up its share of the battlefield here; battlefield_ keeps the object alive
        // for later reports.
        battleInstance_->Cleanup();
        if (battleInstance_->Node() != nullptr && !battleInstance_->Node()->IsDestroyed()) {
            Platform::Engine::Current()->Destroy(*battleInstance_->Node());
        }
    }
    battleInstance_.reset();
    if (auto selection = uiBrambleSiegeSelectionController_.lock()) selection->Cleanup();
    // The labels hold a raw pointer, which has to be withdrawn before the battlefield can go.
    if (auto labels = uiController_.lock()) labels->SetBattlefield(nullptr);
}

void BrambleSiegeBattleManager::Exit() {
    Cleanup();
    SetCameraActive(true);
    if (auto* screens = Client::UIScreenController::Instance()) {
        screens->SwitchScreen(Client::ScreenIdentifier::BrambleSiegeMap);
    }
}

void BrambleSiegeBattleManager::Leave() {
    // Leaving first is possible because Exit keeps the battlefield and location that the event
    // below reads.
    Exit();
    if (!battlefield_) {
        return;  // a start that failed left nothing to report
    }
    Client::EventBrambleSiegeLevelLeaved leaved(location_, battlefield_->TowersPlayerInitial(),
                                                battlefield_->TowersNeutralInitial(), battlefield_->TowersEnemyInitial(),
                                                battlefield_->TowersCaptured(), TotalTime());
    Publish(leaved);
}

// Works out the new stars, sends the completion command, opens the popup and then publishes the
// result and the chapter progress. The earlier stars and the completed flag are read before the
// command, so this win cannot count as an old one.
void BrambleSiegeBattleManager::StateBattleWin() {
    auto service = Service();
    const std::vector<int32_t> achieved = service->GetStarsAchieved(*location_);
    const auto& conditions = location_->StarConditionsList();
    std::vector<int32_t> newStars;
    for (size_t i = 0; i < conditions.size(); ++i) {
        // A star is identified by its position in the condition list, so reordering that list
        // would change what saved stars mean. With star 0 already saved and conditions 0 and 2
        // met, newStars becomes {2}.
        const auto index = static_cast<int32_t>(i);
        // Every condition is checked, the saved ones too.
        if (battlefield_->CheckCondition(conditions[i]) &&
            std::find(achieved.begin(), achieved.end(), index) == achieved.end()) {
            newStars.push_back(index);
        }
    }
    const bool firstCompletion = !service->IsCompleted(*location_);
    ProcessCommand(Meta::CommandProcessor::Commands::BrambleSiege::BrambleSiegeCompletedCommand(newStars, location_->Key()));
    OpenBattleEnd(UISetupPopupBrambleSiegeBattleEnd(location_, true, firstCompletion));
    Client::EventBrambleSiegeLevelFinished finished(location_, true, newStars, battlefield_->TowersPlayerInitial(),
                                                    battlefield_->TowersNeutralInitial(),
                                                    battlefield_->TowersEnemyInitial(), battlefield_->TowersCaptured(),
                                                    TotalTime());
    Publish(finished);
    const auto* chapter = location_->ChapterIdRef();
    // Published even when no star is new, with a count of 0. Experience is read after the
    // completion command; a location without a chapter row gives 0, and one without a chapter id
    // an empty string.
    Client::EventBrambleSiegeChapterStarsProgressChanged progress(
        static_cast<int32_t>(newStars.size()), chapter != nullptr ? service->GetCurrentExperience(*chapter) : 0,
        location_->ChapterId().value_or(""));
    Publish(progress);
}

// Sends no completion command, so a defeat reports its counters with an empty star list and saves
// nothing from here.
void BrambleSiegeBattleManager::StateBattleLoose() {
    OpenBattleEnd(UISetupPopupBrambleSiegeBattleEnd(location_, false, false));
    Client::EventBrambleSiegeLevelFinished finished(location_, false, {}, battlefield_->TowersPlayerInitial(),
                                                    battlefield_->TowersNeutralInitial(),
                                                    battlefield_->TowersEnemyInitial(), battlefield_->TowersCaptured(),
                                                    TotalTime());
    Publish(finished);
}

void BrambleSiegeBattleManager::OnBattlefieldStateChanged(const Data::EventBrambleSiegeBattlefieldStateChanged& event) {
    if (!battlefield_) {
        return;
    }
    // The event serves only as a signal; the state is read from the held battlefield, so the
    // handler acts on its present value.
    static_cast<void>(event);
    const auto state = battlefield_->BattleState();
    if (state == Data::BattlefieldState::Battle || state == Data::BattlefieldState::Lose ||
        state == Data::BattlefieldState::Win) {
        Platform::Trace::Write("ui", std::string("battlefield ") + (state == Data::BattlefieldState::Battle ? "Battle"
                                                                   : state == Data::BattlefieldState::Win  ? "Win"
                                                                                                           : "Lose"));
    }
    // Battle needs no action, as StartBattle has already announced the start. A value without a
    // case falls through to the exception below.
    switch (state) {
        case Data::BattlefieldState::Battle:
            return;
        case Data::BattlefieldState::Lose:
            StateBattleLoose();
            return;
        case Data::BattlefieldState::Win:
            StateBattleWin();
            return;
    }
    throw Ember::ArgumentOutOfRangeException("BattleState",
                                             std::to_string(static_cast<int32_t>(battlefield_->BattleState())),
                                             "Specified argument was out of the range of valid values.");
}

void BrambleSiegeBattleManager::OnStartBattleCall(const Client::EventBrambleSiegeStartBattleCall& event) {
    // A call without a location is ignored and leaves a running battle untouched.
    if (event.LocationConfig() != nullptr) {
        StartBattle(*event.LocationConfig());
    }
}

const Platform::SerializedMembers<BrambleSiegeBattleManager>& BrambleSiegeBattleManager::Serialized() {
    using M = Platform::SerializedMembers<BrambleSiegeBattleManager>;
    // minAspectRatio_ is not listed, because FitCamera derives it from the default resolution at
    // each start.
    static const M members{
        M::Member<&BrambleSiegeBattleManager::uiBrambleSiegeSelectionController_>("_uiBrambleSiegeSelectionController"),
        M::Member<&BrambleSiegeBattleManager::uiController_>("_uiController"),
        M::Member<&BrambleSiegeBattleManager::uiScreen_>("_uiScreen"),
        M::Member<&BrambleSiegeBattleManager::camera_>("_camera"),
        M::Member<&BrambleSiegeBattleManager::defaultCameraSize_>("_defaultCameraSize"),
        M::Member<&BrambleSiegeBattleManager::defaultScreenResolution_>("_defaultScreenResolution")};
    return members;
}

}  // namespace BrambleSiege::Gameplay
