#pragma once
// A button that switches the reminders of its modes off.

#include <memory>
#include <vector>

#include "base/TypeName.h"
#include "client/ui/framework/UIBase.h"
#include "platform/resources/SerializedMembers.h"
#include "records/progression/ReminderModeType.h"

namespace Client {

class UIComponentBase;

class UIModeReminderDisabler : public UIBase {
public:
    UIModeReminderDisabler();
    ~UIModeReminderDisabler() override;

    static const Platform::SerializedMembers<UIModeReminderDisabler>& Serialized();

    // Deactivates each mode in order.
    void OnClick();

protected:
    void Initialize() override;

private:
    std::weak_ptr<UIComponentBase> button_;
    std::vector<Meta::Progression::ReminderModeType> modeTypes_;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::UIModeReminderDisabler, "Client.UIModeReminderDisabler")
