/*
 * Declares the chat page and the button type that makes up its emoji panel. Content comes in
 * through the IClanChatPage overrides, text and emoji go out through SendMessageAsync and
 * SelectEmoji, and keyboard changes arrive in three private handlers. The page owns its row source
 * and its validator, shares the message and keyboard services, and only observes scene parts
 * through weak pointers, so a part has to be locked before use. The send counter and timer, the
 * keyboard fields and alive_ are plain members without a lock or atomic behind them.
 */
#pragma once
// The clans page's chat mode: the clan header, the chat history as a recycling list bound to the
// chat rows, the message form on the on-screen keyboard with the list lifted above it, the emoji
// panel, and a local send gate that follows the server's cool-down answer. It never edits the
// history: every update arrives as the whole list from the clans page. Main thread only.

#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "base/TypeName.h"
#include "client/core/Task.h"
#include "client/ui/clans/ClanModePages.h"
#include "client/ui/framework/UIBase.h"
#include "client/ui/framework/UIEvent.h"
#include "platform/SceneNode.h"
#include "platform/resources/SerializedMembers.h"
#include "platform/ui/UiDump.h"

namespace Platform {
class FontAsset;
class Label;
class NodeTemplate;
class RectTransform;
}  // namespace Platform

namespace Client {

class ChatValidation;
class ClanChatMessageService;
class ClanChatSizeProviderScene;
class EventVirtualKeyboardClosed;
class EventVirtualKeyboardDone;
class EventVirtualKeyboardHeightChanged;
class PageClanChatRequester;
class UIButton;
class UIClanChat;
class UIClanChest;
class UIClanFlag;
class UIDelayedRewardEmitSource;
class VirtualKeyboardService;

// One button of the emoji panel.
class UIPageClanChatEmojiElement final : public UIBase {
public:
    static constexpr int32_t NoEmoji = -1;

    UIPageClanChatEmojiElement();
    ~UIPageClanChatEmojiElement() override;

    void SetContent(int32_t emojiKey, const std::shared_ptr<const Platform::NodeTemplate>& emojiTemplate);
    int32_t EmojiKey() const { return emojiKey_; }
    UIEvent<int32_t> Selected;

    // A static member, since the table names private fields by pointer to member and needs the
    // class's own access to do so.
    static const Platform::SerializedMembers<UIPageClanChatEmojiElement>& Serialized();

protected:
    void Initialize() override;

private:
    std::weak_ptr<Platform::RectTransform> root_;
    std::weak_ptr<UIButton> buttonSelect_;
    Platform::NodeHandle instance_;
    // -1 so that the emoji with id 0 draws on a fresh button.
    int32_t emojiKey_ = NoEmoji;
};

// The owner can drive the page through IClanChatPage without knowing this type, and
// IDumpedComponent adds the text values for a UI dump. UIBase supplies the life cycle hooks
// overridden below.
class PageClanChat final : public UIBase, public IClanChatPage, public Platform::IDumpedComponent {
public:
    static constexpr int32_t MessageLimit = 3;
    static constexpr int64_t MessagePeriodLimit = 5;
    static constexpr float ScrollToEndTime = 0.25f;
    static constexpr float MinimumKeyboardDelay = 0.5f;
    static constexpr float MinimumKeyboardAnimationDelay = 0.35f;
    static constexpr const char* CooldownTimerKey = "ChatCooldownTick";
    static constexpr const char* KeyboardTimerKey = "KeyboardAnimationTick";

    PageClanChat();
    // Defined out of line: requester_ and chatValidation_ are unique_ptrs to classes that are only
    // forward-declared here, and an inline destructor would need their full definitions.
    ~PageClanChat() override;

