#pragma once
// The consent-form SDK: a prompt that stays open until the user answers, and the platform's
// consent form (status, information update, the form when required, the privacy options). The
// stand-in answers at the frame the settings or the test choose (or never).

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/IEngine.h"
#include "platform/PlatformSettings.h"
#include "platform/app/FrameQueue.h"
#include "platform/sdk/SdkRecorder.h"

namespace Platform {

enum class ConsentStatus { Unknown, Given, Refused };

// The consent form's own status, numbered as the SDK numbers it.
enum class ConsentFormStatus : int32_t { Unknown = 0, NotRequired = 1, Required = 2, Obtained = 3 };

struct ConsentFormError {
    int32_t Code = 0;
    std::string Message;
    bool operator==(const ConsentFormError&) const = default;
};

struct ConsentRequestParameters {
    bool TagForUnderAgeOfConsent = false;
};

// An answer of the form SDK: none on success.
using ConsentFormCallback = std::function<void(std::optional<ConsentFormError>)>;

class IConsentService {
public:
    virtual ~IConsentService() = default;
    virtual ConsentFormStatus FormStatus() const = 0;
    // done hears the update's error, or none, in a later frame.
    virtual void RequestConsentInfoUpdate(const ConsentRequestParameters& parameters, ConsentFormCallback done) = 0;
    // Shows the form when the status is Required; closed hears its error, or none.
    virtual void LoadAndShowConsentFormIfRequired(ConsentFormCallback closed) = 0;
    virtual void ShowPrivacyOptionsForm(ConsentFormCallback closed) = 0;
    virtual bool CanRequestAds() const = 0;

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

    ConsentFormStatus FormStatus() const override { return formStatus_; }
    void RequestConsentInfoUpdate(const ConsentRequestParameters& parameters, ConsentFormCallback done) override;
    void LoadAndShowConsentFormIfRequired(ConsentFormCallback closed) override;
    void ShowPrivacyOptionsForm(ConsentFormCallback closed) override;
    bool CanRequestAds() const override {
        return formStatus_ == ConsentFormStatus::Obtained || formStatus_ == ConsentFormStatus::NotRequired;
    }

    // The form's script. The status as it stands now; an update answers in the next frame with
    // updateError, or changes the status to statusAfterUpdate when one is given.
    void SetFormStatus(ConsentFormStatus status) { formStatus_ = status; }
    void SetUpdateAnswer(std::optional<ConsentFormError> updateError, std::optional<ConsentFormStatus> statusAfterUpdate) {
        updateError_ = std::move(updateError);
        statusAfterUpdate_ = statusAfterUpdate;
    }
    // A shown form (or the privacy options) closes frames later (-1: never) with formError, or
    // leaves the status statusAfterClose. Without a script a form closes after the settings'
    // frames, Obtained when they say given and Required otherwise.
    void SetFormAnswer(int32_t frames, std::optional<ConsentFormError> formError, ConsentFormStatus statusAfterClose) {
        formFrames_ = frames;
        formError_ = std::move(formError);
        statusAfterClose_ = statusAfterClose;
    }

    // The test's choice for prompts opened after it: answered frames later (-1: never).
    void SetAnswer(int32_t frames, bool given) {
        frames_ = frames;
        given_ = given;
    }
    std::vector<SdkCall> Calls() const { return recorder_.Calls(); }

private:
    void Answer(ConsentStatus status);
    void ShowForm(ConsentFormCallback closed);

    std::shared_ptr<IEngine> engine_;
    FrameQueue queue_;
    SdkRecorder recorder_;
    int32_t frames_;
    bool given_;
    bool open_ = false;
    ConsentStatus status_ = ConsentStatus::Unknown;
    std::vector<std::function<void(ConsentStatus)>> waiting_;
    ConsentFormStatus formStatus_ = ConsentFormStatus::Unknown;
    std::optional<ConsentFormError> updateError_;
    std::optional<ConsentFormStatus> statusAfterUpdate_;
    int32_t formFrames_;
    std::optional<ConsentFormError> formError_;
    ConsentFormStatus statusAfterClose_;
};

// The process's consent SDK; until one is installed, a recorder without a file on Engine::Current().
class ConsentService {
public:
    static std::shared_ptr<IConsentService> Current();
    static std::shared_ptr<IConsentService> Install(std::shared_ptr<IConsentService> consent);
};

}  // namespace Platform
