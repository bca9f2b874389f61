/*
 * Runs the clan chat page: it fills the header, chest and message list, sends texts and emojis,
 * and lifts the input controls above the virtual keyboard. Data enters through SetContent, goes
 * into the requester, and the list reads its rows from there by index, with heights from the size
 * provider. Sends run as coroutines that share a cooldown counter and timer with Tick. Keyboard
 * events record a height and a start time, from which a second timer moves the controls frame by
 * frame. Initialize has to come before SetContent, since messages are ignored while there is no
 * requester.
 */
#include "client/ui/clans/chat/PageClanChat.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "base/Format.h"
#include "client/config/settings/ClientContentSettings.h"
#include "client/core/CentralizedTimerService.h"
#include "client/core/LogManager.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/core/TaskForget.h"
#include "client/core/events/VirtualKeyboardEvents.h"
#include "client/features/clans/ClanChestService.h"
#include "client/features/clans/ClanMembersService.h"
#include "client/features/clans/chat/ChatHistoryUtilityServices.h"
#include "client/features/clans/chat/ChatValidation.h"
#include "client/features/clans/chat/ClanChatMessageService.h"
#include "client/net/AuthInfoManager.h"
#include "client/net/ClanExceptions.h"
#include "client/persistence/handlers/ClanExceptionHandler.h"
#include "client/core/CloudTimeManager.h"
#include "client/ui/clans/UIClanChest.h"
#include "client/ui/clans/UIClanFlag.h"
#include "client/ui/clans/UIPopupClanInfo.h"
#include "client/ui/clans/chat/ClanChatSizeProviderScene.h"
#include "client/ui/clans/chat/PageClanChatRequester.h"
#include "client/ui/clans/chat/UIPageClanChatElement.h"
#include "client/ui/framework/CoreCanvas.h"
#include "client/ui/framework/IDelayedRewardEmitSource.h"
#include "client/ui/framework/InfinityScrollRectScroller.h"
#include "client/ui/framework/NodeActivation.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/framework/VirtualKeyboardService.h"
#include "client/ui/framework/ViewHelpers.h"
#include "client/util/Localization.h"
#include "client/util/format/TimeUtils.h"
#include "config/IConfigManager.h"
#include "config/economy/ClanConstantsConfig.h"
#include "meta/modes/PvpRewardManager.h"
#include "platform/Engine.h"
#include "platform/render/Screen.h"
#include "platform/resources/ResourceTypes.h"
#include "platform/Resource.h"
#include "platform/ui/FontAsset.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

namespace Client {
namespace {

std::shared_ptr<ILog> Logger() {
    static const auto logger = LogManager::GetLogger("Client.PageClanChat");
    return logger;
}

// May return null, so callers test the result before using it.
template <class T>
std::shared_ptr<T> Resolve() {
    return ServiceLocator::Instance().GetInstance<T>();
}

// Empty when there is no auth service, which then compares equal to a row that has no user id.
std::string PlayerId() {
    const auto auth = Resolve<Net::AuthInfoManager>();
    return auth != nullptr ? auth->UserId() : std::string();
}

// Empty text counts as blank too, since all_of is true for an empty range.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

}  // namespace

UIPageClanChatEmojiElement::UIPageClanChatEmojiElement() = default;
UIPageClanChatEmojiElement::~UIPageClanChatEmojiElement() = default;

void UIPageClanChatEmojiElement::Initialize() {
    if (auto button = buttonSelect_.lock()) {
        // The handler holds a weak reference, so the button's event doesn't keep this element
        // alive, and a click after its destruction does nothing.
        std::weak_ptr<Platform::Component> self = shared_from_this();
        button->OnClick.Subscribe([self] {
            auto alive = self.lock();
            if (!Platform::IsAlive(alive.get())) return;
            auto& element = static_cast<UIPageClanChatEmojiElement&>(*alive);
            if (!element.Selected.Empty()) element.Selected.Raise(element.emojiKey_);
        });
    }
}

// Swaps the emoji shown by this button. The key alone decides: a call with the current key keeps
// the present instance and ignores the template passed with it.
void UIPageClanChatEmojiElement::SetContent(int32_t emojiKey,
                                            const std::shared_ptr<const Platform::NodeTemplate>& emojiTemplate) {
    if (emojiKey == emojiKey_) return;
    emojiKey_ = emojiKey;
    const auto engine = Platform::Engine::Current();
    // The old instance goes before the null check below, so a key without a template leaves the
    // button empty instead of showing the previous emoji.
    if (auto* previous = instance_.Get()) engine->Destroy(*previous);
    instance_ = {};
    if (emojiTemplate == nullptr) return;
    const auto root = root_.lock();
    Platform::SceneNode& instance = engine->Instantiate(*emojiTemplate, root != nullptr ? root->Node() : Node());
    instance_ = instance.Handle();
    if (auto rect = Platform::RectTransform::Of(instance)) {
        // With the pivot at the middle of the bottom edge and a zero offset, the emoji stands on
        // its anchor point and grows upwards whatever its size.
        rect->SetPivot({0.5f, 0.0f});
        rect->SetAnchoredPosition({0.0f, 0.0f});
    }
}

const Platform::SerializedMembers<UIPageClanChatEmojiElement>& UIPageClanChatEmojiElement::Serialized() {
    using T = UIPageClanChatEmojiElement;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::root_>("_root"), M::Member<&T::buttonSelect_>("_buttonSelect")};
    return members;
}

