/*
 * Fills the formation popup from the slot table and answers the clicks made in it. The popup sorts
 * the config rows, asks the formation service which of them are owned, and hands each row to a
 * pooled slot view that picks its own look. A slot click travels back as a key through
 * SelectFormationId to SelectItem, which stores it in selectedEntryId_; applying and sharing read
 * that key later. Rename and unlock events arrive over the service bus between Subscribe and
 * Unsubscribe. Initialize must run before content is set, since it creates the pool and fetches
 * the services.
 */
#include "client/ui/army/UIPopupFormations.h"

#include <algorithm>
#include <cctype>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "client/battle/army/FormationServiceClient.h"
#include "client/core/LogManager.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/core/TaskForget.h"
#include "client/features/clans/ClanMyClanService.h"
#include "client/ui/army/UIPopupFormationsBuy.h"
#include "client/ui/army/UIPopupFormationsName.h"
#include "client/ui/army/UIWindowFormationSharing.h"
#include "client/ui/framework/NodeActivation.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UIGenericPopups.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/framework/UISquadViews.h"
#include "client/util/Localization.h"
#include "config/IConfigManager.h"
#include "config/battle/HeroConfig.h"
#include "config/battle/PlayerFormationConfig.h"
#include "meta/army/FormationEvents.h"
#include "meta/army/FormationService.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace Client {

namespace {

using Model::Configs::PlayerFormationConfig;

// A function-local static, so the logger is fetched on first use and not during static
// initialisation, when LogManager might not be ready.
const std::shared_ptr<ILog>& Logger() {
    static const auto logger = LogManager::GetLogger("Client.UIPopupFormations");
    return logger;
}

bool IsNullOrWhiteSpace(const std::string& text) {
    // all_of is true for an empty range, so an empty string counts as blank. The unsigned char
    // parameter matters: isspace is undefined for negative values, which a plain char can hold for
    // non-ASCII text.
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

void SetText(const std::weak_ptr<Platform::Label>& weak, const std::string& text) {
    if (auto label = weak.lock())
        label->SetText(text);
}

// The button follows the player's clan: shown only with a clan id. A failure or a hidden popup
// leaves it as it was.
Tasks::Task<void> RefreshShareButtonAsync(std::shared_ptr<ClanMyClanService> clans, std::weak_ptr<UIButton> button,
                                          Tasks::CancellationToken token) {
    // The service and token are taken by value, so the coroutine frame keeps them alive while it
    // is suspended here.
    const std::string clanId = co_await clans->GetMyClan();
    // Tested after the wait because the popup may have hidden, or a newer request may have
    // started, in the meantime. Without it an old answer could overwrite the newer one.
    if (token.IsCancellationRequested())
        co_return;
    if (auto shown = button.lock())
        shown->SetVisibility(!IsNullOrWhiteSpace(clanId));
}

}  // namespace

std::span<const std::pair<std::string_view, UIPopupFormationsElementMode>> SerializedEnumNames(
    UIPopupFormationsElementMode) {
    using Mode = UIPopupFormationsElementMode;
    // Static storage keeps the returned span valid after the call. The unnamed parameter's value
    // is not read; its type selects the overload. A new mode needs an entry here too.
    static constexpr std::pair<std::string_view, Mode> names[]{{"FilledHero", Mode::FilledHero},
                                                               {"FilledNoHero", Mode::FilledNoHero},
                                                               {"AvailableForBuy", Mode::AvailableForBuy},
                                                               {"Locked", Mode::Locked}};
    return names;
}

const Platform::SerializedMembers<UIPopupFormationsElementModeState>& UIPopupFormationsElementModeState::Serialized() {
    using T = UIPopupFormationsElementModeState;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::Mode>("Mode"), M::Member<&T::Objects>("Objects")};
    return members;
}

UISetupPopupFormations::UISetupPopupFormations() = default;
UISetupPopupFormations::UISetupPopupFormations(std::optional<std::string> initialSelectedKey)
    : InitialSelectedKey(std::move(initialSelectedKey)) {}
