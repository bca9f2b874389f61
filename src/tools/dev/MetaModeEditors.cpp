/*
 * Runs the library floor panel and the head-hunt counter panel. Buttons parse or choose a number
 * and send it as a cheat command through DevPanelKit; nothing here writes game state directly. The
 * library panel learns of a new floor from a bus event, to which it is subscribed between Activate
 * and TearDown, while a head-hunt row rereads the counter itself after its quick buttons.
 * Head-hunt rows and difficulties are matched by position, so the order of Modes and that of the
 * serialized views have to agree.
 */
#include "tools/dev/MetaModeEditors.h"

#include <algorithm>
#include <limits>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/startup/modes/LibraryBattleService.h"
#include "client/ui/framework/UIButton.h"
#include "config/IConfigManager.h"
#include "config/economy/LibraryLevelCombatConfig.h"
#include "config/economy/LibrarySeasonEntryConfig.h"
#include "meta/modes/LibraryEvents.h"
#include "meta/modes/LibraryService.h"
#include "meta/modes/MissionsManager2.h"
#include "platform/Engine.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/Selectable.h"
#include "records/cheats/CheatCommands.h"
#include "records/modes/MissionsManagerSaveData2.h"
#include "tools/dev/DevPanelKit.h"

namespace DevTools {

namespace {

using Meta::Modes::MissionsDifficultyMode;
using Meta::BusEvents::BlackTower::EventLibraryFloorReached;

// The position is the row number: views_[0] shows Normal, views_[1] shows Hard. Reordering this
// array would move the amounts to the other difficulty.
constexpr MissionsDifficultyMode Modes[] = {MissionsDifficultyMode::Normal, MissionsDifficultyMode::Hard};

}  // namespace

// ---- library ----

UICheatsEditorLibrary::UICheatsEditorLibrary() = default;

UICheatsEditorLibrary::~UICheatsEditorLibrary() {
    // Covers destruction without a preceding TearDown. The bus was given a pointer to this object,
    // which must not stay registered once the object is gone.
    if (subscribed_) {
        Client::ServiceBus::Instance().Unsubscribe<EventLibraryFloorReached>(this,
                                                                             &UICheatsEditorLibrary::OnEventLibraryFloorReached);
    }
}

void UICheatsEditorLibrary::Initialize() {
    libraryService_ = DevPanelKit::FindService<Meta::Managers::LibraryService>();
    libraryBattleService_ = DevPanelKit::FindService<Client::Managers::LibraryBattleService>();
    DevPanelKit::OnClick(buttonClose_, [this] { Close(); });
    DevPanelKit::OnClick(buttonStartBattle_, [this] { ButtonStartBattleClicked(); });
    DevPanelKit::OnClick(buttonSetCurrentFloor_, [this] { ButtonSetCurrentFloor(); });
}

void UICheatsEditorLibrary::Activate() {
    FillDropdown();
    FillFloorProgress();
    // The flag keeps a second Activate without a TearDown between them from subscribing twice,
    // which would also leave one subscription behind.
    if (!subscribed_) {
        Client::ServiceBus::Instance().Subscribe<EventLibraryFloorReached>(this,
                                                                           &UICheatsEditorLibrary::OnEventLibraryFloorReached);
        subscribed_ = true;
    }
}

void UICheatsEditorLibrary::TearDown() {
    // Remembers the chosen option, because the next Activate rebuilds the dropdown. It is a
    // position and not a floor number; if the widget is already gone, the earlier value stays.
    if (auto dropdown = dropdownCombatFloors_.lock()) lastOption_ = dropdown->Value();
    if (subscribed_) {
        Client::ServiceBus::Instance().Unsubscribe<EventLibraryFloorReached>(this,
                                                                             &UICheatsEditorLibrary::OnEventLibraryFloorReached);
        subscribed_ = false;
    }
}

// Rebuilds both the entries and the options, so option i always stands for seasonEntries_[i].
// Without configs or a table the list ends up empty.
void UICheatsEditorLibrary::FillDropdown() {
    seasonEntries_.clear();
    const auto configs = DevPanelKit::FindService<Model::Configs::IConfigManager>();
    if (const auto* table = configs ? configs->LibrarySeasonEntryTable() : nullptr) {
        for (auto&& [key, entry] : *table) {
            // Keeps only floors whose level is a combat level. A null level reference also fails
            // the cast, so an entry without a level is left out.
            if (dynamic_cast<const Model::Configs::LibraryLevelCombatConfig*>(entry->LevelIdRef()) != nullptr) {
                seasonEntries_.push_back(entry);
            }
        }
    }
    // Ordered by floor before the options are made from it; entries with the same floor keep their
    // table order.
    std::stable_sort(seasonEntries_.begin(), seasonEntries_.end(),
                     [](const auto* a, const auto* b) { return a->FloorLevel() < b->FloorLevel(); });
    auto dropdown = dropdownCombatFloors_.lock();
    // The entries are already filled here, so SeasonEntries() is up to date even without a
    // dropdown.
    if (!dropdown) return;
    std::vector<std::string> options;
    for (const auto* entry : seasonEntries_) {
        // Floor 12 with level id "abc" reads "12. abc"; without an id just "12. " remains.
        options.push_back(Ember::Format("{0}. {1}", entry->FloorLevel(), entry->LevelId().value_or(std::string())));
    }
    dropdown->ClearOptions();
    dropdown->SetOptions(std::move(options));
    // Comes after the new options, since the saved position refers to a place in that list.
    dropdown->SetValue(lastOption_);
}

void UICheatsEditorLibrary::FillFloorProgress() {
    if (auto caption = captionCurrentFloor_.lock(); caption && libraryService_) {
        caption->SetText(Ember::Format("current floor: {0}", libraryService_->CurrentFloor()));
    }
}

// The event's content is not used; the label rereads the floor from the service, so both ways of
// filling it show the same source.
void UICheatsEditorLibrary::OnEventLibraryFloorReached(const EventLibraryFloorReached&) { FillFloorProgress(); }

void UICheatsEditorLibrary::ButtonSetCurrentFloor() {
    auto field = inputFieldCurrentFloor_.lock();
    int32_t floor = 0;
    // A missing field is treated as empty text, and text that does not parse ends here without a
    // command. The caption is not touched either: it changes when the floor event arrives.
    if (!DevPanelKit::TryParseDecimal(field ? field->Text() : std::string(), floor)) return;
    DevPanelKit::SendCheat(Meta::CommandProcessor::Commands::Cheats::Library::CheatLibrarySetCurrentFloorCommand(floor));
}

void UICheatsEditorLibrary::ButtonStartBattleClicked() {
    throw Ember::NotImplementedException("The library battle is not started from the developer panel.");
}

void UICheatsEditorLibrary::Close() {
    // Only deactivates the node, so the panel object and its remembered option survive for the
    // next opening.
    if (Platform::SceneNode* node = Node()) Platform::Engine::Current()->SetActive(*node, false);
}

const Platform::SerializedMembers<UICheatsEditorLibrary>& UICheatsEditorLibrary::Serialized() {
    using M = Platform::SerializedMembers<UICheatsEditorLibrary>;
    static const M members{M::Member<&UICheatsEditorLibrary::buttonClose_>("_buttonClose"),
                           M::Member<&UICheatsEditorLibrary::dropdownCombatFloors_>("_dropdownCombatFloors"),
                           M::Member<&UICheatsEditorLibrary::buttonStartBattle_>("_buttonStartBattle"),
                           M::Member<&UICheatsEditorLibrary::inputFieldCurrentFloor_>("_inputFieldCurrentFloor"),
                           M::Member<&UICheatsEditorLibrary::captionCurrentFloor_>("_captionCurrentFloor"),
                           M::Member<&UICheatsEditorLibrary::buttonSetCurrentFloor_>("_buttonSetCurrentFloor")};
    return members;
}

// ---- head hunt ----

UICheatsEditorHeadHuntElement::UICheatsEditorHeadHuntElement() = default;

UICheatsEditorHeadHuntElement::~UICheatsEditorHeadHuntElement() = default;

void UICheatsEditorHeadHuntElement::Initialize() {
    DevPanelKit::OnClick(buttonSet0_, [this] { SetZero(); });
    DevPanelKit::OnClick(buttonAdd1_, [this] { AddAmount(1); });
    DevPanelKit::OnClick(buttonAdd100_, [this] { AddAmount(100); });
    DevPanelKit::OnClick(buttonAdd1000_, [this] { AddAmount(1000); });
}

void UICheatsEditorHeadHuntElement::SetContent(MissionsDifficultyMode mode) {
    // Set before anything else, because AddAmount sends mode_ with its command; until this call a
    // row counts as Normal.
    mode_ = mode;
    if (auto caption = caption_.lock()) {
        caption->SetText(std::string(Meta::Managers::SaveData::Missions2::MissionsDifficultyModeName(mode)));
    }
    RefreshContent();
}

void UICheatsEditorHeadHuntElement::RefreshContent() {
    auto missions = DevPanelKit::FindService<Meta::Managers::Missions2::MissionsManager2>();
    // GetCounter takes no mode, so a row shows the same shared number for either difficulty. It
    // replaces whatever was typed in the field.
    if (auto field = inputField_.lock(); field && missions) field->SetText(std::to_string(missions->GetCounter()));
}

void UICheatsEditorHeadHuntElement::AddAmount(int32_t amount) {
    DevPanelKit::SendCheat(Meta::CommandProcessor::Commands::Cheats::HeadHunt::CheatHeadHuntAddCounterCommand(mode_, amount));
    // Reread after the send; the other way round the field would show the count from before the
    // command.
    RefreshContent();
}

// Works for a counter of any size because the sum cannot rise above zero: even 2147483647 plus
// -2147483648 gives -1, which the clamp turns into 0. A smaller negative amount could leave a
// remainder.
void UICheatsEditorHeadHuntElement::SetZero() { AddAmount(std::numeric_limits<int32_t>::min()); }

std::string UICheatsEditorHeadHuntElement::AmountText() const {
    auto field = inputField_.lock();
    return field ? field->Text() : std::string();
}

const Platform::SerializedMembers<UICheatsEditorHeadHuntElement>& UICheatsEditorHeadHuntElement::Serialized() {
    using M = Platform::SerializedMembers<UICheatsEditorHeadHuntElement>;
    static const M members{M::Member<&UICheatsEditorHeadHuntElement::caption_>("_caption"),
                           M::Member<&UICheatsEditorHeadHuntElement::inputField_>("_inputField"),
                           M::Member<&UICheatsEditorHeadHuntElement::buttonSet0_>("_buttonSet0"),
                           M::Member<&UICheatsEditorHeadHuntElement::buttonAdd1_>("_buttonAdd1"),
                           M::Member<&UICheatsEditorHeadHuntElement::buttonAdd100_>("_buttonAdd100"),
                           M::Member<&UICheatsEditorHeadHuntElement::buttonAdd1000_>("_buttonAdd1000")};
    return members;
}

UICheatsEditorHeadHunt::UICheatsEditorHeadHunt() = default;

UICheatsEditorHeadHunt::~UICheatsEditorHeadHunt() = default;

void UICheatsEditorHeadHunt::Initialize() {
    if (auto button = buttonSet_.lock()) button->AddOnClick([this] { ButtonSetClicked(); });
}

void UICheatsEditorHeadHunt::Activate() {
    // Stops at the shorter of the two lists, so extra views stay unbound and a missing one is no
    // error. Binding also puts the current counter in each field, replacing amounts typed earlier.
    for (size_t i = 0; i < std::size(Modes) && i < views_.size(); ++i) {
        if (auto row = views_[i].lock()) row->SetContent(Modes[i]);
    }
}

void UICheatsEditorHeadHunt::ButtonSetClicked() {
    for (size_t i = 0; i < std::size(Modes) && i < views_.size(); ++i) {
        auto row = views_[i].lock();
        if (!row) continue;
        const std::string text = row->AmountText();
        int32_t amount = 0;
        if (!DevPanelKit::TryParseDecimal(text, amount)) {
            DevPanelKit::LogError("Can't parse amount text: '" + text + "' as int");
            // Moves on to the next row instead of stopping: with "abc" in the first row and "5" in
            // the second, the first is logged and Hard still gets its 5.
            continue;
        }
        // The amount is a difference, not a target: 5 on a counter of 20 asks for 25. The mode
        // comes from the row's position, and the fields keep their text afterwards.
        DevPanelKit::SendCheat(
            Meta::CommandProcessor::Commands::Cheats::HeadHunt::CheatHeadHuntAddCounterCommand(Modes[i], amount));
    }
}

const Platform::SerializedMembers<UICheatsEditorHeadHunt>& UICheatsEditorHeadHunt::Serialized() {
    using M = Platform::SerializedMembers<UICheatsEditorHeadHunt>;
    // The order inside _views decides which row gets which difficulty, so it is part of the data's
    // meaning.
    static const M members{M::Member<&UICheatsEditorHeadHunt::views_>("_views"),
                           M::Member<&UICheatsEditorHeadHunt::buttonSet_>("_buttonSet")};
    return members;
}

}  // namespace DevTools
