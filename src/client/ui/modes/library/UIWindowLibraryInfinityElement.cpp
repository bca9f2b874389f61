/*
 * Draws one floor of the library tower and handles its battle, unlock and gather buttons.
 * SetContent stores the floor, SetArt picks the background, and SetCombat or SetTreasure compares
 * the floor with the player's current one to get a Look, which decides the visible nodes and
 * buttons. Row views are reused while scrolling, so each pass has to set both the shown and the
 * hidden parts. Button clicks send commands to the command processor or call hooks supplied from
 * outside, and bus events redraw the row or start reward animations if they concern its floor.
 */
#include "client/ui/modes/library/UIWindowLibraryInfinityElement.h"

#include <string>
#include <utility>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "client/core/IClientCommandProcessor.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/persistence/assets/BundlesTemplateService.h"
#include "client/ui/framework/IDelayedRewardEmitSource.h"
#include "client/ui/framework/NodeActivation.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UIButtons.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/framework/UIRewardCells.h"
#include "client/util/Localization.h"
#include "config/economy/CurrencyConfig.h"
#include "config/economy/IRewardLibrary.h"
#include "config/economy/LibraryLevelCombatConfig.h"
#include "config/economy/LibraryLevelTreasureConfig.h"
#include "config/economy/LibrarySchedulerConfig.h"
#include "config/economy/LibrarySeasonEntryConfig.h"
#include "config/economy/ResourceBundleTemplateConfig.h"
#include "config/economy/RewardCurrencyConfig.h"
#include "meta/modes/LibraryEvents.h"
#include "meta/modes/LibraryService.h"
#include "platform/Engine.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "records/modes/EventLibraryDelayedReward.h"
#include "records/modes/ModesCommands.h"
#include "services/economy/IRewardManager.h"

