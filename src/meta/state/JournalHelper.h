#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "base/TypeName.h"
#include "math/OrderedDictionary.h"
#include "meta/state/CheatCommandValidator.h"
#include "meta/state/CommandTask.h"
#include "meta/state/ISaveDataHashProvider.h"
#include "meta/state/IServerTimeManager.h"
#include "records/army/PlayerData.h"
#include "records/core/JournalIndexSaveData.h"
#include "records/core/JournalRecord.h"
#include "services/IServiceLocator.h"

namespace Meta::CommandProcessor {
template <class... Commands>
struct CommandList;
}  // namespace Meta::CommandProcessor

namespace Meta::Managers {

// Names the catalogued commands and replays one journal record against the current state
// under every rule the game server applies. One instance serves one player's state, one call
// at a time; nothing is rolled back after a failure.
class JournalHelper final : public Core::ServiceLocation::IServiceLocation {
public:
    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override;

    // The journal name of a catalogued type; any other fails with KeyNotFoundException.
    const std::string& GetCommandName(std::type_index commandType) const;
    template <class T>
    requires(!std::is_same_v<T, std::type_info> &&
             !std::is_same_v<T, std::type_index>) const std::string& GetCommandName(const T&) const {
        return GetCommandName(std::type_index(typeid(T)));
    }

    // Every journal name, in catalogue order.
    std::vector<std::string> GetAllCommandNames() const;

    // Applies, skips or rejects the record; a rejection is the returned task's failure. The
    // caller sets the command clock to the record's timestamp first.
    CommandProcessor::CommandTask ExecuteCommand(const Journal::JournalRecord& record,
                                                 bool allowCheatCommands);

private:
    using Executor = CommandProcessor::CommandTask (JournalHelper::*)(const std::string& commandData);

    void FillData();
    template <class... Commands>
    void FillData(const CommandProcessor::CommandList<Commands...>&);
    template <class T>
    CommandProcessor::CommandTask Execute(const std::string& commandData);

    std::unordered_map<std::type_index, std::string> commandToNameMapping_;
    Battle::Utils::OrderedCollections::OrderedDictionary<std::string, Executor> commandExecutorFactory_;
    Core::ServiceLocation::IServiceLocator* serviceLocator_ = nullptr;
    SaveData::JournalIndexSaveData* indexSaveData_ = nullptr;
    std::shared_ptr<SaveData::ISaveDataHashProvider> hashProvider_;
    std::shared_ptr<Cheats::CheatCommandValidator> cheatCommandValidator_;
    SaveData::PlayerData* saveData_ = nullptr;
    std::shared_ptr<IServerTimeManager> serverTimeManager_;
    bool allowCheats_ = false;
};

}  // namespace Meta::Managers

EMBER_TYPE_NAME(Meta::Managers::JournalHelper, "Meta.Managers.JournalHelper")
