#pragma once
// The mode's badges: the territory tile's (a new chapter, else the track rewards waiting) and
// the map window's chapters button (a new chapter). Both ask the meta afresh on a 2.5 s timer,
// each under its own timer id (the key followed by "#" and a per-process number).

#include <memory>
#include <string>

#include "client/ui/framework/ReminderModel.h"

namespace Meta::Managers {
class BrambleSiegeService;
}

namespace BrambleSiege::Screens {

class BrambleSiegeReminderSource final : public Client::ReminderSourceBase {
public:
    static constexpr const char* BrambleSiegeReminderTimerKey = "BrambleSiegeReminderTimerKey";
    static constexpr float BrambleSiegeReminderTimerInterval = 2.5f;

    explicit BrambleSiegeReminderSource(const std::string& reminderKey);
    ~BrambleSiegeReminderSource() override;
    Client::ReminderData Get() override;
    Client::ReminderStyle GetStyle() override;
    void Tear();
    const std::string& TimerId() const { return timerId_; }

private:
    std::shared_ptr<Meta::Managers::BrambleSiegeService> service_;
    std::string timerId_;
    bool running_ = false;
};

class BrambleSiegeChapterAvailableReminderSource final : public Client::ReminderSourceBase {
public:
    static constexpr const char* BrambleSiegeReminderTimerKey = "BrambleSiegeChapterAvailableReminderSource";
    static constexpr float BrambleSiegeReminderTimerInterval = 2.5f;

    BrambleSiegeChapterAvailableReminderSource();
    ~BrambleSiegeChapterAvailableReminderSource() override;
    Client::ReminderData Get() override;
    Client::ReminderStyle GetStyle() override;
    void Tear();
    const std::string& TimerId() const { return timerId_; }

private:
    std::shared_ptr<Meta::Managers::BrambleSiegeService> service_;
    std::string timerId_;
    bool running_ = false;
};

// The first chapter in table order that is open, available and not visited yet.
bool HasOpenUnvisitedChapter(Meta::Managers::BrambleSiegeService& service);

}  // namespace BrambleSiege::Screens
