#pragma once
// The per-step queue of player battle commands, which is also the battle's input record:
// a command runs when the step it is stored under comes, at the queue's place in the step
// order, and stays in the map afterwards.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "battle/input/IBattleCommand.h"
#include "battle/kernel/IBaseSystem.h"
#include "math/OrderedDictionary.h"

namespace Battle {

class SystemsManager;

class CommandsSystem final : public IBaseSystem {
public:
    using CommandList = std::vector<std::shared_ptr<IBattleCommand>>;
    // Steps keep the order they were first added in, which is the order they are written in.
    using Queue = Utils::OrderedCollections::OrderedDictionary<int32_t, CommandList>;

    // -1 means the step after the current one.
    void ScheduleCommand(std::shared_ptr<IBattleCommand> command, int32_t stepIndex);

    void Initialize(IServiceLocator& locator) override;
    void UpdateSystem() override;
    int32_t GetSystemHashCode() override { return 0; }
    void Dispose() override { CommandsQueue.Clear(); }
    std::string_view GetSystemTypeName() const override;

    // Replaced as a whole by the hosts: the recorded input before a replay, an empty map on reset.
    Queue CommandsQueue;

private:
    // Not owned: the systems manager holds this system, and the locator holds both.
    SystemsManager* systemsManager_ = nullptr;
    IServiceLocator* serviceLocator_ = nullptr;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::CommandsSystem, "Battle.CommandsSystem")
