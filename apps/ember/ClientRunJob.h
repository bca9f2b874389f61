#pragma once
// The program's headless client run: a fresh headless engine, with the settings file's
// platform settings, stepped for the asked frames while its console (and, asked, its trace)
// is printed as it comes.

#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ClientRunArguments.h"
#include "standins/StandInServers.h"
#include "platform/HeadlessEngine.h"
#include "platform/PlatformSettings.h"

#include <boost/json/object.hpp>

#include <map>

namespace Ember {

// A console line as the program prints it: warnings and errors marked.
void PrintConsoleLine(std::ostream& out, Platform::HeadlessEngine::ConsoleKind kind, std::string_view text);

// What the client settings file sets.
struct ClientSettings {
    Platform::PlatformSettings Platform;
    // "player": {"NameSalt": text}, the salt of the default player names.
    std::optional<std::string> NameSalt;
    // "settings": {"credentials.AuthUrl": text, ...}, the client's settings lookup, in file order.
    std::vector<std::pair<std::string, std::string>> Settings;
    // "saveFixture": the plain name of a folder beside the settings file holding the player's
    // server-held save sections, one "<section name>.json" object each, by section name.
    std::optional<std::string> SaveFixture;
    std::map<std::string, boost::json::object> SaveFixtureSections;
    // "standIns": {"handshakeFlags": integer}, the flag word the stand-in handshake answers.
    std::optional<int32_t> StandInHandshakeFlags;
    // "standIns": {"rouletteRun": {...}}, one roulette run in the stand-in game server's replies.
    std::optional<StandInRouletteRun> StandInRoulette;
    // "standIns": {"race": {...}}, one race and its answers on the stand-in game server.
    std::optional<boost::json::object> StandInRace;
    // "standIns": {"arena": {...}}, the matchmaking server's arena answers and a prepared fight.
    std::optional<boost::json::object> StandInArena;
    // "standIns": {"boss": {...}}, the boss board, its players' infos and the "bossLeague" table.
    std::optional<boost::json::object> StandInBoss;
    std::optional<boost::json::object> StandInMail;
    // "standIns": {"clan": {...}}, the player's clan on the stand-in game server.
    std::optional<boost::json::object> StandInClan;
    std::optional<std::string> StandInRefusedJournal;
    // "standIns": {"promoCodes": {...}}, the promo codes the stand-in game server accepts.
    std::optional<boost::json::object> StandInPromoCodes;
};

// The client settings file: a JSON object whose "platform" member holds the platform settings
// (the defaults for what it leaves out), whose "player" member the player settings and whose
// "settings" member the client's settings by dotted name. Fails with a message naming the file
// and what was wrong, never quoting a value.
ClientSettings ReadClientSettings(const std::filesystem::path& file);

// What the client does on the engine before the first frame.
using ClientSetUp = std::function<void(Platform::HeadlessEngine& engine)>;

// The settings file the program reads when --settings is not given, in the run's data folder;
// used only when it exists.
inline constexpr const char* DefaultClientSettingsFile = "client/settings.json";

// The client run: the start-up scene, with the last line saying where its loader queue is.
// Exit status: 0 when the loader queue finished, 1 when it halted or has not finished, 2 when
// the settings file cannot be used (nothing runs then). What the run installs is put back
// afterwards.
int RunClientJob(const ClientRunOptions& options, std::ostream& out, std::ostream& err);
// A run whose frames only the set-up (which may be empty) prepares; 0 after the frames ran.
int RunClientJob(const ClientRunOptions& options, std::ostream& out, std::ostream& err, const ClientSetUp& setUp);

}  // namespace Ember
