/*
 * Chooses the premium campaign offer to sell and runs the window that shows its tasks. Opening the
 * window fills one of two element sets from the campaign service, then builds a purchase button
 * or, with nothing left to buy, shows a lower button. Each element draws from a snapshot the
 * window gives it and sends its own claim command. Bus events drive the later changes: a gathered
 * reward updates its element, an ended transaction rebuilds the offer, and a new task set slides
 * the spare elements in and swaps the two sets' roles. Subscriptions and the slide hold raw
 * pointers to their objects, so both are ended in the destructors.
 */
#include "client/ui/shop/premium/UIWindowPremiumCampaign.h"

#include <algorithm>
#include <mutex>
#include <utility>

#include "base/Format.h"
#include "client/core/FindService.h"
#include "client/core/IClientCommandProcessor.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/core/events/TransactionEvents.h"
#include "client/ui/framework/IDelayedRewardEmitSource.h"
#include "client/ui/framework/NodeActivation.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/framework/UIRewardCells.h"
#include "client/ui/shop/UIOfferControllers.h"
#include "client/ui/shop/premium/BankPremiumCampaignPanels.h"
#include "client/ui/shop/UniversalPurchaseButtonCreator.h"
#include "client/core/IActiveOfferPlacements.h"
#include "client/ui/shop/services/TransactionService.h"
#include "client/util/Localization.h"
#include "client/util/format/NumFormatExtensions.h"
#include "config/IConfigManager.h"
#include "config/economy/AliasConfig.h"
#include "config/economy/ContentConfig.h"
#include "config/economy/OfferPremiumCampaignConfig.h"
#include "config/economy/PlacementOfferPremiumCampaignConfig.h"
#include "config/economy/PremiumCampaignTaskConfig.h"
#include "meta/economy/CurrencyAlias.h"
#include "meta/progression/ContentManager.h"
#include "meta/progression/PremiumCampaignEvents.h"
#include "meta/progression/PremiumCampaignService.h"
#include "meta/progression/criteria/ICriteriaUIHelper.h"
#include "platform/Engine.h"
#include "platform/IEngine.h"
#include "platform/resources/ResourceTypes.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "records/progression/ProgressionCommands.h"
#include "services/economy/IOfferService.h"
#include "services/economy/IShopOffer.h"

