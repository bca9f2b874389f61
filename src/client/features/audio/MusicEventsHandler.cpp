/*
 * Turns game state changes, war events, chest visibility and window changes into requests to the
 * audio manager. Initialize connects the sources and picks the first track; from then on the
 * handlers react to events, while Update watches the crowd during a running war. Changes of scene
 * first drop the controller's pending delayed actions, then ask for the new track. The end of a
 * war runs in two steps, OnPreWin at once and OnWin from a timer.
 */
#include "client/features/audio/MusicEventsHandler.h"

#include <string>

#include "base/Exceptions.h"
#include "battle/kernel/BattleResult.h"
#include "battle/kernel/WarManagerEvents.h"
#include "battle/world/IBattleService.h"
#include "client/core/CentralizedTimerService.h"
#include "client/core/ServiceBus.h"
#include "client/core/events/BusEvents.h"
#include "client/core/events/EventBrambleSiegeLevel.h"
#include "client/features/audio/AudioManager.h"
#include "client/features/audio/MusicController.h"
#include "client/persistence/sections/SettingsData.h"
#include "client/ui/framework/GameStateController.h"
#include "client/ui/framework/IWindowChangeMusic.h"
#include "client/ui/framework/UIManager.h"
#include "meta/state/ISaveDataProvider.h"

namespace Client {
namespace {

constexpr float CrowdTrackDelay = 2.0f;
// The crown track starts at once and the others are cut 0.3 s later, so the two overlap briefly.
constexpr float OthersStopDelay = 0.3f;
constexpr float SkillsFadeOutSeconds = 2.0f;
constexpr float ResultDelay = 1.0f;
// Counted from the result track: after a war that is 1.0 s plus 2.5 s, so the follow-up track is
// asked for 3.5 s after the end.
constexpr float AfterResultDelay = 2.5f;

}  // namespace

// Both are kept by reference and have to outlive the handler.
MusicEventsHandler::MusicEventsHandler(AudioManager& audioManager, MusicController& musicController)
    : audioManager_(audioManager), musicController_(musicController), alive_(std::make_shared<bool>(true)) {}

MusicEventsHandler::~MusicEventsHandler() {
    *alive_ = false;
    // Set only by Initialize, so a handler that was never initialized leaves the bus alone.
    if (subscribed_) {
        auto& bus = ServiceBus::Instance();
        bus.Unsubscribe<EventGameStateChanged>(this, &MusicEventsHandler::OnGameStateChanged);
        bus.Unsubscribe<EventGachaVisibility>(this, &MusicEventsHandler::OnGachaVisibility);
        bus.Unsubscribe<EventBrambleSiegeLevelFinished>(this, &MusicEventsHandler::OnBrambleSiegeLevelFinished);
        bus.Unsubscribe<Battle::EventWarManagerWarEnded>(this, &MusicEventsHandler::OnWarEnded);
        bus.Unsubscribe<Battle::EventWarManagerWarStarted>(this, &MusicEventsHandler::OnWarStared);
    }
    // The shared pointer has kept the manager alive since Initialize, so the tokens are given back
    // to the same object that issued them.
    if (uiManager_) {
        uiManager_->OnWindowActivated.Unsubscribe(windowActivatedToken_);
        uiManager_->OnWindowDeactivated.Unsubscribe(windowDeactivatedToken_);
    }
}

// Meant to run once: a second call would overwrite the window tokens, and the first pair could no
// longer be unsubscribed. The locator is not owned and is used for later lookups.
void MusicEventsHandler::Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) {
    locator_ = &serviceLocator;
    uiManager_ = UIManager::Instance();
    auto& bus = ServiceBus::Instance();
    bus.Subscribe<EventGameStateChanged>(this, &MusicEventsHandler::OnGameStateChanged);
    bus.Subscribe<EventGachaVisibility>(this, &MusicEventsHandler::OnGachaVisibility);
    bus.Subscribe<EventBrambleSiegeLevelFinished>(this, &MusicEventsHandler::OnBrambleSiegeLevelFinished);
    bus.Subscribe<Battle::EventWarManagerWarEnded>(this, &MusicEventsHandler::OnWarEnded);
    bus.Subscribe<Battle::EventWarManagerWarStarted>(this, &MusicEventsHandler::OnWarStared);
    subscribed_ = true;
    if (uiManager_) {
        windowActivatedToken_ = uiManager_->OnWindowActivated.Subscribe(
            [this](UIOverlayWindowBase& window, const AnalyticsOverlayMetadata*) { OnWindowActivated(window); });
        windowDeactivatedToken_ =
            uiManager_->OnWindowDeactivated.Subscribe([this](UIOverlayWindowBase& window) { OnWindowDeactivated(window); });
    }
    // The event reports only later changes, so the state already in force is applied by hand.
    ApplyGameState(GameStateController::Instance().CurrentState());
}

