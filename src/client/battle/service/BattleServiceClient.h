#pragma once
// The client's battle service: every mode sets up, starts, cancels and finishes its battle
// through it. Over the model's war manager it switches the location, places the camera,
// starts the battle report, schedules the player's opening commands, journals the started
// battle, reports arena starts, and after the war asks the mode's finisher for the rewards,
// opens the result popup and retries after network failures. A process-wide singleton and
// the locator's IBattleService; main thread only.

#include <memory>
#include <optional>
#include <string>

#include "base/TypeName.h"
#include "battle/setup/BattleService.h"
#include "client/battle/service/BattleServiceHooks.h"
#include "client/core/Task.h"

namespace Meta::Managers {
class EventSquadsChangedBattlefield;
class EventHeroActivated;
class EventHeroDeactivated;
class EventHeroPositionChanged;
}  // namespace Meta::Managers

namespace Battle {
class Battlefield;
}

namespace Client {

class ICameraSettings;

class BattleServiceClient : public Battle::BattleService, public IUIArmyInfoController {
public:
    static constexpr const char* StartBattleAdditionalInfoKey = "StartBattleAdditionalInfo";
    // Battle modes 1, 2, 3, 4, 11 and 12 journal their start.
    static constexpr uint32_t BattleStartedModesMask = 0x181e;
    static constexpr float FinishDelaySeconds = 1.0f;
    static constexpr const char* SetupErrorCaptionKey = "caption_setup_battle_error";

    BattleServiceClient();
    ~BattleServiceClient() override;

    static const std::shared_ptr<BattleServiceClient>& Instance();

    // "{id};{key};{level};{health};{max health}" of the side's units (the active ones only when
    // asked), in battlefield order, joined by "/".
    static std::string ArmyText(const Battle::Battlefield* battlefield, Battle::CharacterGroup group, bool activeOnly);

    void Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) override;

    // IUIArmyInfoController over the base.
    Meta::Modes::BattleMode CurrentBattleMode() const override { return BattleService::CurrentBattleMode(); }
    bool IsWarRunning() const override { return BattleService::IsWarRunning(); }
    int32_t PlayerUnitsCount() const override { return BattleService::PlayerUnitsCount(); }
    int32_t EnemyUnitsCount() const override { return BattleService::EnemyUnitsCount(); }
    Battle::AbstractWarModeController* CurrentController() const override { return BattleService::CurrentController(); }

    Battle::BattleContext::DateTimeRange::TimePoint::duration BattleDuration() const;
    Battle::BattleContext::DateTimeRange::TimePoint::duration SetupDuration() const;
    int32_t EnemyArmyPower() const { return context_ ? context_->EnemyArmyPower : 0; }
    int32_t EnemyHeroLevel() const { return context_ ? context_->EnemyHeroLevel() : -1; }
    std::shared_ptr<Battle::ArenaContext> ArenaContext() const { return context_ ? context_->ArenaContext : nullptr; }
    std::string EnemyFormation() const { return context_ ? context_->EnemyFormation : std::string(); }
    std::string BattleGUID() const { return context_ ? context_->BattleGUID : std::string(); }
    std::optional<std::string> BossId() const;
    std::optional<std::string> GetEnemySkinId(const std::string& unitConfigKey) const;

    // A battle that cannot be set up (a location, boss or unit its record names is missing)
    // never reaches the caller: the failure is logged with the record's keys and shown as the
    // set-up error, whose OK leads back to where the mode was started. The context stays,
    // finished, so that nothing starts it; IsSetUp tells the caller.
    void SetupContext(std::shared_ptr<Battle::BattleContext> context) override;
    // The same, for a caller that shows the failure itself (the arena's matchmaking): logged and
    // abandoned as above, then thrown on.
    void SetupContextOrThrow(std::shared_ptr<Battle::BattleContext> context);
    // Whether the battle last handed to SetupContext was set up: false after a failed set-up,
    // so that its caller opens no battle screen. A service of another kind fails by throwing.
    static bool IsSetUp(const Battle::IBattleService& battle);
    void ResetArmy(bool switchScreen) override;
    void StartWar() override;
    Battle::BattleResult EndWar(Battle::CharacterGroup winner) override;
    Battle::BattleResult CancelWar() override;
    // The player left the set-up: later army changes rebuild nothing.
    void Cancel();

    // Asks the finisher for the rewards and opens the result popup; a network failure opens
    // the retry popup and waits on the waiter until a retry settles it or the player cancels.
    Tasks::Task<void> FinishWithResult(std::shared_ptr<Battle::BattleContext> context, Battle::BattleResult result,
                                       std::optional<Tasks::TaskCompletionSource<bool>> waiter, bool retry);

    void OnHeroActivated(const Meta::Managers::EventHeroActivated& event);
    void OnHeroDeactivated(const Meta::Managers::EventHeroDeactivated& event);
    void OnSquadsChangedBattlefield(const Meta::Managers::EventSquadsChangedBattlefield& event);
    void OnHeroPositionChanged(const Meta::Managers::EventHeroPositionChanged& event);

private:
    void RebuildArmy(bool switchScreen);
    void AbandonSetup(const std::exception_ptr& failure);
    void ShowSetupFailure(const std::exception_ptr& failure);
    void OnLocationChanged(bool switchScreen);
    void ApplyCamera();
    void ScheduleOpeningCommands();
    void JournalBattleStarted();
    void ReportArenaStart(const std::string& battleId);
    void LogBattleInfo();
    void ScheduleFinish(const Battle::BattleResult& result);
    void PrintException(const std::exception_ptr& exception, const std::string& description,
                        const std::vector<std::string>& codes);
    void LeaveBattle();
    // A door of the locator, or null when none is registered.
    template <class T>
    std::shared_ptr<T> Door() const;

    Meta::Core::ServiceLocation::IServiceLocator* locator_ = nullptr;
    std::shared_ptr<ICameraSettings> cameraSettings_;
    bool setupFailed_ = false;
    bool settingUp_ = false;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::BattleServiceClient, "Client.BattleServiceClient")
