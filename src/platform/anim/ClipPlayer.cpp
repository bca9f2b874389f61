/*
 * Plays one clip at a time: each successful Play or CrossFade, and OnEnable for the default clip,
 * goes through Begin, which replaces the playing clip and rewinds its time. Animate then moves
 * that time on and fires the events in the stretch it covered. Event code may call back into the
 * player, so Animate checks what is playing again afterwards.
 */
#include "platform/anim/ClipPlayer.h"

#include "base/Format.h"
#include "platform/Engine.h"

namespace Platform {

const SerializedMembers<ClipPlayer>& ClipPlayer::Serialized() {
    using M = SerializedMembers<ClipPlayer>;
    static const M members{
        M::Member<&ClipPlayer::clip_>("clip"),
        M::Member<&ClipPlayer::clips_>("clips"),
        M::Member<&ClipPlayer::playAutomatically_>("playAutomatically"),
        M::Member<&ClipPlayer::speed_>("speed"),
    };
    return members;
}

void ClipPlayer::AddClip(std::shared_ptr<const Clip> clip) {
    if (clip) {
        clips_.push_back(std::move(clip));
    }
}

// The default clip is looked up first, so it wins over a listed clip of the same name; among
// listed duplicates the earliest wins. Null entries are skipped.
std::shared_ptr<const Clip> ClipPlayer::GetClip(std::string_view name) const {
    if (clip_ && clip_->Name == name) {
        return clip_;
    }
    for (const auto& clip : clips_) {
        if (clip && clip->Name == name) {
            return clip;
        }
    }
    return nullptr;
}

void ClipPlayer::OnEnable() {
    if (playAutomatically_ && clip_) {
        Begin(clip_);
    }
}

bool ClipPlayer::Play() {
    if (!clip_) {
        return false;
    }
    Begin(clip_);
    return true;
}

bool ClipPlayer::Play(std::string_view name) {
    auto clip = GetClip(name);
    if (!clip) {
        Engine::Current()->LogWarning(
            Ember::Format("The clip \"{0}\" could not be played: the player has no clip of that name.", name));
        return false;
    }
    Begin(std::move(clip));
    return true;
}

bool ClipPlayer::CrossFade(std::string_view name, float fadeLength) {
    if (!Play(name)) {
        return false;
    }
    lastFadeLength_ = fadeLength;
    return true;
}

// Speeds are kept by name, not by clip, so one can be set before its clip is added.
void ClipPlayer::SetClipSpeed(std::string_view name, float speed) {
    for (auto& [clip, value] : clipSpeeds_) {
        if (clip == name) {
            value = speed;
            return;
        }
    }
    clipSpeeds_.emplace_back(std::string(name), speed);
}

float ClipPlayer::ClipSpeed(std::string_view name) const {
    for (const auto& [clip, value] : clipSpeeds_) {
        if (clip == name) {
            return value;
        }
    }
    return 1.0f;
}

void ClipPlayer::Begin(std::shared_ptr<const Clip> clip) {
    playing_ = std::move(clip);
    time_ = 0.0f;
    entered_ = true;
}

void ClipPlayer::Stop() {
    playing_.reset();
    time_ = 0.0f;
}

void ClipPlayer::Animate(float delta, float) {
    if (!playing_) {
        return;
    }
    // This copy keeps the clip alive if an event stops or replaces it.
    const auto clip = playing_;
    const float before = time_;
    time_ += delta * speed_ * ClipSpeed(clip->Name);
    const bool first = entered_;
    // Cleared before the events fire, so a Begin called from one can set it again for the next
    // step.
    entered_ = false;
    // For a non-looping clip of length 1.0, a step from 0.9 to 1.1 fires events only up to 1.0; a
    // looping clip passes 1.1 unwrapped.
    FireClipEvents(*clip, before, clip->Loop ? time_ : std::min(time_, clip->Length), first);
    // If an event started another clip, that one must not be stopped here.
    if (playing_ == clip && !clip->Loop && time_ >= clip->Length) {
        Stop();
    }
}

}  // namespace Platform