UISetupPopupFormations::~UISetupPopupFormations() = default;

// ---- slot view

UIPopupFormationsElement::UIPopupFormationsElement() = default;

// The bus was given a bare this, so a view destroyed while still subscribed must take itself off.
// During destruction the call resolves to this class's own Unsubscribe.
UIPopupFormationsElement::~UIPopupFormationsElement() {
    if (subscribed_)
        Unsubscribe();
}

const Platform::SerializedMembers<UIPopupFormationsElement>& UIPopupFormationsElement::Serialized() {
    using T = UIPopupFormationsElement;
    using M = Platform::SerializedMembers<T>;
    // The names are strings of their own, so renaming a C++ field leaves them unchanged.
    static const M members{M::Member<&T::captionFormationName_>("_captionFormationName"),
                           M::Member<&T::buttonChangeName_>("_buttonChangeNane"),
                           M::Member<&T::captionNumber1_>("_captionNumber1"),
                           M::Member<&T::captionNumber2_>("_captionNumber2"),
                           M::Member<&T::captionNumber3_>("_captionNumber3"),
                           M::Member<&T::squadView_>("_squadView"),
                           M::Member<&T::states_>("_states"),
                           M::Member<&T::objectSelected_>("_objectSelected"),
                           M::Member<&T::objectSelectedFrame_>("_objectSelectedFrame"),
                           M::Member<&T::buttonSelect_>("_buttonSelect"),
                           M::Member<&T::buttonBuy_>("_buttonBuy"),
                           M::Member<&T::buttonLocked_>("_buttonLocked")};
    return members;
}

void UIPopupFormationsElement::Initialize() {
    UIBase::Initialize();
    if (auto button = buttonChangeName_.lock())
        button->OnClick.Subscribe([this] { ChangeNameClick(); });
    if (auto button = buttonSelect_.lock())
        button->OnClick.Subscribe([this] { SelectClick(); });
    if (auto button = buttonBuy_.lock())
        button->OnClick.Subscribe([this] { BuyClick(); });
    if (auto button = buttonLocked_.lock())
        button->OnClick.Subscribe([this] { LockedClick(); });
}

void UIPopupFormationsElement::Subscribe() {
    UIBase::Subscribe();
    // The flag keeps a repeated call from registering the handler twice, and tells Unsubscribe and
    // the destructor whether there is anything to remove.
    if (!subscribed_) {
        ServiceBus::Instance().Subscribe<Meta::Managers::EventFormationNameUpdated>(
            this, &UIPopupFormationsElement::OnFormationNameUpdated);
        subscribed_ = true;
    }
}

void UIPopupFormationsElement::Unsubscribe() {
    UIBase::Unsubscribe();
    if (subscribed_) {
        ServiceBus::Instance().Unsubscribe<Meta::Managers::EventFormationNameUpdated>(
            this, &UIPopupFormationsElement::OnFormationNameUpdated);
        subscribed_ = false;
    }
}

// Views come from a pool and may still show another slot, so captions, mode and both selection
// marks are set anew. The entry is stored first because RefreshName reads it. An owned slot is
// filled whatever isAvailableForBuy says; that flag decides only between the two looks of a slot
// without an entry.
void UIPopupFormationsElement::SetContent(int32_t order, std::shared_ptr<const IFormationDataEntry> entry,
                                          const PlayerFormationConfig* config, bool isSelected,
                                          bool isAvailableForBuy) {
    currentDataEntry_ = std::move(entry);
    currentConfig_ = config;
    isAvailableForBuy_ = isAvailableForBuy;
    RefreshName();
    // The position counts from 0 and the caption from 1, so order 0 shows "1". Widening to 64 bits
    // first keeps the addition from overflowing at the largest int32_t.
    const std::string number = std::to_string(static_cast<int64_t>(order) + 1);
    SetText(captionNumber1_, number);
    SetText(captionNumber2_, number);
    SetText(captionNumber3_, number);

    UIPopupFormationsElementMode mode = UIPopupFormationsElementMode::Locked;
    if (currentDataEntry_) {
        mode = UIPopupFormationsElementMode::FilledNoHero;
        const auto& heroId = currentDataEntry_->HeroId();
        Model::Configs::HeroConfig* hero = nullptr;
        // The tests run left to right, so a missing or empty hero id never reaches the table. An
        // id the table does not know leaves the slot at FilledNoHero, and the squad view is not
        // touched.
        if (heroId && !heroId->empty() &&
            ServiceLocator::Instance().GetInstance<Model::Configs::IConfigManager>()->HeroTable()->TryGetValue(
                *heroId, hero) &&
            hero != nullptr) {
            mode = UIPopupFormationsElementMode::FilledHero;
            if (auto view = squadView_.lock())
                view->SetContent(*hero, 1, 1);
        }
    } else if (isAvailableForBuy_) {
        mode = UIPopupFormationsElementMode::AvailableForBuy;
    }
    SetMode(mode);
    NodeActivation::SetActive(objectSelected_, isSelected);
    NodeActivation::SetActive(objectSelectedFrame_, isSelected);
}