namespace Client {
namespace {

using namespace Meta::BusEvents::PremiumCampaign;

std::shared_ptr<Meta::Managers::PremiumCampaignService> Campaign() {
    return FindService<Meta::Managers::PremiumCampaignService>(ServiceLocator::Instance());
}

std::shared_ptr<Model::Configs::IConfigManager> Configs() {
    return FindService<Model::Configs::IConfigManager>(ServiceLocator::Instance());
}

// The highest target among the task rows of the offer's set; a set without rows is a data error.
int32_t MaxLevelOf(const Model::Configs::OfferPremiumCampaignConfig& offer) {
    auto configs = Configs();
    const auto* set = offer.PremiumCampaignTaskSetIdRef();
    // Stays empty until a row matches, which keeps "no rows" apart from a real target of 0.
    std::optional<int32_t> highest;
    if (configs != nullptr && configs->PremiumCampaignTaskTable() != nullptr) {
        for (auto&& entry : *configs->PremiumCampaignTaskTable()) {
            const auto* task = entry.second;
            // Sets are compared by config pointer, not by key.
            if (task->PremiumCampaignTaskSetIdRef() != set) continue;
            // The first match seeds the maximum with its own target, so no starting value can win
            // by mistake: targets 5, 20, 10 give 5, 20, 20.
            highest = std::max(highest.value_or(task->TargetCampaignLevel()), task->TargetCampaignLevel());
        }
    }
    // Also reached when the config manager or the task table is absent, since no row was then
    // read.
    if (!highest) {
        throw Ember::GameDesignException(Ember::Format("Premium campaign task set {0} of offer {1} has no tasks",
                                                       offer.PremiumCampaignTaskSetId().value_or(std::string()), offer.Key()));
    }
    return *highest;
}

}  // namespace

// ---- the offer choice

std::optional<UIWindowBankHelper::PremiumCampaignChoice> UIWindowBankHelper::FindOfferPremiumCampaign(
    const std::vector<const Model::Configs::IConfig*>& activePlacements) {
    auto offers = FindService<Meta::Managers::IOfferService>(ServiceLocator::Instance());
    // Keeps the sort keys beside the choice, so that the bought state and the highest target are
    // read once per candidate and not on every comparison.
    struct Candidate {
        PremiumCampaignChoice Choice;
        bool Bought = false;
        int32_t MaxLevel = 0;
    };
    std::vector<Candidate> candidates;
    for (const auto* config : activePlacements) {
        // The list mixes placement kinds; the cast gives null for the others, and they are skipped
        // below.
        const auto* placement = dynamic_cast<const Model::Configs::PlacementOfferPremiumCampaignConfig*>(config);
        const auto* row = placement != nullptr ? placement->OfferIdRef() : nullptr;
        if (row == nullptr || offers == nullptr) continue;
        auto offer = offers->GetOffer(row->Key());
        // The live offer must exist and its own config must be a premium campaign one; a placement
        // that fails either test is passed over without an error.
        if (offer == nullptr || dynamic_cast<const Model::Configs::OfferPremiumCampaignConfig*>(offer->OfferConfig()) == nullptr) {
            continue;
        }
        // MaxLevelOf runs for each accepted candidate, so a single set without tasks throws out of
        // the whole choice, even if another placement would have won.
        candidates.push_back({{placement, offer}, offer->IsBought(), MaxLevelOf(*row)});
    }
    // Bought state outweighs the target: with a bought offer at 10 and unbought ones at 30 and 20,
    // the order is 20, 30, 10. The sort is stable, so equal candidates keep the order of the
    // active placements and the choice does not change between calls.
    std::stable_sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
        if (a.Bought != b.Bought) return !a.Bought;
        return a.MaxLevel < b.MaxLevel;
    });
    if (candidates.empty()) return std::nullopt;
    return candidates.front().Choice;
}

// Without the placement service the list stays empty and the answer is none, the same as with no
// active campaign.
std::optional<UIWindowBankHelper::PremiumCampaignChoice> UIWindowBankHelper::FindOfferPremiumCampaign() {
    std::vector<const Model::Configs::IConfig*> placements;
    if (auto service = FindService<IActiveOfferPlacements>(ServiceLocator::Instance())) {
        for (const auto* placement : service->ActivePlacements()) placements.push_back(placement);
    }
    return FindOfferPremiumCampaign(placements);
}

// ---- one task

UIWindowPremiumCampaignElement::UIWindowPremiumCampaignElement() = default;

// The bus was given this object's raw pointer, so a subscription left behind would call into a
// destroyed element.
UIWindowPremiumCampaignElement::~UIWindowPremiumCampaignElement() {
    if (subscribed_) Unsubscribe();
}

void UIWindowPremiumCampaignElement::Initialize() {
    // Both buttons run the same claim; RefreshContent shows and hides them together.
    for (const auto* button : {&buttonClaim1_, &buttonClaim2_}) {
        if (auto shown = button->lock()) shown->OnClick.Subscribe([this] { ButtonClaimClicked(); });
    }
}

void UIWindowPremiumCampaignElement::Subscribe() {
    // The flag keeps a repeated call from registering the handlers twice, which would run them
    // twice per event.
    if (subscribed_) return;
    subscribed_ = true;
    auto& bus = ServiceBus::Instance();
    bus.Subscribe<EventPremiumCampaignRewardGathered>(this, &UIWindowPremiumCampaignElement::OnRewardGathered);
    bus.Subscribe<EventPremiumCampaignSetMarkedRewarded>(this, &UIWindowPremiumCampaignElement::OnSetMarkedRewarded);
}

