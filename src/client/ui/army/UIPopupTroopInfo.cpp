/*
 * Shows a troop's card, stats and abilities level by level. SetContent resets the level and calls
 * SetUnit, which finds the highest level and fills what depends on the troop; SetUnit ends in
 * SetLevel, which fills what depends on the level. The arrows re-enter at SetLevel and a tap on
 * the card re-enters at SetUnit with the linked troop. currentLevel_ is an index from 0, while the
 * config rows and the label count from 1. Initialize must run first, since it fetches the config
 * manager and collects the ability views.
 */
#include "client/ui/army/UIPopupTroopInfo.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "client/config/settings/GachaInfo.h"
#include "client/config/settings/UIStyleSettings.h"
#include "client/core/MetricsWrapper.h"
#include "client/core/ServiceLocator.h"
#include "client/ui/army/TroopAbilityViews.h"
#include "client/ui/army/TroopInfoWidgets.h"
#include "client/ui/army/UITroopCard.h"
#include "client/ui/framework/CustomScrollRect.h"
#include "client/ui/framework/NodeActivation.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UIRarityHeader.h"
#include "client/util/Localization.h"
#include "config/IConfigManager.h"
#include "config/LocalizationConfig.h"
#include "config/battle/FactionConfig.h"
#include "config/battle/TroopsConfig.h"
#include "config/battle/TroopsLevelConfig.h"
#include "config/battle/TroopsSquadCellPatternConfig.h"
#include "config/economy/RewardTroopsConfig.h"
#include "config/economy/RouletteRollConfig.h"
#include "config/economy/TroopChestNestedConfig.h"
#include "config/economy/TroopsDropSetConfig.h"
#include "config/economy/TroopsDropSetNestedConfig.h"
#include "meta/army/SquadsManager.h"
#include "platform/Engine.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"