// Asks the engine for per-frame updates, which Update needs to keep the two scroll buttons
// current.
PageClanChat::PageClanChat() : UIBase(Platform::ComponentUpdates::Update) {}

PageClanChat::~PageClanChat() {
    *alive_ = false;
    // The list reads the requester until it is bound again; unbind before it goes.
    if (auto list = uiClanChat_.lock()) list->SetContent(nullptr, nullptr, 0);
}

// Seconds on the engine's own clock, used for keyboard timing. The send cooldown runs on
// CloudTimeManager timestamps, and the two must not be mixed.
float PageClanChat::Now() {
    return static_cast<float>(Platform::Engine::Current()->Clock().RealtimeSinceStartup());
}

// Looks up the services and creates the helpers the other methods rely on. Services may be missing
// and are tested at each use.
void PageClanChat::Initialize() {
    messageService_ = Resolve<ClanChatMessageService>();
    virtualKeyboardService_ = Resolve<VirtualKeyboardService>();
    requester_ = std::make_unique<PageClanChatRequester>();
    if (auto* timers = CentralizedTimerService::Instance()) {
        // The timer entry gets a weak reference, so it neither keeps the page alive nor calls Tick
        // on a destroyed one.
        std::weak_ptr<Platform::Component> self = shared_from_this();
        timers->RegisterEntry(
            -1.0f,
            [self] {
                if (auto alive = self.lock(); Platform::IsAlive(alive.get())) static_cast<PageClanChat&>(*alive).Tick();
            },
            -1, CooldownTimerKey, false);
    }
    chatValidation_ = std::make_unique<ChatValidation>(referenceFontAsset_);
    NodeActivation::SetActive(emojiSelection_, false);
    // Comes last so that the rows and the size provider exist before the first content arrives.
    BuildListParts();
}

// Creates the pooled rows and the size provider where the layout brought none. Both parts test for
// existing ones first, so a list that already has its elements keeps them and a second call adds
// nothing.
void PageClanChat::BuildListParts() {
    const auto engine = Platform::Engine::Current();
    auto list = uiClanChat_.lock();
    if (list != nullptr && rowTemplate_ != nullptr && rowsRoot_.Get() != nullptr && list->GetElements().empty()) {
        std::vector<std::weak_ptr<UIPageClanChatElement>> rows;
        for (int32_t i = 0; i < rowCount_; ++i) {
            auto& row = engine->Instantiate(*rowTemplate_, rowsRoot_.Get());
            row.SetName("Row" + std::to_string(i));
            rows.push_back(row.GetComponent<UIPageClanChatElement>());
        }
        list->SetElements(std::move(rows));
    }
    if (clanChatSizeProviderScene_.expired() && sizeProviderTemplate_ != nullptr) {
        auto& measuring = engine->Instantiate(*sizeProviderTemplate_, Node());
        // This node exists for measuring, so it is switched off and not drawn. Its component is
        // still reached through the weak pointer taken below.
        engine->SetActive(measuring, false);
        clanChatSizeProviderScene_ = measuring.GetComponent<ClanChatSizeProviderScene>();
    }
}

// Plays the pending reward animation if the rewards, the fly-in and the source are all present,
// then refreshes the scroll buttons at once instead of waiting for the next check in Update.
void PageClanChat::Activate() {
    auto rewards = Resolve<Meta::Managers::PvpRewardManager>();
    auto flyIn = ICurrencyFlyIn::Current();
    auto source = emitSource_.lock();
    if (rewards != nullptr && flyIn != nullptr && source != nullptr) {
        flyIn->TryPlayAnimationEvent(rewards->PvpRewardPlacement, *source);
    }
    UpdateButtonScrollToEnd();
    UpdateButtonScrollToRevenge();
}

