/*
 * Plays the consent prompt and the consent form as two separate state machines, each answering
 * through the frame queue. The form's status moves through RequestConsentInfoUpdate and ShowForm,
 * while the prompt's moves through ShowPrompt and Answer; neither affects the other. In both,
 * state changes before callbacks run, so a callback sees the new status.
 */
#include "platform/sdk/ConsentService.h"

#include <algorithm>

#include "platform/Engine.h"

namespace Platform {

// ConsentFrames seeds both the prompt's and the form's delay; SetAnswer and SetFormAnswer then
// change them separately.
RecordingConsentService::RecordingConsentService(std::shared_ptr<IEngine> engine, const PlatformSettings& settings,
                                                 std::filesystem::path file)
    : engine_(std::move(engine)),
      queue_(*engine_),
      recorder_(std::move(file)),
      frames_(settings.ConsentFrames),
      given_(settings.ConsentGiven),
      formFrames_(settings.ConsentFrames),
      statusAfterClose_(settings.ConsentGiven ? ConsentFormStatus::Obtained : ConsentFormStatus::Required) {}

void RecordingConsentService::RequestConsentInfoUpdate(const ConsentRequestParameters& parameters,
                                                       ConsentFormCallback done) {
    recorder_.Record({"RequestConsentInfoUpdate", {{"tagForUnderAgeOfConsent", parameters.TagForUnderAgeOfConsent}}});
    queue_.Post(1, [this, done = std::move(done)] {
        // The scripted answer is read in this frame, not at the request, so SetUpdateAnswer still
        // counts in between. An error leaves the status unchanged.
        if (!updateError_ && statusAfterUpdate_) formStatus_ = *statusAfterUpdate_;
        if (done) done(updateError_);
    });
}

void RecordingConsentService::LoadAndShowConsentFormIfRequired(ConsentFormCallback closed) {
    recorder_.Record({"LoadAndShowConsentFormIfRequired", {}});
    // Unknown also lands here, so without an update or a set status no form is shown and closed
    // hears no error.
    if (formStatus_ != ConsentFormStatus::Required) {
        queue_.Post(1, [closed = std::move(closed)] {
            if (closed) closed(std::nullopt);
        });
        return;
    }
    ShowForm(std::move(closed));
}

void RecordingConsentService::ShowPrivacyOptionsForm(ConsentFormCallback closed) {
    recorder_.Record({"ShowPrivacyOptionsForm", {}});
    ShowForm(std::move(closed));
}

void RecordingConsentService::ShowForm(ConsentFormCallback closed) {
    // With negative frames the callback is dropped and never called.
    if (formFrames_ < 0) return;
    queue_.Post(std::max(formFrames_, 1), [this, closed = std::move(closed)] {
        if (!formError_) formStatus_ = statusAfterClose_;
        if (closed) closed(formError_);
    });
}

void RecordingConsentService::ShowPrompt(std::function<void(ConsentStatus)> answered) {
    recorder_.Record({"ShowPrompt", {}});
    waiting_.push_back(std::move(answered));
    // Later callers only join the waiting list; the one posted answer serves them all.
    if (open_) return;
    open_ = true;
    if (frames_ < 0) return;
    // Fixed when the prompt opens, so a later SetAnswer affects the next prompt.
    const auto status = given_ ? ConsentStatus::Given : ConsentStatus::Refused;
    queue_.Post(frames_, [this, status] { Answer(status); });
}

void RecordingConsentService::Answer(ConsentStatus status) {
    open_ = false;
    status_ = status;
    // The list is emptied before the loop and open_ is already false, so a callback that calls
    // ShowPrompt opens a new prompt instead of growing the list being walked.
    for (auto& answered : std::exchange(waiting_, {})) {
        if (answered) answered(status);
    }
}

std::shared_ptr<IConsentService> ConsentService::Current() {
    return ProcessSlot<IConsentService>::Current(
        [] { return std::make_shared<RecordingConsentService>(Engine::Current(), *PlatformSettings::Current()); });
}

std::shared_ptr<IConsentService> ConsentService::Install(std::shared_ptr<IConsentService> consent) {
    return ProcessSlot<IConsentService>::Install(std::move(consent));
}

}  // namespace Platform
