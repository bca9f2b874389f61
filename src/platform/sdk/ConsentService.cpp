#include "platform/sdk/ConsentService.h"

#include "platform/Engine.h"

namespace Platform {

RecordingConsentService::RecordingConsentService(std::shared_ptr<IEngine> engine, const PlatformSettings& settings,
                                                 std::filesystem::path file)
    : engine_(std::move(engine)),
      queue_(*engine_),
      recorder_(std::move(file)),
      frames_(settings.ConsentFrames),
      given_(settings.ConsentGiven) {}

void RecordingConsentService::ShowPrompt(std::function<void(ConsentStatus)> answered) {
    recorder_.Record({"ShowPrompt", {}});
    waiting_.push_back(std::move(answered));
    if (open_) return;
    open_ = true;
    if (frames_ < 0) return;
    const auto status = given_ ? ConsentStatus::Given : ConsentStatus::Refused;
    queue_.Post(frames_, [this, status] { Answer(status); });
}

void RecordingConsentService::Answer(ConsentStatus status) {
    open_ = false;
    status_ = status;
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