// Connects buttons, emoji buttons and keyboard events. The flag makes repeated calls harmless:
// without it each click would be handled twice and the first tokens would no longer match.
void PageClanChat::Subscribe() {
    if (subscribed_) return;
    subscribed_ = true;
    std::weak_ptr<Platform::Component> self = shared_from_this();
    // Connects one button to one method and keeps the token together with a weak reference to the
    // button, as Unsubscribe needs both. A button absent from the layout is skipped.
    const auto wire = [&](const std::weak_ptr<UIButton>& part, void (PageClanChat::*method)()) {
        auto button = part.lock();
        if (button == nullptr) return;
        const auto token = button->OnClick.Subscribe([self, method] {
            if (auto alive = self.lock(); Platform::IsAlive(alive.get())) (static_cast<PageClanChat&>(*alive).*method)();
        });
        buttonTokens_.emplace_back(part, token);
    };
    wire(buttonEmoji_, &PageClanChat::ButtonEmojiClicked);
    wire(buttonEmojiClose_, &PageClanChat::HideInputControls);
    wire(buttonMessage_, &PageClanChat::ButtonMessageClicked);
    wire(buttonScrollToEnd_, &PageClanChat::ButtonScrollToEnd);
    wire(buttonScrollToRevengeUp_, &PageClanChat::ButtonScrollToRevengeUpClicked);
    wire(buttonShowSettings_, &PageClanChat::ButtonShowSettingsClicked);
    // Emoji buttons outlive an Unsubscribe, so those built earlier are connected again here.
    // Buttons built while the page is subscribed are connected in ShowEmojiSelection.
    for (const auto& weak : emojiButtons_) {
        auto element = weak.lock();
        if (element == nullptr) continue;
        const auto token = element->Selected.Subscribe([self](int32_t emojiId) {
            if (auto alive = self.lock(); Platform::IsAlive(alive.get()))
                static_cast<PageClanChat&>(*alive).SelectEmoji(emojiId);
        });
        emojiTokens_.emplace_back(weak, token);
    }
    auto& bus = ServiceBus::Instance();
    // The bus is given this and a method, so Unsubscribe has to name the same three pairs to take
    // them off again.
    bus.Subscribe<EventVirtualKeyboardHeightChanged>(this, &PageClanChat::OnKeyboardHeightChanged);
    bus.Subscribe<EventVirtualKeyboardDone>(this, &PageClanChat::OnKeyboardDone);
    bus.Subscribe<EventVirtualKeyboardClosed>(this, &PageClanChat::OnKeyboardClosed);
}

// Closes the keyboard and puts the controls back at the bottom, so that the page isn't found
// raised when it is next shown.
void PageClanChat::TearDown() {
    if (virtualKeyboardService_ != nullptr) virtualKeyboardService_->Close();
    VirtualKeyboardDefaultPosition();
}

// Undoes Subscribe. Buttons that are already gone are skipped, and both token lists are emptied so
// that the next Subscribe starts afresh.
void PageClanChat::Unsubscribe() {
    if (!subscribed_) return;
    subscribed_ = false;
    for (const auto& [part, token] : buttonTokens_) {
        if (auto button = part.lock()) button->OnClick.Unsubscribe(token);
    }
    buttonTokens_.clear();
    for (const auto& [part, token] : emojiTokens_) {
        if (auto element = part.lock()) element->Selected.Unsubscribe(token);
    }
    emojiTokens_.clear();
    auto& bus = ServiceBus::Instance();
    bus.Unsubscribe<EventVirtualKeyboardHeightChanged>(this, &PageClanChat::OnKeyboardHeightChanged);
    bus.Unsubscribe<EventVirtualKeyboardDone>(this, &PageClanChat::OnKeyboardDone);
    bus.Unsubscribe<EventVirtualKeyboardClosed>(this, &PageClanChat::OnKeyboardClosed);
}

void PageClanChat::Update() {
    // The scroll position changes without telling the page, so it is polled, but on selected
    // frames to keep the cost down.
    if (!FrameCountHelper::IsFrame30()) return;
    UpdateButtonScrollToEnd();
    UpdateButtonScrollToRevenge();
}

// Fills the whole page. The scroll button comes last because it depends on the content height,
// which changes when the messages are handed to the list.
void PageClanChat::SetContent(std::string myClan, Net::NetGetClanInfoResponse clanInfo, Messages clanChatMessages,
                              std::shared_ptr<ClanMembersDto> clanMembers,
                              std::shared_ptr<const ClanChestDto> clanChest) {
    FillClanInformation(myClan, clanInfo);
    UpdateClanMembers(clanMembers);
    UpdateChatMessages(std::move(clanChatMessages), clanMembers);
    UpdateChestInformation(std::move(clanChest));
    UpdateButtonScrollToEnd();
}

// Keeps the clan id for later sends and the clan data for the settings popup, besides showing the
// name and flag. A missing name shows as empty text.
void PageClanChat::FillClanInformation(const std::string& myClan, const Net::NetGetClanInfoResponse& clanInfo) {
    myClan_ = myClan;
    clanInfo_ = clanInfo;
    ViewHelpers::SetText(captionClanName_, clanInfo.Name.value_or(""));
    if (auto flag = uiClanFlag_.lock()) flag->SetContent(clanInfo.AvatarColor, clanInfo.Avatar);
}

