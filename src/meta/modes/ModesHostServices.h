#pragma once
// Services of the arena rules whose working lies with the host: the server checks the
// signatures of its verdicts and grants purchased battles; the client accepts and ignores.

#include <cstdint>

#include "base/TypeName.h"
#include "meta/state/CommandTask.h"
#include "records/modes/ModesCommands.h"
#include "services/IServiceLocator.h"

namespace Meta::Managers {

class ISignatureValidator : public virtual Core::ServiceLocation::IService {
public:
    // Throws (or fails the task) when the server's signature of the command does not match.
    virtual CommandProcessor::CommandTask Validate(
        const CommandProcessor::Commands::Pvp::PvpBattleRewardCommand& command) = 0;
};

class IPvpExtraBattles : public virtual Core::ServiceLocation::IService {
public:
    virtual CommandProcessor::CommandTask AddExtraBattle(int32_t battleCount) = 0;
};

}  // namespace Meta::Managers

EMBER_TYPE_NAME(Meta::Managers::ISignatureValidator, "Meta.Managers.ISignatureValidator")
EMBER_TYPE_NAME(Meta::Managers::IPvpExtraBattles, "Meta.Managers.IPvpExtraBattles")
