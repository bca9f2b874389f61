/*
 * Implements the accepting host services: the task-returning calls ignore their arguments and
 * return an already completed task, so a caller that tests for completion can go on without
 * waiting. The dump comparer depends on this, as it treats an unfinished command task as an error.
 * The race point watcher is the one with an effect: an addition runs a callback, which by default
 * asks the save service for a save.
 */
#include "client/persistence/replay/DummyValidators.h"

#include <utility>

#include "base/Exceptions.h"
#include "client/core/ServiceLocator.h"
#include "client/persistence/saveservice/SaveService.h"

namespace Client {

DummyQuestPointWatcher::~DummyQuestPointWatcher() = default;
// Quest points are dropped here; nothing is added up or reported.
void DummyQuestPointWatcher::Add(int32_t) {}

DummyJWTokenValidator::~DummyJWTokenValidator() = default;
// The token is not parsed, so an empty or malformed one gives the same completed task as a
// well-formed one.
DummyTask DummyJWTokenValidator::Validate(const std::string&) { return DummyTask::Completed(); }

DummySignatureValidator::~DummySignatureValidator() = default;
// The argument is not read, here or in the two overloads below, which differ only in the type they
// take.
DummyTask DummySignatureValidator::Validate(const Meta::CommandProcessor::Commands::Pvp::PvpBattleRewardCommand&) {
    return DummyTask::Completed();
}
DummyTask DummySignatureValidator::Validate(const Meta::CommandProcessor::Commands::Boss::BossBattleRewardCommand&) {
    return DummyTask::Completed();
}
DummyTask DummySignatureValidator::Validate(const Meta::Modes::BossFightSaveData&) { return DummyTask::Completed(); }

DummyPvpExtraBattles::~DummyPvpExtraBattles() = default;
DummyTask DummyPvpExtraBattles::AddExtraBattle(int32_t) { return DummyTask::Completed(); }
// There is nothing to fetch from the locator, since AddExtraBattle uses no other service.
void DummyPvpExtraBattles::Initialize(Meta::Core::ServiceLocation::IServiceLocator&) {}

DummyPvpFormationValidator::~DummyPvpFormationValidator() = default;
DummyTask DummyPvpFormationValidator::Validate(const std::optional<std::string>&, const std::optional<std::string>&) {
    return DummyTask::Completed();
}

DummyOfferScheduleValidator::~DummyOfferScheduleValidator() = default;
DummyTask DummyOfferScheduleValidator::Validate(const std::string&, int64_t, const std::string&) {
    return DummyTask::Completed();
}

DummyOfferPurchaseValidator::~DummyOfferPurchaseValidator() = default;
DummyTask DummyOfferPurchaseValidator::Validate(const std::string&, const std::string&) {
    return DummyTask::Completed();
}

DummyArenaBattleRunner::~DummyArenaBattleRunner() = default;
// Nothing is prepared or remembered, so RunBattle does not depend on this having been called
// first.
DummyTask DummyArenaBattleRunner::PrepareBattle(const std::optional<std::string>&, const Meta::Modes::BattleInfo&) {
    return DummyTask::Completed();
}
DummyTask DummyArenaBattleRunner::RunBattle(const std::optional<std::string>&, bool, int32_t,
                                            const std::optional<std::string>&, const std::optional<std::string>&) {
    return DummyTask::Completed();
}

DummyRacePointWatcher::DummyRacePointWatcher()
    : scheduleSave_([] {
          // The service is looked up on each addition, not at construction, so a watcher can be
          // made before the save service is registered and find it later.
          std::shared_ptr<SaveService> saveService;
          // The try covers the lookup alone; a failure inside ScheduleSave reaches the caller of
          // Add.
          try {
              saveService = ServiceLocator::Instance().GetInstance<SaveService>();
          } catch (const Ember::Exception&) {
              // Outside the running game (the dump comparer) there is no save to schedule.
              return;
          }
          // A lookup that returns null is treated like a missing service.
          if (saveService) saveService->ScheduleSave();
      }) {}
DummyRacePointWatcher::DummyRacePointWatcher(ScheduleSave scheduleSave) : scheduleSave_(std::move(scheduleSave)) {}
DummyRacePointWatcher::~DummyRacePointWatcher() = default;
void DummyRacePointWatcher::Add(const std::string&, int32_t) {
    // Calling an empty std::function would throw std::bad_function_call; with this test Add does
    // nothing instead. The race id and points are not passed on: adding 5 points and then 10 gives
    // two callbacks without amounts.
    if (scheduleSave_) scheduleSave_();
}

DummyBossBattleFinisher::~DummyBossBattleFinisher() = default;
DummyTask DummyBossBattleFinisher::Finish(const std::optional<std::string>&, const std::optional<std::string>&,
                                          int32_t) {
    return DummyTask::Completed();
}

DummyMailValidationService::~DummyMailValidationService() = default;
DummyTask DummyMailValidationService::Validate(const std::string&, const Meta::Modes::MailRewardsMeta&) {
    return DummyTask::Completed();
}
// No mail id is recorded, so consuming or removing the same mail twice completes both times.
DummyTask DummyMailValidationService::Consume(const std::string&) { return DummyTask::Completed(); }
DummyTask DummyMailValidationService::Remove(const std::string&) { return DummyTask::Completed(); }

DummyPromoCodesConsumeService::~DummyPromoCodesConsumeService() = default;
DummyTask DummyPromoCodesConsumeService::Consume(const std::string&, const std::string&) {
    return DummyTask::Completed();
}

DummyRouletteValidator::~DummyRouletteValidator() = default;
DummyTask DummyRouletteValidator::Validate(const std::optional<std::string>&, const std::optional<std::string>&,
                                           const std::optional<std::string>&) {
    return DummyTask::Completed();
}

DummyBattlePassArenaValidator::~DummyBattlePassArenaValidator() = default;
DummyTask DummyBattlePassArenaValidator::Validate(const std::optional<std::string>&,
                                                  const std::optional<std::string>&) {
    return DummyTask::Completed();
}

DummyRaceValidator::~DummyRaceValidator() = default;
DummyTask DummyRaceValidator::Validate(const std::string&, const std::string&, int64_t, int64_t, int32_t, int32_t) {
    return DummyTask::Completed();
}

DummyRacePointsValidator::~DummyRacePointsValidator() = default;
DummyTask DummyRacePointsValidator::Validate(const std::string&, int32_t) { return DummyTask::Completed(); }

}  // namespace Client
