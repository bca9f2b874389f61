#pragma once
// The platform consent SDK's answer as the consent flow and its users see it.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Client {

enum class ConsentStatus : int32_t { Unknown = 0, NotRequired = 1, Required = 2, Obtained = 3 };

// "Unknown", "NotRequired", "Required" or "Obtained".
std::string_view ConsentStatusName(ConsentStatus status);

struct ConsentFormError {
    int32_t ErrorCode = 0;
    std::string Message;
    bool operator==(const ConsentFormError&) const = default;
};

struct ConsentResult {
    bool IsConsentReceived = false;
    std::optional<ConsentFormError> Error;
    ConsentStatus Status = ConsentStatus::Unknown;
    bool operator==(const ConsentResult&) const = default;
};

// How the whole consent flow ended: whether the window was accepted, whether the platform step
// applied, and the status it ended with.
struct ConsentOutcome {
    bool WindowAccepted = false;
    bool PlatformStepApplied = false;
    ConsentStatus Status = ConsentStatus::Unknown;
    bool operator==(const ConsentOutcome&) const = default;

    // Given only for an accepted window whose platform step found consent or did not apply.
    bool IsGiven() const {
        return WindowAccepted && (!PlatformStepApplied || Status == ConsentStatus::Obtained ||
                                  Status == ConsentStatus::NotRequired);
    }
};

}  // namespace Client
