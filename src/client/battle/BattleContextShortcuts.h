/*
 * Offers static calls only, so no instance is needed and no state carries over from one battle to
 * the next. A caller picks the function for its mode and supplies the locator, the service that
 * finishes the battle and the one that starts its report session; the boss and arena calls also
 * take the opponent, and the missions call takes a difficulty that selects the mode.
 */
#pragma once
// The mode managers' shortcuts into a battle: each builds the mode's record from the player's
// state (the locator's IBattleInfoBuilder, start time 0, the mode's local token) and wires the
// context from it.

#include <memory>
#include <optional>
#include <string>

#include "battle/setup/BattleContext.h"
#include "records/modes/MissionsDifficultyMode.h"
#include "records/modes/PvpFormationSquad.h"

namespace Client {

class BattleContextShortcuts {
public:
    using IServiceLocator = Meta::Core::ServiceLocation::IServiceLocator;
    using Finisher = std::shared_ptr<Battle::IBattleServiceFinisher>;
    using ReportStarter = std::shared_ptr<Battle::IBattleReportServiceSessionStarter>;

    // The locator is borrowed by reference, while the finisher and report starter are taken by
    // value and moved on, so a caller that still needs them should pass copies of its shared
    // pointers.
    static std::shared_ptr<Battle::BattleContext> CreateForCampaign(IServiceLocator& serviceLocator,
                                                                    Finisher battleServiceFinisher,
                                                                    ReportStarter battleReportServiceSessionStarter);
    static std::shared_ptr<Battle::BattleContext> CreateForLibrary(IServiceLocator& serviceLocator,
                                                                   Finisher battleServiceFinisher,
                                                                   ReportStarter battleReportServiceSessionStarter);
    static std::shared_ptr<Battle::BattleContext> CreateForBoss(IServiceLocator& serviceLocator,
                                                                Finisher battleServiceFinisher,
                                                                ReportStarter battleReportServiceSessionStarter,
                                                                std::string bossId);
    // Unlike the other modes, the arena takes its token from the caller, where nullopt means none.
    // The squad is required, but the context is a pointer that is forwarded without being read
    // here.
    static std::shared_ptr<Battle::BattleContext> CreateForArena(
        IServiceLocator& serviceLocator, Finisher battleServiceFinisher,
        ReportStarter battleReportServiceSessionStarter, std::optional<std::string> battleToken,
        Meta::Modes::PvpFormationSquad enemySquad, std::shared_ptr<Battle::ArenaContext> arenaContext);
    // Normal plays Missions; any other difficulty MissionsHard.
    static std::shared_ptr<Battle::BattleContext> CreateForMissions(IServiceLocator& serviceLocator,
                                                                    Finisher battleServiceFinisher,
                                                                    ReportStarter battleReportServiceSessionStarter,
                                                                    Meta::Modes::MissionsDifficultyMode difficultyMode);
};

}  // namespace Client