// Looks the service up on demand and keeps it once found. A failed lookup gives null and is not
// remembered, so the next call tries again.
Battle::IBattleService* MusicEventsHandler::BattleService() const {
    if (!battleService_ && locator_ != nullptr) {
        try {
            battleService_ = locator_->GetInstance<Battle::IBattleService>();
        } catch (const Ember::Exception&) {
            return nullptr;
        }
    }
    return battleService_.get();
}

void MusicEventsHandler::Update() {
    auto* battle = BattleService();
    if (battle == nullptr || !battle->IsWarRunning()) return;
    // The switch goes one way: nothing here returns to the big crowd's track if the armies grow.
    // As false also counts a fading source, the request repeats on each update until the big
    // track's source is no longer active.
    if (musicController_.IsPlaying(AudioID::BATTLE_CROWD_BIG, false) && IsSmallCrowd()) {
        audioManager_.PlayMusic(AudioID::BATTLE_CROWD_SMALL);
    }
}

bool MusicEventsHandler::IsSmallCrowd() const {
    auto* battle = BattleService();
    if (battle == nullptr) return false;
    // Both tests mean fewer than 20, and one small side is enough: 25 against 19 is a small crowd,
    // 20 against 20 is not. Without a battle service the answer above is false, which makes
    // OnWarStared choose the big track.
    return battle->PlayerUnitsCount() <= NumTroopsLittleCrowd - 1 || battle->EnemyUnitsCount() < NumTroopsLittleCrowd;
}

// Reads the effects volume, not the music volume. Missing saves, missing settings or a failed
// lookup all count as sound off.
bool MusicEventsHandler::IsSoundOn() const {
    if (locator_ == nullptr) return false;
    try {
        auto saves = locator_->GetInstance<Meta::Managers::SaveData::ISaveDataProvider>();
        const SettingsData* settings = saves ? saves->Get<SettingsData>() : nullptr;
        return settings != nullptr && settings->SfxValue > 0.0f;
    } catch (const Ember::Exception&) {
        return false;
    }
}

void MusicEventsHandler::TrySetBattleSkillsVolume(float level, float duration) {
    // With the effects at 0 the skills volume is not touched in either direction.
    if (IsSoundOn()) audioManager_.SetBattleSkillsVolume(level, duration);
}

void MusicEventsHandler::ApplyGameState(GameState state) {
    switch (state) {
        case GameState::Menu:
            musicController_.StopAllDelayedFunctions();
            audioManager_.PlayMusic(AudioID::LOBBY);
            audioManager_.RefreshVolume();
            return;
        case GameState::BattleSetup:
            // Brings back at once the skills volume that OnPreWin faded out.
            TrySetBattleSkillsVolume(AudioManager::VolumeOn, 0.0f);
            musicController_.StopAllDelayedFunctions();
            audioManager_.PlayMusic(AudioID::PRE_BATTLE);
            audioManager_.RefreshVolume();
            return;
        case GameState::Battle:
        case GameState::AfterBattle:
        case GameState::NotPause:
            // No track is chosen and no delayed action is dropped here, nor in the pause case, so
            // the crowd track queued by OnWarStared is not cancelled by pausing and resuming.
            audioManager_.RefreshVolume();
            return;
        case GameState::Pause:
            audioManager_.DisableBattleAudio();
            return;
        case GameState::BattleTypeMenu:
            musicController_.StopAllDelayedFunctions();
            audioManager_.PlayMusic(AudioID::BOSS);
            audioManager_.RefreshVolume();
            return;
        case GameState::BrambleSiege:
        case GameState::BrambleSiegeMap:
            musicController_.StopAllDelayedFunctions();
            audioManager_.PlayMusic(AudioID::BrambleSiege);
            audioManager_.RefreshVolume();
            return;
    }
    // Each case above returns, so only a value outside the list gets here.
    throw Ember::ArgumentOutOfRangeException("currentGameState");
}

void MusicEventsHandler::OnGameStateChanged(const EventGameStateChanged& event) {
    ApplyGameState(event.CurrentGameState());
}