namespace Client {
namespace {

// Heights used by SizePopup. The first is the room for the ability part when none or one is shown,
// the second caps the popup without abilities, and the third is the fixed room for two or more.
constexpr float MinimumHeight = 238.0f;
constexpr float MaximumHeight = 577.0f;
constexpr float SeveralAbilitiesHeight = 440.0f;
// Divided by the content height in Update, this gives the share of the scroll range over which the
// bottom gradient fades.
constexpr float GradientFadeHeight = 50.0f;

void SetLabel(const std::weak_ptr<Platform::Label>& label, std::string text) {
    if (auto l = label.lock()) l->SetText(std::move(text));
}

std::string Value(const Model::Configs::LocalizationConfig* row) { return row != nullptr ? row->Value() : std::string(); }

// A punch of the scale: out toward start + punch and back to the start, one vibration.
Platform::TweenHandle PunchScale(Platform::Transform& transform, Platform::Vector3 punch, float duration) {
    // The scale at the moment of the call counts as the rest scale, so a punch must not begin
    // while another is still running.
    const Platform::Vector3 start = transform.LocalScale();
    auto progress = std::make_shared<float>(0.0f);
    return Platform::Tween::To([progress] { return *progress; },
                               [progress, &transform, start, punch](float t) {
                                   *progress = t;
                                   // The wave is 0 at both ends, so the scale returns to its
                                   // start. Halfway it is sin(pi/2) * 0.5 = 0.5: a start of 1 with
                                   // a punch of 0.2 gives 1.1.
                                   const float wave = std::sin(t * std::numbers::pi_v<float>) * (1.0f - t);
                                   transform.SetLocalScale({start.x + punch.x * wave, start.y + punch.y * wave,
                                                            start.z + punch.z * wave});
                               },
                               1.0f, duration)
        .SetEase(Platform::Ease::Linear);
}

}  // namespace

UISetupPopupTroopInfo::UISetupPopupTroopInfo() = default;
UISetupPopupTroopInfo::UISetupPopupTroopInfo(const Model::Configs::TroopsConfig* troops)
    : AbstractUISetup(AnalyticsOverlayMetadata::WithField(
          "SquadInfoName", troops != nullptr ? troops->SquadInfoName().value_or("") : std::string())),
      TroopsConfig(troops) {}
UISetupPopupTroopInfo::~UISetupPopupTroopInfo() = default;

UIPopupTroopInfo::UIPopupTroopInfo() = default;
UIPopupTroopInfo::~UIPopupTroopInfo() = default;

void UIPopupTroopInfo::Initialize() {
    UIPopupBase<UISetupPopupTroopInfo>::Initialize();
    if (auto button = nextLevelButton_.lock()) button->OnClick.Subscribe([this] { SwitchLevel(1); });
    if (auto button = previousLevelButton_.lock()) button->OnClick.Subscribe([this] { SwitchLevel(-1); });
    if (auto button = cardButton_.lock()) button->OnClick.Subscribe([this] { SwapToLinkedTroop(); });
    configManager_ = ServiceLocator::Instance().GetInstance<Model::Configs::IConfigManager>();
    abilitiesViews_.clear();
    // The views are the container's direct children that carry an ability component. Only raw
    // pointers are kept, so these children must live as long as the popup uses the list.
    if (auto* container = abilitiesContainer_.Get()) {
        for (const auto& child : container->Children()) {
            if (auto view = child->GetComponent<UITroopAbilityCommon>()) abilitiesViews_.push_back(view.get());
        }
    }
}

void UIPopupTroopInfo::Final() { StopBadgeTweens(); }

void UIPopupTroopInfo::StopBadgeTweens() {
    // Tweens are found through the badge's node, the same one SwitchLevel links its punch to.
    if (auto image = levelImage_.lock(); image && image->Node() != nullptr) Platform::Tween::Kill(*image->Node(), true);
}

bool UIPopupTroopInfo::SetContent(UISetupPopupTroopInfo& setup) {
    if (setup.TroopsConfig == nullptr) throw Ember::ArgumentNullException("TroopsConfig");
    // Level, found flag and rarity are set before SetUnit, which reads all three.
    currentLevel_ = 0;
    auto squads = ServiceLocator::Instance().GetInstance<Meta::Managers::SquadsManager>();
    isFound_ = squads && squads->SquadIsFound(setup.TroopsConfig->Key());
    rarity_ = setup.TroopsConfig->RarityIdRef();
    SetUnit(*setup.TroopsConfig);
    // Sizing needs the ability views that SetUnit has just shown or hidden. It changes the minimum
    // height that SetScroll compares with, so the scroll is set once more after it, although
    // SetLevel has already done so.
    SizePopup();
    SetScroll();
    return true;
}

// Also serves the swap to a linked troop. The level index is kept as far as the new troop allows,
// while the found flag and the rarity stay as SetContent set them.
void UIPopupTroopInfo::SetUnit(const Model::Configs::TroopsConfig& troop) {
    troopsConfig_ = &troop;
    maximumLevel_ = std::numeric_limits<int32_t>::min();
    // The maximum is the highest Level() among the troop's rows, not their number, so a gap in the
    // levels still counts and ends in the error logged by SetLevel.
    for (auto&& [key, row] : *configManager_->TroopsLevelTable()) {
        if (row->TroopId() == troop.Key()) maximumLevel_ = std::max(maximumLevel_, row->Level());
    }
    // Without level rows the maximum is the smallest int: the upper bound wraps to the largest.
    const auto upper = static_cast<int32_t>(static_cast<uint32_t>(maximumLevel_) - 1u);
    // With a maximum of 5 the index may run from 0 to 4, so an index of 7 becomes 4. The inner max
    // keeps the upper bound from falling below 0, which clamp requires.
    currentLevel_ = std::clamp(currentLevel_, 0, std::max(0, upper));

    if (auto card = uiTroopCard_.lock()) card->SetContent(troop, isFound_, true, rarity_);
    if (auto badge = levelImage_.lock()) {
        const auto* look = RarityInfo::Instance()->GetRarity(rarity_);
        badge->SetSprite(look != nullptr ? look->Star : nullptr);
    }
    if (auto header = uiRarityHeader_.lock()) header->SetContent(rarity_);
    SetLabel(troopNameText_, Value(troop.NameRef()));
    SetLabel(descriptionText_, Value(troop.DescriptionRef()));
    SetGetFrom();
    // Comes last because it reads troopsConfig_ and redraws the parts that depend on the level.
    SetLevel(currentLevel_);
}

// Chooses between two texts. The roulette text appears only if some roll rewards this troop and no
// chest can drop it; a troop found in both, or in neither, gets the general text.
void UIPopupTroopInfo::SetGetFrom() {
    const std::string& key = troopsConfig_->Key();
    bool roulette = false;
    for (auto&& [id, roll] : *configManager_->RouletteRollTable()) {
        // Rolls can carry other kinds of reward. The cast gives null for those, and for a roll
        // without a reward, and they are passed over.
        const auto* reward = dynamic_cast<const Model::Configs::RewardTroopsConfig*>(roll->RewardIdRef());
        if (reward != nullptr && reward->TroopsId() == key) {
            roulette = true;
            break;
        }
    }
    bool chests = false;
    for (auto&& [id, chest] : *configManager_->TroopChestNestedTable()) {
        const auto* set = chest->TroopDropSetIdRef();
        if (set == nullptr) continue;
        for (const auto* item : set->Items()) {
            // An entry with weight 0 is listed in the drop set but does not count as a source.
            if (item->TroopsId() == key && item->Weight() > 0) chests = true;
        }
        if (chests) break;
    }
    SetLabel(getFromText_, Localization::Get(roulette && !chests ? "troop_get_from_roulette" : "troop_get_from"));
}

void UIPopupTroopInfo::SetLevel(int32_t index) {
    // Index 0 is shown as level 1. The addition is done unsigned because signed overflow would be
    // undefined.
    const auto shown = static_cast<int32_t>(static_cast<uint32_t>(index) + 1u);
    SetLabel(levelText_, std::to_string(shown));
    const Model::Configs::TroopsLevelConfig* row = nullptr;
    for (auto&& [key, level] : *configManager_->TroopsLevelTable()) {
        if (level->TroopId() == troopsConfig_->Key() && level->Level() == shown) {
            row = level;
            break;
        }
    }
    // The level label has already changed at this point, while stats and abilities keep their
    // former content.
    if (row == nullptr) {
        Platform::Engine::Current()->LogError(Ember::Format(
            "Can't find TroopsLevelConfig for level = {0} and _troopsConfig.Key = {1}", shown, troopsConfig_->Key()));
        return;
    }
    SetStats(*row);
    SetLinkedLook();
    SetAbilities(*row);
    if (auto scroll = scroll_.lock()) {
        // The texts and abilities above may change the content's height. The rebuild applies that
        // at once, so that SetScroll measures the new height and not the old one.
        if (auto content = scroll->Content()) Platform::LayoutRebuilder::RebuildNow(*content);
    }
    SetScroll();
}

// A missing reference leads to an empty value: no faction gives an empty caption, no cell pattern
// gives a unit count of 0. The lines are written anyway, so nothing from the previous level stays
// on screen.
void UIPopupTroopInfo::SetStats(const Model::Configs::TroopsLevelConfig& row) {
    const auto* troop = row.TroopIdRef();
    const auto* faction = troop != nullptr ? troop->FactionIdRef() : nullptr;
    SetLabel(captionFaction_, faction != nullptr ? Value(faction->NameRef()) : std::string());
    if (auto icon = imageFaction_.lock()) {
        const auto* settings = UIFactionContents::Instance()->GetSettings(faction);
        icon->SetSprite(settings != nullptr ? settings->Icon : nullptr);
    }
    const auto* pattern = row.CellPatternIdRef();
    if (auto line = unitsCount_.lock()) line->SetInt(pattern != nullptr ? pattern->Count() : 0);
    if (auto line = healthInfo_.lock()) line->SetInt(row.Health());
    if (auto line = attackInfo_.lock()) line->SetInt(row.Attack());
    if (auto line = defenseInfo_.lock()) line->SetInt(row.Defense());
    if (auto line = speedInfo_.lock()) line->SetByLangKey(row.Speed_Localized().value_or(""));
    if (auto line = attackSpeedInfo_.lock()) line->SetFloat(row.Aspd());
    if (auto line = damageRangeInfo_.lock()) line->SetFloat(row.AttackRange());
}

// Shows whether the card can be tapped to swap. An empty linked id turns off the button, the swap
// icon and the second card's shadow together.
void UIPopupTroopInfo::SetLinkedLook() {
    const bool linked = !troopsConfig_->LinkedTroopsId().value_or("").empty();
    if (auto button = cardButton_.lock()) {
        button->SetEnabled(linked);
        button->SetClickFlag(linked);
    }
    NodeActivation::SetActive(swapIcon_, linked);
    NodeActivation::SetActive(shadowAnotherSquadImage_, linked);
    if (!linked) return;
    auto card = uiTroopCard_.lock();
    auto target = swapCardPos_.lock();
    if (card && target && card->Node() != nullptr) {
        // Only a troop with a link moves its card to the marked position, where the shadow of the
        // other squad is shown too.
        if (auto rect = Platform::RectTransform::Of(*card->Node())) rect->SetAnchoredPosition(target->AnchoredPosition());
    }
}

void UIPopupTroopInfo::SetAbilities(const Model::Configs::TroopsLevelConfig& row) {
    const auto& abilities = row.Abilities();
    NodeActivation::SetActive(abilitiesContainer_, !abilities.empty());
    for (auto* view : abilitiesViews_) {
        // Each view takes the first ability it can show and is hidden if there is none. Null
        // entries are rejected by the predicate, so the found pointer can be dereferenced below.
        // An ability that no view can show is left out.
        const auto found = std::find_if(abilities.begin(), abilities.end(),
                                        [view](const Model::Configs::IAbility* a) { return a && ShowsAbility(*view, *a); });
        if (found == abilities.end()) {
            view->SetVisible(false);
            continue;
        }
        view->SetVisible(true);
        view->SetContent(row.Level(), **found);
    }
}

// Sets the minimum height of the scroll area from the stats block plus room for the abilities.
// Called only from SetContent, so changing the level or swapping the troop keeps the height chosen
// at opening.
void UIPopupTroopInfo::SizePopup() {
    auto scroll = scroll_.lock();
    if (!scroll || scroll->Node() == nullptr) return;
    auto content = scroll->Content();
    // The rectangles read below are only up to date after a rebuild.
    if (content) Platform::LayoutRebuilder::RebuildNow(*content);
    float s = 0.0f;
    if (auto stats = statsContainer_.lock()) s = stats->GetRect().height;
    if (content && content->Node() != nullptr) {
        if (auto group = content->Node()->GetComponent<Platform::VerticalLayoutGroup>()) s += group->Spacing();
    }
    std::vector<IUITroopAbility*> visible;
    for (auto* view : abilitiesViews_) {
        if (view->IsVisible()) visible.push_back(view);
    }
    float height = 0.0f;
    if (visible.empty()) {
        // With stats and spacing of 200 this gives 438; with 400 the sum would be 638, so the cap
        // of 577 applies.
        height = std::min(s + MinimumHeight, MaximumHeight);
    } else if (visible.size() == 1) {
        const auto rect = visible.front()->LayoutRect();
        // A single ability is measured: with s at 200, a view 300 high gives 500, and one 100 high
        // is raised to 238 and gives 438. The cap is not applied here.
        height = s + std::max(MinimumHeight, rect ? rect->GetRect().height : 0.0f);
    } else {
        const auto* container = abilitiesContainer_.Get();
        // Several abilities are not measured; they get a fixed 440 on top of s while their
        // container is active.
        height = container != nullptr && container->ActiveSelf() ? s + SeveralAbilitiesHeight : MaximumHeight;
    }
    if (auto element = scroll->Node()->GetComponent<Platform::LayoutElement>())
        element->SetMinSize(Platform::RectTransform::Axis::Vertical, height);
}

void UIPopupTroopInfo::SetScroll() {
    auto scroll = scroll_.lock();
    if (!scroll || scroll->Node() == nullptr) return;
    auto content = scroll->Content();
    const float contentHeight = content ? content->GetRect().height : 0.0f;
    auto element = scroll->Node()->GetComponent<Platform::LayoutElement>();
    const float minimum = element ? element->MinHeight() : 0.0f;
    // Fractions are cut off before comparing, so content of 438.9 against a minimum of 438 gives 0
    // and does not scroll. The difference has to reach a whole unit.
    const bool enabled = static_cast<int64_t>(contentHeight) - static_cast<int64_t>(minimum) > 0;
    scroll->SetEnabled(enabled);
    if (auto gradient = bottomGradientImage_.lock()) NodeActivation::SetActive(gradient->Node(), enabled);
    // Position 1 is the top, so each change of level or troop starts reading from there.
    scroll->SetVerticalNormalizedPosition(1.0f);
}

// Fades the bottom gradient out as the player nears the end of the content. Without an enabled
// scroll there is nothing to fade, because SetScroll has hidden the gradient.
void UIPopupTroopInfo::Update() {
    UIPopupBase<UISetupPopupTroopInfo>::Update();
    auto scroll = scroll_.lock();
    if (!scroll || !scroll->Enabled()) return;
    auto content = scroll->Content();
    const float contentHeight = content ? content->GetRect().height : 0.0f;
    // Content 500 high gives f = 50 / 500 = 0.1. At position 0.05 the alpha is then 0.5, from 0.1
    // upward it is 1, and at the very bottom it is 0. The zero checks avoid dividing by 0.
    const float f = contentHeight == 0.0f ? 0.0f : std::clamp(GradientFadeHeight / contentHeight, 0.0f, 1.0f);
    const float alpha = f == 0.0f ? 0.0f : std::clamp(scroll->VerticalNormalizedPosition() / f, 0.0f, 1.0f);
    if (auto gradient = bottomGradientImage_.lock()) gradient->SetColor({1.0f, 1.0f, 1.0f, alpha});
}

// Steps one level up or down and wraps at both ends: with a maximum of 5, going on from index 4
// leads to 0, and going back from 0 leads to 4.
void UIPopupTroopInfo::SwitchLevel(int32_t side) {
    if (troopsConfig_ == nullptr) return;
    auto index = static_cast<int32_t>(static_cast<uint32_t>(currentLevel_) + static_cast<uint32_t>(side));
    if (index < 0) {
        index = static_cast<int32_t>(static_cast<uint32_t>(maximumLevel_) - 1u);
    } else if (index >= maximumLevel_) {
        index = 0;
    }
    currentLevel_ = index;
    // The old punch has to end before PunchScale reads the scale, or quick taps would take a
    // stretched badge as the rest scale.
    StopBadgeTweens();
    if (auto image = levelImage_.lock(); image && image->Node() != nullptr) {
        // The tween holds the transform by reference and must not outlive its node, so it is
        // linked to that node.
        PunchScale(image->Node()->GetTransform(), {STAR_SCALE, STAR_SCALE, 0.0f}, STAR_SCALE_TIME)
            .SetLink(*image->Node());
    }
    SetLevel(currentLevel_);
    // Reports the level as the player sees it, counted from 1.
    MetricsWrapper::Instance().ReportEvent(
        "troopInfo_switch_level",
        AnalyticsPayload{{"Level", static_cast<int64_t>(static_cast<uint32_t>(currentLevel_) + 1u)}});
}

// Does nothing for a troop without a link. Tapping again leads back only if the linked troop links
// to the first one in turn.
void UIPopupTroopInfo::SwapToLinkedTroop() {
    if (troopsConfig_ == nullptr) return;
    const auto* linked = troopsConfig_->LinkedTroopsIdRef();
    if (linked == nullptr) return;
    SetUnit(*linked);
    MetricsWrapper::Instance().ReportEvent(
        "troopInfo_swap", AnalyticsPayload{{"SquadInfoName", linked->SquadInfoName().value_or("")}});
}

const Platform::SerializedMembers<UIPopupTroopInfo>& UIPopupTroopInfo::Serialized() {
    using T = UIPopupTroopInfo;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::buttonClose_>("_buttonClose"),
                           M::Member<&T::uiRarityHeader_>("_uiRarityHeader"),
                           M::Member<&T::uiTroopCard_>("_uiTroopCard"),
                           M::Member<&T::shadowAnotherSquadImage_>("_shadowAnotherSquadImage"),
                           M::Member<&T::swapIcon_>("_swapIcon"),
                           M::Member<&T::swapCardPos_>("_swapCardPos"),
                           M::Member<&T::levelImage_>("_levelImage"),
                           M::Member<&T::levelText_>("_levelText"),
                           M::Member<&T::troopNameText_>("_troopNameText"),
                           M::Member<&T::descriptionText_>("_descriptionText"),
                           M::Member<&T::getFromText_>("_getFromText"),
                           M::Member<&T::captionFaction_>("_captionFaction"),
                           M::Member<&T::imageFaction_>("_imageFaction"),
                           M::Member<&T::bottomGradientImage_>("_bottomGradientImage"),
                           M::Member<&T::scroll_>("_scroll"),
                           M::Member<&T::statsContainer_>("_statsContainer"),
                           M::Member<&T::unitsCount_>("_unitsCount"),
                           M::Member<&T::healthInfo_>("_healthInfo"),
                           M::Member<&T::attackInfo_>("_attackInfo"),
                           M::Member<&T::defenseInfo_>("_defenseInfo"),
                           M::Member<&T::speedInfo_>("_speedInfo"),
                           M::Member<&T::attackSpeedInfo_>("_attackSpeedInfo"),
                           M::Member<&T::damageRangeInfo_>("_damageRangeInfo"),
                           M::Member<&T::abilitiesContainer_>("_abilitiesContainer"),
                           M::Member<&T::cardButton_>("_cardButton"),
                           M::Member<&T::previousLevelButton_>("_previousLevelButton"),
                           M::Member<&T::nextLevelButton_>("_nextLevelButton")};
    return members;
}

}  // namespace Client
