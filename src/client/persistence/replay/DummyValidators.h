/*
 * Declares final classes that each fill a host service slot of the meta with an answer that needs
 * no server. Checks and actions answer with a CommandTask, while the two point watchers return
 * nothing. DummyDependencies creates them for the slots its caller leaves empty, which is why each
 * needs a default constructor, and the dump comparer gets them by that path. DummyRacePointWatcher
 * alone declares a field, its callback; the others keep nothing between calls.
 */
#pragma once
// The device's stand-ins for the meta's host checks: only the server can verify tokens,
// signatures, formations, schedules and races, or re-simulate an arena battle, so on the
// device each of these accepts everything. Client libraries only: nothing engine-free links
// them, so the server cannot compose one by mistake.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "base/TypeName.h"
#include "meta/modes/MailValidation.h"
#include "meta/modes/ModesHostServices.h"
#include "meta/progression/IBattlePassArenaValidator.h"
#include "meta/progression/IQuestPointWatcher.h"
#include "meta/progression/IRaceHost.h"
#include "meta/progression/IRouletteValidator.h"
#include "meta/state/IJWTokenValidator.h"
#include "meta/state/IOfferScheduleValidator.h"
#include "meta/state/IPromoCodesConsumeService.h"
#include "services/IServiceLocator.h"

namespace Client {

using DummyTask = Meta::CommandProcessor::CommandTask;

// Add returns no task, so it has no result by which to report a failure; the points are ignored,
// whatever their sign.
class DummyQuestPointWatcher final : public Meta::Managers::IQuestPointWatcher {
public:
    ~DummyQuestPointWatcher() override;
    void Add(int32_t points) override;
};

// A completed task from here says nothing about the token, so it must not be taken as proof that
// the jwt is genuine.
class DummyJWTokenValidator final : public Meta::Managers::IJWTokenValidator {
public:
    ~DummyJWTokenValidator() override;
    DummyTask Validate(const std::string& jwt) override;
};

// One overload for each kind of payload: a PvP reward command, a boss reward command and boss
// fight save data. If the interface gained another pure virtual overload, this class would become
// abstract and DummyDependencies could no longer create it.
class DummySignatureValidator final : public Meta::Managers::ISignatureValidator {
public:
    ~DummySignatureValidator() override;
    DummyTask Validate(const Meta::CommandProcessor::Commands::Pvp::PvpBattleRewardCommand& command) override;
    DummyTask Validate(const Meta::CommandProcessor::Commands::Boss::BossBattleRewardCommand& command) override;
    DummyTask Validate(const Meta::Modes::BossFightSaveData& saveData) override;
};

// Implements two interfaces, yet Initialize keeps nothing from the locator, so the object behaves
// the same before and after that call.
class DummyPvpExtraBattles final : public Meta::Managers::IPvpExtraBattles,
                                   public Meta::Core::ServiceLocation::IServiceLocation {
public:
    ~DummyPvpExtraBattles() override;
    // The battle count is neither stored nor range-checked; 0 or a negative count completes too.
    DummyTask AddExtraBattle(int32_t battleCount) override;
    void Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) override;
};

// Both arguments are optional, and an absent token or formation is accepted like a present one.
class DummyPvpFormationValidator final : public Meta::Managers::IPvpEnemyFormationValidator {
public:
    ~DummyPvpFormationValidator() override;
    DummyTask Validate(const std::optional<std::string>& battleToken,
                       const std::optional<std::string>& formation) override;
};

// expireAt is not compared with a clock, so a value already in the past is accepted too.
class DummyOfferScheduleValidator final : public Meta::Managers::IOfferScheduleValidator {
public:
    ~DummyOfferScheduleValidator() override;
    DummyTask Validate(const std::string& offerKey, int64_t expireAt, const std::string& signature) override;
};

// Unlike the schedule check, this one takes no expiry. DummyDependencies registers it on the
// locator itself instead of passing it to the composition's factory.
class DummyOfferPurchaseValidator final : public Meta::Managers::IOfferPurchaseValidator {
public:
    ~DummyOfferPurchaseValidator() override;
    DummyTask Validate(const std::string& offerKey, const std::string& signature) override;
};

// No re-simulation on the device: both calls are complete at once, so the arena-finished
// command goes on in the same call.
class DummyArenaBattleRunner final : public Meta::Managers::IArenaBattleRunner {
public:
    ~DummyArenaBattleRunner() override;
    DummyTask PrepareBattle(const std::optional<std::string>& battleToken,
                            const Meta::Modes::BattleInfo& battleInfo) override;
    // The user input is not replayed, so a battle without any is accepted with the isWin it was
    // given, even at a stepsCount of 0.
    DummyTask RunBattle(const std::optional<std::string>& battleToken, bool isWin, int32_t stepsCount,
                        const std::optional<std::string>& rawUserInput,
                        const std::optional<std::string>& commandAdditionalInfo) override;
};

