/*
 * Runs a showcase as a few tweens whose handles gather in runningTweens_, so that Stop can end the
 * whole set with one loop. Play first stops the set in progress, then schedules the start sound,
 * the loop and the music dip; StartLoop adds its endless sequence later, once its delay has
 * passed. Upgrade events from ServiceBus go through OnHeroUpgraded into the same Play. Initialize
 * has to come first, as the source, the audio manager and the settings lookup come from it.
 */
#include "client/features/audio/AudioHeroesShowcaseManager.h"

#include "client/config/settings/UnitPresentationSettings.h"
#include "client/core/ServiceBus.h"
#include "client/features/audio/AudioManager.h"
#include "client/persistence/sections/SettingsData.h"
#include "config/battle/HeroConfig.h"
#include "meta/army/HeroEvents.h"
#include "meta/state/ISaveDataProvider.h"
#include "platform/Engine.h"
#include "platform/EngineRandom.h"
#include "platform/render/Audio.h"

namespace Client {

AudioHeroesShowcaseManager::AudioHeroesShowcaseManager() = default;

AudioHeroesShowcaseManager::~AudioHeroesShowcaseManager() {
    for (auto& tween : runningTweens_) tween.Kill();
    // Initialize sets the flag once it has subscribed, so an object that was never initialized
    // skips this.
    if (subscribed_) {
        ServiceBus::Instance().Unsubscribe<Meta::Managers::EventHeroUpgraded>(
            this, &AudioHeroesShowcaseManager::OnHeroUpgraded);
    }
}

void AudioHeroesShowcaseManager::Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) {
    locator_ = &serviceLocator;
    audioManager_ = serviceLocator.GetInstance<AudioManager>();
    auto engine = Platform::Engine::Current();
    auto& root = engine->CreateNode(RootName);
    engine->DontDestroyOnLoad(root);
    auto source = std::make_shared<Platform::AudioSource>();
    engine->AddComponent(root, source);
    // ApplyMixer does nothing until the audio manager has its mixer, so that service has to be
    // initialized before this one for the routing to take effect.
    if (audioManager_) audioManager_->ApplyMixer(*source, AudioManager::SfxGroupName);
    // Kept weakly: the node holds the source, and code that needs it locks source_ first and stays
    // silent if it is gone.
    source_ = source;
    ServiceBus::Instance().Subscribe<Meta::Managers::EventHeroUpgraded>(this,
                                                                        &AudioHeroesShowcaseManager::OnHeroUpgraded);
    subscribed_ = true;
}

float AudioHeroesShowcaseManager::CurrentMusicValue() const {
    if (locator_ == nullptr) return 0.0f;
    std::shared_ptr<Meta::Managers::SaveData::ISaveDataProvider> saves;
    try {
        saves = locator_->GetInstance<Meta::Managers::SaveData::ISaveDataProvider>();
    } catch (const Ember::Exception&) {
        return 0.0f;
    }
    const auto* settings = saves ? saves->Get<SettingsData>() : nullptr;
    return settings != nullptr ? settings->MusicValue : 0.0f;
}

void AudioHeroesShowcaseManager::Play(const std::shared_ptr<const AudioHeroesShowcase>& set, bool duckMusic) {
    // Comes before the null check, so a null set still ends the one in progress.
    if (current_) Stop();
    if (!set) return;
    auto source = source_.lock();
    if (source) source->SetEnabled(true);
    current_ = set;
    // The callbacks hold the manager weakly, so a waiting tween doesn't keep it alive. This needs
    // a manager owned by a shared_ptr; otherwise the lock fails and they do nothing.
    std::weak_ptr<AudioHeroesShowcaseManager> self = weak_from_this();
    if (!set->StartSounds.empty()) {
        runningTweens_.push_back(Platform::Tween::DelayedCall(
            set->StartDelay,
            [self, set] {
                auto manager = self.lock();
                auto target = manager ? manager->source_.lock() : nullptr;
                if (!target) return;
                const auto index = Platform::EngineRandom::Range(0, static_cast<int32_t>(set->StartSounds.size()));
                target->PlayOneShot(set->StartSounds[static_cast<size_t>(index)]);
            },
            true));
    }
    if (!set->LoopSounds.empty()) {
        runningTweens_.push_back(Platform::Tween::DelayedCall(
            set->LoopDelay,
            [self] {
                if (auto manager = self.lock()) manager->StartLoop();
            },
            true));
    }
    if (duckMusic && audioManager_) {
        // A music setting of 0 skips the dip. With 0.8 the volume slides to 0.4 in 0.8 seconds,
        // stays there for SoundLength, then climbs back to 0.8 in 1 second.
        const float music = CurrentMusicValue();
        if (music > 0.0f) {
            auto sequence = Platform::Tween::Sequence();
            sequence.Append(audioManager_->SetMusicVolumeAnimated(music, music * MusicVolumeFadePercent, MusicFadeOutTime));
            sequence.AppendInterval(set->SoundLength);
            sequence.Append(audioManager_->SetMusicVolumeAnimated(music * MusicVolumeFadePercent, music, MusicFadeInTime));
            runningTweens_.push_back(sequence);
        }
    }
}

void AudioHeroesShowcaseManager::StartLoop() {
    if (!current_) return;
    const auto set = current_;
    std::weak_ptr<Platform::AudioSource> weakSource = source_;
    auto sequence = Platform::Tween::Sequence();
    // The interval counts from the start of a clip, not from its end. Three clips with an interval
    // of 2 start at 0, 2 and 4 seconds, and the round begins again at 6.
    for (const auto& clip : set->LoopSounds) {
        sequence.AppendCallback([weakSource, clip] {
            if (auto source = weakSource.lock()) source->PlayOneShot(clip);
        });
        sequence.AppendInterval(set->IntervalBetweenLoops);
    }
    sequence.SetLoops(-1);
    runningTweens_.push_back(sequence);
}

void AudioHeroesShowcaseManager::Stop() {
    for (auto& tween : runningTweens_) tween.Kill();
    runningTweens_.clear();
    current_.reset();
    if (auto source = source_.lock()) source->SetEnabled(false);
    if (audioManager_) {
        const float music = CurrentMusicValue();
        // The dip may have been killed halfway, so the saved volume is written back.
        audioManager_->SetMusicVolumeAnimated(music, music, 0.0f);
    }
}

void AudioHeroesShowcaseManager::OnHeroUpgraded(Meta::Managers::EventHeroUpgraded& event) {
    if (event.HeroConfig == nullptr || event.Level <= 1) return;
    std::shared_ptr<const AudioHeroesShowcase> set;
    try {
        auto storage = HeroSFXStorage::Instance();
        set = storage ? storage->GetShowcase(event.HeroConfig->Key()) : nullptr;
    } catch (const Ember::Exception&) {
        return;  // no sound sets shipped: nothing to play
    }
    if (set) Play(set, true);
}

}  // namespace Client
