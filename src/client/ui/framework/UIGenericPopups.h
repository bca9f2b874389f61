#pragma once
// The shared popups every feature reports, asks and warns through: a message with one button,
// a timer message, a confirmation, the error popup with public codes, a titled description,
// the good-luck message, a scrolling long text, the battle pause, the two popups of the save
// journal and the connection check. A popup with an OK callback calls it after closing, and
// only from the paths named on each class.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/TypeName.h"
#include "client/core/Cancellation.h"
#include "client/ui/framework/AbstractUISetup.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UIPopupSetups.h"
#include "client/ui/framework/UIWindowBase.h"
#include "platform/SceneNode.h"
#include "platform/resources/SerializedMembers.h"

namespace Platform {
class Label;
class RectTransform;
}  // namespace Platform

namespace Client {

class CustomScrollRect;
class UIButtonStyleSwitcher;
class UILocalize;
class UIScrollShadows;

// The message whose text a countdown keeps rewriting; its owner raises the ticks.
struct UISetupPopupTimerMessage : UISetupPopupMessage {
    UISetupPopupTimerMessage(std::string windowCaption, std::string windowDescription, std::string buttonOkCaption,
                             UIButtonStyle buttonOkStyle, std::function<void()> buttonOkCallback);
    ~UISetupPopupTimerMessage() override;
    std::string_view TypeName() const override { return "UISetupPopupTimerMessage"; }

    void InvokeAction(int32_t count) { TickAction.Raise(count); }

    UIEvent<int32_t> TickAction;
};

struct UISetupPopupConfirmation : AbstractUISetup {
    UISetupPopupConfirmation(std::string caption, std::string message, std::function<void()> confirmationCallback,
                             std::function<void()> declineCallback);
    ~UISetupPopupConfirmation() override;
    std::string_view TypeName() const override { return "UISetupPopupConfirmation"; }

    std::string Caption;
    std::string Message;
    std::function<void()> ConfirmationCallback;
    std::function<void()> DeclineCallback;
};

struct UISetupDescription : AbstractUISetup {
    UISetupDescription(std::string title, std::string subtitle, std::string content, const std::string& windowName);
    ~UISetupDescription() override;
    std::string_view TypeName() const override { return "UISetupDescription"; }

    std::string Title;
    std::string Subtitle;
    std::string Content;
};

struct UISetupPopupGoodLuck : AbstractUISetup {
    UISetupPopupGoodLuck(std::string windowCaption, std::string windowDescription, std::string secondDescription,
                         std::string buttonOkCaption, UIButtonStyle buttonOkStyle, std::function<void()> buttonOkCallback);
    ~UISetupPopupGoodLuck() override;
    std::string_view TypeName() const override { return "UISetupPopupGoodLuck"; }

    std::string WindowCaption;
    std::string WindowDescription;
    std::string SecondDescription;
    std::string ButtonOkCaption;
    UIButtonStyle ButtonOkStyle = UIButtonStyle::Gold;
    std::function<void()> ButtonOkCallback;
};

struct UISetupPopupLongText : AbstractUISetup {
    UISetupPopupLongText(std::string caption, std::string text, const std::string& windowName);
    ~UISetupPopupLongText() override;
    std::string_view TypeName() const override { return "UISetupPopupLongText"; }

    std::string Caption;
    std::string Text;
};

struct UISetupPopupPause : AbstractUISetup {
    ~UISetupPopupPause() override;
    std::string_view TypeName() const override { return "UISetupPopupPause"; }
};

struct UISetupPopupConnectionCheck : AbstractUISetup {
    explicit UISetupPopupConnectionCheck(std::function<void()> reconnectCall);
    ~UISetupPopupConnectionCheck() override;
    std::string_view TypeName() const override { return "UISetupPopupConnectionCheck"; }

    std::function<void()> ReconnectCall;
};

// The caption, description and OK button that the message family shares.
class UIMessageParts {
public:
    virtual ~UIMessageParts();

protected:
    // A given caption switches the localiser off; an empty one leaves the localiser's text.
    void SetButton(const std::string& caption, UIButtonStyle style) const;

    std::weak_ptr<Platform::Label> captionWindow_;
    std::weak_ptr<Platform::Label> captionMessage_;
    std::weak_ptr<UIButton> buttonOk_;
    std::weak_ptr<UIButtonStyleSwitcher> styleSwitcher_;
    std::weak_ptr<Platform::Label> captionButton_;
    std::weak_ptr<UILocalize> i2Localize_;
};

class UIPopupMessage : public UIPopupBase<UISetupPopupMessage>, public UIMessageParts {
public:
    UIPopupMessage();
    ~UIPopupMessage() override;
    // Closes, then calls the OK callback.
    void CloseWindow();
    static const Platform::SerializedMembers<UIPopupMessage>& Serialized();

protected:
    void Initialize() override;
    bool SetContent(UISetupPopupMessage& setup) override;