// Shows the member count against the limit and the sum of arena points. Null entries count as
// members but add no points: entries with 100, 250 and null under a limit of 50 give ": 3/50" and
// "350". Without the clan constants the limit reads 0.
void PageClanChat::UpdateClanMembers(std::shared_ptr<ClanMembersDto> clanMembers) {
    clanMembers_ = clanMembers;
    int32_t count = 0;
    int64_t points = 0;
    if (clanMembers != nullptr) {
        count = clanMembers->ClanMembers().Count();
        for (const auto& [id, member] : clanMembers->ClanMembers()) {
            if (member != nullptr) points += member->ArenaPoints;
        }
    }
    int32_t limit = 0;
    if (auto configs = Resolve<Model::Configs::IConfigManager>(); configs != nullptr && configs->ClanConstants()) {
        limit = configs->ClanConstants()->MaxMembersCount();
    }
    ViewHelpers::SetText(captionClanOnlineValue_, Ember::Format(": {0}/{1}", count, limit));
    ViewHelpers::SetText(captionClanRatingPoints_, std::to_string(points));
}

// Hands new messages to the requester, then shows either the list or the empty notice. It does
// nothing before Initialize has created the requester.
void PageClanChat::UpdateChatMessages(Messages clanChatMessages, std::shared_ptr<ClanMembersDto> clanMembers) {
    if (requester_ == nullptr) return;
    // Used when there is no member data, so the messages can still be shown.
    static const ClanMembersDto::Members noMembers;
    requester_->UpdateData(clanChatMessages, clanMembers != nullptr ? clanMembers->ClanMembers() : noMembers);
    auto list = uiClanChat_.lock();
    // The list's pooled rows live under the viewport, so it goes with the list.
    auto viewport = viewport_.lock();
    if (viewport != nullptr)
        NodeActivation::SetActive(viewport->Node(), requester_->TotalCount() > 0);
    if (requester_->TotalCount() > 0) {
        NodeActivation::SetActive(objectClanChatEmpty_, false);
        if (list != nullptr) list->SetVisibility(true);
        auto sizes = clanChatSizeProviderScene_.lock();
        // The list asks for sizes by row index alone, so the provider must know the requester
        // before the list gets the provider.
        if (sizes != nullptr) sizes->SetRequester(requester_.get());
        if (list != nullptr) list->SetContent(requester_.get(), sizes.get(), LastContentIndex());
    } else {
        NodeActivation::SetActive(objectClanChatEmpty_, true);
        if (list != nullptr) list->SetVisibility(false);
    }
}

// A null chest is stored, but the chest widget keeps showing what it had.
void PageClanChat::UpdateChestInformation(std::shared_ptr<const ClanChestDto> clanChest) {
    clanChest_ = std::move(clanChest);
    if (auto chest = uiClanChest_.lock(); chest != nullptr && clanChest_ != nullptr) chest->SetChest(clanChest_);
}

// For five rows this is 4. It is -1 for an empty chat and before Initialize.
int32_t PageClanChat::LastContentIndex() const { return requester_ != nullptr ? requester_->TotalCount() - 1 : -1; }

// Glides the list to its newest end. The target is the content height less the viewport height:
// 2000 and 800 give 1200, which puts the last row at the bottom edge.
void PageClanChat::ButtonScrollToEnd() {
    auto list = uiClanChat_.lock();
    auto viewport = viewport_.lock();
    if (list == nullptr || viewport == nullptr) return;
    const float contentHeight = list->ContentSize().y;
    const float viewportHeight = viewport->GetRect().height;
    // Content that fits the viewport has nowhere to scroll, and the target would be negative.
    if (contentHeight <= viewportHeight) return;
    auto sizes = clanChatSizeProviderScene_.lock();
    // The horizontal target repeats the left padding so that the rows don't shift sideways during
    // the scroll.
    const float left = sizes != nullptr ? static_cast<float>(sizes->Padding().Left) : 0.0f;
    if (auto* animation = list->Animation())
        animation->SetPositionWithTime({left, contentHeight - viewportHeight}, ScrollToEndTime);
}

void PageClanChat::UpdateButtonScrollToEnd() {
    auto list = uiClanChat_.lock();
    auto viewport = viewport_.lock();
    bool show = false;
    if (list != nullptr && viewport != nullptr) {
        // The height still hidden under the viewport. Content of 2000 at position 900 in a
        // viewport of 800 leaves 300, so the button shows for a threshold below 300 and hides at
        // exactly 300.
        const float below = list->ContentSize().y - list->ContentPosition().y - viewport->GetRect().height;
        show = showThreshold_ < below;
    }
    NodeActivation::SetActive(buttonScrollToEnd_, show);
}

