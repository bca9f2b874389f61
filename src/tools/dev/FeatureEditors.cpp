/*
 * Fills and wires the developer panels for expeditions, offers and the roulette. The panels find
 * services and configuration through DevPanelKit and attach their handlers in Initialize; the
 * expedition and roulette panels also load the current state each time Activate runs. A handler
 * turns the selected option, slider value or typed number into one cheat command and passes it to
 * DevPanelKit::SendCheat. Setting a drop-down from code raises its change handler too when the
 * value differs, so loading the state can itself send a command. RegisterFeatureEditorTypes makes
 * the classes known to the resource system.
 */
#include "tools/dev/FeatureEditors.h"

#include <algorithm>
#include <cmath>
#include <mutex>

#include "client/features/roulette/RouletteServiceClient.h"
#include "client/ui/framework/InfinityScroll2Providers.h"
#include "client/ui/framework/InfinityScrollRect2.h"
#include "client/ui/framework/UIButtons.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/shop/roulette/UIWindowRoulette.h"
#include "config/IConfigManager.h"
#include "config/economy/ExpeditionFactionConfig.h"
#include "config/economy/ExpeditionGlobalLevelConfig.h"
#include "config/economy/IOffer.h"
#include "meta/modes/ExpeditionService.h"
#include "meta/progression/RouletteService.h"
#include "platform/SceneNode.h"
#include "platform/resources/ResourceTypes.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Selectable.h"
#include "records/cheats/CheatCommands.h"
#include "tools/dev/DevPanelKit.h"

