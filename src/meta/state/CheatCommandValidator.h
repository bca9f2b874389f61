#pragma once

#include <cstdint>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "base/TypeName.h"
#include "base/TypeName.h"
#include "meta/state/JournalExceptions.h"
#include "records/cheats/CheatCommandAttribute.h"
#include "services/IServiceLocator.h"

namespace Meta::Managers::Cheats {

// The cheat gate: refuses a command marked as a cheat unless the caller allows cheats. The
// marker of each type is looked up once and cached; the cache is only ever looked up, never walked.
class CheatCommandValidator : public virtual Core::ServiceLocation::IService {
public:
    template <class T>
    bool IsCheatCommand() {
        const std::type_index key(typeid(T));
        if (const auto it = cheatCommands_.find(key); it != cheatCommands_.end()) {
            return it->second;
        }
        ++markerLookups_;
        const bool isCheat = CommandProcessor::Commands::Cheats::HasCheatCommandAttribute<T>;
        cheatCommands_.emplace(key, isCheat);
        return isCheat;
    }

    template <class T>
    void ValidateCommand(bool isCheatsEnabled) {
        if (!IsCheatCommand<T>() || isCheatsEnabled) {
            return;
        }
        throw Exceptions::Journal::CheatsAreNotAllowedException(
            std::string(Ember::ShortTypeName(Ember::TypeName<T>())));
    }

    // How many times a marker was looked up rather than read from the cache.
    int32_t MarkerLookups() const { return markerLookups_; }

private:
    std::unordered_map<std::type_index, bool> cheatCommands_;
    int32_t markerLookups_ = 0;
};

}  // namespace Meta::Managers::Cheats

EMBER_TYPE_NAME(Meta::Managers::Cheats::CheatCommandValidator, "Meta.Managers.Cheats.CheatCommandValidator")
