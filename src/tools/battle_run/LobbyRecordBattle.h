#pragma once
// A stored battle record played on the lobby's own road: set up through the lobby's battle
// service with the mode's lobby finisher (the campaign's level client, the boss hunt's manager;
// a recording one for the others), so the lobby opens its game screen's set-up on it, Start
// starts the war, the result popup's Next returns where the mode returns. The record keeps its
// own player army, and the war runs on the record's commands, which replace the opening ones the
// lobby schedules. What the war did is read from the lobby's services after each frame.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "tools/battle_run/ClientBattleRun.h"
#include "battle/input/CommandsSystem.h"

namespace Battle {
class BattleContext;
}
namespace Client {
class BattleComparer;
class EventGameStateChanged;
}

namespace Ember {

class LobbyRecordBattle {
public:
    // The record and its command log as JSON text ("{}" for none). Unless the player is to tap
    // Start, the run taps the game screen's Start once the set-up is ready.
    LobbyRecordBattle(std::string record, std::string commands, bool waitForStart);
    ~LobbyRecordBattle();
    LobbyRecordBattle(const LobbyRecordBattle&) = delete;
    LobbyRecordBattle& operator=(const LobbyRecordBattle&) = delete;

    // A headless shadow of the war stepped after each of its steps, over the shared battle
    // documents of the folder (before Start); its lines go to the record.
    void SetCompare(std::filesystem::path configsFolder) { compareFolder_ = std::move(configsFolder); }
    // In the loaded lobby: sets the record up on its battle service; throws when it cannot.
    void Start();
    // After each frame of the run.
    void AfterFrame();
    const ClientBattleRecord& Record() const { return record_; }
    // Hears the lobby no more; the lobby's war goes with the lobby.
    void Stop();

    void OnGameStateChanged(const Client::EventGameStateChanged& e);

private:
    // The lobby's battle service holds the record's context.
    bool Current() const;
    void TapStart();

    std::string recordText_;
    std::string commandsText_;
    bool waitForStart_;
    Battle::CommandsSystem::Queue taps_;
    std::shared_ptr<Battle::BattleContext> context_;
    std::shared_ptr<RecordingBattleFinisher> finisher_;
    ClientBattleRecord record_;
    std::optional<std::filesystem::path> compareFolder_;
    std::shared_ptr<Client::BattleComparer> comparer_;
    int32_t lastStep_ = 0;
    bool subscribed_ = false;
    bool startTapped_ = false;
    bool warBegun_ = false;
};

}  // namespace Ember
