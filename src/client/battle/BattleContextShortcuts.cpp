/*
 * Funnels the five public factories into one local Create, which first asks the registered
 * IBattleInfoBuilder for a battle record and then hands that record, with the finisher, the report
 * starter and the arena context, to BattleContext::CreateFromInfo. The factories differ only in
 * the token, the mode and the optional inputs they fill: an enemy squad and arena context for the
 * arena, a boss id for the boss fight. Nothing is kept here between calls, so each battle requests
 * its own record.
 */
#include "client/battle/BattleContextShortcuts.h"

#include <utility>

#include "client/battle/IBattleInfoBuilder.h"

namespace Client {

using Meta::Modes::BattleMode;

namespace {

// An IBattleInfoBuilder must be registered in the locator before the first call, because the
// lookup result is used straight away.
std::shared_ptr<Battle::BattleContext> Create(Meta::Core::ServiceLocation::IServiceLocator& locator,
                                              BattleContextShortcuts::Finisher finisher,
                                              BattleContextShortcuts::ReportStarter reportStarter,
                                              std::optional<std::string> token, BattleMode mode,
                                              std::optional<Meta::Modes::PvpFormationSquad> enemySquad,
                                              std::optional<std::string> bossId,
                                              std::shared_ptr<Battle::ArenaContext> arenaContext) {
    // The leading 0 is the time stamp and the closing nullopt is the auto-test key, so a battle
    // started through these shortcuts never passes one on.
    std::shared_ptr<Meta::Modes::BattleInfo> info = locator.GetInstance<IBattleInfoBuilder>()->Create(
        0, std::move(token), mode, locator, std::move(enemySquad), std::move(bossId), std::nullopt);
    return Battle::BattleContext::CreateFromInfo(std::move(info), locator, std::move(finisher),
                                                 std::move(reportStarter), std::move(arenaContext));
}

}  // namespace

std::shared_ptr<Battle::BattleContext> BattleContextShortcuts::CreateForCampaign(IServiceLocator& serviceLocator,
                                                                                 Finisher battleServiceFinisher,
                                                                                 ReportStarter reportStarter) {
    return Create(serviceLocator, std::move(battleServiceFinisher), std::move(reportStarter), "Local_Level",
                  BattleMode::Campaign, std::nullopt, std::nullopt, nullptr);
}

std::shared_ptr<Battle::BattleContext> BattleContextShortcuts::CreateForLibrary(IServiceLocator& serviceLocator,
                                                                                Finisher battleServiceFinisher,
                                                                                ReportStarter reportStarter) {
    return Create(serviceLocator, std::move(battleServiceFinisher), std::move(reportStarter), "Library",
                  BattleMode::Library, std::nullopt, std::nullopt, nullptr);
}

std::shared_ptr<Battle::BattleContext> BattleContextShortcuts::CreateForBoss(IServiceLocator& serviceLocator,
                                                                             Finisher battleServiceFinisher,
                                                                             ReportStarter reportStarter,
                                                                             std::string bossId) {
    // The id is wrapped in an engaged optional even when the string is empty, so the builder sees
    // an empty id here and an absent one in the other modes.
    return Create(serviceLocator, std::move(battleServiceFinisher), std::move(reportStarter), "Local_HonorHunt",
                  BattleMode::HonorHunt, std::nullopt, std::move(bossId), nullptr);
}

std::shared_ptr<Battle::BattleContext> BattleContextShortcuts::CreateForArena(
    IServiceLocator& serviceLocator, Finisher battleServiceFinisher, ReportStarter reportStarter,
    std::optional<std::string> battleToken, Meta::Modes::PvpFormationSquad enemySquad,
    std::shared_ptr<Battle::ArenaContext> arenaContext) {
    // The token is the caller's and may be absent; it is passed on as it is, with no local name
    // put in its place.
    return Create(serviceLocator, std::move(battleServiceFinisher), std::move(reportStarter), std::move(battleToken),
                  BattleMode::Arena, std::move(enemySquad), std::nullopt, std::move(arenaContext));
}

std::shared_ptr<Battle::BattleContext> BattleContextShortcuts::CreateForMissions(
    IServiceLocator& serviceLocator, Finisher battleServiceFinisher, ReportStarter reportStarter,
    Meta::Modes::MissionsDifficultyMode difficultyMode) {
    const BattleMode mode =
        difficultyMode == Meta::Modes::MissionsDifficultyMode::Normal ? BattleMode::Missions : BattleMode::MissionsHard;
    // Both difficulties send the same token, so the mode is the only thing in the record request
    // that tells them apart.
    return Create(serviceLocator, std::move(battleServiceFinisher), std::move(reportStarter), "Local_Missions", mode,
                  std::nullopt, std::nullopt, nullptr);
}

}  // namespace Client