void UIPopupFormationsElement::SetMode(UIPopupFormationsElementMode mode) {
    mode_ = mode;
    // All states are switched off before the chosen one is switched on. A node listed under two
    // modes therefore ends up active when either is chosen; a single pass could switch it off
    // again.
    for (const auto& state : states_) {
        for (const auto& object : state.Objects)
            NodeActivation::SetActive(object, false);
    }
    const auto found =
        std::find_if(states_.begin(), states_.end(), [mode](const auto& state) { return state.Mode == mode; });
    // Each mode that SetContent can choose needs an entry in states_. Without one the exception
    // leaves the nodes of all states off and the selection marks not yet updated.
    if (found == states_.end())
        throw Ember::ArgumentException("Should not happen, check serialization");
    for (const auto& object : found->Objects)
        NodeActivation::SetActive(object, true);
}

// Moves the frame but leaves objectSelected_ as SetContent set it, so after a click the mark of
// the formation in use and the frame of the chosen slot can sit on different views.
void UIPopupFormationsElement::SetFrameSelected(bool isSelected) {
    NodeActivation::SetActive(objectSelectedFrame_, isSelected);
}

// An empty optional compares unequal to any string, so in SelectItem and ScrollToFormation a slot
// without an entry never matches, not even for an empty key.
std::optional<std::string> UIPopupFormationsElement::EntryKey() const {
    if (!currentDataEntry_)
        return std::nullopt;
    return currentDataEntry_->Key();
}

void UIPopupFormationsElement::RefreshName() {
    auto client = ServiceLocator::Instance().GetInstance<FormationServiceClient>();
    // The pointer is null for a slot not owned, so GetFormationName has to accept null and supply
    // the caption for that case.
    SetText(captionFormationName_, client->GetFormationName(currentDataEntry_.get()));
}

void UIPopupFormationsElement::OnFormationNameUpdated(const Meta::Managers::EventFormationNameUpdated& e) {
    // The event reaches each subscribed view, so the view picks out its own by key. Keys are
    // compared rather than pointers, as the event may carry a different object for the same
    // formation.
    if (currentDataEntry_ && e.Formation && e.Formation->Key() == currentDataEntry_->Key())
        RefreshName();
}

void UIPopupFormationsElement::ChangeNameClick() {
    if (!currentDataEntry_)
        return;
    UIManager::Instance()->ActivatePopup<UIPopupFormationsName>(
        std::make_shared<UISetupPopupFormationsName>(currentDataEntry_));
}

void UIPopupFormationsElement::SelectClick() {
    // Ends in UIPopupFormations::SelectItem through the handler attached in that class's
    // Initialize. A slot without an entry has no key to raise.
    if (currentDataEntry_)
        SelectFormationId.Raise(currentDataEntry_->Key());
}

