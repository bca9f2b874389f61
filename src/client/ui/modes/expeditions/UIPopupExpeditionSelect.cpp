/*
 * Fills the popup from which an expedition is sent, together with its task tabs and hero cards.
 * SetContent first picks a default hero and task, then draws every section from those two
 * selections. Tabs and cards report clicks through callbacks to OnTaskSelected and OnHeroSelected,
 * which change the selection and redraw the sections that follow from it. The Set...Variants
 * methods take views from the pools built in Initialize, while the Refresh...Variants methods
 * rewrite the views already there. Send turns the selection into a create command and closes the
 * popup.
 */
#include "client/ui/modes/expeditions/UIPopupExpeditionSelect.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <tuple>
#include <utility>

#include "base/Exceptions.h"
#include "client/config/settings/GachaInfo.h"
#include "client/config/settings/SettingsEnums.h"
#include "client/core/IClientCommandProcessor.h"
#include "client/core/ServiceLocator.h"
#include "client/features/tutorial/TutorialUIManager.h"
#include "client/persistence/assets/ResourcesManager.h"
#include "client/ui/framework/NodeActivation.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UIMeshEffects.h"
#include "client/ui/framework/UIServiceSlots.h"
#include "client/ui/framework/UISliderButtons.h"
#include "client/ui/framework/UIStyleSwitchers.h"
#include "client/ui/modes/expeditions/ExpeditionViewHelpers.h"
#include "client/ui/modes/expeditions/UIPopupExpeditionFaction.h"
#include "client/util/format/NumFormatExtensions.h"
#include "client/util/format/TimeUtils.h"
#include "config/IConfigManager.h"
#include "config/LocalizationConfig.h"
#include "config/battle/HeroConfig.h"
#include "config/battle/RarityConfig.h"
#include "config/economy/ExpeditionConfig.h"
#include "config/economy/ExpeditionFactionConfig.h"
#include "config/economy/ExpeditionMapSlotConfig.h"
#include "config/economy/ExpeditionTaskConfig.h"
#include "config/economy/ExpeditionTaskSetConfig.h"
#include "meta/army/HeroesManager.h"
#include "meta/modes/ExpeditionService.h"
#include "platform/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "records/modes/ModesCommands.h"