void UIWindowPremiumCampaignElement::Unsubscribe() {
    if (!subscribed_) return;
    subscribed_ = false;
    auto& bus = ServiceBus::Instance();
    bus.Unsubscribe<EventPremiumCampaignRewardGathered>(this, &UIWindowPremiumCampaignElement::OnRewardGathered);
    bus.Unsubscribe<EventPremiumCampaignSetMarkedRewarded>(this, &UIWindowPremiumCampaignElement::OnSetMarkedRewarded);
}

// Stores the snapshot before drawing, because RefreshContent reads the fields and not the
// arguments. contentLevel is the element's zero-based place in the set, not the campaign level in
// the task's target.
void UIWindowPremiumCampaignElement::SetContent(const Model::Configs::PremiumCampaignTaskConfig* task, int32_t contentLevel,
                                                const UIWindowPremiumCampaignElementData& data) {
    task_ = task;
    contentLevel_ = contentLevel;
    data_ = data;
    RefreshContent();
}

// Elements before the current level are full and those after it empty; the one at the current
// level shows the progress towards the next target. With ContentExperience 100,
// NextLevelExperience 300 and CurrentExperience 50 the step is 200 and the bar stands at 0.25.
float UIWindowPremiumCampaignElement::SliderValue(int32_t contentLevel, const UIWindowPremiumCampaignElementData& data) {
    const int32_t current = data.CurrentLevel;
    if (current < 0) return 0.0f;
    if (contentLevel < current) return 1.0f;
    if (contentLevel > current) return 0.0f;
    // The last task's next target is its own: no way left, the bar is full.
    const int32_t step = data.NextLevelExperience - data.ContentExperience;
    // Also keeps the division below from a zero or negative step.
    if (step <= 0) return 1.0f;
    // CurrentExperience counts from the start of the current level, so the start threshold is not
    // subtracted from it. The clamp holds the bar at 1 when experience runs past the step, as with
    // 250 of 200.
    return std::clamp(static_cast<float>(data.CurrentExperience) / static_cast<float>(step), 0.0f, 1.0f);
}

float UIWindowPremiumCampaignElement::Slider() const {
    auto slider = slider_.lock();
    return slider ? slider->Value() : SliderValue(contentLevel_, data_);
}

// Draws from task_ and data_ alone and asks the campaign service nothing; new progress shows once
// SetContent has stored a fresh snapshot. Before the first SetContent there is no task and nothing
// is touched.
void UIWindowPremiumCampaignElement::RefreshContent() {
    if (task_ == nullptr) return;
    const int32_t target = task_->TargetCampaignLevel();
    const int32_t current = data_.CurrentLevel;
    if (auto caption = captionTask_.lock()) {
        caption->SetText(Ember::Format(Localization::Get("caption_complete_campaign_level_format"), target));
    }
    for (const auto* caption : {&captionLevel1_, &captionLevel2_}) {
        if (auto label = caption->lock()) label->SetText(std::to_string(target));
    }
    // At current level 2, elements 0 to 2 show as reached, 3 and 4 as not reached, and 3 alone
    // carries the next level marker. At level -1 none is reached and element 0 has the marker.
    NodeActivation::SetActive(notReached_, current < contentLevel_);
    NodeActivation::SetActive(reached_, current >= contentLevel_);
    NodeActivation::SetActive(reachedMarker_, current >= contentLevel_);
    NodeActivation::SetActive(nextLevelMarker_, contentLevel_ == current + 1);
    const float value = SliderValue(contentLevel_, data_);
    if (auto slider = slider_.lock()) slider->SetValueWithoutNotify(value);
    // The handle marks a point inside the bar, so it is hidden at exactly 0 and exactly 1.
    NodeActivation::SetActive(sliderHandle_, value > 0.0f && value < 1.0f);
    auto aliases = FindService<Meta::Managers::CurrencyAlias>(ServiceLocator::Instance());
    if (auto reward = reward_.lock(); reward != nullptr && aliases != nullptr) {
        reward->SetContentCurrency(aliases->Hard(), task_->GemsAmount());
    }
    NodeActivation::SetActive(claimed_, data_.IsRewardGathered);
    // The claim buttons and effects need both: a reward that is available and one that is not yet
    // gathered. After gathering, the claimed mark takes their place.
    const bool claimable = data_.IsRewardAvailable && !data_.IsRewardGathered;
    NodeActivation::SetActive(effects_, claimable);
    NodeActivation::SetActive(buttonClaim1_, claimable);
    NodeActivation::SetActive(buttonClaim2_, claimable);
}