// Shared by the buy and locked buttons. The answer comes from the formation client at the time of
// the click, not from isAvailableForBuy_, which only chose the look. Without a config it returns
// false and shows no hint.
bool UIPopupFormationsElement::CheckAvailability() {
    if (currentConfig_ == nullptr)
        return false;
    std::optional<std::string> message;
    auto client = ServiceLocator::Instance().GetInstance<FormationServiceClient>();
    if (client->IsFormationAvailableForBuy(*currentConfig_, message))
        return true;
    UIManager::Instance()->ShowHint(message.value_or(std::string()));
    return false;
}

void UIPopupFormationsElement::BuyClick() {
    if (CheckAvailability())
        UIManager::Instance()->ActivatePopup<UIPopupFormationsBuy>(
            std::make_shared<UISetupPopupFormationsBuy>(currentConfig_));
}

// Only the reason is shown; an available slot is bought through its buy button.
void UIPopupFormationsElement::LockedClick() { static_cast<void>(CheckAvailability()); }

// ---- slot list

UIPopupFormations::UIPopupFormations() = default;

UIPopupFormations::~UIPopupFormations() {
    // The pending request holds the button weakly and no pointer to the popup, so cancelling is
    // enough; nothing waits for it to finish.
    if (clanRequest_)
        clanRequest_->Cancel();
    if (subscribed_)
        ServiceBus::Instance().Unsubscribe<Meta::Managers::EventFormationUnlocked>(
            this, &UIPopupFormations::OnFormationUnlocked);
}

const Platform::SerializedMembers<UIPopupFormations>& UIPopupFormations::Serialized() {
    using T = UIPopupFormations;
    using M = Platform::SerializedMembers<T>;
    // buttonClose_ is not declared in this class but comes from the popup base; it is listed here
    // with the popup's own fields.
    static const M members{M::Member<&T::buttonClose_>("_buttonClose"),
                           M::Member<&T::rootGrid_>("_rootGrid"),
                           M::Member<&T::templateElement_>("_templateElement"),
                           M::Member<&T::scrollRect_>("_scrollRect"),
                           M::Member<&T::buttonApply_>("_buttonApply"),
                           M::Member<&T::buttonShare_>("_buttonShare")};
    return members;
}

void UIPopupFormations::Initialize() {
    UIPopupBase<UISetupPopupFormations>::Initialize();
    auto& locator = ServiceLocator::Instance();
    formationService_ = locator.GetInstance<Meta::Managers::FormationService>();
    formationServiceClient_ = locator.GetInstance<FormationServiceClient>();
    auto grid = rootGrid_.lock();
    pool_ = std::make_unique<ComponentObjectPoolSceneNode<UIPopupFormationsElement>>(
        templateElement_, grid ? grid->Node() : nullptr);
    // Attached before the first Get, which happens in RefreshFormations, so that no view is handed
    // out without its click reaching SelectItem. It sits here and not in the refill, which runs
    // again on each unlock.
    pool_->ItemCreated.Subscribe([this](std::shared_ptr<UIPopupFormationsElement> element) {
        element->SelectFormationId.Subscribe([this](const std::string& key) { SelectItem(key); });
    });
    if (auto button = buttonApply_.lock())
        button->OnClick.Subscribe([this] { ApplyClick(); });
    if (auto button = buttonShare_.lock())
        button->OnClick.Subscribe([this] { ShareClick(); });
}

bool UIPopupFormations::SetContent(UISetupPopupFormations& setup) {
    const auto& selected = formationService_->SelectedFormationId();
    // A non-empty key from the setup wins, then the formation in use, then an empty string. An
    // empty setup key counts as none.
    selectedEntryId_ = setup.InitialSelectedKey && !setup.InitialSelectedKey->empty()
                           ? *setup.InitialSelectedKey
                           : selected.value_or(std::string());
    // The slots must be filled before scrolling, because ScrollToFormation searches elements_.
    RefreshContent();
    ScrollToFormation(selected.value_or(std::string()));
    return true;
}

void UIPopupFormations::Subscribe() {
    UIPopupBase<UISetupPopupFormations>::Subscribe();
    if (!subscribed_) {
        ServiceBus::Instance().Subscribe<Meta::Managers::EventFormationUnlocked>(
            this, &UIPopupFormations::OnFormationUnlocked);
        subscribed_ = true;
    }
}