    // Strings and shared pointers come by value, so the page can move them into its fields and
    // hold them after the caller has dropped its own. The chest is shared as const and cannot be
    // changed through this pointer; the members list is shared as mutable, so a change made to it
    // elsewhere shows here too.
    void SetContent(std::string myClan, Net::NetGetClanInfoResponse clanInfo, Messages clanChatMessages,
                    std::shared_ptr<ClanMembersDto> clanMembers,
                    std::shared_ptr<const ClanChestDto> clanChest) override;
    void UpdateChestInformation(std::shared_ptr<const ClanChestDto> clanChest) override;
    void UpdateChatMessages(Messages clanChatMessages, std::shared_ptr<ClanMembersDto> clanMembers) override;
    void UpdateClanMembers(std::shared_ptr<ClanMembersDto> clanMembers) override;
    void ButtonScrollToEnd() override;
    bool HandleBack() override;
    // Passes on to the UIBase version, so a call through the page interface and one through the UI
    // base act on a single visibility state.
    void SetVisibility(bool isVisible) override { UIBase::SetVisibility(isVisible); }
    bool IsVisible() const override { return UIBase::IsVisible(); }

    // The text is taken by value so that the task can own it for as long as the send is pending,
    // whatever the caller does with its string.
    Tasks::Task<void> SendMessageAsync(std::string text);
    void SelectEmoji(int32_t emojiId);
    // Not const, so asking may alter the gate. To inspect the gate only, use MessageCounter and
    // MessageTimer.
    bool CheckSendAvailability();
    void Tick();
    void PrintException(const std::exception_ptr& exception, const std::string& description,
                        const std::vector<std::string>& codes);
    void ShowEmojiSelection();
    void HideInputControls();
    void VirtualKeyboardOffset(float targetHeight);
    void VirtualKeyboardDefaultPosition();
    void UpdateKeyboard();
    void StopAnimation();
    void UpdateButtonScrollToEnd();
    void UpdateButtonScrollToRevenge();
    int32_t LastContentIndex() const;

    // Borrowed pointer: the page keeps ownership, and the result is null for as long as requester_
    // is unset.
    const PageClanChatRequester* Requester() const { return requester_.get(); }
    int32_t MessageCounter() const { return messageCounter_; }
    int64_t MessageTimer() const { return messageTimer_; }
    bool IsKeyboardActive() const { return isKeyboardActive_; }
    bool IsEmojiSelectionShown() const;
    const std::string& PrevMessage() const { return prevMessage_; }
    bool IsAnimationStarted() const { return animationStarted_; }
    float KeyboardAnimationTime() const { return keyboardAnimationTime_; }
    const std::string& MyClan() const { return myClan_; }
    // A reference into the page, so it shows later updates and dies with the page; copy it to keep
    // a snapshot.
    const Net::NetGetClanInfoResponse& ClanInfo() const { return clanInfo_; }

    std::string DumpKind() const override { return "PageClanChat"; }
    // clan, name, members, chest (its id), points, rows.
    void DumpValues(Platform::DumpedValues& values) const override;
    static const Platform::SerializedMembers<PageClanChat>& Serialized();

protected:
    void Initialize() override;
    void Activate() override;
    void TearDown() override;
    void Subscribe() override;
    void Unsubscribe() override;
    void Update() override;

private:
    void FillClanInformation(const std::string& myClan, const Net::NetGetClanInfoResponse& clanInfo);
    // The weak handle is meant for alive_: after a wait, the task can tell from it whether the
    // page still exists before touching a member. alive_ is declared last and so destroyed first,
    // which means the handle has already expired while the other fields are being torn down.
    Tasks::Task<void> SelectEmojiAsync(std::weak_ptr<bool> alive, int32_t emojiId);
    void ButtonEmojiClicked();
    void ButtonMessageClicked();
    void ButtonScrollToRevengeUpClicked();
    void ButtonShowSettingsClicked();
    int32_t NearestRevengeIndex() const;
    void HandleFailure(const std::exception_ptr& error);
    void OnKeyboardHeightChanged(const EventVirtualKeyboardHeightChanged& event);
    void OnKeyboardDone(const EventVirtualKeyboardDone& event);
    void OnKeyboardClosed(const EventVirtualKeyboardClosed& event);
    static float Now();
    void BuildListParts();

