#pragma once
// The device's arena runner and opponent-formation validator: the server does the checking and
// the re-simulation, so these accept at once and complete, as the client's pipeline requires.

#include <cstdint>
#include <optional>
#include <string>

#include "base/TypeName.h"
#include "meta/modes/ModesHostServices.h"

namespace Client {

class ArenaBattleRunner final : public Meta::Managers::IArenaBattleRunner {
public:
    Meta::CommandProcessor::CommandTask PrepareBattle(const std::optional<std::string>&,
                                                      const Meta::Modes::BattleInfo&) override {
        return Meta::CommandProcessor::CommandTask::Completed();
    }
    Meta::CommandProcessor::CommandTask RunBattle(const std::optional<std::string>&, bool, int32_t,
                                                  const std::optional<std::string>&,
                                                  const std::optional<std::string>&) override {
        return Meta::CommandProcessor::CommandTask::Completed();
    }
};

class PvpEnemyFormationValidator final : public Meta::Managers::IPvpEnemyFormationValidator {
public:
    Meta::CommandProcessor::CommandTask Validate(const std::optional<std::string>&,
                                                 const std::optional<std::string>&) override {
        return Meta::CommandProcessor::CommandTask::Completed();
    }
};

}  // namespace Client

EMBER_TYPE_NAME(Client::ArenaBattleRunner, "Client.ArenaBattleRunner")
EMBER_TYPE_NAME(Client::PvpEnemyFormationValidator, "Client.PvpEnemyFormationValidator")