void UIPopupFormations::Unsubscribe() {
    UIPopupBase<UISetupPopupFormations>::Unsubscribe();
    if (subscribed_) {
        ServiceBus::Instance().Unsubscribe<Meta::Managers::EventFormationUnlocked>(
            this, &UIPopupFormations::OnFormationUnlocked);
        subscribed_ = false;
    }
}

void UIPopupFormations::TearDown() {
    UIPopupBase<UISetupPopupFormations>::TearDown();
    // After this a late clan answer finds its token cancelled and leaves the button alone. The
    // next RefreshShareButtonVisibility creates a new source.
    if (clanRequest_) {
        clanRequest_->Cancel();
        clanRequest_.reset();
    }
}

void UIPopupFormations::RefreshContent() {
    RefreshShareButtonVisibility();
    RefreshFormations();
}

void UIPopupFormations::RefreshShareButtonVisibility() {
    // The earlier request is cancelled before emplace replaces its source; afterwards there would
    // be no handle left to cancel it with, and two answers could compete for the button.
    if (clanRequest_)
        clanRequest_->Cancel();
    clanRequest_.emplace();
    auto clans = ServiceLocator::Instance().GetInstance<ClanMyClanService>();
    // Not awaited, so the slots do not depend on the clan id having arrived.
    Tasks::Forget(RefreshShareButtonAsync(std::move(clans), buttonShare_, clanRequest_->Token()), Logger(),
                  "Formation share button");
}

void UIPopupFormations::RefreshFormations() {
    std::vector<const PlayerFormationConfig*> rows;
    if (const auto* table =
            ServiceLocator::Instance().GetInstance<Model::Configs::IConfigManager>()->PlayerFormationTable()) {
        for (const auto& [key, row] : *table) {
            if (row != nullptr)
                rows.push_back(row);
        }
    }
    // Rows with equal Order keep the order in which the table yields them, so the list does not
    // shuffle between refreshes of the same table.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const PlayerFormationConfig* a, const PlayerFormationConfig* b) { return a->Order() < b->Order(); });
    // The views go back to the pool before the loop takes them again, and elements_ is emptied
    // with them so that it lists just the views now in use.
    pool_->ReleaseAll();
    elements_.clear();
    const auto& selected = formationService_->SelectedFormationId();
    // A slot not owned is up for purchase when it is the first or directly follows an owned one.
    // With slot 1 owned and slots 2 and 3 not, 2 becomes AvailableForBuy and 3 Locked, because
    // previousOwned is false again after 2.
    bool previousOwned = false;
    for (size_t i = 0; i < rows.size(); ++i) {
        const PlayerFormationConfig* row = rows[i];
        auto entry = formationService_->GetFormation(row->Key());
        auto element = pool_->Get();
        // entry is copied, not moved, since previousOwned is worked out from it below.
        element->SetContent(static_cast<int32_t>(i), entry, row, selected && *selected == row->Key(),
                            i == 0 || previousOwned);
        elements_.push_back(std::move(element));
        previousOwned = entry != nullptr;
    }
}

void UIPopupFormations::SelectItem(const std::string& key) {
    // Only remembered here; the formation service learns of the choice when Apply runs.
    selectedEntryId_ = key;
    for (const auto& element : elements_)
        element->SetFrameSelected(element->EntryKey() == key);
}

void UIPopupFormations::OnFormationUnlocked(const Meta::Managers::EventFormationUnlocked&) {
    auto scroll = scrollRect_.lock();
    // Read before the refill, which returns all views to the pool and may shift the list, and
    // written back after it, so the player stays at the same place after an unlock. The refill
    // runs even without a scroll rect.
    if (scroll)
        scrollRectPosition_ = scroll->VerticalNormalizedPosition();
    RefreshContent();
    if (scroll)
        scroll->SetVerticalNormalizedPosition(scrollRectPosition_);
}

