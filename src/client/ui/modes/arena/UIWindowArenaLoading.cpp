/*
 * Runs the matchmaking screen, which shows the player beside either a spinning roulette of avatars
 * or an opponent already known. SetContent chooses between the two; in the roulette case Update
 * keeps the slot machine moving, OnElementSwitched fills its cards, and SetEnemyContentAnimated
 * can later swap in the real opponent. Closing is a timed sequence of an optional wait, the hide
 * clip and the base close. The cancel subscription is dropped in TearDown and made again in
 * SetContent, so the window can be shown more than once. The registration of the arena popups'
 * types sits at the end.
 */
#include "client/ui/modes/arena/UIWindowArenaLoading.h"

#include <mutex>
#include <utility>

#include "base/Exceptions.h"
#include "client/core/MetricsWrapper.h"
#include "client/core/ServiceLocator.h"
#include "client/features/analytics/PayloadEnhancers.h"
#include "client/features/arena/IArenaFlowManager.h"
#include "client/ui/framework/InfinityScrollRect2.h"
#include "client/ui/framework/NodeActivation.h"
#include "client/ui/framework/UILobbyElements.h"
#include "client/ui/modes/arena/ArenaBattlePopupHelpers.h"
#include "client/ui/modes/arena/ArenaBattlePopupTypes.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UIEffects.h"
#include "client/ui/framework/UISlotMachine.h"
#include "client/ui/modes/arena/UIAvatarCommon.h"
#include "client/ui/modes/arena/UIPopupArenaVariants.h"
#include "client/ui/modes/arena/UIPopupExtraArenaBattle.h"
#include "client/ui/modes/arena/UIPopupVengeance.h"
#include "client/ui/modes/arena/UIPopupVengeanceConfirmation.h"
#include "client/ui/modes/arena/UIPopupVengeanceElement.h"
#include "client/util/format/NumFormatExtensions.h"
#include "config/IConfigManager.h"
#include "config/economy/AvatarConfig.h"
#include "config/economy/AvatarSetConfig.h"
#include "config/economy/PvpConstantsConfig.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/resources/Assets.h"
#include "platform/resources/ResourceTypes.h"
#include "platform/time/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

