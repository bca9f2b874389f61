#pragma once
// The battle a scenario plays in the lobby, watched after every frame of the run: each step's
// battlefield hash, the battle input the meta built as the war started, the command queue the
// war ran on, the most unit views at once, and UI dumps at chosen frames; the record the
// battle-hash harness replays headless.

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "battle/input/CommandsSystem.h"

namespace Ember::Testing {

class LobbyBattleWatch {
public:
    explicit LobbyBattleWatch(std::set<int32_t> dumpFrames = {}, std::function<void(int32_t)> also = {});

    // The run's after-frame hook; it calls `also` after its own watch.
    std::function<void(int32_t)> Hook();
    void AfterFrame(int32_t frame);

    // The input of the war, serialised as the battle's records are; empty before a war started.
    const std::string& BattleInfo() const { return battleInfo_; }
    const Battle::CommandsSystem::Queue& Commands() const { return commands_; }
    const std::vector<int32_t>& StepHashes() const { return stepHashes_; }
    bool Finished() const { return finished_; }
    int32_t WarStartFrame() const { return warStartFrame_; }
    int32_t MostViews() const { return mostViews_; }
    // The UI dump after a chosen frame, empty for any other.
    std::string DumpAt(int32_t frame) const;

private:
    std::set<int32_t> dumpFrames_;
    std::function<void(int32_t)> also_;
    std::map<int32_t, std::string> dumps_;
    std::string battleInfo_;
    Battle::CommandsSystem::Queue commands_;
    std::vector<int32_t> stepHashes_;
    int32_t lastStep_ = 0;
    int32_t warStartFrame_ = -1;
    int32_t mostViews_ = 0;
    bool finished_ = false;
};

// The dump's line of the node at the path ("<path> [...] ..."), empty without one.
std::string DumpLine(const std::string& ui, const std::string& path);
// The text of the label at the path in a dump, empty without one.
std::string DumpText(const std::string& ui, const std::string& path);

}  // namespace Ember::Testing