void UIPopupFormations::ScrollToFormation(const std::string& key) {
    const auto found = std::find_if(elements_.begin(), elements_.end(),
                                    [&key](const auto& element) { return element->EntryKey() == key; });
    auto scroll = scrollRect_.lock();
    if (found == elements_.end() || !scroll)
        return;
    // The views were just placed in the grid, so their positions and the content height may be out
    // of date until the layout is rebuilt. The measurements below rely on this.
    if (auto grid = rootGrid_.lock())
        Platform::LayoutRebuilder::RebuildNow(*grid);
    auto view = Platform::RectTransform::Of(*(*found)->Node());
    auto content = scroll->Content();
    auto viewport = scroll->Viewport();
    if (!view || !content || !viewport)
        return;
    const float p = view->AnchoredPosition().y;
    const float h = view->GetRect().height;
    const float v = viewport->GetRect().height;
    const float c = content->GetRect().height;
    auto position = content->AnchoredPosition();
    // Only y is replaced; the content keeps its horizontal position.
    position.y = ScrollTarget(p, h, v, c);
    content->SetAnchoredPosition(position);
}

float UIPopupFormations::ScrollTarget(float p, float h, float v, float c) {
    // The view's top lies at depth -p and its centre at h/2 - p; taking off half the viewport puts
    // that centre in the middle. With h 200, v 500 and c 2000, p -600 gives 450, p 0 gives -150
    // and is raised to 0, and p -1800 gives 1650 and is cut to 1500. The inner max keeps the upper
    // bound at 0 when the content is shorter than the viewport, as std::clamp is undefined if the
    // bounds cross.
    return std::clamp(h / 2.0f - p - v / 2.0f, 0.0f, std::max(0.0f, c - v));
}

void UIPopupFormations::ApplyClick() {
    const auto current = formationService_->GetCurrentFormation();
    if (current && current->HeroId() && !current->HeroId()->empty()) {
        Apply();
        return;
    }
    // Apply moves into the callback, so until that runs nothing is applied and this popup stays
    // open.
    UIManager::Instance()->ActivatePopup<UIPopupConfirmation>(std::make_shared<UISetupPopupConfirmation>(
        Localization::Get("caption_warning_description"), Localization::Get("description_no_hero_selected_formation"),
        [this] { Apply(); }, nullptr));
}

void UIPopupFormations::Apply() {
    // Close follows without looking at a result, and the slot views are not updated here.
    formationServiceClient_->ApplyFormation(selectedEntryId_);
    Close();
}

void UIPopupFormations::ShareClick() {
    // The chosen key may be empty or belong to no owned formation; then the click does nothing.
    const auto entry = formationService_->GetFormation(selectedEntryId_);
    if (!entry)
        return;
    const std::string name = formationServiceClient_->GetFormationName(entry.get());
    // Without a hero the message is shown and the method returns before Close, so the player can
    // still pick another slot.
    if (!entry->HeroId() || entry->HeroId()->empty()) {
        UIManager::Instance()->ActivatePopup<UIPopupMessage>(std::make_shared<UISetupPopupMessage>(
            Localization::Get("caption_warning_description"),
            Localization::Get("description_formation_share_no_hero_selected"), Localization::Get("OK_Button_Name"),
            UIButtonStyle::Gold, nullptr, false));
        return;
    }
    // The lines below still read selectedEntryId_ and formationService_, so whatever runs on
    // closing must not clear them.
    Close();
    auto setup =
        std::make_shared<UISetupWindowFormationSharing>(formationService_->ToPvpFormationSquad(selectedEntryId_), name);
    auto manager = UIManager::Instance();
    // A sharing window that is already active is refilled in place instead of being activated
    // again. The cast yields null when the active window is of another type or there is none.
    if (auto sharing = std::dynamic_pointer_cast<UIWindowFormationSharing>(manager->GetActiveWindow())) {
        sharing->RefreshContent(*setup);
        return;
    }
    manager->ActivateWindow<UIWindowFormationSharing>(setup, ActivationSettings::Default());
}

}  // namespace Client