    std::function<void()> buttonOkCallback_;
};

// Stays until its owner deactivates it: Close, the back key and the close button do nothing.
class UIPopupTimerMessage : public UIPopupBase<UISetupPopupTimerMessage>, public UIMessageParts {
public:
    UIPopupTimerMessage();
    ~UIPopupTimerMessage() override;
    void Close() override {}
    // Only calls the OK callback.
    void OkClick();
    static const Platform::SerializedMembers<UIPopupTimerMessage>& Serialized();

protected:
    void Initialize() override;
    bool SetContent(UISetupPopupTimerMessage& setup) override;

private:
    void Tick(int32_t count);

    std::function<void()> buttonOkCallback_;
    std::string description_;
    // The setup stays with the popup as its Setup(); the handler goes with it.
    std::optional<UIEvent<int32_t>::Token> tickToken_;
};

class UIPopupConfirmation : public UIPopupBase<UISetupPopupConfirmation> {
public:
    UIPopupConfirmation();
    ~UIPopupConfirmation() override;
    void ButtonConfirmClicked();
    void ButtonDeclineClicked();
    static const Platform::SerializedMembers<UIPopupConfirmation>& Serialized();

protected:
    void Initialize() override;
    bool SetContent(UISetupPopupConfirmation& setup) override;

private:
    std::weak_ptr<Platform::Label> caption_;
    std::weak_ptr<Platform::Label> message_;
    std::weak_ptr<UIButton> buttonConfirm_;
    std::weak_ptr<UIButton> buttonDecline_;
    std::function<void()> confirmationCallback_;
    std::function<void()> declineCallback_;
};

// Any way of closing calls the OK callback afterwards.
class UIPopupException : public UIPopupBase<UISetupPopupException> {
public:
    static constexpr const char* OkButtonKey = "OK_Button_Name";

    UIPopupException();
    ~UIPopupException() override;
    void Close() override;
    static const Platform::SerializedMembers<UIPopupException>& Serialized();

protected:
    void Initialize() override;
    bool SetContent(UISetupPopupException& setup) override;

private:
    std::weak_ptr<Platform::Label> captionWindow_;
    std::weak_ptr<Platform::Label> captionMessage_;
    std::weak_ptr<Platform::Label> captionCodes_;
    std::weak_ptr<Platform::Label> captionButton_;
    std::weak_ptr<UIButton> buttonOk_;
    std::function<void()> buttonOkCallback_;
};

class UIPopupDescription : public UIPopupBase<UISetupDescription> {
public:
    UIPopupDescription();
    ~UIPopupDescription() override;
    static const Platform::SerializedMembers<UIPopupDescription>& Serialized();

protected:
    bool SetContent(UISetupDescription& setup) override;

private:
    std::weak_ptr<Platform::Label> title_;
    std::weak_ptr<Platform::Label> subTitle_;
    std::weak_ptr<Platform::Label> content_;
};

class UIPopupGoodLuck : public UIPopupBase<UISetupPopupGoodLuck>, public UIMessageParts {
public:
    UIPopupGoodLuck();
    ~UIPopupGoodLuck() override;
    void CloseWindow();
    static const Platform::SerializedMembers<UIPopupGoodLuck>& Serialized();

protected:
    void Initialize() override;
    bool SetContent(UISetupPopupGoodLuck& setup) override;

private:
    std::weak_ptr<Platform::Label> captionSecondMessage_;
    std::function<void()> buttonOkCallback_;
};

// Sized to its text within the height bounds; scrolls only when the text does not fit.
class UIPopupLongText : public UIPopupBase<UISetupPopupLongText> {
public:
    UIPopupLongText();
    ~UIPopupLongText() override;
    static const Platform::SerializedMembers<UIPopupLongText>& Serialized();

protected:
    void Initialize() override;
    bool SetContent(UISetupPopupLongText& setup) override;

private:
    std::weak_ptr<UIScrollShadows> scrollViewGradients_;
    std::weak_ptr<CustomScrollRect> scroll_;
    std::weak_ptr<Platform::Label> caption_;
    std::weak_ptr<Platform::Label> content_;
    std::weak_ptr<UIButton> buttonClose2_;
    std::weak_ptr<Platform::RectTransform> targetLayoutRect_;
    float heightCorrection_ = 100.0f;
    float heightMax_ = 1050.0f;
    float heightMin_ = 250.0f;
};

// Freezes the battle while shown; resuming only leaves Pause for Battle.
class UIPopupPause : public UIPopupBase<UISetupPopupPause> {
public:
    static constexpr const char* OwnerName = "UIPopupPause";

    UIPopupPause();
    ~UIPopupPause() override;
    void ButtonContinueClicked();
    void ButtonCancelWarClicked();
    void HandleBack() override;
    static const Platform::SerializedMembers<UIPopupPause>& Serialized();

protected:
    void Initialize() override;
    bool SetContent(UISetupPopupPause&) override { return true; }
    void Activate() override;
    void Final() override;
    void Update() override;

private:
    void Resume();