namespace Client {
namespace {

using Meta::Managers::LibraryService;
using Model::Configs::LibraryLevelCombatConfig;
using Model::Configs::LibraryLevelTreasureConfig;
namespace Commands = Meta::CommandProcessor::Commands::Library;

// Looked up anew on each call and possibly null, so callers test the result before using it.
std::shared_ptr<LibraryService> Library() { return ServiceLocator::Instance().GetInstance<LibraryService>(); }

std::string SeasonKey(const LibraryService& library) {
    const auto* season = library.CurrentSeasonScheduler();
    // With no season running the key is empty, which avoids dereferencing a null season.
    return season != nullptr ? season->Key() : std::string();
}

Platform::Color White() { return Platform::Color{1.0f, 1.0f, 1.0f, 1.0f}; }

}  // namespace

// One instance for the whole process, created on first use. Its hooks are filled in elsewhere, so
// the code below tests each for emptiness before calling it.
LibraryWindowHooks& LibraryWindowHooks::Current() {
    static LibraryWindowHooks hooks;
    return hooks;
}

// ----- background

UIWindowLibraryBackground::UIWindowLibraryBackground() = default;
UIWindowLibraryBackground::~UIWindowLibraryBackground() = default;

void UIWindowLibraryBackground::SetBlackAndWhite(bool isOn) {
    // Switching the effect off passes an empty material name instead of the grayscale one.
    if (auto image = image_.lock()) image->SetMaterial(isOn ? grayscaleMaterial_ : std::string());
}

// Chooses material and colour first and applies them afterwards, so an unknown fog type throws
// before anything on screen has changed.
void UIWindowLibraryBackground::SetFog(FogType fogType) {
    std::string material;
    Platform::Color color = White();
    switch (fogType) {
        case FogType::None:
            // Keeps the white colour and the empty material, so no setting from an earlier fog
            // type lingers.
            break;
        case FogType::Default:
            material = fogDefaultMaterial_;
            color = fogDefaultColor_;
            break;
        case FogType::Locked:
            material = fogLockedMaterial_;
            color = fogLockedColor_;
            break;
        default:
            throw Ember::ArgumentOutOfRangeException("fogType");
    }
    if (auto fog = fog_.lock()) {
        NodeActivation::SetActive(fog->Node(), fogType != FogType::None);
        fog->SetMaterial(std::move(material));
        fog->SetColor(color);
    }
    // Set outside the fog check, so the cap follows the fog type even if the fog image is
    // unassigned.
    NodeActivation::SetActive(cap_, fogType == FogType::Locked);
}

void UIWindowLibraryBackground::SetFx(bool isOn) { NodeActivation::SetActive(fx_, isOn); }

const Platform::SerializedMembers<UIWindowLibraryBackground>& UIWindowLibraryBackground::Serialized() {
    using T = UIWindowLibraryBackground;
    using M = Platform::SerializedMembers<T>;
    // Built once on the first call; the strings link the fields to the layout's saved values and
    // have to stay as they are when a field is renamed.
    static const M members{M::Member<&T::image_>("_image"),
                           M::Member<&T::grayscaleMaterial_>("_grayscaleMaterial"),
                           M::Member<&T::cap_>("_cap"),
                           M::Member<&T::fog_>("_fog"),
                           M::Member<&T::fogDefaultMaterial_>("_fogDefaultMaterial"),
                           M::Member<&T::fogLockedMaterial_>("_fogLockedMaterial"),
                           M::Member<&T::fogDefaultColor_>("_fogDefaultColor"),
                           M::Member<&T::fogLockedColor_>("_fogLockedColor"),
                           M::Member<&T::fx_>("_fx")};
    return members;
}

// ----- row

UIWindowLibraryInfinityElement::UIWindowLibraryInfinityElement() = default;
UIWindowLibraryInfinityElement::~UIWindowLibraryInfinityElement() = default;

// Depends on its arguments alone. With current floor 5, floor 4 is unlocked and marked completed,
// and floor 6 is disabled. Floor 5 itself offers the unlock button or, once unlocked, the battle
// button. The unlocked flag therefore matters just for the current floor.
UIWindowLibraryInfinityElement::Look UIWindowLibraryInfinityElement::CombatLook(int32_t floor, int32_t current,
                                                                                bool isCurrentUnlocked) {
    Look look;
    if (floor < current) {
        look.Locked = LockedMode::Unlocked;
        look.CompletedMark = true;
    } else if (floor > current) {
        look.Locked = LockedMode::Disabled;
    } else if (!isCurrentUnlocked) {
        look.Locked = LockedMode::Locked;
        look.UnlockButton = true;
    } else {
        look.Locked = LockedMode::Unlocked;
        look.BattleButton = true;
    }
    return look;
}

// Treasure floors have no unlock step: with current floor 5, floor 5 offers its rewards at once,
// floor 4 is completed with its rewards capped, and floor 6 is disabled.
UIWindowLibraryInfinityElement::Look UIWindowLibraryInfinityElement::TreasureLook(int32_t floor, int32_t current) {
    Look look;
    if (floor < current) {
        look.Locked = LockedMode::Unlocked;
        look.CompletedMark = true;
        look.RewardsCap = true;
    } else if (floor > current) {
        look.Locked = LockedMode::Disabled;
    } else {
        look.Locked = LockedMode::Unlocked;
        look.GatherButton = true;
    }
    return look;
}

void UIWindowLibraryInfinityElement::Initialize() {
    // Clicks are wired once per row view, not per floor; the handlers read the floor bound at the
    // time of the click.
    if (auto button = buttonBattle_.lock()) button->OnClick.Subscribe([this] { ButtonBattleClicked(); });
    if (auto button = buttonUnlock_.lock()) button->OnClick.Subscribe([this] { ButtonUnlockClicked(); });
    if (auto button = buttonGather_.lock()) button->OnClick.Subscribe([this] { ButtonGatherRewardsClicked(); });
}

void UIWindowLibraryInfinityElement::Subscribe() {
    auto& bus = ServiceBus::Instance();
    // Every row listens for every floor's events, and the handlers compare floor indices to find
    // out whether they are meant.
    bus.Subscribe<Meta::BusEvents::EventLibraryDelayedReward>(this, &UIWindowLibraryInfinityElement::OnDelayedReward);
    bus.Subscribe<Meta::BusEvents::BlackTower::EventLibraryFloorUnlocked>(
        this, &UIWindowLibraryInfinityElement::OnFloorUnlocked);
}

void UIWindowLibraryInfinityElement::Unsubscribe() {
    auto& bus = ServiceBus::Instance();
    bus.Unsubscribe<Meta::BusEvents::EventLibraryDelayedReward>(this, &UIWindowLibraryInfinityElement::OnDelayedReward);
    bus.Unsubscribe<Meta::BusEvents::BlackTower::EventLibraryFloorUnlocked>(
        this, &UIWindowLibraryInfinityElement::OnFloorUnlocked);
}

std::shared_ptr<Platform::RectTransform> UIWindowLibraryInfinityElement::LayoutRect() const {
    // Null if the row has no node.
    return Node() != nullptr ? Platform::RectTransform::Of(*Node()) : nullptr;
}

// Called again whenever this row view is reused for another floor, so nothing drawn for the
// previous floor may be relied on.
void UIWindowLibraryInfinityElement::SetContent(const Model::Configs::LibrarySeasonEntryConfig* const& floor,
                                                int32_t floorIndex) {
    floor_ = floor;
    floorIndex_ = floorIndex;
    // An empty floor leaves the old picture in place, but the null floor_ makes the event handlers
    // and the gather button do nothing.
    if (floor_ == nullptr) return;
    SetArt();
    const auto* level = floor_->LevelIdRef();
    // The level's concrete class decides how the row is drawn. A null level fails both casts and
    // ends in the exception, as does an unknown class.
    if (dynamic_cast<const LibraryLevelCombatConfig*>(level) != nullptr) {
        SetCombat();
    } else if (dynamic_cast<const LibraryLevelTreasureConfig*>(level) != nullptr) {
        SetTreasure();
    } else {
        throw Ember::ArgumentOutOfRangeException("level");
    }
    auto library = Library();
    auto emit = emitSource_.lock();
    // Rewards still pending under the library's placement fly out of the current floor's row, and
    // just after the row has been drawn.
    if (library && emit && floorIndex_ == library->CurrentFloor()) {
        ICurrencyFlyIn::Current()->TryPlayAnimationEvent(library->Placement(), *emit);
    }
}

void UIWindowLibraryInfinityElement::SetCaption(bool isLast) {
    auto caption = captionFloor_.lock();
    if (!caption) return;
    // Indices start at 0 and captions at 1, so floor index 0 reads as floor 1. The top floor gets
    // a fixed text without a number.
    caption->SetText(isLast ? Localization::Get("caption_library_top")
                            : Ember::Format("{0} {1}", Localization::Get("caption_floor"), floorIndex_ + 1));
}

// Shows the level's background, building it on first use. Each template is instantiated once per
// row view and cached by key, because scrolling brings the same templates back again and again.
void UIWindowLibraryInfinityElement::SetArt() {
    const auto* level = floor_->LevelIdRef();
    const auto* row = level != nullptr ? level->BackgroundTemplate() : nullptr;
    // Without a template the background shown so far stays.
    if (row == nullptr) return;
    auto found = backgrounds_.find(row->Key());
    if (found == backgrounds_.end()) {
        auto templates = ServiceLocator::Instance().GetInstance<BundlesTemplateService>();
        const auto original = templates ? templates->LoadSceneNode(row) : nullptr;
        if (!original) throw Ember::NullReferenceException(Ember::Format("No background template `{0}`", row->Key()));
        Backgrounds made{};
        // The order fixes the meaning of the slots: 0 disabled, 1 locked, 2 unlocked. The styling
        // below relies on it.
        const std::array<Platform::SceneNode*, 3> holders{disabledHolder_.Get(), lockedHolder_.Get(),
                                                           unlockedHolder_.Get()};
        for (size_t i = 0; i < holders.size(); ++i) {
            // A missing holder leaves its slot empty, which is why each slot is tested before use.
            if (holders[i] == nullptr) continue;
            auto& copy = Platform::Engine::Current()->Instantiate(*original, holders[i]);
            made[i] = copy.GetComponent<UIWindowLibraryBackground>();
        }
        // Mind the naming: floors out of reach get the Locked fog and lose their colour, while the
        // current floor awaiting its unlock keeps its colour under the Default fog. The unlocked
        // copy alone has effects and no fog.
        if (made[0]) {
            made[0]->SetBlackAndWhite(true);
            made[0]->SetFog(UIWindowLibraryBackground::FogType::Locked);
            made[0]->SetFx(false);
        }
        if (made[1]) {
            made[1]->SetBlackAndWhite(false);
            made[1]->SetFog(UIWindowLibraryBackground::FogType::Default);
            made[1]->SetFx(false);
        }
        if (made[2]) {
            made[2]->SetBlackAndWhite(false);
            made[2]->SetFog(UIWindowLibraryBackground::FogType::None);
            made[2]->SetFx(true);
        }
        // Stored after styling, so a cached set can be shown again without further setup.
        found = backgrounds_.emplace(row->Key(), made).first;
    }
    // The old set has to be hidden before the new one is shown: if both floors use the same
    // template the sets are identical, and the reverse order would leave the row without a
    // background.
    for (const auto& background : shown_) {
        if (background) background->SetVisibility(false);
    }
    shown_ = found->second;
    for (const auto& background : shown_) {
        if (background) background->SetVisibility(true);
    }
}

// Background copies sit under the three holders, so activating one holder also selects the
// matching copy. All nodes are set each time because the row may come from a floor of the other
// kind.
void UIWindowLibraryInfinityElement::ApplyLook(FloorMode mode, const Look& look) {
    NodeActivation::SetActive(combatNode_, mode == FloorMode::Combat);
    NodeActivation::SetActive(treasureNode_, mode == FloorMode::Treasure);
    NodeActivation::SetActive(disabledHolder_, look.Locked == LockedMode::Disabled);
    NodeActivation::SetActive(lockedHolder_, look.Locked == LockedMode::Locked);
    NodeActivation::SetActive(unlockedHolder_, look.Locked == LockedMode::Unlocked);
}

void UIWindowLibraryInfinityElement::SetCombat() {
    auto library = Library();
    // Without a service the player counts as being on floor 0 with that floor still locked, so row
    // 0 would show the unlock button.
    const int32_t current = library ? library->CurrentFloor() : 0;
    const bool unlocked = library && library->IsCurrentFloorUnlocked();
    const Look look = CombatLook(floorIndex_, current, unlocked);
    ApplyLook(FloorMode::Combat, look);
    NodeActivation::SetActive(unlockContainer_, look.UnlockButton);
    if (auto button = buttonUnlock_.lock()) {
        button->SetVisibility(look.UnlockButton);
        // A free floor has no currency to price it in.
        if (look.UnlockButton && floor_->UnlockCurrencyRef() != nullptr)
            button->SetContent(floor_->UnlockCurrencyRef(), floor_->UnlockPrice(), AnalyticsSource);
    }
    if (auto button = buttonBattle_.lock()) button->SetVisibility(look.BattleButton);
    NodeActivation::SetActive(combatCompleted_, look.CompletedMark);
}

void UIWindowLibraryInfinityElement::SetTreasure() {
    // A cast to a reference throws on a mismatch instead of giving null; SetContent has already
    // checked the class before calling this.
    const auto& level = dynamic_cast<const LibraryLevelTreasureConfig&>(*floor_->LevelIdRef());
    const std::array<std::pair<const Model::Configs::IRewardLibrary*, std::weak_ptr<UIReward>>, 3> rewards{
        std::pair{level.Reward1IdRef(), reward1_}, std::pair{level.Reward2IdRef(), reward2_},
        std::pair{level.Reward3IdRef(), reward3_}};
    // Pairs each reward with the view in the same position. An empty reward slot hides its view,
    // which may still show a previous floor's reward.
    for (const auto& [reward, weak] : rewards) {
        auto view = weak.lock();
        if (!view) continue;
        view->SetVisibility(reward != nullptr);
        if (reward != nullptr) reward->SetupView(*view);
    }
    auto library = Library();
    const Look look = TreasureLook(floorIndex_, library ? library->CurrentFloor() : 0);
    ApplyLook(FloorMode::Treasure, look);
    if (auto button = buttonGather_.lock()) button->SetVisibility(look.GatherButton);
    NodeActivation::SetActive(treasureCompleted_, look.CompletedMark);
    NodeActivation::SetActive(rewardsCap_, look.RewardsCap);
}

void UIWindowLibraryInfinityElement::ButtonBattleClicked() {
    UIManager::Instance()->CloseAllActiveWindows();
    // The hook lives in a static object, so the reference stays valid even though the windows,
    // including this row's, have just been told to close.
    if (const auto& start = LibraryWindowHooks::Current().StartCurrentLevel) start();
}

void UIWindowLibraryInfinityElement::ButtonUnlockClicked() {
    auto library = Library();
    if (!library) return;
    // The unlock command goes out before the battle is started, so a single click does both.
    ServiceLocatorExtensions::ProcessCommand(ServiceLocator::Instance(),
                                             Commands::LibraryUnlockCurrentFloorCommand(SeasonKey(*library)));
    ButtonBattleClicked();
}

void UIWindowLibraryInfinityElement::ButtonGatherRewardsClicked() {
    if (floor_ == nullptr) return;
    const auto* level = dynamic_cast<const LibraryLevelTreasureConfig*>(floor_->LevelIdRef());
    auto library = Library();
    if (level == nullptr || !library) return;
    const std::string seasonKey = SeasonKey(*library);
    // Captures the season key by value and nothing of the row, so a confirmation dialog may run it
    // later, when the row shows another floor or is gone.
    auto gather = [seasonKey] {
        ServiceLocatorExtensions::ProcessCommand(ServiceLocator::Instance(),
                                                 Commands::LibraryGatherRewardCommand(seasonKey));
    };
    const auto& hooks = LibraryWindowHooks::Current();
    // Looks for the first currency reward that would exceed its limit. If the second reward does,
    // the player is asked about that one, the third is not examined, and gathering is left to the
    // confirmation.
    for (const auto* reward : {level->Reward1IdRef(), level->Reward2IdRef(), level->Reward3IdRef()}) {
        const auto* currency = dynamic_cast<const Model::Configs::RewardCurrencyConfig*>(reward);
        // A cast of a null reward gives null, so empty slots are skipped together with rewards
        // that are not currencies.
        if (currency == nullptr || currency->TypeRef() == nullptr || !hooks.IsOverLimit) continue;
        if (hooks.IsOverLimit(*currency->TypeRef(), currency->Count()) && hooks.ConfirmConversion) {
            hooks.ConfirmConversion(currency->TypeRef(), currency->Count(), gather);
            return;
        }
    }
    // Reached when no reward called for a confirmation, so the rewards are collected directly.
    gather();
}

void UIWindowLibraryInfinityElement::OnDelayedReward(Meta::BusEvents::EventLibraryDelayedReward& event) {
    // Uses the floor named in the event instead of asking the service for the current one, so the
    // rewards leave the row they were earned on.
    if (floor_ == nullptr || event.Floor != floorIndex_) return;
    auto emit = emitSource_.lock();
    if (!emit) return;
    auto flyIn = ICurrencyFlyIn::Current();
    flyIn->TryPlayAnimationEvent(event.Token, *emit);
    // Starts a second animation, for the reward manager's conversion placement, from the same
    // source.
    if (auto rewards = ServiceLocator::Instance().GetInstance<Meta::Managers::IRewardManager>())
        flyIn->TryPlayAnimationEvent(rewards->ConversionPlacement(), *emit);
}

void UIWindowLibraryInfinityElement::OnFloorUnlocked(Meta::BusEvents::BlackTower::EventLibraryFloorUnlocked& event) {
    if (floor_ == nullptr || event.Floor != floorIndex_) return;
    // Redraws the buttons and the lock state without going through SetContent, so the background
    // is not chosen again and pending rewards are not started twice. Treasure floors have no
    // unlock state and need no redraw.
    if (dynamic_cast<const LibraryLevelCombatConfig*>(floor_->LevelIdRef()) != nullptr) SetCombat();
}

const Platform::SerializedMembers<UIWindowLibraryInfinityElement>& UIWindowLibraryInfinityElement::Serialized() {
    using T = UIWindowLibraryInfinityElement;
    using M = Platform::SerializedMembers<T>;
    // Lists the fields the layout fills in. A field missing here would keep its default, and for a
    // weak pointer the code above would then skip that part.
    static const M members{M::Member<&T::captionFloor_>("_captionFloor"),
                           M::Member<&T::disabledHolder_>("_disabledHolder"),
                           M::Member<&T::lockedHolder_>("_lockedHolder"),
                           M::Member<&T::unlockedHolder_>("_unlockedHolder"),
                           M::Member<&T::combatNode_>("_combatNode"),
                           M::Member<&T::unlockContainer_>("_unlockContainer"),
                           M::Member<&T::buttonUnlock_>("_buttonUnlock"),
                           M::Member<&T::buttonBattle_>("_buttonBattle"),
                           M::Member<&T::combatCompleted_>("_combatCompleted"),
                           M::Member<&T::treasureNode_>("_treasureNode"),
                           M::Member<&T::reward1_>("_reward1"),
                           M::Member<&T::reward2_>("_reward2"),
                           M::Member<&T::reward3_>("_reward3"),
                           M::Member<&T::buttonGather_>("_buttonGather"),
                           M::Member<&T::treasureCompleted_>("_treasureCompleted"),
                           M::Member<&T::rewardsCap_>("_rewardsCap"),
                           M::Member<&T::emitSource_>("_emitSource")};
    return members;
}

}  // namespace Client