namespace Client::Arena {
namespace {

using Popups::SetText;

void SetAlpha(const std::weak_ptr<Platform::CanvasGroup>& group, float alpha) {
    if (auto target = group.lock()) target->SetAlpha(alpha);
}

// Fades from whatever alpha the group has to the given one. Both lambdas hold the group weakly, so
// a running fade does not keep it alive: once it is gone, the getter yields 0 and the setter does
// nothing.
Platform::TweenHandle FadeTo(const std::weak_ptr<Platform::CanvasGroup>& group, float alpha, float duration) {
    return Platform::Tween::To(
        [group] {
            auto target = group.lock();
            return target ? target->Alpha() : 0.0f;
        },
        [group](float value) { SetAlpha(group, value); }, alpha, duration);
}

}  // namespace

UISetupWindowArenaLoading::UISetupWindowArenaLoading() = default;
UISetupWindowArenaLoading::UISetupWindowArenaLoading(PvpLeaderBoardItemDto player,
                                                     Net::NetGetOpponentsResult::Opponent opponent, bool showRoulette)
    : Player(std::move(player)), Opponent(std::move(opponent)), ShowRoulette(showRoulette) {}
UISetupWindowArenaLoading::~UISetupWindowArenaLoading() = default;

UIWindowArenaLoading::UIWindowArenaLoading() : UIWindowBase(Platform::ComponentUpdates::Update) {}

// Stops the tweens the window started, so that none of them goes on after it is destroyed.
UIWindowArenaLoading::~UIWindowArenaLoading() {
    closing_.Kill(false);
    fadeIn_.Kill(false);
    fadeOut_.Kill(false);
}

// An empty set: this window asks for no currency to be shown.
const CurrencyVisibilitySet* UIWindowArenaLoading::CurrencyVisibilityEntries() { return CurrencySet({}); }

void UIWindowArenaLoading::Initialize() {
    UIWindowBase::Initialize();
    if (auto machine = slotMachine_.lock()) {
        // The slot machine may raise the event when the window no longer exists, so the handler
        // asks the alive guard for the pointer each time instead of capturing this.
        machine->OnElementSwitched.Subscribe(
            [alive = Popups::Alive<UIWindowArenaLoading>(*this)](int32_t index, int32_t dataIndex) {
                if (auto* window = alive()) window->OnElementSwitched(index, dataIndex);
            });
    }
    SubscribeCancel();
}

// A token of 0 means not subscribed. Initialize and SetContent both call this, and the check keeps
// the first showing from attaching Cancel twice, which would run it twice per click.
void UIWindowArenaLoading::SubscribeCancel() {
    if (cancelToken_ != 0) return;
    if (auto button = buttonCancel_.lock()) {
        cancelToken_ = Popups::CallWhileAlive(button->OnClick, *this, &UIWindowArenaLoading::Cancel);
    }
}

void UIWindowArenaLoading::TearDown() {
    UIWindowBase::TearDown();
    if (auto button = buttonCancel_.lock()) {
        button->OnClick.Unsubscribe(cancelToken_);
        // Back to 0, or SubscribeCancel would return early at the next showing and leave the
        // button dead.
        cancelToken_ = 0;
    }
}

void UIWindowArenaLoading::Update() {
    // Speed times frame time keeps the spin independent of the frame rate: at a speed of 300, a
    // frame of 0.02 seconds moves it by 6.
    if (auto machine = slotMachine_.lock()) machine->AddMovement(slotMachineSpeed_ * Platform::Time::DeltaTime());
}

// With ShowRoulette the opponent stays hidden on screen, and its data goes solely into the
// analytics event. Without it the opponent is shown straight away and no event is sent.
bool UIWindowArenaLoading::SetContent(UISetupWindowArenaLoading& setup) {
    // Shown again after a hiding, which removed the cancel handler.
    SubscribeCancel();
    auto avatars = ServiceLocator::Instance().GetInstance<IAvatarCollection>();
    const std::string playerAvatar = setup.Player.AvatarId.value_or("");
    if (auto portrait = playerAvatar_.lock()) {
        portrait->SetContent(avatars->FindAvatarSprite(playerAvatar), avatars->FindAvatar(playerAvatar));
    }
    SetText(playerPower_, NumFormatExtensions::ToStringLeadingSpaces(setup.Player.Power));
    if (setup.ShowRoulette) {
        SetRouletteContent();
        PlayOpeningAnimation();
        AnalyticsPayload payload;
        ArenaAnalyticsHelper::SetPayloadFields(setup.Opponent, payload);
        MetricsWrapper::Instance().ReportEvent("arenaQuickMatchScreen", std::move(payload));
    } else {
        SetEnemyContent(setup.Opponent.Avatar.value_or(""), setup.Opponent.Nickname.value_or(""), setup.Opponent.Power);
        PlayOpeningAnimation();
    }
    return true;
}

// Builds the roulette's avatars by appending the whole configured set until the minimum is
// reached. A set of 5 with a minimum of 12 gives 15 entries, so the length is always a multiple of
// the set's size. The pointers are not owned by the list.
std::vector<const Model::Configs::AvatarConfig*> UIWindowArenaLoading::GetAvatarList() const {
    const auto configs = ServiceLocator::Instance().GetInstance<Model::Configs::IConfigManager>();
    const auto* constants = configs != nullptr ? configs->PvpConstants() : nullptr;
    const auto* set = constants != nullptr ? constants->QuickMatchAvatarSetIdRef() : nullptr;
    // An empty set has to stop here, because the loop below would add nothing and never end.
    if (set == nullptr || set->AvatarsList().empty()) throw Ember::GameDesignException("Missing avatars for roulette");
    std::vector<const Model::Configs::AvatarConfig*> list;
    while (static_cast<int32_t>(list.size()) < minElementsForRoulette_) {
        list.insert(list.end(), set->AvatarsList().begin(), set->AvatarsList().end());
    }
    return list;
}

void UIWindowArenaLoading::SetRouletteContent() {
    auto avatars = ServiceLocator::Instance().GetInstance<IAvatarCollection>();
    for (const auto* avatar : GetAvatarList()) {
        // avatarConfigs_ and sprites_ are filled in step, so one data index finds both the config
        // and the sprite of the same avatar. Add to both or to neither.
        avatarConfigs_.push_back(avatar);
        sprites_.push_back(avatars->FindAvatarSprite(avatar->Key()));
    }
    std::vector<std::shared_ptr<Platform::RectTransform>> elements;
    // The slot machine moves the parent of each card image, not the image itself. Cards without a
    // node or a parent are left out.
    for (const auto& card : cardImages_) {
        auto image = card.lock();
        if (!image || image->Node() == nullptr || image->Node()->Parent() == nullptr) continue;
        elements.push_back(Platform::RectTransform::Of(*image->Node()->Parent()));
    }
    if (auto machine = slotMachine_.lock()) machine->SetContent(elements, static_cast<int32_t>(sprites_.size()));
    if (auto loading = loadingAnimation_.lock()) {
        NodeActivation::SetActive(loading->Node(), true);
        loading->PlayAnimation();
    }
    // Hides everything that would reveal the opponent and shows the roulette caption instead.
    // SetEnemyContent flips the same nodes the other way, so a new opponent node belongs in both
    // places.
    NodeActivation::SetActive(enemyAvatar_, false);
    NodeActivation::SetActive(enemyName_, false);
    NodeActivation::SetActive(enemyPowerNode_, false);
    NodeActivation::SetActive(enemyPower_, false);
    NodeActivation::SetActive(enemyRouletteCaption_, true);
}

// index names the card on screen and dataIndex the avatar to put on it; the two ranges are
// unrelated, since a few cards pass through a longer list. Either one out of range leaves the card
// as it was.
void UIWindowArenaLoading::OnElementSwitched(int32_t index, int32_t dataIndex) {
    if (index < 0 || static_cast<size_t>(index) >= cardAvatars_.size()) return;
    if (dataIndex < 0 || static_cast<size_t>(dataIndex) >= sprites_.size()) return;
    if (auto avatar = cardAvatars_[static_cast<size_t>(index)].lock()) {
        avatar->SetContent(sprites_[static_cast<size_t>(dataIndex)], avatarConfigs_[static_cast<size_t>(dataIndex)]);
    }
}

// Showing the cancel button also turns the back action on, because HandleBack looks at the
// button's visibility.
void UIWindowArenaLoading::PlayOpeningAnimation() {
    if (auto button = buttonCancel_.lock()) button->SetVisibility(true);
    PlayClip(showClip_);
}

// Hides the cancel button before the clip starts, so neither a click nor the back action can
// cancel matchmaking while the window is leaving.
void UIWindowArenaLoading::PlayClosingAnimation() {
    if (auto button = buttonCancel_.lock()) button->SetVisibility(false);
    PlayClip(hideClip_);
}

void UIWindowArenaLoading::PlayClip(const std::shared_ptr<const Platform::Clip>& clip) {
    auto player = animation_.lock();
    if (!player || !clip) return;
    // The clip is added under its name the first time and found by that name on later plays, so
    // repeated showings do not add it again.
    if (player->GetClip(clip->Name) == nullptr) player->AddClip(clip);
    player->Play(clip->Name);
}

// Switches from the search to the found opponent in one step, with no fade. SetContent uses it
// directly when the opponent is known, and SetEnemyContentAnimated builds on it.
void UIWindowArenaLoading::SetEnemyContent(const std::string& avatarId, const std::string& name, int32_t power) {
    if (auto portrait = enemyAvatar_.lock()) portrait->SetContent(avatarId);
    SetText(enemyName_, name);
    SetText(enemyPower_, NumFormatExtensions::ToStringLeadingSpaces(power));
    NodeActivation::SetActive(loadingAnimation_, false);
    NodeActivation::SetActive(slotMachine_, false);
    NodeActivation::SetActive(enemyAvatar_, true);
    NodeActivation::SetActive(enemyName_, true);
    NodeActivation::SetActive(enemyPowerNode_, true);
    NodeActivation::SetActive(enemyPower_, true);
    NodeActivation::SetActive(enemyRouletteCaption_, false);
}

void UIWindowArenaLoading::SetEnemyContentAnimated(const std::string& avatarId, const std::string& name,
                                                   int32_t power) {
    SetEnemyContent(avatarId, name, power);
    NodeActivation::SetActive(enemyAvatarGroup_, true);
    // Fades from an earlier call are stopped before new ones start, or two tweens would write to
    // the same alpha.
    fadeIn_.Kill(false);
    fadeOut_.Kill(false);
    // With no fade time the final values are set at once and no tween is created.
    if (crossFadeTime_ <= 0.0f) {
        SetAlpha(enemyAvatarGroup_, 1.0f);
        SetAlpha(slotMachineGroup_, 0.0f);
        return;
    }
    // The opponent starts fully transparent, so the fade in runs over its full range; the slot
    // machine fades out over the same time.
    SetAlpha(enemyAvatarGroup_, 0.0f);
    fadeIn_ = FadeTo(enemyAvatarGroup_, 1.0f, crossFadeTime_);
    fadeOut_ = FadeTo(slotMachineGroup_, 0.0f, crossFadeTime_);
}

void UIWindowArenaLoading::Close() { StartClosing(true); }

void UIWindowArenaLoading::CloseWithoutDelay() { StartClosing(false); }

// Builds the delayed close. With a waitPause_ of 2 and a closePause_ of 0.5, the hide clip starts
// at 2 seconds and the window closes at 2.5; without the wait these become 0 and 0.5. A second
// call drops the pending sequence and starts the timing again.
void UIWindowArenaLoading::StartClosing(bool withWait) {
    closing_.Kill(false);
    const Popups::Alive<UIWindowArenaLoading> alive(*this);
    closing_ = Platform::Tween::Sequence();
    if (withWait) closing_.AppendInterval(waitPause_);
    closing_.AppendCallback([alive] {
        if (auto* window = alive()) window->PlayClosingAnimation();
    });
    // Leaves time for the hide clip. The pause is its own setting and is not taken from the clip's
    // length, so the two need to be kept in line.
    closing_.AppendInterval(closePause_);
    closing_.AppendCallback([alive] {
        // The qualified call matters: a plain Close() would come back to StartClosing and begin
        // another sequence instead of closing.
        if (auto* window = alive()) window->UIWindowBase::Close();
    });
}

// Skips both the pauses and the hide clip. The pending sequence is stopped first, so it cannot
// close the window a second time later on.
void UIWindowArenaLoading::CloseImmediately() {
    closing_.Kill(false);
    UIWindowBase::Close();
}

// Just asks the flow manager to stop the search; nothing here closes the window.
void UIWindowArenaLoading::Cancel() {
    if (auto flow = ServiceLocator::Instance().GetInstance<IArenaFlowManager>()) flow->CancelCurrentMatchmaking();
}

// Back does the same as the cancel button and is ignored while that button is hidden or absent, as
// it is once the closing animation has begun.
void UIWindowArenaLoading::HandleBack() {
    auto button = buttonCancel_.lock();
    if (button && button->IsVisible()) Cancel();
}

// Pairs each field with its serialized name. MinElementsForRoulette has no leading underscore,
// unlike the rest, so the strings cannot be derived from the field names by one rule.
const Platform::SerializedMembers<UIWindowArenaLoading>& UIWindowArenaLoading::Serialized() {
    using T = UIWindowArenaLoading;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::minElementsForRoulette_>("MinElementsForRoulette"),
                           M::Member<&T::slotMachineSpeed_>("_slotMachineSpeed"),
                           M::Member<&T::crossFadeTime_>("_crossFadeTime"),
                           M::Member<&T::waitPause_>("_waitPause"),
                           M::Member<&T::closePause_>("_closePause"),
                           M::Member<&T::playerAvatar_>("_playerAvatar"),
                           M::Member<&T::playerPower_>("_playerPower"),
                           M::Member<&T::enemyAvatar_>("_enemyAvatar"),
                           M::Member<&T::enemyAvatarGroup_>("_enemyAvatarGroup"),
                           M::Member<&T::enemyPowerNode_>("_enemyPowerNode"),
                           M::Member<&T::enemyPower_>("_enemyPower"),
                           M::Member<&T::enemyRouletteCaption_>("_enemyRouletteCaption"),
                           M::Member<&T::enemyName_>("_enemyName"),
                           M::Member<&T::loadingAnimation_>("_loadingAnimation"),
                           M::Member<&T::slotMachine_>("_slotMachine"),
                           M::Member<&T::slotMachineGroup_>("_slotMachineGroup"),
                           M::Member<&T::cardImages_>("_cardImages"),
                           M::Member<&T::cardAvatars_>("_cardAvatars"),
                           M::Member<&T::animation_>("_animation"),
                           M::Member<&T::showClip_>("_showClip"),
                           M::Member<&T::hideClip_>("_hideClip"),
                           M::Member<&T::buttonCancel_>("_buttonCancel"),
                           M::Member<&T::buttonClose_>("_buttonClose")};
    return members;
}