// Race points are kept by the device's save: each addition asks for a local save soon.
class DummyRacePointWatcher final : public Meta::Managers::IRacePointWatcher {
public:
    using ScheduleSave = std::function<void()>;
    // The default asks the program's save service, when it is registered.
    DummyRacePointWatcher();
    // Lets a caller put its own callback in place of the save request; an empty one is allowed and
    // turns Add into a no-op. It is explicit so that a function object is not converted to a
    // watcher by accident.
    explicit DummyRacePointWatcher(ScheduleSave scheduleSave);
    ~DummyRacePointWatcher() override;
    // The callback runs on the caller's thread before Add returns, and an exception from it passes
    // through to the caller.
    void Add(const std::string& raceId, int32_t points) override;

private:
    // Set by the constructors and not reassigned. Whatever a supplied callback captures by
    // reference must outlive the watcher.
    ScheduleSave scheduleSave_;
};

// Finish does not apply or send the damage, and it accepts an absent token or absent hero data.
class DummyBossBattleFinisher final : public Meta::Managers::IBossBattleFinisher {
public:
    ~DummyBossBattleFinisher() override;
    DummyTask Finish(const std::optional<std::string>& token, const std::optional<std::string>& heroData,
                     int32_t damage) override;
};

// One object can serve several mail slots, as it keeps no record between calls. For the same
// reason Validate still accepts a mail id after Consume or Remove was called with it.
class DummyMailValidationService final : public Meta::Managers::IMailValidationService {
public:
    ~DummyMailValidationService() override;
    DummyTask Validate(const std::string& mailId, const Meta::Modes::MailRewardsMeta& rewardsMeta) override;
    DummyTask Consume(const std::string& mailId) override;
    DummyTask Remove(const std::string& mailId) override;
};

// Used codes are not remembered, so a second Consume with the same code completes like the first.
// bonusAction is ignored; nothing is granted here.
class DummyPromoCodesConsumeService final : public Meta::Managers::IPromoCodesConsumeService {
public:
    ~DummyPromoCodesConsumeService() override;
    DummyTask Consume(const std::string& promoCode, const std::string& bonusAction) override;
};

// The key, server id and signature are not matched against one another, and each may be absent.
class DummyRouletteValidator final : public Meta::Managers::IRouletteValidator {
public:
    ~DummyRouletteValidator() override;
    DummyTask Validate(const std::optional<std::string>& rouletteKey, const std::optional<std::string>& serverRouletteId,
                       const std::optional<std::string>& signature) override;
};

// An absent linkId or signature completes as well, so callers cannot use this result to tell
// whether a link exists.
class DummyBattlePassArenaValidator final : public Meta::Managers::IBattlePassArenaValidator {
public:
    ~DummyBattlePassArenaValidator() override;
    DummyTask Validate(const std::optional<std::string>& linkId, const std::optional<std::string>& signature) override;
};

// The times are not checked for order: a startAt of 100 with a finishAt of 50 is accepted, as is
// any announceDuration or groupIndex.
class DummyRaceValidator final : public Meta::Managers::IRaceValidator {
public:
    ~DummyRaceValidator() override;
    DummyTask Validate(const std::string& serverId, const std::string& configId, int64_t startAt, int64_t finishAt,
                       int32_t announceDuration, int32_t groupIndex) override;
};

// No upper or lower limit is applied, so negative points are accepted. Adding the points is a
// separate call, made on the watcher.
class DummyRacePointsValidator final : public Meta::Managers::IRacePointsValidator {
public:
    ~DummyRacePointsValidator() override;
    DummyTask Validate(const std::string& raceId, int32_t points) override;
};

}  // namespace Client

// The text is written out by hand beside each type, so renaming a class means changing both
// arguments to keep them in step.
EMBER_TYPE_NAME(Client::DummyQuestPointWatcher, "Client.DummyQuestPointWatcher")
EMBER_TYPE_NAME(Client::DummyJWTokenValidator, "Client.DummyJWTokenValidator")
EMBER_TYPE_NAME(Client::DummySignatureValidator, "Client.DummySignatureValidator")
EMBER_TYPE_NAME(Client::DummyPvpExtraBattles, "Client.DummyPvpExtraBattles")
EMBER_TYPE_NAME(Client::DummyPvpFormationValidator, "Client.DummyPvpFormationValidator")
EMBER_TYPE_NAME(Client::DummyOfferScheduleValidator, "Client.DummyOfferScheduleValidator")
EMBER_TYPE_NAME(Client::DummyOfferPurchaseValidator, "Client.DummyOfferPurchaseValidator")
EMBER_TYPE_NAME(Client::DummyArenaBattleRunner, "Client.DummyArenaBattleRunner")
EMBER_TYPE_NAME(Client::DummyRacePointWatcher, "Client.DummyRacePointWatcher")
EMBER_TYPE_NAME(Client::DummyBossBattleFinisher, "Client.DummyBossBattleFinisher")
EMBER_TYPE_NAME(Client::DummyMailValidationService, "Client.DummyMailValidationService")
EMBER_TYPE_NAME(Client::DummyPromoCodesConsumeService, "Client.DummyPromoCodesConsumeService")
EMBER_TYPE_NAME(Client::DummyRouletteValidator, "Client.DummyRouletteValidator")
EMBER_TYPE_NAME(Client::DummyBattlePassArenaValidator, "Client.DummyBattlePassArenaValidator")
EMBER_TYPE_NAME(Client::DummyRaceValidator, "Client.DummyRaceValidator")
EMBER_TYPE_NAME(Client::DummyRacePointsValidator, "Client.DummyRacePointsValidator")