// Finds the revenge message for the scroll button, searching from the list's start row. Returns -1
// when the chat is empty or a needed part is missing.
int32_t PageClanChat::NearestRevengeIndex() const {
    auto list = uiClanChat_.lock();
    if (requester_ == nullptr || list == nullptr || requester_->TotalCount() == 0) return -1;
    // The start row may lie past the end once the chat has become shorter. Start row 12 in a chat
    // of 10 rows is searched from 9.
    const int32_t start = std::min(list->StartIndex(), requester_->TotalCount() - 1);
    return requester_->GetFirstMessageIndexByType<StatusWrapperClanChatRevenge>(start, -1);
}

// Shows the button when there is a revenge message to jump to, it isn't already the start row, and
// another player sent it.
void PageClanChat::UpdateButtonScrollToRevenge() {
    auto list = uiClanChat_.lock();
    const int32_t index = NearestRevengeIndex();
    bool show = index >= 0 && list != nullptr && index != list->StartIndex();
    if (show) {
        // An index of 0 or more implies that the requester exists, so it isn't tested again here.
        const auto row = requester_->GetItem(index);
        show = row.UserInfo.UserId.value_or("") != PlayerId();
    }
    NodeActivation::SetActive(buttonScrollToRevengeUp_, show);
}

void PageClanChat::ButtonScrollToRevengeUpClicked() {
    // Searched again on the click, because the list may have moved since the button was last
    // refreshed.
    const int32_t index = NearestRevengeIndex();
    auto list = uiClanChat_.lock();
    if (index < 0 || list == nullptr) return;
    if (auto* animation = list->Animation()) animation->SetIndexWithTime(index, ScrollToEndTime, false, false, 0.0f);
}

void PageClanChat::ButtonMessageClicked() {
    ButtonScrollToEnd();
    // Opens with the text left over from the last closing, so an unfinished message isn't lost.
    if (virtualKeyboardService_ != nullptr) virtualKeyboardService_->Open(prevMessage_);
    // Lets HandleBack close the keyboard instead of leaving the page.
    isKeyboardActive_ = true;
    keyboardStartOpenTime_ = Now();
}

// Sends the validated text and lowers the controls. Text that is blank after validation isn't
// sent, but the controls still go down. Without a validator the text is used as typed.
void PageClanChat::OnKeyboardDone(const EventVirtualKeyboardDone& event) {
    const std::string text = chatValidation_ != nullptr ? chatValidation_->Validate(event.Text()) : event.Text();
    if (!IsBlank(text)) {
        Tasks::Forget(SendMessageAsync(text), Logger(), "SendMessageAsync");
        Logger()->Warning("Message sent! Message: " + text);
    }
    StopAnimation();
    VirtualKeyboardDefaultPosition();
}

void PageClanChat::OnKeyboardClosed(const EventVirtualKeyboardClosed& event) {
    // Kept as the draft for the next ButtonMessageClicked.
    prevMessage_ = event.Text();
    StopAnimation();
    VirtualKeyboardDefaultPosition();
}

// Sends one text message and reports a failure. The text is taken by value because the coroutine
// keeps running after the caller's string has gone.
Tasks::Task<void> PageClanChat::SendMessageAsync(std::string text) {
    if (!CheckSendAvailability() || messageService_ == nullptr) co_return;
    // Taken before the wait, while the page surely exists. The page may be destroyed before the
    // reply comes, and this flag can be tested without touching the page.
    const std::weak_ptr<bool> alive = alive_;
    std::exception_ptr failure;
    try {
        co_await messageService_->SendMessageAsync(myClan_, std::move(text));
    } catch (...) {
        failure = std::current_exception();
    }
    // Nothing of the page may be used before this test. A successful send has nothing left to do
    // and ends here too.
    if (failure == nullptr || alive.expired() || !*alive.lock()) co_return;
    // Rethrown to find out its type. Types other than the cooldown end in the empty catch, and
    // HandleFailure then reports them all, the cooldown included.
    try {
        std::rethrow_exception(failure);
    } catch (const ClanChatMessageException& error) {
        if (error.Code() == ClanChatMessageErrorCode::MessageCooldown) {
            // The highest value lies above MessageLimit, so CheckSendAvailability refuses further
            // sends until Tick clears the counter. With a retry time of 1000 that happens at 1001,
            // since Tick wants a strictly later time.
            messageCounter_ = std::numeric_limits<int32_t>::max();
            messageTimer_ = error.RetryAt();
        }
    } catch (...) {
    }
    HandleFailure(failure);
}

void PageClanChat::SelectEmoji(int32_t emojiId) { Tasks::Forget(SelectEmojiAsync(alive_, emojiId), Logger(), "SelectEmoji"); }