// Makes just the changes that claiming causes, without a full redraw. The flag in data_ is set
// too, so that a later RefreshContent does not bring the claim buttons back.
void UIWindowPremiumCampaignElement::SetRewardGathered() {
    data_.IsRewardGathered = true;
    NodeActivation::SetActive(claimed_, true);
    NodeActivation::SetActive(effects_, false);
    NodeActivation::SetActive(buttonClaim1_, false);
    NodeActivation::SetActive(buttonClaim2_, false);
}

void UIWindowPremiumCampaignElement::ButtonClaimClicked() {
    auto campaign = Campaign();
    // A press without a bought campaign ends in a hint and sends no command.
    if (campaign == nullptr || !campaign->IsBought()) {
        UIManager::Instance()->ShowHint(Localization::Get("description_campaign_premium_unavailable"));
        return;
    }
    // Nothing on the element changes here; it turns to claimed when the reward event arrives in
    // OnRewardGathered. The command names the reward by the element's place in the set.
    ServiceLocatorExtensions::ProcessCommand(
        ServiceLocator::Instance(),
        Meta::CommandProcessor::Commands::PremiumCampaignRewards::PremiumCampaignGatherRewardCommand(contentLevel_));
}

// Every subscribed element gets the event, and both sets use places 0 to 4, so the level alone
// could match an element in each set.
void UIWindowPremiumCampaignElement::OnRewardGathered(const EventPremiumCampaignRewardGathered& event) {
    // Only a shown element of the level flies it; the hidden set holds no task of its own.
    if (event.Level != contentLevel_ || task_ == nullptr || Node() == nullptr || !Node()->ActiveInHierarchy()) return;
    auto campaign = Campaign();
    auto source = emitSource_.lock();
    // The flight of gems is optional: without a service, an emit source or a current fly-in it is
    // left out, and the element is still marked as gathered.
    if (campaign != nullptr && source != nullptr && ICurrencyFlyIn::Current()) {
        ICurrencyFlyIn::Current()->TryPlayAnimationEvent(campaign->RewardPlacement(), *source);
    }
    SetRewardGathered();
}

void UIWindowPremiumCampaignElement::OnSetMarkedRewarded(const EventPremiumCampaignSetMarkedRewarded&) { RefreshContent(); }

const Platform::SerializedMembers<UIWindowPremiumCampaignElement>& UIWindowPremiumCampaignElement::Serialized() {
    using T = UIWindowPremiumCampaignElement;
    using M = Platform::SerializedMembers<T>;
    // Binds each field to the name it has in the serialized data. The two need to change together,
    // because a renamed string no longer matches the stored one.
    static const M members{M::Member<&T::captionTask_>("_captionTask"), M::Member<&T::slider_>("_slider"),
                           M::Member<&T::sliderHandle_>("_sliderHandle"), M::Member<&T::captionLevel1_>("_captionLevel1"),
                           M::Member<&T::captionLevel2_>("_captionLevel2"), M::Member<&T::notReached_>("_notReached"),
                           M::Member<&T::reached_>("_reached"), M::Member<&T::nextLevelMarker_>("_nextLevelMarker"),
                           M::Member<&T::reachedMarker_>("_reachedMarker"), M::Member<&T::reward_>("_reward"),
                           M::Member<&T::effects_>("_effects"), M::Member<&T::claimed_>("_claimed"),
                           M::Member<&T::buttonClaim1_>("_buttonClaim1"), M::Member<&T::buttonClaim2_>("_buttonClaim2"),
                           M::Member<&T::emitSource_>("_emitSource")};
    return members;
}

