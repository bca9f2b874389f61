#pragma once
// The roulette badge of the home page and the lobby widget: the progress line's rewards to
// take, the free roll, and a roulette not seen yet; nothing while the roulette is closed.

#include <memory>
#include <string>

#include "base/TypeName.h"
#include "client/ui/framework/ReminderModel.h"

namespace Meta::Managers {
class RouletteService;
}

namespace Client {

class RouletteServiceClient;

class RouletteReminderSource final : public ReminderSourceBase {
public:
    static constexpr const char* TimerKeyPrefix = "RouletteReminderTimerKey_";
    static constexpr float RouletteReminderUpdateInterval = 2.5f;

    // reminderKey names the timer entry: one live source per key.
    explicit RouletteReminderSource(const std::string& reminderKey);
    ~RouletteReminderSource() override;
    ReminderData Get() override;
    ReminderStyle GetStyle() override { return ReminderStyle::CreateDefault(); }
    void Update() { RaiseUpdated(); }
    const std::string& TimerKey() const { return timerKey_; }

private:
    std::shared_ptr<Meta::Managers::RouletteService> rouletteService_;
    std::shared_ptr<RouletteServiceClient> rouletteServiceClient_;
    std::string timerKey_;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::RouletteReminderSource, "Client.RouletteReminderSource")
