/*
 * Stores commands under step numbers and runs those of the current step.
 */
#include "battle/input/CommandsSystem.h"

#include <utility>

#include "base/Exceptions.h"
#include "battle/kernel/SystemsManager.h"

namespace Battle {

std::string_view CommandsSystem::GetSystemTypeName() const { return Ember::TypeName<CommandsSystem>(); }

void CommandsSystem::Initialize(IServiceLocator& locator) {
    // Kept as raw pointers, so both objects must outlive their use here, and Initialize must run
    // before UpdateSystem or a schedule with -1.
    systemsManager_ = locator.GetInstance<SystemsManager>().get();
    serviceLocator_ = &locator;
}

void CommandsSystem::ScheduleCommand(std::shared_ptr<IBattleCommand> command, int32_t stepIndex) {
    if (!command) {
        throw Ember::ArgumentNullException("command");
    }
    // With -1 at step 41 the command goes under 42. An explicit step is stored as given, even one
    // already past.
    const int32_t step = stepIndex == -1 ? systemsManager_->CurrentStep() + 1 : stepIndex;
    if (!CommandsQueue.ContainsKey(step)) {
        CommandsQueue.Add(step, {});
    }
    CommandsQueue.Item(step).push_back(std::move(command));
}

void CommandsSystem::UpdateSystem() {
    const int32_t step = systemsManager_->CurrentStep();
    if (!CommandsQueue.ContainsKey(step)) {
        return;
    }
    // By index over the commands queued so far: a command may queue others, even for this step.
    const size_t count = CommandsQueue.Item(step).size();
    for (size_t i = 0; i < count; ++i) {
        // Looked up again on each pass and copied, because a command that queues another may make
        // the list reallocate. Commands may append but must not shorten the list, since count is
        // fixed before the loop.
        std::shared_ptr<IBattleCommand> command = CommandsQueue.Item(step)[i];
        command->Execute(*serviceLocator_);
    }
}

}  // namespace Battle