// Sends one emoji, with the same cooldown handling as for texts, then closes the input controls.
// They also close when the send was refused or failed.
Tasks::Task<void> PageClanChat::SelectEmojiAsync(std::weak_ptr<bool> alive, int32_t emojiId) {
    if (CheckSendAvailability() && messageService_ != nullptr) {
        std::exception_ptr failure;
        try {
            co_await messageService_->SendEmojiAsync(myClan_, emojiId);
        } catch (...) {
            failure = std::current_exception();
        }
        // Tested after a success as well, because HideInputControls below uses the page.
        if (alive.expired() || !*alive.lock()) co_return;
        if (failure != nullptr) {
            try {
                std::rethrow_exception(failure);
            } catch (const ClanChatEmojiException& error) {
                if (error.Code() == ClanChatEmojiErrorCode::MessageCooldown) {
                    messageCounter_ = std::numeric_limits<int32_t>::max();
                    messageTimer_ = error.RetryAt();
                }
            } catch (...) {
            }
            HandleFailure(failure);
        }
    }
    HideInputControls();
}

// Lets the handler turn the exception into a description and codes, which come back through
// PrintException. The callback captures this, so callers first make sure that the page still
// exists.
void PageClanChat::HandleFailure(const std::exception_ptr& error) {
    ClanExceptionHandler handler(
        [this](const std::exception_ptr& exception, const std::string& description,
               const std::vector<std::string>& codes) { PrintException(exception, description, codes); },
        true);
    handler.Handle(error);
}

// Tells whether a send may start. A refusal also shows the cooldown hint, so it should be asked
// once per attempt. A counter equal to MessageLimit still passes.
bool PageClanChat::CheckSendAvailability() {
    if (messageCounter_ > MessageLimit) {
        if (auto ui = UIManager::Instance()) ui->ShowHint(Localization::Get(ClanExceptionHandler::ChatCooldownKey));
    }
    return messageCounter_ <= MessageLimit;
}

// Clears the counter when the current period is over and starts the next one from now. A
// cooldown's retry time takes the place of the period's end, so both are compared with the same
// cloud timestamp.
void PageClanChat::Tick() {
    const auto clock = Resolve<CloudTimeManager>();
    if (clock == nullptr) return;
    const int64_t now = clock->NotRewoundTimestamp();
    if (messageTimer_ < now) {
        messageCounter_ = 0;
        messageTimer_ = now + MessagePeriodLimit;
    }
}

void PageClanChat::PrintException(const std::exception_ptr& /*exception*/, const std::string& description,
                                  const std::vector<std::string>& codes) {
    std::string joined;
    // The codes "A" and "B" become "A,B", shown after the description and a space.
    for (const auto& code : codes) joined += (joined.empty() ? "" : ",") + code;
    if (auto ui = UIManager::Instance()) ui->ShowHint(description + " " + joined);
}

void PageClanChat::ButtonEmojiClicked() {
    ButtonScrollToEnd();
    ShowEmojiSelection();
}

// Reads the node's own state instead of a separate flag, so the two can't disagree.
bool PageClanChat::IsEmojiSelectionShown() const {
    const auto* node = emojiSelection_.Get();
    return node != nullptr && node->ActiveSelf();
}

// Opens the emoji panel and raises the controls by its height. The buttons are built on the first
// showing and reused afterwards.
void PageClanChat::ShowEmojiSelection() {
    NodeActivation::SetActive(emojiSelection_, true);
    VirtualKeyboardOffset(defaultEmojiHeight_);
    if (isEmojisCreated_) return;
    const auto engine = Platform::Engine::Current();
    for (const auto& weak : emojiButtons_) {
        if (auto element = weak.lock()) engine->Destroy(*element->Node());
    }
    emojiButtons_.clear();
    const auto emojis = ClanChatEmojis::Instance();
    // Without a root from the layout the buttons go directly under the page.
    auto* root = emojiRoot_.Get() != nullptr ? emojiRoot_.Get() : Node();
    if (emojis != nullptr && emojiTemplate_ != nullptr) {
        std::weak_ptr<Platform::Component> self = shared_from_this();
        for (const auto& emoji : emojis->EnumerateAll()) {
            if (emoji.DisabledForSend) continue;
            auto& node = engine->Instantiate(*emojiTemplate_, root);
            auto element = node.GetComponent<UIPageClanChatEmojiElement>();
            // A template without the emoji component gives no button.
            if (element == nullptr) continue;
            element->SetContent(emoji.Id, emoji.Template);
            emojiButtons_.push_back(element);
            // While the page isn't subscribed the button is just listed, and the next Subscribe
            // connects it. Connecting it in both places would send the emoji twice.
            if (subscribed_) {
                const auto token = element->Selected.Subscribe([self](int32_t emojiId) {
                    if (auto alive = self.lock(); Platform::IsAlive(alive.get()))
                        static_cast<PageClanChat&>(*alive).SelectEmoji(emojiId);
                });
                emojiTokens_.emplace_back(element, token);
            }
        }
    }
    isEmojisCreated_ = true;
}

