/*
 * Prepares the shared singletons for audio tests, starts the audio manager on request and reads
 * back what it plays. SetUp wipes the locator and the bus before registering its own services, and
 * TearDown wipes them again, so registrations don't leak between tests. Tests that need particular
 * sliders or unit counts at startup set them before Start. Level, Music and Current read through
 * audio_ and therefore work only after Start.
 */
#include "AudioFixture.h"

#include <cmath>

#include "client/config/settings/SettingsAssetTypes.h"
#include "client/core/CentralizedTimerService.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/features/audio/MusicController.h"
#include "client/ui/framework/GameStateController.h"
#include "client/ui/framework/UIManager.h"
#include "platform/resources/Assets.h"

namespace Client::Tests {

SettingsSaves::~SettingsSaves() = default;

// Only the settings section exists here; other types give null, and so do the settings once
// RemoveSettings has run. The section stays owned by this object.
Meta::Managers::SaveData::AbstractSaveData* SettingsSaves::Get(std::type_index type) {
    return type == std::type_index(typeid(SettingsData)) ? Settings.get() : nullptr;
}

ScriptedBattle::~ScriptedBattle() = default;

void AudioFixture::SetUp() {
    HeadlessEngineFixture::SetUp();
    // Install hands back the manager that was in place, which is kept so that TearDown can put it
    // back.
    previousUi_ = UIManager::Install(std::make_shared<UIManager>());
    Platform::RegisterPlatformAssetTypes();
    RegisterSettingsAssetTypes();
    ServiceLocator::Instance().Wipe();
    ServiceBus::Instance().Wipe();
    GameStateController::Instance().SwitchState(GameState::Menu);
    auto& locator = ServiceLocator::Instance();
    saves_ = std::make_shared<SettingsSaves>();
    locator.Register<Meta::Managers::SaveData::ISaveDataProvider>(
        std::shared_ptr<Meta::Managers::SaveData::ISaveDataProvider>(saves_));
    battle_ = std::make_shared<ScriptedBattle>();
    locator.Register<Battle::IBattleService>(std::shared_ptr<Battle::IBattleService>(battle_));
    // Registered as a factory, so no audio manager is built until Start resolves it.
    locator.Register<AudioManager>(std::function<std::shared_ptr<AudioManager>()>([] {
        return std::make_shared<AudioManager>();
    }));
}

void AudioFixture::TearDown() {
    // The hook calls through audio_, so it has to go before audio_ is reset; a frame run in
    // between would dereference null.
    updateHook_.Remove();
    GameStateController::Instance().SwitchState(GameState::Menu);
    audio_.reset();
    ServiceLocator::Instance().Wipe();
    ServiceBus::Instance().Wipe();
    UIManager::Install(previousUi_);
    HeadlessEngineFixture::TearDown();
}

AudioManager& AudioFixture::Start() {
    audio_ = ServiceLocator::Instance().GetInstance<AudioManager>();
    updateHook_ = Engine().AddFrameHook(Platform::FrameStep::Tasks, [this] { audio_->UpdateService(); });
    return *audio_;
}

void AudioFixture::SetSliders(float music, float sfx) {
    // Creates the section anew if RemoveSettings dropped it, so the two can be called in either
    // order.
    if (!saves_->Settings) saves_->Settings = std::make_unique<SettingsData>();
    saves_->Settings->MusicValue = music;
    saves_->Settings->SfxValue = sfx;
}

float AudioFixture::Level(std::string_view parameter) const {
    // A conspicuous starting value, so that a failed read is not mistaken for a real level.
    float value = 12345.0f;
    EXPECT_TRUE(audio_->Mixer()->GetFloat(parameter, value)) << parameter;
    return value;
}

void AudioFixture::RunSeconds(double seconds, double dt) {
    // The small deduction absorbs rounding in the division: 0.14 / 0.02 comes out just above 7 and
    // would otherwise run 8 frames. A real remainder still rounds up, so 1.01 s gives 50.5 and
    // runs 51.
    RunFrames(static_cast<int>(std::ceil(seconds / dt - 1e-9)), dt);
}

std::vector<Playing> AudioFixture::Music() const {
    std::vector<Playing> playing;
    for (const auto& source : audio_->GetMusicController()->ActiveSources()) {
        playing.push_back({source->AudioID(), source->CurrentState(), source->AudioSource()->Volume()});
    }
    return playing;
}

AudioID AudioFixture::Current() const {
    std::vector<AudioID> current;
    for (const auto& track : Music()) {
        // During a crossfade the outgoing track is still among the sources, so it is left out. If
        // several others remain, the failure is recorded and the first is returned; LOBBY merely
        // lets the test go on when there is none.
        if (track.State != MusicAudioSource::State::FADE_OUT) current.push_back(track.Id);
    }
    EXPECT_EQ(current.size(), 1u);
    return current.empty() ? AudioID::LOBBY : current.front();
}

std::vector<std::string> AudioFixture::Errors() const {
    std::vector<std::string> errors;
    for (const auto& line : engine_->ConsoleLines()) {
        if (line.Kind == Platform::HeadlessEngine::ConsoleKind::Error) errors.push_back(line.Text);
    }
    return errors;
}

std::shared_ptr<Platform::Clip> AudioFixture::MakeClip(std::string name, float length) {
    auto clip = std::make_shared<Platform::Clip>();
    clip->Name = std::move(name);
    clip->Length = length;
    return clip;
}

std::shared_ptr<AudioClipsGroup> AudioFixture::MakeGroup(std::string name,
                                                         std::vector<std::shared_ptr<Platform::Clip>> clips) {
    auto group = std::make_shared<AudioClipsGroup>();
    group->Name = std::move(name);
    // The vector was taken by value, so moving the clips out of it leaves the caller's own vector
    // intact.
    for (auto& clip : clips) group->clips.push_back(std::move(clip));
    return group;
}

}  // namespace Client::Tests
