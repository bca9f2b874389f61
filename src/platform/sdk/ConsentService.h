#pragma once
// The consent-form SDK: a prompt that stays open until the user answers. The stand-in answers
// at the frame the settings or the test choose (or never), given or refused.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/IEngine.h"
#include "platform/PlatformSettings.h"
#include "platform/app/FrameQueue.h"
#include "platform/sdk/SdkRecorder.h"

namespace Platform {

enum class ConsentStatus { Unknown, Given, Refused };

class IConsentService {
public:
    virtual ~IConsentService() = default;
    // Opens the prompt; answered hears the status once the user answers. A prompt asked for
    // while one is open joins it.
    virtual void ShowPrompt(std::function<void(ConsentStatus)> answered) = 0;
    virtual bool IsPromptOpen() const = 0;
    virtual ConsentStatus Status() const = 0;
};

class RecordingConsentService final : public IConsentService {
public:
    // Answers as settings says (ConsentFrames, ConsentGiven).
    RecordingConsentService(std::shared_ptr<IEngine> engine, const PlatformSettings& settings,
                            std::filesystem::path file = {});

    void ShowPrompt(std::function<void(ConsentStatus)> answered) override;
    bool IsPromptOpen() const override { return open_; }
    ConsentStatus Status() const override { return status_; }

    // The test's choice for prompts opened after it: answered frames later (-1: never).
    void SetAnswer(int32_t frames, bool given) {
        frames_ = frames;
        given_ = given;
    }
    std::vector<SdkCall> Calls() const { return recorder_.Calls(); }

private:
    void Answer(ConsentStatus status);

    std::shared_ptr<IEngine> engine_;
    FrameQueue queue_;
    SdkRecorder recorder_;
    int32_t frames_;
    bool given_;
    bool open_ = false;
    ConsentStatus status_ = ConsentStatus::Unknown;
    std::vector<std::function<void(ConsentStatus)>> waiting_;
};

// The process's consent SDK; until one is installed, a recorder without a file on Engine::Current().
class ConsentService {
public:
    static std::shared_ptr<IConsentService> Current();
    static std::shared_ptr<IConsentService> Install(std::shared_ptr<IConsentService> consent);
};

}  // namespace Platform