namespace DevTools {

namespace {

namespace Cheats = Meta::CommandProcessor::Commands::Cheats;

// Null when no configuration manager is found, so callers test the result before asking it for a
// table. They also keep it in a local variable, which holds the manager alive while its table is
// walked.
std::shared_ptr<Model::Configs::IConfigManager> Configs() {
    return DevPanelKit::FindService<Model::Configs::IConfigManager>();
}

}  // namespace

// ---- expeditions ----

UICheatsEditorExpeditions::UICheatsEditorExpeditions() = default;

UICheatsEditorExpeditions::~UICheatsEditorExpeditions() = default;

// Handlers are attached before Activate fills the controls, so a change raised during filling
// already reaches them. The service found here is kept in the panel and is the one Activate tests.
void UICheatsEditorExpeditions::Initialize() {
    expeditionService_ = DevPanelKit::FindService<Meta::Managers::ExpeditionService>();
    if (auto dropdown = dropdownGlobalLevel_.lock()) {
        dropdown->AddOnValueChanged([this](int32_t option) { DropdownGlobalLevelChanged(option); });
    }
    if (auto dropdown = dropdownFactions_.lock()) {
        dropdown->AddOnValueChanged([this](int32_t option) { DropdownFactionChanged(option); });
    }
    if (auto slider = sliderRewardProgress_.lock()) {
        slider->AddOnValueChanged([this](float value) { SliderRewardProgressValueChanged(value); });
    }
    DevPanelKit::OnClick(buttonInitializeNew_, [this] { InitializeNewExpeditions(); });
    DevPanelKit::OnClick(buttonFinishAll_, [this] { FinishAllActive(); });
    DevPanelKit::OnClick(buttonDuplicate_, [this] { DuplicateActive(); });
}

void UICheatsEditorExpeditions::Activate() {
    // Before the game's services exist (the menu shows each panel once as it is made) there is
    // nothing to show or send.
    if (!expeditionService_) return;
    // Both steps share one try: if loading the levels throws, the faction part is skipped as well.
    // The error text is logged and the exception goes no further.
    try {
        SetGlobalLevel();
        SetFactionProgress();
    } catch (const std::exception& error) {
        DevPanelKit::LogError(error.what());
    }
}

// Rebuilds the options from the configuration table, then selects the level the service reports.
// With levels 0 to 4 and a current level of 3, option 3 is selected; if the drop-down held another
// value at that point, its handler runs and sends level 3.
void UICheatsEditorExpeditions::SetGlobalLevel() {
    auto dropdown = dropdownGlobalLevel_.lock();
    if (!dropdown) return;
    std::vector<const Model::Configs::ExpeditionGlobalLevelConfig*> levels;
    const auto configs = Configs();
    if (const auto* table = configs ? configs->ExpeditionGlobalLevelTable() : nullptr) {
        for (auto&& [key, row] : *table) levels.push_back(row);
    }
    // The order of the table is not relied on. This ascending sort is what puts each level at the
    // option with its own number, which both the selection below and DropdownGlobalLevelChanged
    // count on.
    std::stable_sort(levels.begin(), levels.end(), [](const auto* a, const auto* b) { return a->Level() < b->Level(); });
    std::vector<std::string> options;
    for (const auto* level : levels) options.push_back(std::to_string(level->Level()));
    dropdown->ClearOptions();
    dropdown->SetOptions(std::move(options));
    // Levels run 0, 1, 2, ... without gaps: the option index is the level.
    if (expeditionService_) dropdown->SetValue(expeditionService_->GetCurrentGlobalLevel().Level());
}

// Sends the option index as the level without any lookup: option 2 asks for level 2.
void UICheatsEditorExpeditions::DropdownGlobalLevelChanged(int32_t option) {
    DevPanelKit::SendCheat(Cheats::CheatsExpeditionsSetGlobalLevelCommand(option));
}

// Collects the rows afresh on each call. Sorting by key gives the drop-down's options and
// FactionAt the same order, so an option index leads back to the faction whose key it shows.
std::vector<const Model::Configs::ExpeditionFactionConfig*> UICheatsEditorExpeditions::Factions() const {
    std::vector<const Model::Configs::ExpeditionFactionConfig*> factions;
    const auto configs = Configs();
    if (const auto* table = configs ? configs->ExpeditionFactionTable() : nullptr) {
        for (auto&& [key, row] : *table) factions.push_back(row);
    }
    std::stable_sort(factions.begin(), factions.end(), [](const auto* a, const auto* b) { return a->Key() < b->Key(); });
    return factions;
}

// Turns a drop-down index into its faction row, or null when the index is outside the list: with
// three factions, -1 and 3 both give null. Callers take null as nothing to do.
const Model::Configs::ExpeditionFactionConfig* UICheatsEditorExpeditions::FactionAt(int32_t option) const {
    const auto factions = Factions();
    if (option < 0 || static_cast<size_t>(option) >= factions.size()) return nullptr;
    return factions[static_cast<size_t>(option)];
}

// Lists the faction keys and goes back to the first one, whichever was selected before. With an
// empty table FactionAt(0) is null, so the slider and caption stay as they were.
void UICheatsEditorExpeditions::SetFactionProgress() {
    auto dropdown = dropdownFactions_.lock();
    if (!dropdown) return;
    std::vector<std::string> options;
    for (const auto* faction : Factions()) options.push_back(faction->Key());
    dropdown->ClearOptions();
    dropdown->SetOptions(std::move(options));
    dropdown->SetValue(0);
    // Once more by hand: a drop-down already at 0 raises nothing.
    DropdownFactionChanged(0);
}

// Loads the slider for the chosen faction; it sends no command of its own. An option without a
// faction, or a missing slider, leaves everything unchanged.
void UICheatsEditorExpeditions::DropdownFactionChanged(int32_t option) {
    const auto* faction = FactionAt(option);
    auto slider = sliderRewardProgress_.lock();
    if (faction == nullptr || !slider) return;
    // The range is set first so that the progress is applied against this faction's limit and not
    // the previous one's. Going from a limit of 100 to one of 500 with progress 320, the value
    // would otherwise meet the old 0 to 100 range.
    slider->SetRange(0.0f, static_cast<float>(faction->RewardRequired()));
    slider->SetValue(static_cast<float>(expeditionService_ ? expeditionService_->GetCurrentFactionProgress(*faction) : 0));
    ShowCaption();
}

// Reads the value back from the slider instead of taking a parameter, so the caption shows what
// the control really holds, without decimals.
void UICheatsEditorExpeditions::ShowCaption() {
    auto slider = sliderRewardProgress_.lock();
    if (auto caption = captionRewardProgress_.lock(); caption && slider) {
        caption->SetText(DevPanelKit::FormatFixed(slider->Value(), 0));
    }
}

// The faction is worked out from the drop-down's current selection, so the slider needs no memory
// of whom it belongs to. With no valid selection neither the caption nor the progress changes.
void UICheatsEditorExpeditions::SliderRewardProgressValueChanged(float value) {
    auto dropdown = dropdownFactions_.lock();
    const auto* faction = dropdown ? FactionAt(dropdown->Value()) : nullptr;
    if (faction == nullptr) return;
    ShowCaption();
    // Progress is sent as a whole number with the fraction cut off: a slider value of 41.3 sends
    // 41.
    DevPanelKit::SendCheat(
        Cheats::CheatsExpeditionsSetFactionProgressCommand(faction->Key(), static_cast<int32_t>(std::trunc(value))));
}

void UICheatsEditorExpeditions::InitializeNewExpeditions() {
    DevPanelKit::SendCheat(Cheats::CheatsExpeditionsInitializeNewCommand());
}

void UICheatsEditorExpeditions::FinishAllActive() { DevPanelKit::SendCheat(Cheats::CheatsExpeditionsFinishAllCommand()); }

void UICheatsEditorExpeditions::DuplicateActive() {
    DevPanelKit::SendCheat(Cheats::CheatsExpeditionsDuplicateActiveCommand());
}

const Platform::SerializedMembers<UICheatsEditorExpeditions>& UICheatsEditorExpeditions::Serialized() {
    using M = Platform::SerializedMembers<UICheatsEditorExpeditions>;
    using T = UICheatsEditorExpeditions;
    // Built once on the first call and shared by later ones, so the returned reference stays
    // valid. Each entry ties a field to a name string; a new control field needs its own entry
    // here.
    static const M members{M::Member<&T::dropdownGlobalLevel_>("_dropdownGlobalLevel"),
                           M::Member<&T::dropdownFactions_>("_dropdownFactions"),
                           M::Member<&T::sliderRewardProgress_>("_sliderRewardProgress"),
                           M::Member<&T::captionRewardProgress_>("_captionRewardProgress"),
                           M::Member<&T::buttonInitializeNew_>("_buttonInitializeNew"),
                           M::Member<&T::buttonFinishAll_>("_buttonFinishAll"),
                           M::Member<&T::buttonDuplicate_>("_buttonDuplicate")};
    return members;
}

// ---- offers ----

UICheatsEditorOffersElement::UICheatsEditorOffersElement() = default;

UICheatsEditorOffersElement::~UICheatsEditorOffersElement() = default;

std::shared_ptr<Platform::RectTransform> UICheatsEditorOffersElement::LayoutRect() const {
    return Platform::RectTransform::Of(*Node());
}

// Takes on another offer by replacing key, caption and node name together. A null entry returns
// early and keeps the previous offer. The key is copied into offerKey_, so a later click does not
// need the configuration row.
void UICheatsEditorOffersElement::SetContent(const Model::Configs::IOffer* const& contentEntry, int32_t) {
    if (contentEntry == nullptr) return;
    offerKey_ = contentEntry->Key();
    if (auto caption = richText_.lock()) caption->SetText(offerKey_);
    if (Platform::SceneNode* node = Node()) node->SetName(offerKey_);
}

// Acts on the key stored by the latest SetContent, so an element that has been given a new offer
// takes the reward of the new one.
void UICheatsEditorOffersElement::PointerClicked() {
    DevPanelKit::SendCheat(Cheats::CheatsOfferTakeRewardCommand(offerKey_));
}

const Platform::SerializedMembers<UICheatsEditorOffersElement>& UICheatsEditorOffersElement::Serialized() {
    using M = Platform::SerializedMembers<UICheatsEditorOffersElement>;
    static const M members{M::Member<&UICheatsEditorOffersElement::richText_>("_richText")};
    return members;
}

UICheatsEditorOffers::UICheatsEditorOffers() = default;

// The click handlers capture this panel, and the buttons are only weakly held and may outlive it,
// so the handlers are removed first. Defining the destructor here also gives provider_ a complete
// type to delete.
UICheatsEditorOffers::~UICheatsEditorOffers() {
    if (auto up = up_.lock()) up->ClearOnClick();
    if (auto down = down_.lock()) down->ClearOnClick();
}

// Collects and sorts the offers, then connects them to the scroll view. The offer list is ready
// before the provider is built, because the provider receives it in its constructor.
void UICheatsEditorOffers::Initialize() {
    DevPanelKit::OnClick(up_, [this] { OnUpClick(); });
    DevPanelKit::OnClick(down_, [this] { OnDownClick(); });
    offers_.clear();
    const auto configs = Configs();
    if (const auto* table = configs ? configs->OfferTable() : nullptr) {
        for (auto&& [key, offer] : *table) offers_.push_back(offer);
    }
    std::stable_sort(offers_.begin(), offers_.end(), [](const auto* a, const auto* b) { return a->Key() < b->Key(); });
    auto scroll = scroll_.lock();
    auto sizes = sizeProvider_.lock();
    // Without a scroll view or size provider there is nothing to lay out, but offers_ is already
    // filled and Offers() still returns the sorted list.
    if (!scroll || !sizes) return;
    std::vector<std::shared_ptr<Client::IInfinityScroll2Element<const Model::Configs::IOffer*>>> views;
    for (const auto& element : elements_) {
        // Expired elements are left out, so the provider gets no null views.
        if (auto view = element.lock()) views.push_back(std::move(view));
    }
    provider_ = std::make_unique<Client::InfinityScroll2DefaultContentProvider<const Model::Configs::IOffer*>>(
        offers_, std::move(views));
    // The scroll view receives plain pointers. The provider stays owned by provider_, which has to
    // live as long as the scroll view uses it.
    scroll->SetContent(provider_.get(), sizes.get(), 0);
}

// Moves by one index from the current start: from 4, up asks for 3 and down asks for 5.
void UICheatsEditorOffers::Scroll(bool up) {
    auto scroll = scroll_.lock();
    if (!scroll) return;
    scroll->SetIndex(scroll->StartIndex() + (up ? -1 : 1));
}

const Platform::SerializedMembers<UICheatsEditorOffers>& UICheatsEditorOffers::Serialized() {
    using M = Platform::SerializedMembers<UICheatsEditorOffers>;
    using T = UICheatsEditorOffers;
    static const M members{M::Member<&T::scroll_>("_scroll"), M::Member<&T::sizeProvider_>("_sizeProvider"),
                           M::Member<&T::elements_>("_elements"), M::Member<&T::up_>("_up"),
                           M::Member<&T::down_>("_down")};
    return members;
}

// ---- roulette ----

UICheatsEditorRoulette::UICheatsEditorRoulette() {
    // Gives thirteen entries, -1 to 11, so the index of an entry is its value plus one.
    for (int32_t value = -1; value < ButtonCount; ++value) range_.push_back(value);
}

UICheatsEditorRoulette::~UICheatsEditorRoulette() = default;

// Wires the plain buttons, fills the roll options and links the numbered buttons to them. The
// drop-down's handler is added after its options are set, so filling the list sends no command.
void UICheatsEditorRoulette::Initialize() {
    DevPanelKit::OnClick(buttonSetExperience_, [this] { ButtonSetExperienceClicked(); });
    DevPanelKit::OnClick(buttonClearGatheredRewards_, [this] { ButtonClearGatheredRewardsClicked(); });
    DevPanelKit::OnClick(buttonSetFreeSpin_, [this] { ButtonSetFreeSpinClicked(); });
    if (auto dropdown = dropdownTargetRoll_.lock()) {
        std::vector<std::string> options;
        for (const int32_t value : range_) options.push_back(std::to_string(value));
        dropdown->ClearOptions();
        dropdown->SetOptions(std::move(options));
        dropdown->AddOnValueChanged([this](int32_t index) { DropdownTargetRollValueChanged(index); });
    }
    // Bounded by both the constant and the number of buttons assigned, so a shorter list is
    // accepted. Slots whose button is gone are skipped without shifting the numbers of the others.
    for (int32_t i = 0; i < ButtonCount && static_cast<size_t>(i) < buttons_.size(); ++i) {
        auto button = buttons_[static_cast<size_t>(i)].lock();
        if (!button) continue;
        button->SetContent(std::to_string(i));
        // The button goes through the drop-down instead of sending directly: button 3 selects
        // option 4, whose handler sends 3. If option 4 is already selected, the drop-down raises
        // nothing and no command goes out.
        button->OnClick.Subscribe([this, i] { SetDropdownValue(i + 1); });
    }
    if (auto reset = buttonResetTargetRoll_.lock()) {
        reset->SetContent("-1");
        // Sent also when the first option was already selected.
        reset->OnClick.Subscribe([this] {
            // Selecting silently and then calling the handler sends exactly one command. A
            // notifying SetValue would send a second one whenever another option had been
            // selected.
            if (auto dropdown = dropdownTargetRoll_.lock()) dropdown->SetValueWithoutNotify(0);
            DropdownTargetRollValueChanged(0);
        });
    }
}

// Shows the experience and the forced roll. The service is looked up on every activation, so one
// that did not exist the first time is picked up later.
void UICheatsEditorRoulette::Activate() {
    auto service = DevPanelKit::FindService<Meta::Managers::RouletteService>();
    // Before the game's services exist there is nothing to show or send.
    if (!service) return;
    try {
        if (auto field = inputFieldExperience_.lock()) {
            auto client = DevPanelKit::FindService<Client::RouletteServiceClient>();
            field->SetText(std::to_string(client ? client->GetExperience() : 0));
        }
        const int32_t forced = service->GetOverrideRollResult();
        const auto found = std::find(range_.begin(), range_.end(), forced);
        auto dropdown = dropdownTargetRoll_.lock();
        if (!dropdown) return;
        // Maps the forced value to its option: 5 is found at index 6. A value outside -1 to 11,
        // such as 20, is not found and falls back to option 0.
        const int32_t option = found != range_.end() ? static_cast<int32_t>(found - range_.begin()) : 0;
        // An unmatched result selects the first option and sends -1, also when it was selected.
        if (found == range_.end() && dropdown->Value() == 0) {
            DropdownTargetRollValueChanged(0);
        } else {
            SetDropdownValue(option);
        }
    } catch (const std::exception& error) {
        DevPanelKit::LogError(error.what());
    }
}

void UICheatsEditorRoulette::SetDropdownValue(int32_t dropdownValue) {
    if (auto dropdown = dropdownTargetRoll_.lock()) dropdown->SetValue(dropdownValue);
}

// Undoes the offset of range_: option 0 sends -1 and option 12 sends 11.
void UICheatsEditorRoulette::DropdownTargetRollValueChanged(int32_t index) {
    DevPanelKit::SendCheat(Cheats::Roulette::CheatsRouletteOverrideRollCommand(index - 1));
}

// Text that does not parse as a decimal number, or a missing field, ends here with no command and
// no refresh.
void UICheatsEditorRoulette::ButtonSetExperienceClicked() {
    auto field = inputFieldExperience_.lock();
    int32_t experience = 0;
    if (!field || !DevPanelKit::TryParseDecimal(field->Text(), experience)) return;
    DevPanelKit::SendCheat(Cheats::Roulette::CheatsRouletteResetSpinsCountCommand(experience));
    RefreshProgressLineOfWindowRoulette();
}

void UICheatsEditorRoulette::ButtonClearGatheredRewardsClicked() {
    DevPanelKit::SendCheat(Cheats::Roulette::CheatsRouletteResetClaimedRewardsCommand());
    RefreshProgressLineOfWindowRoulette();
}

// Unlike the two handlers above, this one does not redraw the roulette window's progress line.
void UICheatsEditorRoulette::ButtonSetFreeSpinClicked() {
    DevPanelKit::SendCheat(Cheats::Roulette::CheatsRouletteResetFreeSpinCommand());
}

// Redraws the progress line only if the active window is the roulette. The cast gives null for a
// missing window as well as for one of another type, so one test covers both.
void UICheatsEditorRoulette::RefreshProgressLineOfWindowRoulette() {
    auto manager = Client::UIManager::Instance();
    auto window = manager ? manager->GetActiveWindow() : nullptr;
    if (auto* roulette = dynamic_cast<Client::UIWindowRoulette*>(window.get())) roulette->SetProgressLine();
}

const Platform::SerializedMembers<UICheatsEditorRoulette>& UICheatsEditorRoulette::Serialized() {
    using M = Platform::SerializedMembers<UICheatsEditorRoulette>;
    using T = UICheatsEditorRoulette;
    static const M members{M::Member<&T::inputFieldExperience_>("_inputFieldExperience"),
                           M::Member<&T::buttonSetExperience_>("_buttonSetExperience"),
                           M::Member<&T::dropdownTargetRoll_>("_dropdownTargetRoll"),
                           M::Member<&T::buttons_>("_buttons"),
                           M::Member<&T::buttonResetTargetRoll_>("_buttonResetTargetRoll"),
                           M::Member<&T::buttonClearGatheredRewards_>("_buttonClearGatheredRewards"),
                           M::Member<&T::buttonSetFreeSpin_>("_buttonSetFreeSpin")};
    return members;
}

// May be called repeatedly and from several threads: call_once runs the registrations a single
// time, and concurrent callers wait until they are done.
void RegisterFeatureEditorTypes() {
    static std::once_flag once;
    std::call_once(once, [] {
        Platform::ResourceTypes::Register<UICheatsEditorExpeditions>();
        Platform::ResourceTypes::Register<UICheatsEditorOffersElement>();
        Platform::ResourceTypes::Register<UICheatsEditorOffers>();
        Platform::ResourceTypes::Register<UICheatsEditorRoulette>();
    });
}

}  // namespace DevTools