// The common way out for the close button, the back action and a chosen emoji. It closes both the
// emoji panel and the keyboard, whichever was open.
void PageClanChat::HideInputControls() {
    NodeActivation::SetActive(emojiSelection_, false);
    if (virtualKeyboardService_ != nullptr) virtualKeyboardService_->Close();
    VirtualKeyboardDefaultPosition();
}

// Returns true when it closed something, and false when neither input was open, so the caller can
// handle the back action itself.
bool PageClanChat::HandleBack() {
    if (!isKeyboardActive_ && !IsEmojiSelectionShown()) return false;
    HideInputControls();
    return true;
}

// Raises the controls by a height in screen pixels, converted to canvas units. With a canvas of
// 1920, a screen of 2400, a target of 800 and a bottom offset of 40, the result is 640 less 40, so
// 600.
void PageClanChat::VirtualKeyboardOffset(float targetHeight) {
    float canvasHeight = 0.0f;
    if (auto ui = UIManager::Instance()) {
        if (auto canvas = ui->CoreCanvas()) {
            if (auto rect = Platform::RectTransform::Of(*canvas->Node())) canvasHeight = rect->GetRect().height;
        }
    }
    // At least 1, so that a screen height of zero can't cause a division by zero.
    const float screenHeight = static_cast<float>(std::max(1, Platform::Screen::Height()));
    const float y = canvasHeight / screenHeight * targetHeight - bottomOffset_;
    if (auto target = targetVKScroll_.lock()) target->SetAnchoredPosition({0.0f, y});
}

// Returns the controls to the bottom and marks the keyboard as inactive, so HandleBack no longer
// counts it as open.
void PageClanChat::VirtualKeyboardDefaultPosition() {
    if (auto target = targetVKScroll_.lock()) target->SetAnchoredPosition({0.0f, 0.0f});
    isKeyboardActive_ = false;
}

// Takes a new keyboard height. The first event starts the animation timer, and later ones replace
// the height and adjust the timing, so UpdateKeyboard works towards the latest height.
void PageClanChat::OnKeyboardHeightChanged(const EventVirtualKeyboardHeightChanged& event) {
    const float now = Now();
    storedHeight_ = event.Height();
    if (!animationStarted_) {
        animationStarted_ = true;
        keyboardStartOpenTime_ = now;
        if (auto* timers = CentralizedTimerService::Instance()) {
            std::weak_ptr<Platform::Component> self = shared_from_this();
            timers->RegisterEntry(
                -1.0f,
                [self] {
                    if (auto alive = self.lock(); Platform::IsAlive(alive.get()))
                        static_cast<PageClanChat&>(*alive).UpdateKeyboard();
                },
                -1, KeyboardTimerKey, false);
        }
        return;
    }
    // An event within the delay restarts the wait, so movement begins once the height has settled.
    // A later one records how far past the delay it came. With a delay of 0.1 and a start at 5.0,
    // an event at 5.05 moves the start there, and one at 5.3 then records 0.15.
    if (now < keyboardStartOpenTime_ + MinimumKeyboardDelay) {
        calibrationTime_ = 0.0f;
        keyboardStartOpenTime_ = now;
    } else {
        calibrationTime_ = now - keyboardStartOpenTime_ - MinimumKeyboardDelay;
    }
}

// One step of the keyboard animation. It waits until the delay has passed since the recorded
// start, then moves the controls until the duration is used up.
void PageClanChat::UpdateKeyboard() {
    const float now = Now();
    // Zero stands for not started, so the start time is set once per animation.
    if (now >= keyboardStartOpenTime_ + MinimumKeyboardDelay && keyboardAnimationTime_ == 0.0f)
        keyboardAnimationTime_ = now;
    if (!(keyboardAnimationTime_ > 0.0f)) return;
    // The time spent waiting, plus the recorded lateness, becomes the length of the movement. The
    // lower bound keeps the divisor below from becoming too small.
    const float duration = std::max(keyboardAnimationTime_ - keyboardStartOpenTime_ + calibrationTime_,
                                    MinimumKeyboardAnimationDelay);
    const float t = (now - keyboardAnimationTime_) / duration;
    if (t < 1.0f) {
        // Goes in a straight line from the bottom offset to the keyboard height. With 40 and 840,
        // half of the time gives a target of 440.
        VirtualKeyboardOffset(bottomOffset_ + std::clamp(t, 0.0f, 1.0f) * (storedHeight_ - bottomOffset_));
    } else {
        StopAnimation();
    }
}