// ---- the window

UISetupWindowPremiumCampaign::UISetupWindowPremiumCampaign() = default;
UISetupWindowPremiumCampaign::UISetupWindowPremiumCampaign(const Model::Configs::PlacementOfferPremiumCampaignConfig* placement,
                                                           bool allowRedirect)
    : Placement(placement), AllowRedirect(allowRedirect) {}
UISetupWindowPremiumCampaign::~UISetupWindowPremiumCampaign() = default;

UIWindowPremiumCampaign::UIWindowPremiumCampaign() = default;

UIWindowPremiumCampaign::~UIWindowPremiumCampaign() {
    // Its callbacks reach this window.
    slide_.Kill();
    // Covers a window destroyed while still subscribed; after a normal Unsubscribe the flag is
    // already false.
    if (subscribed_) Unsubscribe();
}

void UIWindowPremiumCampaign::Initialize() {
    // The base goes first, and the window's own buttons are added to what it has set up.
    UIWindowBase::Initialize();
    if (auto button = buttonCloseLower_.lock()) button->OnClick.Subscribe([this] { Close(); });
    if (auto button = buttonGoToCampaign_.lock()) button->OnClick.Subscribe([this] { ButtonGoToCampaignClicked(); });
}

void UIWindowPremiumCampaign::Subscribe() {
    if (subscribed_) return;
    subscribed_ = true;
    auto& bus = ServiceBus::Instance();
    bus.Subscribe<EventPremiumCampaignNewTaskSetActivated>(this, &UIWindowPremiumCampaign::OnNewTaskSet);
    bus.Subscribe<EventTransactionEnded>(this, &UIWindowPremiumCampaign::OnTransactionEnded);
}

void UIWindowPremiumCampaign::Unsubscribe() {
    if (!subscribed_) return;
    subscribed_ = false;
    auto& bus = ServiceBus::Instance();
    bus.Unsubscribe<EventPremiumCampaignNewTaskSetActivated>(this, &UIWindowPremiumCampaign::OnNewTaskSet);
    bus.Unsubscribe<EventTransactionEnded>(this, &UIWindowPremiumCampaign::OnTransactionEnded);
}

// The order matters. The switch decides which set CurrentElements names, so visibility and content
// must come after it, and allowRedirect_ has to be stored before SetOffer picks a lower button.
// Without a placement the benefit shows as 0%.
bool UIWindowPremiumCampaign::SetContent(UISetupWindowPremiumCampaign& setup) {
    allowRedirect_ = setup.AllowRedirect;
    SetCaption(setup.Placement != nullptr ? setup.Placement->BenefitAmount() : 0);
    // Flips on every call: currentFlag_ starts true, so the first opening shows the second set and
    // the next one the first.
    SwitchCurrentElements();
    SetElementsVisibility(CurrentElements(), true);
    SetElementsVisibility(NextElements(), false);
    auto campaign = Campaign();
    // Without the campaign service the elements become visible but keep the content they had.
    if (campaign != nullptr) SetElementsContent(CurrentElements(), campaign->GetTasks());
    SetOffer();
    SetVisited();
    return true;
}

// Sums the gems of the whole set, claimed or not, so the total does not fall as rewards are
// gathered. Tasks of 100, 200, 300, 400 and 500 gems show 1500.
void UIWindowPremiumCampaign::SetCaption(int32_t benefitAmount) {
    // The sum is 64 bits wide, so adding up several 32-bit amounts cannot overflow it.
    int64_t total = 0;
    if (auto campaign = Campaign()) {
        for (const auto* task : campaign->GetTasks()) total += task != nullptr ? task->GemsAmount() : 0;
    }
    if (auto caption = captionTotal_.lock()) caption->SetText(NumFormatExtensions::ToStringLeadingSpaces(total));
    if (auto caption = captionPercent_.lock()) caption->SetText(Ember::Format("{0}%", benefitAmount));
}

