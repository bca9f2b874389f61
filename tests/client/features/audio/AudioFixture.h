#pragma once
// A headless engine over the shipped audio data, a locator with a settings section and a
// battle whose unit counts the test sets, a fresh UI manager, and the audio manager started
// on demand and stepped each frame as the lobby root steps it.

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "battle/world/IBattleService.h"
#include "client/config/settings/AudioSettings.h"
#include "client/features/audio/AudioManager.h"
#include "client/features/audio/MusicAudioSource.h"
#include "client/persistence/sections/SettingsData.h"
#include "meta/state/ISaveDataProvider.h"
#include "platform/IEngine.h"
#include "support/HeadlessEngineFixture.h"

namespace Client {
class UIManager;
}

namespace Client::Tests {

class SettingsSaves final : public Meta::Managers::SaveData::ISaveDataProvider {
public:
    ~SettingsSaves() override;
    Meta::Managers::SaveData::AbstractSaveData* Get(std::type_index type) override;
    std::unique_ptr<SettingsData> Settings = std::make_unique<SettingsData>();
};

class ScriptedBattle final : public Battle::IBattleService {
public:
    ~ScriptedBattle() override;
    const Meta::Modes::BattleInfo* GetBattleInfo() const override { return nullptr; }
    Battle::CharacterGroup WinnerGroup() const override { return Battle::CharacterGroup::Player; }
    Meta::Modes::BattleMode CurrentBattleMode() const override { return Mode; }
    bool IsWarRunning() const override { return WarRunning; }
    void SetupContext(std::shared_ptr<Battle::BattleContext>) override {}
    void StartWar() override { WarRunning = true; }
    int32_t PlayerUnitsCount() const override { return PlayerUnits; }
    int32_t EnemyUnitsCount() const override { return EnemyUnits; }
    FixMath::F64Vec3 FlagPosition() const override { return {}; }
    Battle::BattleResult CancelWar() override { return {}; }
    void FreeResources() override {}
    void SetFlagPosition(FixMath::F64Vec3) override {}

    Meta::Modes::BattleMode Mode = Meta::Modes::BattleMode::Campaign;
    bool WarRunning = false;
    int32_t PlayerUnits = 25;
    int32_t EnemyUnits = 25;
};

// A track on a music source: which, its state and its volume.
struct Playing {
    AudioID Id;
    MusicAudioSource::State State;
    float Volume;
};

class AudioFixture : public TestSupport::HeadlessEngineFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Registers and resolves the manager, which starts it; the frame hook steps it from then on.
    AudioManager& Start();
    void SetSliders(float music, float sfx);
    void RemoveSettings() { saves_->Settings.reset(); }
    // The mixer's level of the parameter.
    float Level(std::string_view parameter) const;
    void SetTimeScale(double scale) { Engine().Clock().SetTimeScale(scale); }
    // Frames of 0.02 s for that many seconds (rounded up).
    void RunSeconds(double seconds, double dt = 0.02);

    // The music sources in use.
    std::vector<Playing> Music() const;
    // The track on the one music source that is not fading out; LOBBY with a failure otherwise.
    AudioID Current() const;
    // Console error lines.
    std::vector<std::string> Errors() const;

    static std::shared_ptr<Platform::Clip> MakeClip(std::string name, float length);
    static std::shared_ptr<AudioClipsGroup> MakeGroup(std::string name, std::vector<std::shared_ptr<Platform::Clip>> clips);

    std::shared_ptr<SettingsSaves> saves_;
    std::shared_ptr<ScriptedBattle> battle_;
    std::shared_ptr<AudioManager> audio_;

private:
    Platform::HookHandle updateHook_;
    std::shared_ptr<UIManager> previousUi_;
};

}  // namespace Client::Tests
