/*
 * Records one battle from inside a running client by looking up its services after each frame. The
 * hook leads to the per-frame method, which first takes any requested UI dump, then waits for a
 * running war, stores its input once, and from then on adds a battlefield hash whenever the step
 * counter has changed. Recording stops for good when the war is seen to have ended, while dumps,
 * the view maximum and the extra callback go on. The two free functions read single nodes out of a
 * UI dump's text.
 */
#include "LobbyBattleWatch.h"

#include <memory>
#include <utility>

#include "battle/input/BattleInfoJsonSettings.h"
#include "battle/kernel/SystemsManager.h"
#include "battle/setup/BattleService.h"
#include "battle/setup/BattlefieldService.h"
#include "battle/world/Battlefield.h"
#include "battle/world/BattlefieldHashCalculator.h"
#include "client/battle/views/ViewService.h"
#include "client/core/FindService.h"
#include "client/core/ServiceLocator.h"
#include "platform/ui/UiDump.h"

namespace Ember::Testing {

LobbyBattleWatch::LobbyBattleWatch(std::set<int32_t> dumpFrames, std::function<void(int32_t)> also)
    : dumpFrames_(std::move(dumpFrames)), also_(std::move(also)) {}

// The returned function holds a bare pointer to this watch, so the watch must outlive the run and
// stay at its address.
std::function<void(int32_t)> LobbyBattleWatch::Hook() {
    return [this](int32_t frame) { AfterFrame(frame); };
}

void LobbyBattleWatch::AfterFrame(int32_t frame) {
    if (dumpFrames_.count(frame) != 0) dumps_[frame] = Platform::UiDump::Text();
    auto& locator = Client::ServiceLocator::Instance();
    if (auto views = Client::FindService<Client::ViewService>(locator); views && views->Count() > mostViews_) {
        mostViews_ = views->Count();
    }
    auto service = std::dynamic_pointer_cast<Battle::BattleService>(Client::FindService<Battle::IBattleService>(locator));
    auto systems = Client::FindService<Battle::SystemsManager>(locator);
    if (!finished_ && service && systems) {
        // The stored input doubles as the mark that a war has begun: while it is empty no step is
        // recorded, and once filled it isn't overwritten.
        if (battleInfo_.empty() && service->IsWarRunning() && service->Context() && service->Context()->BattleInfo) {
            battleInfo_ = Battle::Utils::JsonConverters::BattleInfoJsonSettings::Serializer().Serialize(
                *service->Context()->BattleInfo);
            warStartFrame_ = frame;
        }
        // The war's own steps, counted from 1 at its start.
        if (!battleInfo_.empty() && systems->CurrentStep() > 0 && systems->CurrentStep() != lastStep_) {
            lastStep_ = systems->CurrentStep();
            auto owner = Client::FindService<Battle::BattlefieldService>(locator);
            const Battle::Battlefield* battlefield = owner ? owner->CurrentBattlefield() : nullptr;
            // A missing battlefield adds 0, so the list still gets one entry for each recorded
            // step.
            stepHashes_.push_back(battlefield ? Battle::BattlefieldHashCalculator::Calculate(*battlefield) : 0);
            if (auto commands = Client::FindService<Battle::CommandsSystem>(locator)) commands_ = commands->CommandsQueue;
            // Set only after this step's hash and commands are stored, so the war's last step is
            // part of the record.
            finished_ = !service->IsWarRunning();
        }
    }
    if (also_) also_(frame);
}

std::string LobbyBattleWatch::DumpAt(int32_t frame) const {
    const auto found = dumps_.find(frame);
    return found == dumps_.end() ? std::string() : found->second;
}

std::string DumpLine(const std::string& ui, const std::string& path) {
    // The " [" ends the path, so "List/Row1" doesn't match "List/Row10"; the line-start test below
    // rejects a path that is only the tail of a longer one.
    const std::string head = path + " [";
    for (size_t at = ui.find(head); at != std::string::npos; at = ui.find(head, at + 1)) {
        if (at == 0 || ui[at - 1] == '\n') return ui.substr(at, ui.find('\n', at) - at);
    }
    return {};
}

std::string DumpText(const std::string& ui, const std::string& path) {
    const std::string line = DumpLine(ui, path);
    const auto at = line.find(" text=");
    if (at == std::string::npos) return {};
    // Skips the six characters of " text=". A quoted value runs to the next quote, so text="Heroes
    // 0/5" gives Heroes 0/5; an unquoted one ends at a space or the line's end, so text=3 gives 3.
    const size_t start = at + 6;
    if (start < line.size() && line[start] == '"') {
        const auto end = line.find('"', start + 1);
        return line.substr(start + 1, end == std::string::npos ? std::string::npos : end - start - 1);
    }
    return line.substr(start, line.find(' ', start) - start);
}

}  // namespace Ember::Testing