    // Layout.
    std::weak_ptr<UIClanFlag> uiClanFlag_;
    std::weak_ptr<Platform::Label> captionClanName_;
    std::weak_ptr<Platform::Label> captionClanRatingPoints_;
    std::weak_ptr<Platform::Label> captionClanOnlineValue_;
    std::weak_ptr<UIClanChest> uiClanChest_;
    // Assets such as this font and the templates below are held by shared_ptr to const: the page
    // keeps them loaded and cannot alter them, whereas the scene parts around them are only
    // observed.
    std::shared_ptr<const Platform::FontAsset> referenceFontAsset_;
    std::weak_ptr<UIClanChat> uiClanChat_;
    Platform::NodeHandle objectClanChatEmpty_;
    std::weak_ptr<ClanChatSizeProviderScene> clanChatSizeProviderScene_;
    std::weak_ptr<Platform::RectTransform> viewport_;
    float showThreshold_ = 300.0f;
    std::weak_ptr<UIButton> buttonEmoji_;
    std::weak_ptr<UIButton> buttonEmojiClose_;
    std::weak_ptr<UIButton> buttonMessage_;
    std::weak_ptr<UIButton> buttonShowSettings_;
    Platform::NodeHandle emojiSelection_;
    Platform::NodeHandle emojiRoot_;
    std::shared_ptr<const Platform::NodeTemplate> emojiTemplate_;
    std::weak_ptr<Platform::RectTransform> targetVKScroll_;
    float defaultEmojiHeight_ = 300.0f;
    float bottomOffset_ = 250.0f;
    std::weak_ptr<UIButton> buttonScrollToRevengeUp_;
    std::weak_ptr<UIButton> buttonScrollToRevengeDown_;
    std::weak_ptr<UIButton> buttonScrollToEnd_;
    std::weak_ptr<UIDelayedRewardEmitSource> emitSource_;
    // Our templates do not nest: the rows and the measuring templates are copied in at creation
    // when the layout names them.
    std::shared_ptr<const Platform::NodeTemplate> rowTemplate_;
    Platform::NodeHandle rowsRoot_;
    int32_t rowCount_ = 12;
    std::shared_ptr<const Platform::NodeTemplate> sizeProviderTemplate_;

    // Run time.
    std::shared_ptr<ClanChatMessageService> messageService_;
    std::shared_ptr<VirtualKeyboardService> virtualKeyboardService_;
    std::unique_ptr<PageClanChatRequester> requester_;
    std::unique_ptr<ChatValidation> chatValidation_;
    std::vector<std::weak_ptr<UIPageClanChatEmojiElement>> emojiButtons_;
    // Each token is kept beside the view it belongs to, as it is of no use without that view's
    // event. The weak half lets clean-up pass over views that are already gone.
    std::vector<std::pair<std::weak_ptr<UIPageClanChatEmojiElement>, uint64_t>> emojiTokens_;
    std::vector<std::pair<std::weak_ptr<UIButton>, uint64_t>> buttonTokens_;
    bool subscribed_ = false;
    float keyboardStartOpenTime_ = 0.0f;
    float storedHeight_ = 0.0f;
    float keyboardAnimationTime_ = 0.0f;
    float calibrationTime_ = 0.0f;
    bool animationStarted_ = false;
    std::string myClan_;
    Net::NetGetClanInfoResponse clanInfo_;
    // Null until a members list has been stored, and the same goes for clanChest_, so code that
    // can run before the first content has to allow for both.
    std::shared_ptr<ClanMembersDto> clanMembers_;
    std::shared_ptr<const ClanChestDto> clanChest_;
    bool isEmojisCreated_ = false;
    int32_t messageCounter_ = 0;
    int64_t messageTimer_ = 0;
    bool isKeyboardActive_ = false;
    std::string prevMessage_;
    // Cleared when the page goes, so a send that completes later leaves the views alone.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

void RegisterClanChatPageTypes();

}  // namespace Client

EMBER_TYPE_NAME(Client::UIPageClanChatEmojiElement, "Client.UIPageClanChatEmojiElement")
EMBER_TYPE_NAME(Client::PageClanChat, "Client.PageClanChat")
