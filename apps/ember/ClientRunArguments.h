#pragma once
// The arguments of the program's headless client run: how many frames of which delta, the
// settings file, whether the trace is printed, the input file and the UI dump file.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "InstallFolders.h"
#include "battle/input/CommandsSystem.h"

namespace Ember {

struct ClientRunOptions {
    static constexpr double DefaultDt = 0.02;

    int32_t Frames = 0;
    double Dt = DefaultDt;
    std::optional<std::filesystem::path> Settings;
    bool Trace = false;
    bool Help = false;
    // Start the loopback auth, handshake and game API stand-ins in-process and point the run at them.
    bool StandInServers = false;
    // Injected input, one JSON object per line, and where the visible UI tree is written at the end.
    std::optional<std::filesystem::path> Input;
    std::optional<std::filesystem::path> DumpUi;
    // A recorded battle of data/battles/ played through the client; without the stand-in
    // servers the lobby is skipped.
    std::optional<std::string> Battle;
    // With Battle: a headless shadow of the battle steps beside it and reports where they differ.
    bool Compare = false;
    // A tower-capture location started once the lobby is reached (which it needs, so it brings
    // the stand-in servers), with the bot of data/bramble_siege/bots/ playing the player's side.
    std::optional<std::string> StartBrambleSiege;
    std::optional<std::string> SelfBot;
    // Where the battle records and the game data are read from.
    std::filesystem::path DataDir = InstalledDataFolder();
    // The package stand-in the start-up scene reads its data folders from (set by the program,
    // not an argument); without it, "package" beside the program.
    std::optional<std::filesystem::path> PackageDir;
    // --persistent DIR: the device's persistent folder, made when missing and kept after the
    // run, so a second run starts on the same device. Without it, a fresh folder in the
    // temporary folder that goes with the run.
    std::optional<std::filesystem::path> PersistentDir;
    // Called after each frame with its number, from 1 (set by tests, not an argument): what a
    // test does to the running client that no input can do yet.
    std::function<void(int32_t frame)> AfterFrame;
    // Asked after AfterFrame (set by tests): true ends the run after that frame, for a driver
    // that decides as it goes how long the run lasts.
    std::function<bool(int32_t frame)> StopAfter;
    // Called once just before the first frame (set by benchmarks): where frame 1 starts.
    std::function<void()> BeforeFrames;
    // Given the battle's logged input and command queue at the end of a run with --battle
    // (set by tests): what a headless replay of the same battle needs.
    std::function<void(const std::string& battleInfo, const Battle::CommandsSystem::Queue& commands)> AfterBattle;
};

struct ClientRunArguments {
    std::optional<ClientRunOptions> Options;
    // Set when the arguments cannot be used; the program exits with status 2.
    std::string Error;
};

// The arguments after "client".
ClientRunArguments ParseClientRunArguments(const std::vector<std::string>& args);

void PrintClientRunUsage(std::ostream& out);

}  // namespace Ember
