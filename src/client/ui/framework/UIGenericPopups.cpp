/*
 * Supplies the behaviour of eleven general-purpose popups together with the constructors of the
 * setup objects that fill them. A popup wires its buttons in Initialize, and SetContent then
 * copies texts, callbacks and flags out of the setup into labels and fields. Buttons lead to
 * Close, and in most popups the stored callback runs after that. Some popups also act on the game
 * while open: one switches the battle to its pause state, two set a modifier on game time, and one
 * runs a reconnect timeout. The tables near the end tie layout field names to C++ members, and a
 * single function registers the popup types with the resource system.
 */
#include "client/ui/framework/UIGenericPopups.h"

#include <algorithm>
#include <utility>

#include "base/Format.h"
#include "client/core/IBattleWarControl.h"
#include "client/core/errors/IHasLogId.h"
#include "client/core/errors/IHasPublicErrorCode.h"
#include "client/ui/framework/CustomScrollRect.h"
#include "client/ui/framework/GameStateController.h"
#include "client/ui/framework/GameTimeController.h"
#include "client/ui/framework/UIEffects.h"
#include "client/ui/framework/UILocalize.h"
#include "client/ui/framework/UIStyleSwitchers.h"
#include "client/util/Localization.h"
#include "platform/Engine.h"
#include "platform/resources/ResourceTypes.h"
#include "platform/time/Time.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"