void UIWindowPremiumCampaign::SetRootY(const Platform::NodeHandle& root, float y) {
    auto* node = root.Get();
    // A root that no longer exists is skipped, which also lets a running slide write to it
    // harmlessly.
    if (node == nullptr) return;
    // A laid-out set keeps its place as its anchored position.
    if (auto rect = Platform::RectTransform::Of(*node)) {
        auto position = rect->AnchoredPosition();
        position.y = y;
        rect->SetAnchoredPosition(position);
        return;
    }
    // For a node without a RectTransform; as above, x and the other parts of the position are
    // kept.
    auto position = node->GetTransform().LocalPosition();
    position.y = y;
    node->GetTransform().SetLocalPosition(position);
}

// Swaps the roles of the two sets and puts both roots in their resting places: the current one at
// the show position, the spare one below, from where the next slide starts. It changes neither
// visibility nor content, so callers do that afterwards.
void UIWindowPremiumCampaign::SwitchCurrentElements() {
    currentFlag_ = !currentFlag_;
    SetRootY(currentFlag_ ? root1_ : root2_, showPosition_);
    SetRootY(currentFlag_ ? root2_ : root1_, hideDownPosition_);
}

void UIWindowPremiumCampaign::SetElementsVisibility(const Elements& elements, bool isVisible) {
    for (const auto& element : elements) NodeActivation::SetActive(element, isVisible);
}

void UIWindowPremiumCampaign::SetElementsContent(const Elements& elements,
                                                 const std::vector<const Model::Configs::PremiumCampaignTaskConfig*>& tasks) {
    // Too few tasks is a config error: 4 tasks throw, while of 6 the sixth is ignored.
    if (tasks.size() < ElementsCount) {
        throw Ember::GameDesignException(Ember::Format("A premium campaign task set has {0} tasks, not {1}", tasks.size(), ElementsCount));
    }
    // Bounded by the element list too, which comes from serialized data and may be shorter than
    // five. Task i goes to element i, so the order of GetTasks decides the places.
    for (size_t i = 0; i < ElementsCount && i < elements.size(); ++i) {
        if (auto element = elements[i].lock()) {
            element->SetContent(tasks[i], static_cast<int32_t>(i), GenerateData(static_cast<int32_t>(i)));
        }
    }
}

// Takes the snapshot for one element. The level and experience values are the same for the whole
// set; the two reward flags are what differs by contentLevel. Without the service the defaults
// remain: level -1 and nothing to claim.
UIWindowPremiumCampaignElement::UIWindowPremiumCampaignElementData UIWindowPremiumCampaign::GenerateData(int32_t contentLevel) {
    UIWindowPremiumCampaignElement::UIWindowPremiumCampaignElementData data;
    auto campaign = Campaign();
    if (campaign == nullptr) return data;
    const int32_t current = campaign->GetCurrentLevel();
    data.CurrentLevel = current;
    data.CurrentExperience = campaign->GetCurrentLevelExperience();
    // These two are the bounds of the service's current level, not of contentLevel; SliderValue
    // uses them just for the element at that level.
    data.ContentExperience = campaign->GetExperienceForLevel(current);
    data.NextLevelExperience = campaign->GetExperienceForNextLevel(current);
    data.IsRewardAvailable = campaign->IsRewardAvailable(contentLevel);
    data.IsRewardGathered = campaign->IsRewardGathered(contentLevel);
    return data;
}

