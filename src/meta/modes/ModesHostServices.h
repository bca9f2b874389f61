#pragma once
// Services of the arena and boss rules whose working lies with the host: the server checks the
// signatures of its verdicts, grants purchased battles and checks finished boss battles; the
// client accepts and ignores.

#include <cstdint>
#include <optional>
#include <string>

#include "base/TypeName.h"
#include "meta/state/CommandTask.h"
#include "records/modes/BattleInfo.h"
#include "records/modes/BossFightSaveData.h"
#include "records/modes/ModesCommands.h"
#include "services/IServiceLocator.h"

namespace Meta::Managers {

class ISignatureValidator : public virtual Core::ServiceLocation::IService {
public:
    // Throws (or fails the task) when the server's signature of the command does not match.
    virtual CommandProcessor::CommandTask Validate(
        const CommandProcessor::Commands::Pvp::PvpBattleRewardCommand& command) = 0;
    virtual CommandProcessor::CommandTask Validate(
        const CommandProcessor::Commands::Boss::BossBattleRewardCommand& command) = 0;
    // A boss season of the server's season list.
    virtual CommandProcessor::CommandTask Validate(const Modes::BossFightSaveData& season) = 0;
};

class IPvpExtraBattles : public virtual Core::ServiceLocation::IService {
public:
    virtual CommandProcessor::CommandTask AddExtraBattle(int32_t battleCount) = 0;
};

class IBossBattleFinisher : public virtual Core::ServiceLocation::IService {
public:
    // Reports a finished boss battle: its token, the active hero's data and the damage dealt.
    virtual CommandProcessor::CommandTask Finish(const std::optional<std::string>& token,
                                                 const std::optional<std::string>& heroData, int32_t damage) = 0;
};

// The server re-simulates arena battles; the client's runner does nothing and completes.
class IArenaBattleRunner : public virtual Core::ServiceLocation::IService {
public:
    virtual CommandProcessor::CommandTask PrepareBattle(const std::optional<std::string>& battleToken,
                                                        const Modes::BattleInfo& battleInfo) = 0;
    virtual CommandProcessor::CommandTask RunBattle(const std::optional<std::string>& battleToken, bool isWin,
                                                    int32_t stepsCount, const std::optional<std::string>& rawUserInput,
                                                    const std::optional<std::string>& commandAdditionalInfo) = 0;
};

class IPvpEnemyFormationValidator : public virtual Core::ServiceLocation::IService {
public:
    // Throws (or fails the task) when the formation is not the one the server gave this battle.
    virtual CommandProcessor::CommandTask Validate(const std::optional<std::string>& battleToken,
                                                   const std::optional<std::string>& formation) = 0;
};

}  // namespace Meta::Managers

EMBER_TYPE_NAME(Meta::Managers::ISignatureValidator, "Meta.Managers.ISignatureValidator")
EMBER_TYPE_NAME(Meta::Managers::IPvpExtraBattles, "Meta.Managers.IPvpExtraBattles")
EMBER_TYPE_NAME(Meta::Managers::IBossBattleFinisher, "Meta.Managers.IBossBattleFinisher")
EMBER_TYPE_NAME(Meta::Managers::IArenaBattleRunner, "Meta.Managers.IArenaBattleRunner")
EMBER_TYPE_NAME(Meta::Managers::IPvpEnemyFormationValidator, "Meta.Managers.IPvpEnemyFormationValidator")
