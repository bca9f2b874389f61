#pragma once
// The mode reminder of one lobby button: a "new mode" bubble while its flag is set, and a
// pointing hand shown once, at the first showing after its mode unlocked while it was hidden.
// The manager sets it up with the saved flags and saves what changes.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "base/TypeName.h"
#include "client/features/reminders/UINewModeBubble.h"
#include "client/ui/framework/UIBase.h"
#include "platform/Resource.h"
#include "platform/SceneNode.h"
#include "platform/resources/SerializedMembers.h"
#include "records/progression/ModeReminderData.h"
#include "records/progression/ReminderModeType.h"

namespace Meta::BusEvents {
class EventContentVisited;
}

namespace Meta::Managers {
class ContentManager;
}

namespace Client {

class UIComponentBase;

class UIModeReminder : public UIBase {
public:
    using Handler = std::function<void(UIModeReminder&)>;

    UIModeReminder();
    ~UIModeReminder() override;

    static const Platform::SerializedMembers<UIModeReminder>& Serialized();

    const std::vector<Meta::Progression::ReminderModeType>& ModeTypes() const { return modeTypes_; }
    bool IsHideAllRemindersOnClick() const { return isHideAllRemindersOnClick_; }
    // None until set up.
    std::optional<Meta::Progression::ModeReminderData>& ReminderData() { return reminderData_; }
    const std::optional<Meta::Progression::ModeReminderData>& ReminderData() const { return reminderData_; }
    bool HasChangeHandler() const { return static_cast<bool>(changeCallback_); }
    bool HasBubble() const;
    bool HasHand() const { return hand_.IsAlive(); }
    std::shared_ptr<UINewModeBubble> Bubble() const { return bubble_.lock(); }

    // Copies the data when given; else the editor defaults, and no hand while on screen now.
    void Setup(Handler clickCallback, Handler changeCallback, const Meta::Progression::ModeReminderData* data);
    void MakeActivate();
    void MakeNotActive();
    // The hand check, once per showing.
    void Init();
    bool IsVisited();
    void CreateHand();
    void DestroyHand();
    void CreateBubble();
    void DestroyBubble();
    void OnClick();
    void OnEventContentVisited(Meta::BusEvents::EventContentVisited& event);

protected:
    void Activate() override;
    void TearDown() override;
    void Subscribe() override;
    void Unsubscribe() override;

private:
    Meta::Managers::ContentManager& Content();
    void UnbindClick();

    std::weak_ptr<UIComponentBase> button_;
    std::shared_ptr<const Platform::NodeTemplate> uiNewModeBubbleTemplate_;
    UINewModeBubble::Offset offset_ = UINewModeBubble::Offset::None;
    std::shared_ptr<const Platform::NodeTemplate> handTemplate_;
    Platform::NodeHandle handParent_;
    std::vector<Meta::Progression::ReminderModeType> modeTypes_;
    bool isShowBubble_ = false;
    bool isShowHand_ = false;
    bool isHideAllRemindersOnClick_ = false;
    bool requireVisitedCheck_ = false;

    Handler clickCallback_;
    Handler changeCallback_;
    std::weak_ptr<UINewModeBubble> bubble_;
    Platform::NodeHandle hand_;
    bool isInitialised_ = false;
    std::optional<Meta::Progression::ModeReminderData> reminderData_;
    std::shared_ptr<Meta::Managers::ContentManager> contentManager_;
    std::weak_ptr<UIComponentBase> boundButton_;
    uint64_t clickToken_ = 0;
    bool subscribed_ = false;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::UIModeReminder, "Client.UIModeReminder")