// Runs on opening, after the window's own transaction and at the end of a slide, so it has to
// replace whatever an earlier run built. Either the purchase root or one lower button is switched
// on, not both.
void UIWindowPremiumCampaign::SetOffer() {
    const auto choice = UIWindowBankHelper::FindOfferPremiumCampaign();
    // The choice puts unbought offers first, so a bought one here means that no unbought campaign
    // is active.
    if (choice && !choice->Offer->IsBought()) {
        offer_ = choice->Offer;
        // A button left from an earlier run would stay under the same root beside the new one.
        if (auto* old = purchaseButton_.Get()) Platform::Engine::Current()->Destroy(*old);
        // Cleared before the creation, which may be skipped or give no button; the handle would
        // otherwise still name the destroyed one.
        purchaseButton_ = {};
        if (auto* root = purchaseRoot_.Get()) {
            auto provider = std::make_shared<DefaultButtonInappDataProvider>(*offer_, this);
            if (auto button = UniversalPurchaseButtonCreator::Instance()->CreateButton(provider, *root)) {
                purchaseButton_ = button->Node()->Handle();
            }
        }
        NodeActivation::SetActive(purchaseRoot_, true);
        SetLowerButton(false);
        return;
    }
    NodeActivation::SetActive(purchaseRoot_, false);
    SetLowerButton(true);
}

// At most one of the two buttons shows: with redirect allowed the one that leads to the campaign,
// without it the plain close.
void UIWindowPremiumCampaign::SetLowerButton(bool isVisible) {
    NodeActivation::SetActive(buttonCloseLower_, isVisible && !allowRedirect_);
    NodeActivation::SetActive(buttonGoToCampaign_, isVisible && allowRedirect_);
}

// Marks the content row named by the alias config as visited. A row already visited sends no
// command, so reopening the window does not repeat it.
void UIWindowPremiumCampaign::SetVisited() {
    auto configs = Configs();
    auto content = FindService<Meta::Managers::ContentManager>(ServiceLocator::Instance());
    const auto* row = configs && configs->Alias() ? configs->Alias()->ContentOfferCampaignLevelIdRef() : nullptr;
    if (row == nullptr || content == nullptr || content->IsVisited(*row)) return;
    ServiceLocatorExtensions::ProcessCommand(ServiceLocator::Instance(),
                                             Meta::CommandProcessor::Commands::Content::ContentManagerVisitCommand(row->Key()));
}

// Compares by identity: the very object RunTransaction stored, not one with an equal offer. With
// nothing pending every transaction is foreign.
bool UIWindowPremiumCampaign::IsMyTransaction(const Shop::ITransaction& transaction) const {
    return pending_ != nullptr && pending_.get() == &transaction;
}

// Buys the offer that SetOffer stored; before any offer was shown there is none and the call does
// nothing. The returned transaction is kept so that its end can be told from others on the bus.
void UIWindowPremiumCampaign::RunTransaction() {
    auto service = FindService<Shop::TransactionService>(ServiceLocator::Instance());
    if (service == nullptr || offer_ == nullptr) return;
    pending_ = Shop::TransactionHelperUI::RunTransactionFromButton(*service, offer_,
                                                                   DefaultOfferTransactionSettings(*offer_->OfferConfig()));
}

// The bus reports every ended transaction, so others are dropped first. The outcome is not
// examined: after any ending the offer is looked up again, and its bought state decides which
// button shows. The elements get fresh snapshots, since buying can change what is claimable.
void UIWindowPremiumCampaign::OnTransactionEnded(const EventTransactionEnded& event) {
    if (event.Transaction() == nullptr || !IsMyTransaction(*event.Transaction())) return;
    pending_ = nullptr;
    SetOffer();
    if (auto campaign = Campaign()) SetElementsContent(CurrentElements(), campaign->GetTasks());
}

