/*
 * Takes a play request through an optional delay, clears the way for it by the track's interaction
 * type, then starts it on a pooled source. A source goes back to the pool when its fade-out
 * completes, so the active list also holds tracks still fading away. Initialize has to run before
 * the first track starts, because the pool is built on first use from the template and container
 * stored there. Timer and fade callbacks share alive_ with the controller and do nothing once it
 * is destroyed.
 */
#include "client/features/audio/MusicController.h"

#include <algorithm>
#include <utility>

#include "base/Exceptions.h"
#include "base/Guid.h"
#include "client/core/CentralizedTimerService.h"
#include "platform/Engine.h"
#include "platform/render/Audio.h"
#include "platform/trace/Trace.h"

namespace Client {

MusicController::MusicController(std::shared_ptr<Platform::AudioMixer> mixer)
    : mixer_(std::move(mixer)), alive_(std::make_shared<bool>(true)) {}

MusicController::~MusicController() { *alive_ = false; }

void MusicController::Initialize(Platform::SceneNode& container) {
    container_ = container.Handle();
    // The cast gives null both for a missing resource and for one that is not a node template, so
    // the throw below covers both.
    sourceTemplate_ = std::dynamic_pointer_cast<const Platform::NodeTemplate>(
        Platform::Engine::Current()->LoadResource(SourceTemplatePath));
    if (!sourceTemplate_) {
        throw Ember::InvalidOperationException(
            Ember::Format("The music source template \"{0}\" is missing", SourceTemplatePath));
    }
}

MusicController::Pool& MusicController::SourcePool() {
    if (!pool_) {
        // The template and the container handle are captured by value, so the factory does not
        // depend on the controller's members later.
        pool_ = std::make_unique<Pool>([original = sourceTemplate_, root = container_] {
            Platform::SceneNode& node = Detail::Instantiate(*original, root);
            return Detail::FirstComponent<MusicAudioSource>(node);
        });
    }
    return *pool_;
}

void MusicController::RunDelayed(float delay, std::function<void()> action) {
    // Without a delay the action runs inside this call and gets no id, so StopAllDelayedFunctions
    // can't reach it.
    if (delay <= 0.0f) {
        action();
        return;
    }
    std::string id = Ember::NewGuidString();
    pendingIds_.push_back(id);
    CentralizedTimerService::Instance()->RegisterDelayed(
        delay,
        [this, alive = alive_, id, action = std::move(action)] {
            // Tested before anything else, since pendingIds_ belongs to the controller.
            if (!*alive) return;
            std::erase(pendingIds_, id);
            action();
        },
        id, false);
}

void MusicController::Play(std::shared_ptr<const AudioClipSettings> settings, float delay) {
    // The closure shares ownership of the settings, which keeps them alive until the delay has
    // passed.
    RunDelayed(delay, [this, settings = std::move(settings)] { PlayNow(*settings); });
}

void MusicController::PlayNow(const AudioClipSettings& settings) {
    // A track that is fading out does not count here, so it can be asked for again and brought
    // back. One that plays normally or fades in makes the whole request a no-op, and the other
    // sources are left as they are.
    if (IsPlaying(settings.ID, true)) {
        return;
    }
    switch (settings.InteractionType) {
        case AudioInteractionType::CROSSFADE:
        case AudioInteractionType::FADE_OUT:
            FadeOutAll(0.0f, DefaultFadeoutTime);
            break;
        case AudioInteractionType::FADE_IN_STOP:
        case AudioInteractionType::STOP_PREV:
            FadeOutAll(0.0f, 0.0f);
            break;
        case AudioInteractionType::FADE_IN:
        case AudioInteractionType::NOTHING:
            break;
    }
    FadeIn(settings);
}

void MusicController::FadeIn(const AudioClipSettings& settings) {
    const auto active = ActiveSources();
    std::shared_ptr<MusicAudioSource> source;
    for (const auto& candidate : active) {
        if (candidate->AudioID() == settings.ID) {
            source = candidate;
            break;
        }
    }
    const bool wasActive = source != nullptr;
    if (!source) {
        source = SourcePool().Get();
    }
    // Counted after Get, so a newly taken source is included. If a crossfade still has the old
    // track fading, the count is 2 and the new one starts at 0; a source that is alone has count 1
    // and starts from its present volume.
    const int32_t activeCount = SourcePool().UsedCount();
    const float startVolume = activeCount == 1 ? source->AudioSource()->Volume() : 0.0f;
    const auto type = settings.InteractionType;
    const bool fade = type == AudioInteractionType::CROSSFADE || type == AudioInteractionType::FADE_IN ||
                      type == AudioInteractionType::FADE_IN_STOP;
    Platform::ObjectHandle<Platform::AudioMixerGroup> group;
    if (mixer_ && !settings.AudioMixerGroup.empty()) {
        group = mixer_->FindGroup(settings.AudioMixerGroup);
    }
    source->Play(settings, fade, startVolume, wasActive, std::move(group));
    if (!wasActive) {
        Platform::Trace::Write("audio", "music " + AudioIdName(settings.ID) + " starts on " +
                                            (source->Node() ? source->Node()->Name() : std::string()));
    }
}

void MusicController::FadeOutAll(float delay, float duration, std::vector<AudioID> excepted) {
    // The sources are listed when the delay ends, not when the call is made, so a track started in
    // between is faded too unless it is excepted.
    RunDelayed(delay, [this, duration, excepted = std::move(excepted)] {
        // Walks a copy of the list, so a fade that ends at once can release its source without
        // disturbing this loop.
        for (const auto& source : ActiveSources()) {
            if (std::find(excepted.begin(), excepted.end(), source->AudioID()) != excepted.end()) continue;
            source->Fade(0.0f, duration, [this, alive = alive_](MusicAudioSource& faded) {
                if (!*alive || !pool_) return;
                // The callback has only a reference, while Release takes the pool's shared
                // pointer, so the entry is found by address.
                for (const auto& item : pool_->GetAllActive()) {
                    if (item.get() == &faded) {
                        pool_->Release(item);
                        break;
                    }
                }
            });
        }
    });
}

// With checkFadeOut false, a source still fading out counts as playing.
bool MusicController::IsPlaying(AudioID id, bool checkFadeOut) const {
    for (const auto& source : ActiveSources()) {
        if (source->AudioID() == id &&
            (!checkFadeOut || source->CurrentState() != MusicAudioSource::State::FADE_OUT)) {
            return true;
        }
    }
    return false;
}

void MusicController::StopAllDelayedFunctions() {
    auto* timers = CentralizedTimerService::Instance();
    for (auto it = pendingIds_.rbegin(); it != pendingIds_.rend(); ++it) {
        if (timers != nullptr) timers->Kill(*it, true);
    }
    pendingIds_.clear();
}

// Before the first track there is no pool; the answer is then empty and the pool is not created
// for it.
std::vector<std::shared_ptr<MusicAudioSource>> MusicController::ActiveSources() const {
    return pool_ ? pool_->GetAllActive() : std::vector<std::shared_ptr<MusicAudioSource>>{};
}

}  // namespace Client