// Removes the keyboard timer and clears both markers, so that the next height event counts as a
// first one and starts a new animation.
void PageClanChat::StopAnimation() {
    if (auto* timers = CentralizedTimerService::Instance()) timers->Kill(KeyboardTimerKey, true);
    animationStarted_ = false;
    keyboardAnimationTime_ = 0.0f;
}

// Opens the clan popup with the clan data last stored by FillClanInformation.
void PageClanChat::ButtonShowSettingsClicked() {
    if (auto ui = UIManager::Instance())
        ui->ActivatePopup<UIPopupClanInfo>(std::make_shared<UISetupPopupClanInfo>(clanInfo_, myClan_));
}

// Reports the page's state as text. The members are added up again here by the rules of
// UpdateClanMembers, so a change to one belongs in the other. Missing data gives 0 or an empty
// string.
void PageClanChat::DumpValues(Platform::DumpedValues& values) const {
    int64_t points = 0;
    int32_t count = 0;
    if (clanMembers_ != nullptr) {
        count = clanMembers_->ClanMembers().Count();
        for (const auto& [id, member] : clanMembers_->ClanMembers()) {
            if (member != nullptr) points += member->ArenaPoints;
        }
    }
    values.emplace_back("clan", myClan_);
    values.emplace_back("name", clanInfo_.Name.value_or(""));
    values.emplace_back("members", std::to_string(count));
    values.emplace_back("chest", clanChest_ != nullptr ? std::to_string(clanChest_->Chest.ChestId) : std::string());
    values.emplace_back("points", std::to_string(points));
    values.emplace_back("rows", std::to_string(requester_ != nullptr ? requester_->TotalCount() : 0));
}

// Pairs the fields with their names in the layout data. The table is built on the first call and
// shared by all pages.
const Platform::SerializedMembers<PageClanChat>& PageClanChat::Serialized() {
    using T = PageClanChat;
    using M = Platform::SerializedMembers<T>;
    // The string is what identifies an entry, not the field's name: targetVKScroll_ goes by
    // "_targetVK_Scroll". Renaming a field must therefore leave its string alone.
    static const M members{M::Member<&T::uiClanFlag_>("_uiClanFlag"),
                           M::Member<&T::captionClanName_>("_captionClanName"),
                           M::Member<&T::captionClanRatingPoints_>("_captionClanRatingPoints"),
                           M::Member<&T::captionClanOnlineValue_>("_captionClanOnlineValue"),
                           M::Member<&T::uiClanChest_>("_uiClanChest"),
                           M::Member<&T::referenceFontAsset_>("_referenceFontAsset"),
                           M::Member<&T::uiClanChat_>("_uiClanChat"),
                           M::Member<&T::objectClanChatEmpty_>("_objectClanChatEmpty"),
                           M::Member<&T::clanChatSizeProviderScene_>("_clanChatSizeProviderScene"),
                           M::Member<&T::viewport_>("_viewport"),
                           M::Member<&T::showThreshold_>("_showThreshold"),
                           M::Member<&T::buttonEmoji_>("_buttonEmoji"),
                           M::Member<&T::buttonEmojiClose_>("_buttonEmojiClose"),
                           M::Member<&T::buttonMessage_>("_buttonMessage"),
                           M::Member<&T::buttonShowSettings_>("_buttonShowSettings"),
                           M::Member<&T::emojiSelection_>("_emojiSelection"),
                           M::Member<&T::emojiRoot_>("_emojiRoot"),
                           M::Member<&T::emojiTemplate_>("_emojiTemplate"),
                           M::Member<&T::targetVKScroll_>("_targetVK_Scroll"),
                           M::Member<&T::defaultEmojiHeight_>("_defaultEmojiHeight"),
                           M::Member<&T::bottomOffset_>("_bottomOffset"),
                           M::Member<&T::buttonScrollToRevengeUp_>("_buttonScrollToRevengeUp"),
                           M::Member<&T::buttonScrollToRevengeDown_>("_buttonScrollToRevengeDown"),
                           M::Member<&T::buttonScrollToEnd_>("_buttonScrollToEnd"),
                           M::Member<&T::emitSource_>("_emitSource"),
                           M::Member<&T::rowTemplate_>("_rowTemplate"),
                           M::Member<&T::rowsRoot_>("_rowsRoot"),
                           M::Member<&T::rowCount_>("_rowCount"),
                           M::Member<&T::sizeProviderTemplate_>("_sizeProviderTemplate")};
    return members;
}

// Called from RegisterClanChatTypes, together with the row types.
void RegisterClanChatPageTypes() {
    Platform::ResourceTypes::Register<UIPageClanChatEmojiElement>();
    // The chat's list type; registering it again elsewhere changes nothing.
    Platform::ResourceTypes::Register<InfinityScrollRect2>();
    Platform::ResourceTypes::Register<UIClanChat>();
    Platform::ResourceTypes::Register<PageClanChat>();
}

}  // namespace Client
