#pragma once
// Among several reminder buttons only the one whose mode was first saved most recently keeps
// its hand.

#include <memory>
#include <vector>

#include "base/TypeName.h"
#include "client/ui/framework/UIBase.h"
#include "platform/resources/SerializedMembers.h"

namespace Client {

class UIModeReminder;

class UIModeRemindersGroupChecker : public UIBase {
public:
    UIModeRemindersGroupChecker();
    ~UIModeRemindersGroupChecker() override;

    static const Platform::SerializedMembers<UIModeRemindersGroupChecker>& Serialized();

    // Every button lists at least one mode; its first one is compared.
    void ShowHandOnlyForLastOpened();

protected:
    void Activate() override;

private:
    std::vector<std::weak_ptr<UIModeReminder>> reminders_;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::UIModeRemindersGroupChecker, "Client.UIModeRemindersGroupChecker")