namespace Client::Expeditions {
namespace {

using Mode = UIPopupExpeditionSelectDurationSelectionType;

std::string DurationText(int64_t seconds) { return TimeUtils::DaysStr2(std::chrono::seconds(seconds), true); }

// A hero without a rarity counts as order 0, so the sorts below can compare heroes without testing
// for null.
int32_t RarityOrder(const Model::Configs::HeroConfig& hero) {
    return hero.RarityIdRef() != nullptr ? hero.RarityIdRef()->Order() : 0;
}

// Serves both as the lookup key for a task's speed-up entry and for choosing the speed-up mark.
std::string RarityKey(const Model::Configs::HeroConfig& hero) {
    return hero.RarityIdRef() != nullptr ? hero.RarityIdRef()->Key() : std::string();
}

}  // namespace

// ---- task tab

UIPopupExpeditionSelectDuration::UIPopupExpeditionSelectDuration() = default;
UIPopupExpeditionSelectDuration::~UIPopupExpeditionSelectDuration() = default;

void UIPopupExpeditionSelectDuration::Initialize() {
    // Subscribed here and not in SetContent, which runs again on every refresh and would add one
    // more subscription each time.
    CallWhileAlive(button_, *this, &UIPopupExpeditionSelectDuration::ButtonClicked);
}

void UIPopupExpeditionSelectDuration::ButtonClicked() {
    // A tab that has had no SetContent yet has no callback, and its click does nothing.
    if (onSelected_) onSelected_(taskId_);
}

// Rewrites the whole tab, since a pooled tab may have shown another task before. The duration
// arrives already adjusted for the hero.
void UIPopupExpeditionSelectDuration::SetContent(const std::string& taskId, int64_t durationSec,
                                                 UIPopupExpeditionSelectDurationSelectionType mode,
                                                 SelectCallback onSelected) {
    taskId_ = taskId;
    mode_ = mode;
    onSelected_ = std::move(onSelected);
    // Only Completed swaps the nodes. Normal and Selected share the default node, and the selected
    // tab is told to the tab bar by index in RefreshTaskVariants.
    NodeActivation::SetActive(objectDefault_, mode != Mode::Completed);
    NodeActivation::SetActive(objectCompleted_, mode == Mode::Completed);
    // All three captions get the same text, so whichever one is visible shows the right duration.
    const std::string text = DurationText(durationSec);
    SetText(captionNormal_, text);
    SetText(captionSelected_, text);
    SetText(captionCompleted_, text);
}

const Platform::SerializedMembers<UIPopupExpeditionSelectDuration>& UIPopupExpeditionSelectDuration::Serialized() {
    using T = UIPopupExpeditionSelectDuration;
    using M = Platform::SerializedMembers<T>;
    // Built once, on the first call. Each string is the name a member goes by in the serialized
    // data, so a C++ member can be renamed freely while its string has to stay as the data has it.
    static const M members{M::Member<&T::objectDefault_>("_objectDefault"),
                           M::Member<&T::captionNormal_>("_captionNormal"),
                           M::Member<&T::captionSelected_>("_captionSelected"),
                           M::Member<&T::objectCompleted_>("_objectCompleted"),
                           M::Member<&T::captionCompleted_>("_captionCompleted"),
                           M::Member<&T::button_>("_button"),
                           M::Member<&T::tabButton_>("_tabButton")};
    return members;
}

// ---- hero card

UIPopupExpeditionSelectHero::UIPopupExpeditionSelectHero() = default;
// Ends a fade still running for this card. Its callbacks hold a weak pointer to the marker and not
// the card itself.
UIPopupExpeditionSelectHero::~UIPopupExpeditionSelectHero() { fade_.Kill(false); }

void UIPopupExpeditionSelectHero::Initialize() {
    // Alpha 0 matches the initial false of prevIsSelected_. Without it a card first shown
    // unselected would return early from SetSelected and keep whatever alpha the scene gave its
    // marker.
    if (auto marker = selectionMarker_.lock()) marker->SetAlpha(0.0f);
    CallWhileAlive(button_, *this, &UIPopupExpeditionSelectHero::ButtonClicked);
}

void UIPopupExpeditionSelectHero::ButtonClicked() {
    if (hero_ != nullptr && onClick_) onClick_(*hero_);
}

// Runs both when a card is taken from the pool and when a refresh rewrites it for the same hero,
// so it has to set visible parts both on and off.
void UIPopupExpeditionSelectHero::SetContent(const Model::Configs::HeroConfig& hero, bool available,
                                             const std::optional<std::string>& factionId, bool selected,
                                             ClickCallback onClick) {
    // Keeps the address and no copy, so the config must outlive the card's use of it.
    hero_ = &hero;
    onClick_ = std::move(onClick);
    if (auto image = imageHero_.lock()) image->SetSprite(IBundleSprites::Current()->LoadSprite(hero.IconRef()));
    if (const auto* look = RarityInfo::Instance()->GetRarity(hero.RarityIdRef())) {
        SimpleGradient::SetGradientToImage(imageRarity_.lock().get(), look->GradientBackgroundColor);
        if (auto shadow = rarityShadowGradient_.lock()) {
            // The clear end of the gradient keeps the shadow's own colour and drops just the
            // alpha: a shadow of (0.2, 0.1, 0.4, 1) starts from (0.2, 0.1, 0.4, 0). A different
            // colour at that end would tint the blend halfway.
            Platform::Color transparent = look->ShadowColor;
            transparent.a = 0.0f;
            shadow->SetColors(transparent, look->ShadowColor);
        }
    }
    const std::string rarity = RarityKey(hero);
    // The two marks exclude each other: "epic" shows the first, "legendary" the second, and any
    // other rarity neither.
    NodeActivation::SetActive(objectSpeedup1_, rarity == "epic");
    NodeActivation::SetActive(objectSpeedup2_, rarity == "legendary");
    const Model::Configs::ExpeditionFactionConfig* faction = nullptr;
    // An absent id, a missing table and an id with no row all leave faction null, which hides the
    // icon below.
    if (factionId) {
        if (const auto* table = Resolve<Model::Configs::IConfigManager>()->ExpeditionFactionTable()) {
            Model::Configs::ExpeditionFactionConfig* row = nullptr;
            if (table->TryGetValue(*factionId, row)) faction = row;
        }
    }
    if (auto icon = imageFactionIcon_.lock()) {
        if (faction != nullptr) icon->SetSprite(IBundleSprites::Current()->LoadSprite(faction->IconRef()));
        // Hiding the node matters on a reused card, whose icon may still hold the sprite of the
        // previous hero's faction.
        NodeActivation::SetActive(icon->Node(), faction != nullptr);
    }
    // The overlay and the button's click flag follow the same value, so a card that looks inactive
    // has its flag off too.
    NodeActivation::SetActive(objectInactive_, !available);
    if (auto button = button_.lock()) button->SetClickFlag(available);
    SetSelected(selected);
}

// Starts a fade only on a change. When the choice moves from hero A to hero B, every card is
// rewritten, but just A fades out and B fades in; the rest return on the first line.
void UIPopupExpeditionSelectHero::SetSelected(bool selected) {
    if (selected == prevIsSelected_) return;
    prevIsSelected_ = selected;
    // Two fades must not write the same alpha, so the old one goes first. The getter reads the
    // marker's present alpha, so a fade in that was cut off at 0.4 turns back from 0.4 and not
    // from 1.
    fade_.Kill(false);
    auto marker = selectionMarker_.lock();
    if (!marker) return;
    // The tween callbacks must not keep the marker alive or rely on it, so they lock a weak
    // pointer at each step.
    std::weak_ptr<Platform::CanvasGroup> weak = marker;
    fade_ = Platform::Tween::To(
        [weak] {
            auto group = weak.lock();
            return group ? group->Alpha() : 0.0f;
        },
        [weak](float value) {
            if (auto group = weak.lock()) group->SetAlpha(value);
        },
        selected ? 1.0f : 0.0f, animationDuration_);
}

const Platform::SerializedMembers<UIPopupExpeditionSelectHero>& UIPopupExpeditionSelectHero::Serialized() {
    using T = UIPopupExpeditionSelectHero;
    using M = Platform::SerializedMembers<T>;
    // The fade duration is listed with the scene parts, so data can replace the default given in
    // the header.
    static const M members{M::Member<&T::animationDuration_>("_animationDuration"),
                           M::Member<&T::imageHero_>("_imageHero"),
                           M::Member<&T::imageRarity_>("_imageRarity"),
                           M::Member<&T::rarityShadowGradient_>("_rarityShadowGradient"),
                           M::Member<&T::objectSpeedup1_>("_objectSpeedup1"),
                           M::Member<&T::objectSpeedup2_>("_objectSpeedup2"),
                           M::Member<&T::imageFactionIcon_>("_imageFactionIcon"),
                           M::Member<&T::selectionMarker_>("_selectionMarker"),
                           M::Member<&T::objectInactive_>("_objectInactive"),
                           M::Member<&T::button_>("_button")};
    return members;
}

// ---- popup

UISetupPopupExpeditionSelect::UISetupPopupExpeditionSelect(const Model::Configs::ExpeditionConfig* expeditionConfig)
    : ExpeditionConfig(expeditionConfig) {}
UISetupPopupExpeditionSelect::~UISetupPopupExpeditionSelect() = default;

UIPopupExpeditionSelect::UIPopupExpeditionSelect() = default;
// Ends a reward count still running. Its callbacks share the counter value and hold the label
// weakly, so they do not refer to the popup.
UIPopupExpeditionSelect::~UIPopupExpeditionSelect() { rewardTween_.Kill(false); }

// Must run before SetContent, which uses both services without a check and takes tabs and cards
// from the pools made here.
void UIPopupExpeditionSelect::Initialize() {
    UIPopupBase<UISetupPopupExpeditionSelect>::Initialize();
    expeditionService_ = Resolve<Meta::Managers::ExpeditionService>();
    heroesManager_ = Resolve<Meta::Managers::HeroesManager>();
    // Without a template the pool stays null. The Set...Variants methods test for that and then
    // build no views.
    if (durationTemplate_) {
        poolTabs_ = std::make_unique<ComponentObjectPoolSceneNodeUI<UIPopupExpeditionSelectDuration>>(
            durationTemplate_, durationsRoot_.Get());
    }
    if (heroTemplate_) {
        auto content = heroContent_.lock();
        poolCards_ = std::make_unique<ComponentObjectPoolSceneNodeUI<UIPopupExpeditionSelectHero>>(
            heroTemplate_, content ? content->Node() : nullptr);
    }
    if (auto button = buttonSend_.lock()) button->OnClick.Subscribe([this] { ButtonSendClicked(); });
}

std::vector<const Model::Configs::HeroConfig*> UIPopupExpeditionSelect::FoundHeroes() const {
    std::vector<const Model::Configs::HeroConfig*> heroes;
    for (const auto& key : heroesManager_->GetFoundHeroesConfigs()) {
        // A found key with no config is dropped here, so callers can dereference every entry.
        if (const auto* hero = heroesManager_->GetHeroConfig(key)) heroes.push_back(hero);
    }
    return heroes;
}

// Chooses the hero that is preselected on opening. It returns null when no hero has been found,
// and a busy hero when none is free; the popup then opens with Send turned off.
const Model::Configs::HeroConfig* UIPopupExpeditionSelect::GetMostRareHero() const {
    auto heroes = FoundHeroes();
    if (heroes.empty()) return nullptr;
    // Busy before free and no faction first, so the last is the rarest free hero.
    std::stable_sort(heroes.begin(), heroes.end(), [this](const auto* a, const auto* b) {
        // The availability pair is compared first, then rarity, then the hero's own order. A free
        // hero of rarity order 2 therefore sorts after a busy one of order 3 and wins. Between two
        // busy heroes the faction id decides before rarity does.
        return std::make_tuple(expeditionService_->IsHeroAvailable(*a), RarityOrder(*a), a->Order()) <
               std::make_tuple(expeditionService_->IsHeroAvailable(*b), RarityOrder(*b), b->Order());
    });
    return heroes.back();
}

// Returns the tasks in the order of the expedition's task set, and tab i stands for entry i of
// this list. An expedition without a set gives an empty list; an id that the table cannot resolve
// is a data error and throws.
std::vector<const Model::Configs::ExpeditionTaskConfig*> UIPopupExpeditionSelect::Tasks() const {
    std::vector<const Model::Configs::ExpeditionTaskConfig*> tasks;
    const auto* set = selectedExpedition_->ExpeditionTaskSetIdRef();
    if (set == nullptr) return tasks;
    const auto* table = Resolve<Model::Configs::IConfigManager>()->ExpeditionTaskTable();
    for (const auto& id : set->Tasks) {
        // Reset for every id, so a failed lookup cannot pass on the previous task.
        Model::Configs::ExpeditionTaskConfig* task = nullptr;
        if (table == nullptr || !table->TryGetValue(id, task) || task == nullptr) {
            throw Ember::GameDesignException("No task found with id [ " + id + " ]");
        }
        tasks.push_back(task);
    }
    return tasks;
}

// Picks the task preselected on opening, or null when all are completed. It compares the
// configured durations, without the hero's speed-up.
const Model::Configs::ExpeditionTaskConfig* UIPopupExpeditionSelect::GetLowestDurationTask() const {
    auto tasks = Tasks();
    // Sorts a local copy, so the tabs keep the set's order. With tasks of 3600, 1800 and 7200
    // seconds and the 1800 one completed, the sorted list is 1800, 3600, 7200 and the 3600 task is
    // returned. Tasks of equal length stay in set order.
    std::stable_sort(tasks.begin(), tasks.end(),
                     [](const auto* a, const auto* b) { return a->DurationSec() < b->DurationSec(); });
    for (const auto* task : tasks) {
        if (!expeditionService_->IsTaskOfExpeditionCompleted(*selectedExpedition_, *task)) return task;
    }
    return nullptr;
}

bool UIPopupExpeditionSelect::SetContent(UISetupPopupExpeditionSelect& setup) {
    // Refuses a setup without an expedition before anything is changed; the methods called below
    // dereference it freely.
    if (setup.ExpeditionConfig == nullptr) return false;
    selectedExpedition_ = setup.ExpeditionConfig;
    // Hero and task are settled before any drawing, because the cards, tabs, reward, speed-up and
    // Send all read them. The task also needs selectedExpedition_, set just above.
    selectedHero_ = GetMostRareHero();
    selectedTask_ = GetLowestDurationTask();
    if (auto ribbon = ribbon_.lock(); ribbon && selectedExpedition_->FactionIdRef() != nullptr) {
        ribbon->SetContent(*selectedExpedition_->FactionIdRef());
    }
    const auto* description = selectedExpedition_->DescriptionRef();
    // A missing description clears the caption, so no earlier text is left in it.
    SetText(captionDescription_, description != nullptr ? description->Value() : std::string());
    LoadArt();
    SetHeroesVariants();
    SetTaskVariants();
    // Not animated: on opening there is no previously chosen task to count up from.
    RefreshReward(false);
    RefreshSpeedup();
    SetTutorialArrow();
    RefreshButtonSend();
    return true;
}

void UIPopupExpeditionSelect::LoadArt() {
    const auto* slot = selectedExpedition_->MapSlotIdRef();
    if (slot == nullptr || slot->HeaderArtRef() == nullptr) return;
    const auto art =
        ResourcesController::ResourcesManager::Instance().LoadTemplate<Platform::NodeTemplate>(slot->HeaderArtRef());
    if (!art) return;
    auto engine = Platform::Engine::Current();
    // The handle from the last load is used to remove the old art, so filling the popup again does
    // not stack a second piece under the same root. It gives null when there is nothing to remove.
    if (auto* previous = art_.Get()) engine->Destroy(*previous);
    art_ = engine->Instantiate(*art, artRoot_.Get()).Handle();
}

// Switches between the empty message, a centred list that fits and a scrolling list. It depends on
// the number of heroes alone, so it runs when the list is built and not on a change of selection.
void UIPopupExpeditionSelect::SwitchMode(int32_t count) {
    const bool none = count == 0;
    NodeActivation::SetActive(objectNoHeroes_, none);
    NodeActivation::SetActive(heroList_, !none);
    if (none) return;
    // Scrolling, both parts of the mask and the edge gradients go on and off together: at six
    // heroes all are off, at seven all are on.
    const bool scrolls = count >= MinElementsForScroll;
    if (auto scroll = heroScroll_.lock()) scroll->SetEnabled(scrolls);
    if (auto mask = heroMask_.lock()) mask->SetEnabled(scrolls);
    if (auto image = heroMaskImage_.lock()) image->SetEnabled(scrolls);
    for (const auto& gradient : heroGradients_) NodeActivation::SetActive(gradient, scrolls);
    if (auto content = heroContent_.lock()) {
        // A scrolling list hangs from the left edge and a short one from the middle. Minimum and
        // maximum anchors are equal, so the width is fixed and does not stretch with the parent.
        const float x = scrolls ? 0.0f : 0.5f;
        content->SetAnchorMin({x, 1.0f});
        content->SetAnchorMax({x, 1.0f});
        content->SetPivot({x, 1.0f});
        // Brings a list that was scrolled earlier back to its start.
        content->SetAnchoredPosition({0.0f, 0.0f});
        // Two heroes share a column, and an odd one still needs a column of its own: 7 heroes give
        // 3.5, rounded up to 4, which is 960 wide at the default element size of 240. The cast
        // comes before the division, as whole numbers would give 3.
        const float columns = std::ceil(static_cast<float>(count) / 2.0f);
        // Comes after the anchors, since the size is worked out against the current ones.
        content->SetSizeWithCurrentAnchors(Platform::RectTransform::Axis::Horizontal, columns * elementSize_);
    }
}

// Rebuilds the card list from scratch, order included. It runs on opening; a click goes through
// RefreshHeroesVariants instead.
void UIPopupExpeditionSelect::SetHeroesVariants() {
    auto heroes = FoundHeroes();
    // Free heroes first, rarest first; busy heroes after them, grouped by faction.
    std::stable_sort(heroes.begin(), heroes.end(), [this](const auto* a, const auto* b) {
        // The same keys as in GetMostRareHero but in falling order, so the preselected hero comes
        // first unless several heroes tie on every key.
        return std::make_tuple(expeditionService_->IsHeroAvailable(*a), RarityOrder(*a), a->Order()) >
               std::make_tuple(expeditionService_->IsHeroAvailable(*b), RarityOrder(*b), b->Order());
    });
    // Ahead of the pool check, so the empty message and the layout are right even when there is no
    // card template.
    SwitchMode(static_cast<int32_t>(heroes.size()));
    if (!poolCards_) return;
    // All cards go back before new ones are taken, so the pool can hand the same ones out again.
    for (const auto& card : cards_) poolCards_->Release(card);
    cards_.clear();
    while (cards_.size() < heroes.size()) cards_.push_back(poolCards_->Get());
    for (size_t i = 0; i < heroes.size(); ++i) {
        const auto [available, factionId] = expeditionService_->IsHeroAvailable(*heroes[i]);
        // The selected hero is matched by key and not by address.
        cards_[i]->SetContent(*heroes[i], available, factionId,
                              selectedHero_ != nullptr && heroes[i]->Key() == selectedHero_->Key(),
                              [this](const Model::Configs::HeroConfig& hero) { OnHeroSelected(hero); });
    }
}

// Rewrites each card for the hero it already shows and does not sort again, so cards stay in place
// after a click and the selection marker can fade on the same card. Availability is asked for
// anew.
void UIPopupExpeditionSelect::RefreshHeroesVariants() {
    for (const auto& card : cards_) {
        const auto* hero = card->HeroConfig();
        if (hero == nullptr) continue;
        const auto [available, factionId] = expeditionService_->IsHeroAvailable(*hero);
        card->SetContent(*hero, available, factionId, selectedHero_ != nullptr && hero->Key() == selectedHero_->Key(),
                         [this](const Model::Configs::HeroConfig& chosen) { OnHeroSelected(chosen); });
    }
}

// Completed is tested first, so a finished task is shown as completed even if it is the selected
// one.
Mode UIPopupExpeditionSelect::GetTaskVariantMode(const Model::Configs::ExpeditionTaskConfig& task) const {
    if (expeditionService_->IsTaskOfExpeditionCompleted(*selectedExpedition_, task)) return Mode::Completed;
    if (selectedTask_ != nullptr && selectedTask_->Key() == task.Key()) return Mode::Selected;
    return Mode::Normal;
}

// Only brings the number of tabs in line with the tasks; their content comes from
// RefreshTaskVariants at the end.
void UIPopupExpeditionSelect::SetTaskVariants() {
    if (!poolTabs_) return;
    for (const auto& tab : tabs_) poolTabs_->Release(tab);
    tabs_.clear();
    const size_t count = Tasks().size();
    while (tabs_.size() < count) tabs_.push_back(poolTabs_->Get());
    RefreshTaskVariants();
}

// Rewrites the tabs and hands the tab bar matching lists of buttons and rects. It has to run after
// a change of task, which moves the selection, and after a change of hero, which alters the
// durations.
void UIPopupExpeditionSelect::RefreshTaskVariants() {
    const auto tasks = Tasks();
    std::vector<int32_t> disabled;
    std::vector<std::weak_ptr<UISliderButtonElement3>> buttons;
    std::vector<std::weak_ptr<Platform::RectTransform>> rects;
    // Stays -1 when no task is selected, which is the case once all are completed.
    int32_t selectedIndex = -1;
    // Also bounded by the tabs, since without a tab template there are tasks but no tabs.
    for (size_t i = 0; i < tasks.size() && i < tabs_.size(); ++i) {
        const auto& task = *tasks[i];
        // With a hero chosen, the service works out the duration from the task's base time and its
        // rarity table; without one the base time is shown.
        const int64_t duration =
            selectedHero_ != nullptr
                ? expeditionService_->GetDurationByHero(task.DurationSec(), *selectedHero_, task.DurationRarity())
                : task.DurationSec();
        const Mode mode = GetTaskVariantMode(task);
        tabs_[i]->SetContent(task.Key(), duration, mode, [this](const std::string& id) { OnTaskSelected(id); });
        if (mode == Mode::Completed) disabled.push_back(static_cast<int32_t>(i));
        if (selectedTask_ != nullptr && task.Key() == selectedTask_->Key()) selectedIndex = static_cast<int32_t>(i);
        // Every tab adds one button and one rect, even a null one, so that position i means the
        // same tab in both lists and in the indices.
        buttons.push_back(tabs_[i]->TabButton());
        rects.push_back(tabs_[i]->Node() != nullptr ? Platform::RectTransform::Of(*tabs_[i]->Node()) : nullptr);
    }
    auto bar = tabBar_.lock();
    if (!bar) return;
    // The lists go in first, because the selected and disabled indices count into them.
    bar->SetContent(std::move(buttons), std::move(rects));
    bar->SetIndex(selectedIndex);
    bar->SetDisableIndices(std::move(disabled));
    // Puts the highlight last among its siblings, past any tabs added under the same parent: with
    // four children it gets index 3.
    if (auto* highlight = tabBarHighlight_.Get(); highlight != nullptr && highlight->Parent() != nullptr) {
        Platform::Engine::Current()->SetSiblingIndex(*highlight,
                                                     static_cast<int32_t>(highlight->Parent()->Children().size()) - 1);
    }
}

// Shows the selected task's gold, either at once or by counting from prevReward_, which the caller
// has to set before an animated call.
void UIPopupExpeditionSelect::RefreshReward(bool animated) {
    auto caption = captionRewardAmount_.lock();
    if (!caption) return;
    // With every task done there is no reward to show.
    NodeActivation::SetActive(caption->Node(), selectedTask_ != nullptr);
    if (selectedTask_ == nullptr) return;
    const int32_t reward = selectedTask_->RewardGold();
    // Needed on both paths: a count still running would otherwise overwrite the new amount at its
    // next step.
    rewardTween_.Kill(false);
    if (!animated) {
        caption->SetText(NumFormatExtensions::ToStringLeadingSpaces(reward));
        return;
    }
    std::weak_ptr<Platform::Label> weak = caption;
    // Both tween callbacks work on this one number after the method has returned, so it lives in
    // shared storage and not on the stack.
    auto value = std::make_shared<float>(static_cast<float>(prevReward_));
    caption->SetText(NumFormatExtensions::ToStringLeadingSpaces(prevReward_));
    // Each step is rounded to whole gold: going from 100 to 250, a step of 174.6 shows 175. Plain
    // truncation would show 174.
    rewardTween_ = Platform::Tween::To([value] { return *value; },
                                       [value, weak](float next) {
                                           *value = next;
                                           if (auto label = weak.lock()) {
                                               label->SetText(NumFormatExtensions::ToStringLeadingSpaces(
                                                   static_cast<int32_t>(std::lround(next))));
                                           }
                                       },
                                       static_cast<float>(reward), captionRewardAmountTime_);
}

// Looks up the selected task's entry for the selected hero's rarity. With no task, no hero or no
// entry, the caption and both marks are hidden.
void UIPopupExpeditionSelect::RefreshSpeedup() {
    const Model::Configs::ExpeditionRarityDurationConfig* entry = nullptr;
    std::string rarity;
    if (selectedTask_ != nullptr && selectedHero_ != nullptr) {
        rarity = RarityKey(*selectedHero_);
        entry = selectedTask_->DurationRarity().ValueOrNull(rarity);
    }
    auto caption = captionSpeedup_.lock();
    if (entry == nullptr) {
        if (caption) NodeActivation::SetActive(caption->Node(), false);
        NodeActivation::SetActive(objectSpeedup1_, false);
        NodeActivation::SetActive(objectSpeedup2_, false);
        return;
    }
    if (caption) {
        // Switched on again explicitly, since an earlier hero without an entry may have hidden it.
        NodeActivation::SetActive(caption->Node(), true);
        caption->SetText(entry->HintLocalizedRef() != nullptr ? entry->HintLocalizedRef()->Value() : std::string());
    }
    // The mark follows the rarity alone, so an entry for any other rarity shows its hint without a
    // mark.
    NodeActivation::SetActive(objectSpeedup1_, rarity == "epic");
    NodeActivation::SetActive(objectSpeedup2_, rarity == "legendary");
}

void UIPopupExpeditionSelect::SetTutorialArrow() {
    // Other expeditions leave the tutorial untouched.
    if (!selectedExpedition_->IsTutorial()) return;
    auto button = buttonSend_.lock();
    auto* tutorial = TutorialUIManager::Instance();
    if (!button || button->Node() == nullptr || tutorial == nullptr) return;
    tutorial->Set(button->Node(), button->Node());
}

bool UIPopupExpeditionSelect::IsSelectedHeroFree() const {
    // The first part of the service's answer tells whether the hero is free; the faction id in the
    // second part is not needed here.
    return selectedHero_ != nullptr && expeditionService_->IsHeroAvailable(*selectedHero_).first;
}

void UIPopupExpeditionSelect::RefreshButtonSend() {
    // Without a task left to do Send has nothing to start.
    const bool canSend = IsSelectedHeroFree() && selectedTask_ != nullptr;
    // Click flag and style come from the same value, so a gold button is one with its flag on.
    if (auto button = buttonSend_.lock()) button->SetClickFlag(canSend);
    if (auto style = buttonSendStyle_.lock()) style->SetStyle(canSend ? UIButtonStyle::Gold : UIButtonStyle::Gray);
}

void UIPopupExpeditionSelect::OnTaskSelected(const std::string& taskId) {
    // Read before the selection changes, or the count would start at its own target. Going from a
    // 100 gold task to a 250 gold one stores 100 here and then counts up to 250.
    prevReward_ = selectedTask_ != nullptr ? selectedTask_->RewardGold() : 0;
    for (const auto* task : Tasks()) {
        // An id that matches no task leaves the selection as it was.
        if (task->Key() == taskId) selectedTask_ = task;
    }
    RefreshReward(true);
    RefreshTaskVariants();
}

// Redraws what depends on the hero: the speed-up hint, the tab durations, the card markers and
// Send. The reward is left alone because it comes from the task only.
void UIPopupExpeditionSelect::OnHeroSelected(const Model::Configs::HeroConfig& hero) {
    // Keeps the address, so the argument must be a lasting config and not a temporary.
    selectedHero_ = &hero;
    RefreshSpeedup();
    RefreshTaskVariants();
    RefreshHeroesVariants();
    RefreshButtonSend();
}

void UIPopupExpeditionSelect::ButtonSendClicked() {
    // Skips the command when the selection is incomplete or the expedition is already running, so
    // it is not started twice. The popup closes either way.
    if (selectedExpedition_ != nullptr && selectedTask_ != nullptr && selectedHero_ != nullptr &&
        !expeditionService_->IsExpeditionActive(*selectedExpedition_)) {
        // The command carries keys and no config pointers, so it does not depend on this popup or
        // its selection.
        ServiceLocatorExtensions::ProcessCommand(
            ServiceLocator::Instance(), Meta::CommandProcessor::Commands::Expeditions::ExpeditionCreateCommand(
                                            selectedExpedition_->Key(), selectedTask_->Key(), selectedHero_->Key()));
    }
    Close();
}

const Platform::SerializedMembers<UIPopupExpeditionSelect>& UIPopupExpeditionSelect::Serialized() {
    using T = UIPopupExpeditionSelect;
    using M = Platform::SerializedMembers<T>;
    // buttonClose_ and targetTransform_ are inherited, yet they have to be listed here with the
    // rest. The selection, pools and view lists are left out, as they are built at run time.
    static const M members{M::Member<&T::buttonClose_>("_buttonClose"),
                           M::Member<&T::targetTransform_>("_targetTransform"),
                           M::Member<&T::ribbon_>("_ribbon"),
                           M::Member<&T::artRoot_>("_artRoot"),
                           M::Member<&T::captionDescription_>("_captionDescription"),
                           M::Member<&T::captionRewardAmount_>("_captionRewardAmount"),
                           M::Member<&T::captionRewardAmountTime_>("_captionRewardAmountTime"),
                           M::Member<&T::tabBar_>("_tabBar"),
                           M::Member<&T::tabBarHighlight_>("_tabBarHighlight"),
                           M::Member<&T::durationsRoot_>("_durationsRoot"),
                           M::Member<&T::durationTemplate_>("_durationTemplate"),
                           M::Member<&T::captionSpeedup_>("_captionSpeedup"),
                           M::Member<&T::objectSpeedup1_>("_objectSpeedup1"),
                           M::Member<&T::objectSpeedup2_>("_objectSpeedup2"),
                           M::Member<&T::objectNoHeroes_>("_objectNoHeroes"),
                           M::Member<&T::heroList_>("_heroList"),
                           M::Member<&T::heroScroll_>("_heroScroll"),
                           M::Member<&T::heroMask_>("_heroMask"),
                           M::Member<&T::heroMaskImage_>("_heroMaskImage"),
                           M::Member<&T::heroGradients_>("_heroGradients"),
                           M::Member<&T::heroContent_>("_heroContent"),
                           M::Member<&T::heroTemplate_>("_heroTemplate"),
                           M::Member<&T::elementSize_>("_elementSize"),
                           M::Member<&T::buttonSend_>("_buttonSend"),
                           M::Member<&T::buttonSendStyle_>("_buttonSendStyle")};
    return members;
}

}  // namespace Client::Expeditions
