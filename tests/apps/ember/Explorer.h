#pragma once
// A seeded explorer: plays the program's client run against the in-process stand-ins as a
// wandering player would, each step picked from what the UI tree shows at that moment, and
// checks the player's rules after every step. The seed alone picks, so a seed gives the same
// run, and the run's input is kept as an input script (`--input`) that replays it. The way home
// is tried from every state the walk meets on a forked copy of the run, so the walk itself goes
// on from where it was.

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "ScreenCheck.h"

namespace Ember::Testing {

// SplitMix64: small, portable and the same on every library, unlike the standard distributions.
class ExplorerRandom {
public:
    explicit ExplorerRandom(uint64_t seed) : state_(seed) {}
    uint64_t Next() {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // 0 .. n-1 (0 when n is 0); the modulo's bias is far below what a run can notice.
    uint64_t Below(uint64_t n) { return n == 0 ? 0 : Next() % n; }
    int32_t Between(int32_t low, int32_t high) {
        return low + static_cast<int32_t>(Below(static_cast<uint64_t>(high - low + 1)));
    }
    bool Chance(int32_t percent) { return static_cast<int32_t>(Below(100)) < percent; }

private:
    uint64_t state_;
};

// Where a run starts: the settings of data/scenarios (none for a new player) and the screen.
struct ExplorerStart {
    std::string Name;
    std::string Settings;
    int32_t ScreenWidth = 1080;
    int32_t ScreenHeight = 1920;
    std::optional<ScreenRect> Safe;
};

struct ExplorerRun {
    // The first fault, with its step, screen and reason; empty when every check held.
    std::string Fault;
    // The input the run injected, as an input script, and what each step did.
    std::string Script;
    std::string Log;
    int32_t Steps = 0;
    int32_t Frames = 0;
    // The states the way home was tried from, each on a copy of the run.
    int32_t WaysHome = 0;
    // The stand-in game server's kept player at the end.
    std::string KeptPlayer;
    // The screens met (the windows, popups and page shown), and the states (screen and its controls).
    std::set<std::string> Screens;
    std::set<std::string> States;
    // What the screen check found on the states met, each with the step that first met it: its
    // rules still meet layouts that wait for their mend, so unless the explorer's switch
    // (ScreenFaultsStopTheRun) says otherwise these are reported, not fatal.
    std::map<std::string, std::string> ScreenFaults;
};

// waysHome: the way home is tried from every state, each on a forked copy of the run (where the
// process can fork: not under ThreadSanitizer); without it only the walk's own ways home are.
ExplorerRun Explore(const ExplorerStart& start, uint64_t seed, int32_t steps, bool waysHome = true);
bool TriesWaysHomeOnCopies();

}  // namespace Ember::Testing