// Slides the spare set up into view while the current one leaves through the top, then swaps their
// roles. If either root is missing the event is ignored and the window stays as it is.
void UIWindowPremiumCampaign::OnNewTaskSet(const EventPremiumCampaignNewTaskSetActivated&) {
    auto* current = CurrentRoot();
    auto* next = (currentFlag_ ? root2_ : root1_).Get();
    if (current == nullptr || next == nullptr) return;
    // Stops an earlier slide first, so that two sequences do not move the same roots against each
    // other.
    slide_.Kill();
    slide_ = Platform::Tween::Sequence();
    // The incoming set is shown and filled before it moves, so it does not arrive with old tasks.
    slide_.AppendCallback([this] {
        SetElementsVisibility(NextElements(), true);
        if (auto campaign = Campaign()) SetElementsContent(NextElements(), campaign->GetTasks());
    });
    const auto move = [this](Platform::SceneNode& root, float y) {
        // The tween holds a handle, not the node reference, and resolves it on each use, so a root
        // destroyed during the slide reads as 0 and is not written.
        const Platform::NodeHandle handle = root.Handle();
        const auto read = [handle]() -> float {
            auto* node = handle.Get();
            if (node == nullptr) return 0.0f;
            // Reads the same coordinate SetRootY writes: the anchored position where there is a
            // RectTransform, the local one otherwise. Mixing the two would make the root jump at
            // the start.
            auto rect = Platform::RectTransform::Of(*node);
            return rect ? rect->AnchoredPosition().y : node->GetTransform().LocalPosition().y;
        };
        const auto write = [this, handle](float value) { SetRootY(handle, value); };
        return Platform::Tween::To(read, write, y, movementDuration_).SetEase(movementEase_);
    };
    // Both moves are placed at time 0 with the same duration and ease, so with the default
    // positions the old set goes from 0 to 1500 as the new one goes from -1500 to 0.
    slide_.Insert(0.0f, move(*current, hideUpPosition_));
    slide_.Insert(0.0f, move(*next, showPosition_));
    // After the switch NextElements means the set that has just left, and that is the one hidden.
    // Its root also goes from the upper position to the lower one, ready to come in from below
    // next time. The offer is rebuilt last, as the new set may belong to another state of
    // purchase.
    slide_.AppendCallback([this] {
        SwitchCurrentElements();
        SetElementsVisibility(NextElements(), false);
        SetOffer();
    });
}

void UIWindowPremiumCampaign::ButtonGoToCampaignClicked() {
    if (auto helper = FindService<Meta::Managers::ICriteriaUIHelper>(ServiceLocator::Instance())) helper->GoKillUnits();
}

const Platform::SerializedMembers<UIWindowPremiumCampaign>& UIWindowPremiumCampaign::Serialized() {
    using T = UIWindowPremiumCampaign;
    using M = Platform::SerializedMembers<T>;
    // buttonClose_ is inherited from the window base but bound here with the rest. The positions,
    // duration and ease are bound as well, so stored values can replace the defaults in the
    // header. Some names differ from their fields, such as _elementsRoot1 for root1_.
    static const M members{M::Member<&T::buttonClose_>("_buttonClose"), M::Member<&T::captionTotal_>("_captionTotal"),
                           M::Member<&T::captionPercent_>("_captionPercent"), M::Member<&T::root1_>("_elementsRoot1"),
                           M::Member<&T::elements1_>("_elements1"), M::Member<&T::root2_>("_elementsRoot2"),
                           M::Member<&T::elements2_>("_elements2"), M::Member<&T::showPosition_>("_showPosition"),
                           M::Member<&T::hideUpPosition_>("_hideUpPosition"),
                           M::Member<&T::hideDownPosition_>("_hideDownPosition"),
                           M::Member<&T::movementDuration_>("_movementDuration"),
                           M::Member<&T::movementEase_>("_movementEase"), M::Member<&T::purchaseRoot_>("_purchaseRoot"),
                           M::Member<&T::buttonCloseLower_>("_buttonCloseLower"),
                           M::Member<&T::buttonGoToCampaign_>("_buttonGoToCampaign")};
    return members;
}

// Covers the bank panel types too, so one call makes both the window and the panel that opens it
// known. The overlay and setup classes are registered with UIManager separately from the resource
// types.
void RegisterPremiumCampaignTypes() {
    static std::once_flag once;
    std::call_once(once, [] {
        using Platform::ResourceTypes;
        ResourceTypes::Register<UIWindowPremiumCampaignElement>();
        ResourceTypes::Register<UIWindowPremiumCampaign>();
        UIManager::RegisterOverlayClass<UIWindowPremiumCampaign>();
        UIManager::RegisterSetupClass<UISetupWindowPremiumCampaign>();
        RegisterBankPremiumCampaignPanelTypes();
    });
}

}  // namespace Client