    std::weak_ptr<UIButton> buttonContinue_;
    std::weak_ptr<UIButton> buttonMenu_;
    bool shown_ = false;
};

// Shown when the journal desynchronised; the application quits from its close action, so its
// time factor 0 is never taken back.
class UIPopupDesync : public UIPopupBase<UISetupPopupDesync> {
public:
    static constexpr const char* DescriptionKey = "desink_error_description";
    static constexpr const char* OwnerName = "UIPopupDesync";

    UIPopupDesync();
    ~UIPopupDesync() override;
    void Close() override;
    // The translated description with the public code, and the log id on a line of its own.
    static std::string MessageText(const std::string& description, const std::string& logId);
    static const Platform::SerializedMembers<UIPopupDesync>& Serialized();

protected:
    void Initialize() override;
    bool SetContent(UISetupPopupDesync& setup) override;
    void Activate() override;

private:
    std::weak_ptr<Platform::Label> captionMessage_;
    std::weak_ptr<UIButton> buttonOk_;
    std::function<void()> buttonOkCallback_;
};

// Waits for the journal; the save service cancels the token (on the main thread) to close it.
class UIPopupWaitJournalSync : public UIPopupBase<UISetupWaitJournalSyncPopup> {
public:
    static constexpr const char* OwnerName = "UIPopupWaitJournalSync";

    UIPopupWaitJournalSync();
    ~UIPopupWaitJournalSync() override;
    // Calls the restart action while the popup is alive.
    void Exit();
    bool IsAlive() const { return alive_; }
    static const Platform::SerializedMembers<UIPopupWaitJournalSync>& Serialized();

protected:
    bool SetContent(UISetupWaitJournalSyncPopup& setup) override;
    void Activate() override;
    void TearDown() override;
    void OnDestroy() override;

private:
    std::weak_ptr<UIButton> reloadButton_;
    std::weak_ptr<Platform::Label> description_;
    std::weak_ptr<Platform::Label> title_;
    Tasks::CancellationToken cancellationToken_;
    Tasks::CancellationTokenRegistration cancelRegistration_;
    bool alive_ = true;
    std::function<void()> restartAction_;
    std::optional<UIEvent<>::Token> reloadToken_;
};

// The reconnect button hides while a reconnect runs and comes back after the timeout.
class UIPopupConnectionCheck : public UIPopupBase<UISetupPopupConnectionCheck> {
public:
    static constexpr const char* LoadingSceneName = "Loading";

    UIPopupConnectionCheck();
    ~UIPopupConnectionCheck() override;
    void ButtonReconnectClicked();
    // In the loading scene the object is destroyed, elsewhere the popup closes normally.
    void Close() override;
    static const Platform::SerializedMembers<UIPopupConnectionCheck>& Serialized();

protected:
    void Initialize() override;
    bool SetContent(UISetupPopupConnectionCheck& setup) override;
    void Update() override;

private:
    std::weak_ptr<UIButton> buttonReconnect_;
    Platform::NodeHandle captionLoading_;
    float timeout_ = 5.0f;
    std::function<void()> reconnectAction_;
    double reconnectTs_ = 0.0;
};

// Registers the popups above with the resource types.
void RegisterGenericPopupTypes();

}  // namespace Client

EMBER_TYPE_NAME(Client::UIPopupMessage, "Client.UIPopupMessage")
EMBER_TYPE_NAME(Client::UIPopupTimerMessage, "Client.UIPopupTimerMessage")
EMBER_TYPE_NAME(Client::UIPopupConfirmation, "Client.UIPopupConfirmation")
EMBER_TYPE_NAME(Client::UIPopupException, "Client.UIPopupException")
EMBER_TYPE_NAME(Client::UIPopupDescription, "Client.UIPopupDescription")
EMBER_TYPE_NAME(Client::UIPopupGoodLuck, "Client.UIPopupGoodLuck")
EMBER_TYPE_NAME(Client::UIPopupLongText, "Client.UIPopupLongText")
EMBER_TYPE_NAME(Client::UIPopupPause, "Client.UIPopupPause")
EMBER_TYPE_NAME(Client::UIPopupDesync, "Client.UIPopupDesync")
EMBER_TYPE_NAME(Client::UIPopupWaitJournalSync, "Client.UIPopupWaitJournalSync")
EMBER_TYPE_NAME(Client::UIPopupConnectionCheck, "Client.UIPopupConnectionCheck")
EMBER_TYPE_NAME(Client::UISetupPopupTimerMessage, "Client.UISetupPopupTimerMessage")
EMBER_TYPE_NAME(Client::UISetupPopupConfirmation, "Client.UISetupPopupConfirmation")
EMBER_TYPE_NAME(Client::UISetupDescription, "Client.UISetupDescription")
EMBER_TYPE_NAME(Client::UISetupPopupGoodLuck, "Client.UISetupPopupGoodLuck")
EMBER_TYPE_NAME(Client::UISetupPopupLongText, "Client.UISetupPopupLongText")
EMBER_TYPE_NAME(Client::UISetupPopupPause, "Client.UISetupPopupPause")
EMBER_TYPE_NAME(Client::UISetupPopupConnectionCheck, "Client.UISetupPopupConnectionCheck")
