#pragma once
// The player's answer to the analytics consent prompt, as the consent flow sets it.

namespace Client {

class IAnalyticsConsent {
public:
    // Pending until the flow ends; anything but Given (declined, failed, unreadable) is NotGiven.
    enum class Answer { Pending, Given, NotGiven };

    virtual ~IAnalyticsConsent();
    virtual Answer ConsentAnswer() const = 0;
};

// An answer fixed by its owner (tests, hosts without a consent prompt).
class FixedAnalyticsConsent final : public IAnalyticsConsent {
public:
    explicit FixedAnalyticsConsent(Answer answer) : answer_(answer) {}
    ~FixedAnalyticsConsent() override;
    Answer ConsentAnswer() const override { return answer_; }
    void SetAnswer(Answer answer) { answer_ = answer; }

private:
    Answer answer_;
};

}  // namespace Client
