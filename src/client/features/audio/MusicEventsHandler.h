#pragma once
// Chooses the music from what the player is doing: the game state, the war's start, crowd
// size and end, the Bramble Siege level end, the chest-opening scene and windows with music
// of their own.

#include <cstdint>
#include <memory>

#include "base/TypeName.h"
#include "client/core/events/EventGameStateChanged.h"
#include "client/ui/framework/UIEvent.h"
#include "services/IServiceLocator.h"

namespace Battle {
class EventWarManagerWarEnded;
class EventWarManagerWarStarted;
class IBattleService;
struct BattleResult;
}  // namespace Battle

namespace Meta::Managers::SaveData {
class ISaveDataProvider;
}

namespace Client {

class AudioManager;
class EventBrambleSiegeLevelFinished;
class EventGachaVisibility;
class MusicController;
class UIManager;
class UIOverlayWindowBase;

class MusicEventsHandler final {
public:
    static constexpr int32_t NumTroopsLittleCrowd = 20;

    MusicEventsHandler(AudioManager& audioManager, MusicController& musicController);
    ~MusicEventsHandler();
    MusicEventsHandler(const MusicEventsHandler&) = delete;
    MusicEventsHandler& operator=(const MusicEventsHandler&) = delete;

    // Subscribes, then applies the current game state.
    void Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator);
    // The switch to the small crowd's track.
    void Update();

    // An unknown state is an argument-out-of-range error.
    void ApplyGameState(GameState state);
    bool IsSmallCrowd() const;
    bool IsSoundOn() const;

private:
    void OnGameStateChanged(const EventGameStateChanged& event);
    void OnGachaVisibility(const EventGachaVisibility& event);
    void OnBrambleSiegeLevelFinished(const EventBrambleSiegeLevelFinished& event);
    void OnWarStared(const Battle::EventWarManagerWarStarted& event);
    void OnWarEnded(const Battle::EventWarManagerWarEnded& event);
    void OnPreWin();
    void OnWin(const Battle::BattleResult& result);
    void OnWindowActivated(UIOverlayWindowBase& window);
    void OnWindowDeactivated(UIOverlayWindowBase& window);
    // The first open window with music of its own, else the game state's track.
    void ApplyWindowsOrGameState();
    void TrySetBattleSkillsVolume(float level, float duration);
    Battle::IBattleService* BattleService() const;

    AudioManager& audioManager_;
    MusicController& musicController_;
    Meta::Core::ServiceLocation::IServiceLocator* locator_ = nullptr;
    mutable std::shared_ptr<Battle::IBattleService> battleService_;
    std::shared_ptr<UIManager> uiManager_;
    UIEvent<>::Token windowActivatedToken_ = 0;
    UIEvent<>::Token windowDeactivatedToken_ = 0;
    bool subscribed_ = false;
    // Timer callbacks test this before touching the handler.
    std::shared_ptr<bool> alive_;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::MusicEventsHandler, "Client.MusicEventsHandler")