void MusicEventsHandler::OnGachaVisibility(const EventGachaVisibility& event) {
    if (event.IsVisible()) {
        musicController_.StopAllDelayedFunctions();
        audioManager_.PlayMusic(AudioID::GACHA_AMBIENT);
        return;
    }
    ApplyWindowsOrGameState();
}

void MusicEventsHandler::OnBrambleSiegeLevelFinished(const EventBrambleSiegeLevelFinished& event) {
    // Has to come before the requests below; afterwards it could cancel the lobby track just
    // queued.
    musicController_.StopAllDelayedFunctions();
    audioManager_.PlayMusic(event.IsWin() ? AudioID::WIN : AudioID::LOSE);
    audioManager_.PlayMusic(AudioID::LOBBY, AfterResultDelay);
}

void MusicEventsHandler::OnWarStared(const Battle::EventWarManagerWarStarted&) {
    musicController_.StopAllDelayedFunctions();
    audioManager_.PlayMusic(AudioID::BATTLE_BEGIN);
    // The crowd is measured now, not when the 2 s are over. If it shrinks after the big track was
    // chosen, Update makes the switch.
    audioManager_.PlayMusic(IsSmallCrowd() ? AudioID::BATTLE_CROWD_SMALL : AudioID::BATTLE_CROWD_BIG,
                            CrowdTrackDelay);
}

void MusicEventsHandler::OnWarEnded(const Battle::EventWarManagerWarEnded& event) {
    OnPreWin();
    // Copied because the timer runs after the event has been handled.
    const Battle::BattleResult result = event.BattleResult;
    // Registered directly with the timer service, so its id is not among the controller's pending
    // ones and StopAllDelayedFunctions leaves it running. The alive_ test covers a handler
    // destroyed within that second.
    CentralizedTimerService::Instance()->RegisterDelayed(
        ResultDelay,
        [this, alive = alive_, result] {
            if (*alive) OnWin(result);
        },
        std::string(), false);
}

void MusicEventsHandler::OnPreWin() {
    musicController_.StopAllDelayedFunctions();
    audioManager_.PlayMusic(AudioID::CROWN_GLEE);
    // The exception spares the crown track, because the delayed cut takes in whatever is active
    // when it fires.
    musicController_.FadeOutAll(OthersStopDelay, 0.0f, {AudioID::CROWN_GLEE});
    TrySetBattleSkillsVolume(AudioManager::VolumeOff, SkillsFadeOutSeconds);
}

void MusicEventsHandler::OnWin(const Battle::BattleResult& result) {
    // OnPreWin's cut was due at 0.3 s and this runs at 1 s, so it is not lost here.
    musicController_.StopAllDelayedFunctions();
    // A cancelled war gets neither result track, but the follow-up below is still queued.
    if (!result.IsCancelled) {
        audioManager_.PlayMusic(result.IsPlayerWin ? AudioID::WIN : AudioID::LOSE);
    }
    auto* battle = BattleService();
    // The mode is read now rather than when the follow-up starts; with no battle service the lobby
    // track is used.
    const bool isBoss = battle != nullptr && battle->CurrentBattleMode() == Meta::Modes::BattleMode::HonorHunt;
    audioManager_.PlayMusic(isBoss ? AudioID::BOSS : AudioID::LOBBY, AfterResultDelay);
}

void MusicEventsHandler::OnWindowActivated(UIOverlayWindowBase& window) {
    const auto* music = dynamic_cast<const IWindowChangeMusic*>(&window);
    // Windows without music of their own leave the current track and the pending delays alone.
    if (music == nullptr) return;
    musicController_.StopAllDelayedFunctions();
    audioManager_.PlayMusic(music->WindowMusicId());
}

void MusicEventsHandler::OnWindowDeactivated(UIOverlayWindowBase& window) {
    if (dynamic_cast<const IWindowChangeMusic*>(&window) == nullptr) return;
    // Another window with music may still be open, so the game state is not applied directly.
    ApplyWindowsOrGameState();
}

void MusicEventsHandler::ApplyWindowsOrGameState() {
    if (uiManager_) {
        if (const auto window = uiManager_->FindWindowInterface<IWindowChangeMusic>()) {
            musicController_.StopAllDelayedFunctions();
            audioManager_.PlayMusic(window->WindowMusicId());
            return;
        }
    }
    ApplyGameState(GameStateController::Instance().CurrentState());
}

}  // namespace Client