namespace Client {

namespace {

// Labels are held weakly, so one that was never assigned or is already destroyed is skipped
// silently. A popup whose layout lacks a label can therefore still be filled.
void SetText(const std::weak_ptr<Platform::Label>& label, std::string text) {
    if (auto shown = label.lock()) shown->SetText(std::move(text));
}

void SetNodeActive(Platform::SceneNode* node, bool active) {
    if (node != nullptr) Platform::Engine::Current()->SetActive(*node, active);
}

// Resolves the handle at the moment of the call; a handle that yields null ends in the null check
// of the pointer overload.
void SetNodeActive(const Platform::NodeHandle& handle, bool active) { SetNodeActive(handle.Get(), active); }

// The popup's own address is the key of the modifier, which is why RemoveGameTimeModifier needs
// nothing but the same popup to find it. Without a controller the call does nothing.
template <class TPopup>
void SetGameTimeModifier(const TPopup& popup, const char* ownerName, float value) {
    if (auto* time = GameTimeController::Instance()) time->SetModifier(&popup, ownerName, value);
}

// Asks HasInstance before Instance, so a popup torn down when there is no controller does not
// request one just to remove an entry from it.
template <class TPopup>
void RemoveGameTimeModifier(const TPopup& popup) {
    if (GameTimeController::HasInstance()) GameTimeController::Instance()->RemoveModifier(&popup);
}

}  // namespace

UISetupPopupException::~UISetupPopupException() = default;
UISetupPopupDesync::~UISetupPopupDesync() = default;
UISetupWaitJournalSyncPopup::~UISetupWaitJournalSyncPopup() = default;
UISetupPopupMessage::UISetupPopupMessage() = default;
UISetupPopupMessage::UISetupPopupMessage(std::string windowCaption, std::string windowDescription,
                                         std::string buttonOkCaption, UIButtonStyle buttonOkStyle,
                                         std::function<void()> buttonOkCallback, bool disableNoClose)
    : WindowCaption(std::move(windowCaption)),
      WindowDescription(std::move(windowDescription)),
      ButtonOkCaption(std::move(buttonOkCaption)),
      ButtonOkStyle(buttonOkStyle),
      ButtonOkCallback(std::move(buttonOkCallback)),
      DisableNoClose(disableNoClose) {}
UISetupPopupMessage::~UISetupPopupMessage() = default;

// Passes false for disableNoClose. The timer popup's own SetContent does not read that flag, so
// setting it on this setup has no effect there.
UISetupPopupTimerMessage::UISetupPopupTimerMessage(std::string windowCaption, std::string windowDescription,
                                                   std::string buttonOkCaption, UIButtonStyle buttonOkStyle,
                                                   std::function<void()> buttonOkCallback)
    : UISetupPopupMessage(std::move(windowCaption), std::move(windowDescription), std::move(buttonOkCaption),
                          buttonOkStyle, std::move(buttonOkCallback), false) {}
UISetupPopupTimerMessage::~UISetupPopupTimerMessage() = default;

UISetupPopupConfirmation::UISetupPopupConfirmation(std::string caption, std::string message,
                                                   std::function<void()> confirmationCallback,
                                                   std::function<void()> declineCallback)
    : Caption(std::move(caption)),
      Message(std::move(message)),
      ConfirmationCallback(std::move(confirmationCallback)),
      DeclineCallback(std::move(declineCallback)) {}
UISetupPopupConfirmation::~UISetupPopupConfirmation() = default;

// The window name goes into the analytics metadata of the base and is not among the texts the
// popup displays.
UISetupDescription::UISetupDescription(std::string title, std::string subtitle, std::string content,
                                       const std::string& windowName)
    : AbstractUISetup(AnalyticsOverlayMetadata::WithWindowName(windowName)),
      Title(std::move(title)),
      Subtitle(std::move(subtitle)),
      Content(std::move(content)) {}
UISetupDescription::~UISetupDescription() = default;

UISetupPopupGoodLuck::UISetupPopupGoodLuck(std::string windowCaption, std::string windowDescription,
                                           std::string secondDescription, std::string buttonOkCaption,
                                           UIButtonStyle buttonOkStyle, std::function<void()> buttonOkCallback)
    : WindowCaption(std::move(windowCaption)),
      WindowDescription(std::move(windowDescription)),
      SecondDescription(std::move(secondDescription)),
      ButtonOkCaption(std::move(buttonOkCaption)),
      ButtonOkStyle(buttonOkStyle),
      ButtonOkCallback(std::move(buttonOkCallback)) {}
UISetupPopupGoodLuck::~UISetupPopupGoodLuck() = default;

UISetupPopupLongText::UISetupPopupLongText(std::string caption, std::string text, const std::string& windowName)
    : AbstractUISetup(AnalyticsOverlayMetadata::WithWindowName(windowName)),
      Caption(std::move(caption)),
      Text(std::move(text)) {}
UISetupPopupLongText::~UISetupPopupLongText() = default;

UISetupPopupPause::~UISetupPopupPause() = default;

UISetupPopupConnectionCheck::UISetupPopupConnectionCheck(std::function<void()> reconnectCall)
    : ReconnectCall(std::move(reconnectCall)) {}
UISetupPopupConnectionCheck::~UISetupPopupConnectionCheck() = default;

UIMessageParts::~UIMessageParts() = default;

// The style is applied in either case, but the caption has two sources. An empty caption hands the
// label back to its localize component, which matters if an earlier call had switched it off. A
// given caption is written literally.
void UIMessageParts::SetButton(const std::string& caption, UIButtonStyle style) const {
    if (auto switcher = styleSwitcher_.lock()) switcher->SetStyle(style);
    auto localize = i2Localize_.lock();
    if (caption.empty()) {
        if (localize) localize->SetEnabled(true);
        return;
    }
    // The localizer is switched off before the text is written, so that it does not compete with
    // the custom caption for the same label.
    if (localize) localize->SetEnabled(false);
    SetText(captionButton_, caption);
}


// UIPopupMessage

UIPopupMessage::UIPopupMessage() = default;
UIPopupMessage::~UIPopupMessage() = default;

void UIPopupMessage::Initialize() {
    UIPopupBase::Initialize();
    if (auto button = buttonOk_.lock()) button->OnClick.Subscribe([this] { CloseWindow(); });
}

// The setup is read once here; later changes to its texts or callback do not reach the popup.
// DisableNoClose works in one direction: true blocks closing by a click outside and hides the
// close button, while false leaves both as they already are.
bool UIPopupMessage::SetContent(UISetupPopupMessage& setup) {
    SetText(captionWindow_, setup.WindowCaption);
    SetText(captionMessage_, setup.WindowDescription);
    buttonOkCallback_ = setup.ButtonOkCallback;
    SetButton(setup.ButtonOkCaption, setup.ButtonOkStyle);
    if (setup.DisableNoClose) {
        SetDisableCloseMissclick(true);
        SetButtonCloseVisibility(false);
    }
    return true;
}

// The callback is copied to a local before Close, so nothing is read from the popup once it has
// closed. It runs last so that it finds this window closed already, for instance when it opens
// another one. Code that calls Close directly does not pass through here and so does not run the
// callback.
void UIPopupMessage::CloseWindow() {
    auto callback = buttonOkCallback_;
    Close();
    if (callback) callback();
}

// UIPopupTimerMessage

UIPopupTimerMessage::UIPopupTimerMessage() = default;
// The tick handler captures this, and the setup holding the event may be shared and live longer
// than the popup. Without unsubscribing, a later tick would call into a destroyed object. The cast
// is needed because Setup returns the base type, and it gives null if there is no setup.
UIPopupTimerMessage::~UIPopupTimerMessage() {
    if (tickToken_) {
        if (auto* setup = dynamic_cast<UISetupPopupTimerMessage*>(Setup().get())) setup->TickAction.Unsubscribe(*tickToken_);
    }
}

void UIPopupTimerMessage::Initialize() {
    UIPopupBase::Initialize();
    if (auto button = buttonOk_.lock()) button->OnClick.Subscribe([this] { OkClick(); });
}

// The popup listens to the setup itself: whoever holds the setup raises TickAction with a count,
// and Tick redraws the message. The token is kept for the destructor.
bool UIPopupTimerMessage::SetContent(UISetupPopupTimerMessage& setup) {
    tickToken_ = setup.TickAction.Subscribe([this](int32_t count) { Tick(count); });
    buttonOkCallback_ = setup.ButtonOkCallback;
    SetText(captionWindow_, setup.WindowCaption);
    // The plain description is stored because Tick appends to it anew. Reading the label back
    // instead would pile up the numbers of earlier ticks.
    description_ = setup.WindowDescription;
    SetText(captionMessage_, description_);
    SetButton(setup.ButtonOkCaption, setup.ButtonOkStyle);
    return true;
}

// Unlike the OK button of UIPopupMessage, this one does not close the window. It stays open, still
// counting, until the callback or other code closes it.
void UIPopupTimerMessage::OkClick() {
    if (buttonOkCallback_) buttonOkCallback_();
}

// With the description "Restart in " and a count of 5 the label reads "Restart in 5". The number
// is joined without a separator, so the description has to bring its own trailing space. Until the
// first tick the description stands alone.
void UIPopupTimerMessage::Tick(int32_t count) { SetText(captionMessage_, description_ + std::to_string(count)); }

// UIPopupConfirmation

UIPopupConfirmation::UIPopupConfirmation() = default;
UIPopupConfirmation::~UIPopupConfirmation() = default;

void UIPopupConfirmation::Initialize() {
    UIPopupBase::Initialize();
    if (auto button = buttonConfirm_.lock()) button->OnClick.Subscribe([this] { ButtonConfirmClicked(); });
    if (auto button = buttonDecline_.lock()) button->OnClick.Subscribe([this] { ButtonDeclineClicked(); });
}

// Either callback may be empty, in which case its button merely closes the popup.
bool UIPopupConfirmation::SetContent(UISetupPopupConfirmation& setup) {
    SetText(caption_, setup.Caption);
    SetText(message_, setup.Message);
    confirmationCallback_ = setup.ConfirmationCallback;
    declineCallback_ = setup.DeclineCallback;
    return true;
}

// Takes its copy before closing and calls it afterwards, so the action can open a new window or
// release this popup without the handler touching a member again.
void UIPopupConfirmation::ButtonConfirmClicked() {
    auto callback = confirmationCallback_;
    Close();
    if (callback) callback();
}

// Mirrors the confirm path with the other callback. A Close that comes from neither button reports
// neither an acceptance nor a refusal.
void UIPopupConfirmation::ButtonDeclineClicked() {
    auto callback = declineCallback_;
    Close();
    if (callback) callback();
}

// UIPopupException

UIPopupException::UIPopupException() = default;
UIPopupException::~UIPopupException() = default;

// The button calls Close itself, because in this class the callback is part of Close rather than
// of a separate click handler.
void UIPopupException::Initialize() {
    UIPopupBase::Initialize();
    if (auto button = buttonOk_.lock()) button->OnClick.Subscribe([this] { Close(); });
}

bool UIPopupException::SetContent(UISetupPopupException& setup) {
    SetText(captionWindow_, setup.WindowCaption);
    SetText(captionMessage_, setup.WindowDescription);
    if (auto codes = captionCodes_.lock()) {
        const bool any = !setup.Codes.empty();
        // The codes label is hidden as a whole when there are no codes, so no stale or placeholder
        // text from the layout remains visible.
        SetNodeActive(codes->Node(), any);
        if (any) {
            std::string joined;
            for (const auto& code : setup.Codes) {
                // The separator depends on the text gathered so far, not on the index. Codes "12"
                // and "40" give "12, 40", while an empty first code followed by "7" gives just
                // "7".
                if (!joined.empty()) joined += ", ";
                joined += code;
            }
            codes->SetText(joined);
        }
    }
    // This popup has no localize component to fall back on as SetButton does, so an empty caption
    // is replaced by the localized default here.
    SetText(captionButton_, setup.ButtonCaption.empty() ? Localization::Get(OkButtonKey) : setup.ButtonCaption);
    buttonOkCallback_ = setup.ButtonOkCallback;
    return true;
}

// The callback hangs on closing as such, not on the OK button, so other callers of this Close run
// it too. The local copy keeps it alive while the base closes the popup.
void UIPopupException::Close() {
    auto callback = buttonOkCallback_;
    UIPopupBase::Close();
    if (callback) callback();
}

// UIPopupDescription

UIPopupDescription::UIPopupDescription() = default;
UIPopupDescription::~UIPopupDescription() = default;

bool UIPopupDescription::SetContent(UISetupDescription& setup) {
    SetText(title_, setup.Title);
    SetText(subTitle_, setup.Subtitle);
    SetText(content_, setup.Content);
    return true;
}

// UIPopupGoodLuck

UIPopupGoodLuck::UIPopupGoodLuck() = default;
UIPopupGoodLuck::~UIPopupGoodLuck() = default;

void UIPopupGoodLuck::Initialize() {
    UIPopupBase::Initialize();
    if (auto button = buttonOk_.lock()) button->OnClick.Subscribe([this] { CloseWindow(); });
}

// Differs from UIPopupMessage in the second message line and in not handling a flag that forbids
// closing.
bool UIPopupGoodLuck::SetContent(UISetupPopupGoodLuck& setup) {
    SetText(captionWindow_, setup.WindowCaption);
    SetText(captionMessage_, setup.WindowDescription);
    SetText(captionSecondMessage_, setup.SecondDescription);
    buttonOkCallback_ = setup.ButtonOkCallback;
    SetButton(setup.ButtonOkCaption, setup.ButtonOkStyle);
    return true;
}

void UIPopupGoodLuck::CloseWindow() {
    auto callback = buttonOkCallback_;
    Close();
    if (callback) callback();
}

// UIPopupLongText

UIPopupLongText::UIPopupLongText() = default;
UIPopupLongText::~UIPopupLongText() = default;

// Wires a second close button in addition to the one handled by the base.
void UIPopupLongText::Initialize() {
    UIPopupBase::Initialize();
    if (auto button = buttonClose2_.lock()) button->OnClick.Subscribe([this] { Close(); });
}

// Sizes the window to its text within limits and turns scrolling on when the text does not fit.
// For example, a preferred height of 700 with a correction of 50 gives 750; with limits of 200 and
// 600 the target becomes 600 high, and a viewport of 560 is below 750, so scrolling is enabled.
// The text must be set before the preferred size is read, since that size depends on it.
bool UIPopupLongText::SetContent(UISetupPopupLongText& setup) {
    SetText(caption_, setup.Caption);
    auto content = content_.lock();
    if (content) content->SetText(setup.Text);
    const float preferred = content ? content->PreferredSize(Platform::RectTransform::Axis::Vertical) : 0.0f;
    const float height = preferred + heightCorrection_;
    if (auto target = targetLayoutRect_.lock()) {
        // std::clamp requires that heightMin_ is not greater than heightMax_. Both come from the
        // layout, so the layout has to keep that order.
        target->SetSizeWithCurrentAnchors(Platform::RectTransform::Axis::Vertical,
                                          std::clamp(height, heightMin_, heightMax_));
    }
    if (auto scroll = scroll_.lock()) {
        // The layout is rebuilt at once rather than at some later layout pass, so the steps below
        // work with the new text and not with the previous arrangement.
        if (auto scrollContent = scroll->Content()) Platform::LayoutRebuilder::RebuildNow(*scrollContent);
        const auto viewport = scroll->Viewport();
        const float viewportHeight = viewport ? viewport->GetRect().height : 0.0f;
        // Compares with the unclamped height: the clamped one would hide how far the text exceeds
        // the window. A missing viewport counts as height 0, which enables scrolling for a
        // positive height.
        scroll->SetEnabled(viewportHeight < height);
    }
    // The edge shadows are refreshed last, once the text, the size and the scroll state are
    // settled.
    if (auto shadows = scrollViewGradients_.lock()) {
        shadows->RefreshContent();
        shadows->RefreshTop(false);
    }
    return true;
}

// UIPopupPause

UIPopupPause::UIPopupPause() = default;
UIPopupPause::~UIPopupPause() = default;

void UIPopupPause::Initialize() {
    UIPopupBase::Initialize();
    if (auto button = buttonContinue_.lock()) button->OnClick.Subscribe([this] { ButtonContinueClicked(); });
    if (auto button = buttonMenu_.lock()) {
        // The war ends first, while its battlefield still stands for the mode's finisher; then
        // the return-from-battle button's own step, without its return event, frees it.
        button->OnClick.Subscribe([this] { ButtonCancelWarClicked(); });
        // Handlers run in the order of subscription, so this one must stay second. It captures
        // nothing, because the handler before it has already closed the popup.
        button->OnClick.Subscribe([] { IBattleWarControl::Current()->ReturnFromBattle(); });
    }
}

// A game that is in a state other than Battle keeps that state; the popup then shows without
// pausing. The shown_ flag arms the check in Update.
void UIPopupPause::Activate() {
    UIPopupBase::Activate();
    shown_ = true;
    auto& state = GameStateController::Instance();
    if (state.CurrentState() == GameState::Battle) state.SwitchState(GameState::Pause);
}

void UIPopupPause::Final() {
    UIPopupBase::Final();
    // However it closes (its close button too), a paused battle goes on.
    shown_ = false;
    Resume();
}

// Closes the popup by itself once no enemy units are left, as there is nothing to go back to. The
// shown_ test comes first, so the war control is not asked before Activate or after Final.
void UIPopupPause::Update() {
    UIPopupBase::Update();
    // Once only: a closed popup keeps its node until the end of the frame.
    if (shown_ && IBattleWarControl::Current()->EnemyUnitsCount() < 1) Close();
}

void UIPopupPause::ButtonContinueClicked() { Close(); }

// Closes before cancelling, in the same order as the other popups: the popup goes first, then the
// war is ended.
void UIPopupPause::ButtonCancelWarClicked() {
    Close();
    IBattleWarControl::Current()->CancelWar();
}

// The back action counts as "continue", not as leaving the battle.
void UIPopupPause::HandleBack() { Close(); }

// Switches only from Pause, so a state that other code has set in the meantime is not overwritten
// with Battle. For the same reason a second call changes nothing.
void UIPopupPause::Resume() {
    auto& state = GameStateController::Instance();
    if (state.CurrentState() == GameState::Pause) state.SwitchState(GameState::Battle);
}

// UIPopupDesync

UIPopupDesync::UIPopupDesync() = default;
UIPopupDesync::~UIPopupDesync() = default;

void UIPopupDesync::Initialize() {
    UIPopupBase::Initialize();
    if (auto button = buttonOk_.lock()) button->OnClick.Subscribe([this] { Close(); });
}

// A log id that is empty or consists only of blanks, tabs or line breaks adds nothing. Otherwise
// it follows on its own coloured line: "Out of sync" with the id "a7" gives "Out of sync", a line
// break, then "a7" inside the colour tags.
std::string UIPopupDesync::MessageText(const std::string& description, const std::string& logId) {
    if (logId.find_first_not_of(" \t\r\n") == std::string::npos) return description;
    return description + "\n<#da624f>" + logId + "</color>";
}

// Draws a public error code and a log id from the stored exception, if it offers them. With no
// exception both stay empty and the message is still built.
bool UIPopupDesync::SetContent(UISetupPopupDesync& setup) {
    std::string code;
    std::string logId;
    if (setup.Exception) {
        try {
            // A std::exception_ptr cannot be inspected directly; throwing it again and catching it
            // by reference is the standard way to reach the object. The throw does not leave this
            // function, since the catch-all below takes whatever is not a std::exception.
            std::rethrow_exception(setup.Exception);
        } catch (const std::exception& error) {
            // The casts go sideways from std::exception to interfaces that the same object may
            // also implement. They are tested separately, so an error can supply a code without a
            // log id, or the reverse.
            if (const auto* coded = dynamic_cast<const IHasPublicErrorCode*>(&error)) code = coded->PublicErrorCode();
            if (const auto* logged = dynamic_cast<const IHasLogId*>(&error)) logId = logged->LogId();
        } catch (...) {
            // A failure of no known kind shows the description without a code.
        }
    }
    SetText(captionMessage_, MessageText(Ember::Format(Localization::Get(DescriptionKey), code), logId));
    buttonOkCallback_ = setup.CloseAction;
    return true;
}

// Sets a modifier of 0 on game time, registered under this popup's address and labelled with
// OwnerName.
void UIPopupDesync::Activate() {
    UIPopupBase::Activate();
    SetGameTimeModifier(*this, OwnerName, 0.0f);
}

// Runs CloseAction after the base has closed the popup, whichever way Close was reached, just as
// in UIPopupException.
void UIPopupDesync::Close() {
    auto callback = buttonOkCallback_;
    UIPopupBase::Close();
    if (callback) callback();
}

// UIPopupWaitJournalSync

UIPopupWaitJournalSync::UIPopupWaitJournalSync() = default;
// The registered cancel handler captures this, so the registration must not outlive the object,
// even if OnDestroy was not called before.
UIPopupWaitJournalSync::~UIPopupWaitJournalSync() { cancelRegistration_.Dispose(); }

// Drops the former registration first, so that filling the popup again does not leave it tied to
// the previous token.
bool UIPopupWaitJournalSync::SetContent(UISetupWaitJournalSyncPopup& setup) {
    cancelRegistration_.Dispose();
    cancellationToken_ = setup.CancellationToken;
    restartAction_ = setup.RestartAction;
    // Here the setup carries localization keys, whereas the other popups show their setup texts as
    // they are.
    SetText(title_, Localization::Get(setup.Title));
    SetText(description_, Localization::Get(setup.Description));
    // Cancelling the token closes the popup without running the restart action. Registration comes
    // last, when the fields are already filled.
    cancelRegistration_ = cancellationToken_.Register([this] { Close(); });
    return true;
}

// Starts what TearDown undoes: the alive_ flag, the button subscription and the time modifier. The
// token test prevents a second subscription when Activate runs again without a TearDown between;
// otherwise one click would restart twice.
void UIPopupWaitJournalSync::Activate() {
    UIPopupBase::Activate();
    alive_ = true;
    if (auto button = reloadButton_.lock(); button && !reloadToken_) {
        reloadToken_ = button->OnClick.Subscribe([this] { Exit(); });
    }
    SetGameTimeModifier(*this, OwnerName, 0.0f);
}

// Clears alive_ first, so a click that still arrives during teardown finds Exit disabled.
void UIPopupWaitJournalSync::TearDown() {
    alive_ = false;
    if (auto button = reloadButton_.lock(); button && reloadToken_) button->OnClick.Unsubscribe(*reloadToken_);
    // Reset even when the button is already gone, so that a later Activate can subscribe afresh.
    reloadToken_.reset();
    RemoveGameTimeModifier(*this);
    UIPopupBase::TearDown();
}

void UIPopupWaitJournalSync::OnDestroy() {
    // A cancel arriving after the popup is gone must find nothing to close.
    cancelRegistration_.Dispose();
    UIPopupBase::OnDestroy();
}

// Runs the restart action without closing the popup; closing is left to the cancellation token or
// to other code.
void UIPopupWaitJournalSync::Exit() {
    if (alive_ && restartAction_) restartAction_();
}

// UIPopupConnectionCheck

UIPopupConnectionCheck::UIPopupConnectionCheck() = default;
UIPopupConnectionCheck::~UIPopupConnectionCheck() = default;

void UIPopupConnectionCheck::Initialize() {
    // The base's close button is deliberately not wired.
    UIBase::Initialize();
    if (auto button = buttonReconnect_.lock()) button->OnClick.Subscribe([this] { ButtonReconnectClicked(); });
}

// Starts in the idle state, with the button shown and the loading caption hidden.
// ButtonReconnectClicked reverses the two, and Update restores them after the timeout.
bool UIPopupConnectionCheck::SetContent(UISetupPopupConnectionCheck& setup) {
    reconnectAction_ = setup.ReconnectCall;
    if (auto button = buttonReconnect_.lock()) button->SetVisibility(true);
    SetNodeActive(captionLoading_, false);
    return true;
}

// Stores a deadline instead of counting down: a click at second 120 with a timeout of 10 gives
// 130, and the button returns in the first Update at or after that. Hiding the button meanwhile
// prevents a second attempt. The action runs last, after the waiting state is fully set, since it
// may itself close the popup.
void UIPopupConnectionCheck::ButtonReconnectClicked() {
    reconnectTs_ = Platform::Time::RealtimeSinceStartupAsDouble() + timeout_;
    if (auto button = buttonReconnect_.lock()) button->SetVisibility(false);
    SetNodeActive(captionLoading_, true);
    if (reconnectAction_) reconnectAction_();
}

void UIPopupConnectionCheck::Update() {
    UIPopupBase::Update();
    // A deadline of 0 means that no attempt is pending. It is set back to 0 below, so the button
    // is restored once per attempt and not again in each frame.
    if (reconnectTs_ > 0.0 && Platform::Time::RealtimeSinceStartupAsDouble() >= reconnectTs_) {
        reconnectTs_ = 0.0;
        if (auto button = buttonReconnect_.lock()) button->SetVisibility(true);
        SetNodeActive(captionLoading_, false);
    }
}

// In the loading scene the node is destroyed directly and the base's closing steps are skipped; in
// other scenes the popup closes in the normal way.
void UIPopupConnectionCheck::Close() {
    if (Platform::Engine::Current()->ActiveSceneName() == LoadingSceneName) {
        if (auto* node = Node()) Platform::Engine::Current()->Destroy(*node);
        return;
    }
    UIPopupBase::Close();
}

// Layout members

#define EMBER_POPUP_BASE_MEMBERS(T)                                                              \
    M::Member<&T::buttonClose_>("_buttonClose"), M::Member<&T::targetTransform_>("_targetTransform"), \
        M::Member<&T::disableCloseMissclick_>("_disableCloseMissclick")
// Lists the fields shared by the popups that use SetButton. The macro expects an alias M for the
// serialized table of T in the scope where it is expanded. The strings are separate from the C++
// names, so renaming a member does not change them.
#define EMBER_MESSAGE_MEMBERS(T)                                                                   \
    M::Member<&T::captionWindow_>("_captionWindow"), M::Member<&T::captionMessage_>("_captionMessage"), \
        M::Member<&T::buttonOk_>("_buttonOk"), M::Member<&T::styleSwitcher_>("_styleSwitcher"),          \
        M::Member<&T::captionButton_>("_captionButton"), M::Member<&T::i2Localize_>("_i2Localize")

const Platform::SerializedMembers<UIPopupMessage>& UIPopupMessage::Serialized() {
    using M = Platform::SerializedMembers<UIPopupMessage>;
    // Built on the first call and kept for the life of the program; C++ guarantees that such a
    // local static is initialized once even with several threads. The other Serialized methods
    // work the same way.
    static const M members{EMBER_POPUP_BASE_MEMBERS(UIPopupMessage), EMBER_MESSAGE_MEMBERS(UIPopupMessage)};
    return members;
}

const Platform::SerializedMembers<UIPopupTimerMessage>& UIPopupTimerMessage::Serialized() {
    using M = Platform::SerializedMembers<UIPopupTimerMessage>;
    static const M members{EMBER_POPUP_BASE_MEMBERS(UIPopupTimerMessage), EMBER_MESSAGE_MEMBERS(UIPopupTimerMessage)};
    return members;
}

const Platform::SerializedMembers<UIPopupGoodLuck>& UIPopupGoodLuck::Serialized() {
    using M = Platform::SerializedMembers<UIPopupGoodLuck>;
    static const M members{EMBER_POPUP_BASE_MEMBERS(UIPopupGoodLuck), EMBER_MESSAGE_MEMBERS(UIPopupGoodLuck),
                           M::Member<&UIPopupGoodLuck::captionSecondMessage_>("_captionSecondMessage")};
    return members;
}

const Platform::SerializedMembers<UIPopupConfirmation>& UIPopupConfirmation::Serialized() {
    using M = Platform::SerializedMembers<UIPopupConfirmation>;
    static const M members{EMBER_POPUP_BASE_MEMBERS(UIPopupConfirmation),
                           M::Member<&UIPopupConfirmation::caption_>("_caption"),
                           M::Member<&UIPopupConfirmation::message_>("_message"),
                           M::Member<&UIPopupConfirmation::buttonConfirm_>("_buttonConfirm"),
                           M::Member<&UIPopupConfirmation::buttonDecline_>("_buttonDecline")};
    return members;
}

const Platform::SerializedMembers<UIPopupException>& UIPopupException::Serialized() {
    using M = Platform::SerializedMembers<UIPopupException>;
    static const M members{EMBER_POPUP_BASE_MEMBERS(UIPopupException),
                           M::Member<&UIPopupException::captionWindow_>("_captionWindow"),
                           M::Member<&UIPopupException::captionMessage_>("_captionMessage"),
                           M::Member<&UIPopupException::captionCodes_>("_captionCodes"),
                           M::Member<&UIPopupException::captionButton_>("_captionButton"),
                           M::Member<&UIPopupException::buttonOk_>("_buttonOk")};
    return members;
}

const Platform::SerializedMembers<UIPopupDescription>& UIPopupDescription::Serialized() {
    using M = Platform::SerializedMembers<UIPopupDescription>;
    static const M members{EMBER_POPUP_BASE_MEMBERS(UIPopupDescription),
                           M::Member<&UIPopupDescription::title_>("_title"),
                           M::Member<&UIPopupDescription::subTitle_>("_subTitle"),
                           M::Member<&UIPopupDescription::content_>("_content")};
    return members;
}

const Platform::SerializedMembers<UIPopupLongText>& UIPopupLongText::Serialized() {
    using M = Platform::SerializedMembers<UIPopupLongText>;
    // Besides the component references this table carries plain numbers: the correction and the
    // two limits that SetContent uses to compute the window height come from the layout.
    static const M members{EMBER_POPUP_BASE_MEMBERS(UIPopupLongText),
                           M::Member<&UIPopupLongText::scrollViewGradients_>("_scrollViewGradients"),
                           M::Member<&UIPopupLongText::scroll_>("_scroll"),
                           M::Member<&UIPopupLongText::caption_>("_caption"),
                           M::Member<&UIPopupLongText::content_>("_content"),
                           M::Member<&UIPopupLongText::buttonClose2_>("_buttonClose2"),
                           M::Member<&UIPopupLongText::targetLayoutRect_>("_targetLayoutRect"),
                           M::Member<&UIPopupLongText::heightCorrection_>("_heightCorrection"),
                           M::Member<&UIPopupLongText::heightMax_>("_heightMax"),
                           M::Member<&UIPopupLongText::heightMin_>("_heightMin")};
    return members;
}

const Platform::SerializedMembers<UIPopupPause>& UIPopupPause::Serialized() {
    using M = Platform::SerializedMembers<UIPopupPause>;
    static const M members{EMBER_POPUP_BASE_MEMBERS(UIPopupPause),
                           M::Member<&UIPopupPause::buttonContinue_>("_buttonContinue"),
                           M::Member<&UIPopupPause::buttonMenu_>("_buttonMenu")};
    return members;
}

const Platform::SerializedMembers<UIPopupDesync>& UIPopupDesync::Serialized() {
    using M = Platform::SerializedMembers<UIPopupDesync>;
    static const M members{EMBER_POPUP_BASE_MEMBERS(UIPopupDesync),
                           M::Member<&UIPopupDesync::captionMessage_>("_captionMessage"),
                           M::Member<&UIPopupDesync::buttonOk_>("_buttonOk")};
    return members;
}

const Platform::SerializedMembers<UIPopupWaitJournalSync>& UIPopupWaitJournalSync::Serialized() {
    using M = Platform::SerializedMembers<UIPopupWaitJournalSync>;
    static const M members{EMBER_POPUP_BASE_MEMBERS(UIPopupWaitJournalSync),
                           M::Member<&UIPopupWaitJournalSync::reloadButton_>("_reloadButton"),
                           M::Member<&UIPopupWaitJournalSync::description_>("_description"),
                           M::Member<&UIPopupWaitJournalSync::title_>("_title")};
    return members;
}

const Platform::SerializedMembers<UIPopupConnectionCheck>& UIPopupConnectionCheck::Serialized() {
    using M = Platform::SerializedMembers<UIPopupConnectionCheck>;
    // The timeout is layout data too, in the seconds of the realtime clock it is added to.
    static const M members{EMBER_POPUP_BASE_MEMBERS(UIPopupConnectionCheck),
                           M::Member<&UIPopupConnectionCheck::buttonReconnect_>("_buttonReconnect"),
                           M::Member<&UIPopupConnectionCheck::captionLoading_>("_captionLoading"),
                           M::Member<&UIPopupConnectionCheck::timeout_>("_timeout")};
    return members;
}

#undef EMBER_MESSAGE_MEMBERS
#undef EMBER_POPUP_BASE_MEMBERS

// A new popup class in this group needs an entry here as well as its own Serialized table. Call
// this before the resource system has to create one of these popups.
void RegisterGenericPopupTypes() {
    using Platform::ResourceTypes;
    ResourceTypes::Register<UIPopupMessage>();
    ResourceTypes::Register<UIPopupTimerMessage>();
    ResourceTypes::Register<UIPopupConfirmation>();
    ResourceTypes::Register<UIPopupException>();
    ResourceTypes::Register<UIPopupDescription>();
    ResourceTypes::Register<UIPopupGoodLuck>();
    ResourceTypes::Register<UIPopupLongText>();
    ResourceTypes::Register<UIPopupPause>();
    ResourceTypes::Register<UIPopupDesync>();
    ResourceTypes::Register<UIPopupWaitJournalSync>();
    ResourceTypes::Register<UIPopupConnectionCheck>();
}

}  // namespace Client
