#pragma once
// The race button of the home page's widget column: the race's countdown every 5 s, the grey
// look during the announce period and the race's badge. Its model is made by the view.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/TypeName.h"
#include "client/ui/framework/UIWidget.h"
#include "platform/resources/SerializedMembers.h"

namespace Platform {
class Image;
}

namespace Client::Races {
class RaceReminderSource;
}

namespace Client {

class UIButton;
class UICloudTimer;
class UIReminder;
class WidgetRace;

class UIWidgetRace final : public UIWidget {
public:
    static constexpr float UpdateInterval = 5.0f;

    UIWidgetRace();
    ~UIWidgetRace() override;

    void SetContent(const std::string& raceId, int32_t groupIndex);
    std::string WidgetTypeName() const override;
    // The name of the repeating timer while shown.
    std::string TimerName() const { return "UIWidgetRace_" + raceServerId_; }
    const std::shared_ptr<Races::RaceReminderSource>& ReminderSource() const { return raceReminderSource_; }

    static const Platform::SerializedMembers<UIWidgetRace>& Serialized();

protected:
    void Initialize() override;
    void Activate() override;
    void TearDown() override;

private:
    void SetupWidget();
    void UpdateTimer();
    // The tap opens the race window itself: the model's Open is left to the base and does nothing.
    void OpenRaceWindow();

    std::vector<std::weak_ptr<Platform::Image>> targetImages_;
    std::string grayscaleMaterial_;
    std::weak_ptr<UIButton> button_;
    std::weak_ptr<UICloudTimer> cloudTimer_;
    std::weak_ptr<UIReminder> uiReminder_;
    std::shared_ptr<Races::RaceReminderSource> raceReminderSource_;
    std::string raceServerId_;
    int32_t groupIndex_ = 0;
    bool timerRunning_ = false;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::UIWidgetRace, "Client.UIWidgetRace")