// May be called repeatedly and from several threads: the flag lets the body run once, and other
// callers wait until it is done.
void RegisterArenaBattlePopupTypes() {
    static std::once_flag once;
    std::call_once(once, [] {
        using Platform::ResourceTypes;
        // The revenge list's own list type; registering it again elsewhere changes nothing.
        ResourceTypes::Register<InfinityScrollRect2>();
        ResourceTypes::Register<UIAvatarCommon>();
        ResourceTypes::Register<UIWindowArenaLoading>();
        ResourceTypes::Register<UIPopupArenaVariantsElement>();
        ResourceTypes::Register<UIPopupArenaVariants>();
        ResourceTypes::Register<UIPopupExtraArenaBattle>();
        ResourceTypes::Register<UIPopupVengeanceElementStatus>();
        ResourceTypes::Register<UIPopupVengeanceElement>();
        ResourceTypes::Register<UIPopupVengeance>();
        ResourceTypes::Register<UIPopupVengeanceConfirmationElement>();
        ResourceTypes::Register<UIPopupVengeanceConfirmation>();
        // Windows and popups are registered here as overlays in addition to their resource type.
        // The element classes are not, since they live inside a popup and are not opened by
        // themselves.
        UIManager::RegisterOverlayClass<UIWindowArenaLoading>();
        UIManager::RegisterOverlayClass<UIPopupArenaVariants>();
        UIManager::RegisterOverlayClass<UIPopupExtraArenaBattle>();
        UIManager::RegisterOverlayClass<UIPopupVengeance>();
        UIManager::RegisterOverlayClass<UIPopupVengeanceConfirmation>();
        // Each overlay above has its setup class here, so a new popup needs an entry in all three
        // groups.
        UIManager::RegisterSetupClass<UISetupWindowArenaLoading>();
        UIManager::RegisterSetupClass<UISetupPopupArenaVariants>();
        UIManager::RegisterSetupClass<UISetupPopupExtraArenaBattle>();
        UIManager::RegisterSetupClass<UISetupPopupVengeance>();
        UIManager::RegisterSetupClass<UISetupPopupVengeanceConfirmation>();
    });
}

}  // namespace Client::Arena
