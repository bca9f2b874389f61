/*
 * Turns the panel's input into race cheat commands, on top of the army editor base class that
 * drives the squad part through the overrides here. Initialize fills the source dropdown and wires
 * the buttons, and Activate reloads the active races on each showing. The race dropdown and
 * raceServerIds_ are built in the same order, so a selected index leads back to a race id when
 * points are sent. TearDown keeps the selected index for the next Activate.
 */
#include "tools/dev/RaceEditor.h"

#include <algorithm>
#include <exception>

#include "base/Exceptions.h"
#include "client/core/CloudTimeManager.h"
#include "client/core/ServiceLocator.h"
#include "client/features/races/RaceLeaderboardServiceClient.h"
#include "client/features/races/RaceServiceClient.h"
#include "client/ui/framework/UIButton.h"
#include "config/IConfigManager.h"
#include "config/LocalizationConfig.h"
#include "config/battle/TroopsConfig.h"
#include "config/battle/TroopsLevelConfig.h"
#include "config/economy/RaceConfig.h"
#include "meta/progression/TroopsAcquireSourceNames.h"
#include "platform/Engine.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Selectable.h"
#include "records/cheats/CheatCommands.h"
#include "tools/dev/DevPanelKit.h"

namespace DevTools {

namespace {

using Model::Configs::IUnit;
using namespace Meta::CommandProcessor::Commands::Cheats::Race;
using Meta::Progression::TroopsAcquireSource;

// Derived from the last source offered, counting from 0. A source added to the enum after
// BattlePassArena stays out of the dropdown until this line names it.
constexpr int32_t SourceCount = static_cast<int32_t>(TroopsAcquireSource::BattlePassArena) + 1;

}  // namespace

UICheatsRaces::UICheatsRaces() = default;

UICheatsRaces::~UICheatsRaces() = default;

std::vector<const IUnit*> UICheatsRaces::AllSquads() const { return OfferedTroops(); }

int32_t UICheatsRaces::GetMinLevel(const IUnit& unit) const { return LowestLevel(unit); }

// The upper level is the same for every unit. AddSquad still looks up a table row for the level,
// so a unit without a row at that level is refused there.
int32_t UICheatsRaces::GetMaxLevel(const IUnit&) const { return 4; }

void UICheatsRaces::Initialize() {
    AbstractUICheatEditorArmy::Initialize();
    if (auto type = dropdownType_.lock()) {
        std::vector<std::string> names;
        // Names are added in enum order from 0, so an option's index equals its enum value.
        // AddSquad casts the dropdown value straight back to a source, and sorting or filtering
        // the names would break that.
        for (int32_t value = 0; value < SourceCount; ++value) {
            names.emplace_back(Meta::Progression::TroopsAcquireSourceName(static_cast<TroopsAcquireSource>(value)));
        }
        type->ClearOptions();
        type->SetOptions(std::move(names));
        type->SetValue(0);
    }
    DevPanelKit::OnClick(buttonJustPoints_, [this] { ButtonJustPointsClicked(); });
    DevPanelKit::OnClick(buttonRemoveNonScheduled_, [this] { ButtonRemoveNonScheduledClicked(); });
    DevPanelKit::OnClick(buttonResetCacheTs_, [this] { ButtonResetCacheTsClicked(); });
}

void UICheatsRaces::Activate() {
    AbstractUICheatEditorArmy::Activate();
    // A race without its config row ends the showing here, before the race list is refilled.
    try {
        auto races = DevPanelKit::FindService<Meta::Managers::RaceService>();
        // Without the race service the previous race list and captions stay as they were.
        if (!races) return;
        raceServerIds_ = races->GetActiveRaces();
        std::vector<std::string> captions;
        for (const auto& race : raceServerIds_) {
            const auto& config = races->GetRaceConfig(race.RaceServerId);
            const auto* name = config.NameRef();
            // A race with id "r7" and name "Cup" reads "r7 | Cup"; one whose config has no name
            // reads "r7 | " with nothing after the bar.
            captions.push_back(race.RaceServerId + " | " + (name != nullptr ? name->Value() : std::string()));
        }
        if (auto dropdown = dropdownJustPoints_.lock()) {
            dropdown->SetOptions(std::move(captions));
            // The options have to be in place before the index is restored. On the first showing
            // prevValue_ is 0, the first race.
            dropdown->SetValue(prevValue_);
        }
    } catch (const std::exception& error) {
        DevPanelKit::LogError(error.what());
    }
}

void UICheatsRaces::TearDown() {
    AbstractUICheatEditorArmy::TearDown();
    // What is kept is a position in the list, not a race id, so after the active races change the
    // same index can stand for another race.
    if (auto dropdown = dropdownJustPoints_.lock()) prevValue_ = dropdown->Value();
}

// Scans the level table for the first row whose troop key and level both match, then sends that
// row's own key, since the command takes the level row and not the unit.
void UICheatsRaces::AddSquad(const std::string& unitKey, int32_t level, int32_t count) {
    const auto configs = Client::ServiceLocator::Instance().GetInstance<Model::Configs::IConfigManager>();
    const Model::Configs::TroopsLevelConfig* found = nullptr;
    // A missing config manager or table leaves found null, so it ends in the same "Invalid data"
    // message as an unknown unit or level.
    if (const auto* table = configs ? configs->TroopsLevelTable() : nullptr) {
        for (auto&& [key, row] : *table) {
            const auto* troop = row->TroopIdRef();
            if (troop != nullptr && troop->Key() == unitKey && row->Level() == level) {
                found = row;
                break;
            }
        }
    }
    if (found == nullptr || found->Key().empty()) {
        DevPanelKit::LogError("Invalid data");
        return;
    }
    auto type = dropdownType_.lock();
    // Without the dropdown the source falls back to value 0, the same one Initialize selects.
    const auto source = static_cast<TroopsAcquireSource>(type ? type->Value() : 0);
    DevPanelKit::SendCheat(CheatRaceAddPointsAsTroopsCommand(found->Key(), count, source));
}

void UICheatsRaces::ButtonJustPointsClicked() {
    auto field = inputFilterJustPoints_.lock();
    int32_t points = 0;
    // A missing field counts as empty text, and text that does not parse ends the click without a
    // command.
    if (!DevPanelKit::TryParseDecimal(field ? field->Text() : std::string(), points)) return;
    auto dropdown = dropdownJustPoints_.lock();
    // The empty check must come before the clamp: with no races the upper bound would be -1, below
    // the lower bound 0, which std::clamp does not allow.
    if (raceServerIds_.empty() || !dropdown) return;
    // Keeps the index inside the list: with three races the range is 0 to 2, so a dropdown value
    // of 5 picks the race at 2.
    const auto index = static_cast<size_t>(std::clamp<int32_t>(dropdown->Value(), 0,
                                                                static_cast<int32_t>(raceServerIds_.size()) - 1));
    DevPanelKit::SendCheat(CheatRaceAddPointsCommand(raceServerIds_[index].RaceServerId, points));
}

void UICheatsRaces::ButtonRemoveNonScheduledClicked() {
    const int64_t now = DevPanelKit::Service<Client::CloudTimeManager>()->Timestamp();
    const auto schedule = DevPanelKit::Service<Client::Races::RaceServiceScheduleClient>();
    std::vector<std::string> pruned;
    for (const auto& race : DevPanelKit::Service<Meta::Managers::RaceService>()->GetActiveRaces()) {
        // Stays null when the schedule has no entry for this race, and such a race is pruned
        // below.
        const Client::Net::NetRaceSeasonResponse* response = nullptr;
        for (const auto& known : schedule->Schedule()) {
            if (known.RaceId == race.RaceServerId) {
                response = &known;
                break;
            }
        }
        const std::string configId = response != nullptr ? response->RaceConfigId.value_or(std::string()) : std::string();
        // A race stays while its finish lies strictly ahead: with now at 100, FinishAt 101 stays
        // and FinishAt 100 is pruned.
        if (response != nullptr && now < response->FinishAt) {
            DevPanelKit::Log("Race id:" + race.RaceServerId + ", configId:" + configId + " is stayed!");
        } else {
            DevPanelKit::Log("Race id:" + race.RaceServerId + ", configId:" + configId + " is pruned!");
            pruned.push_back(race.RaceServerId);
        }
    }
    // The commands go out after the walk, so none of them runs while the active races are still
    // being looped over.
    for (const auto& id : pruned) DevPanelKit::SendCheat(CheatRaceSetExpirationTimeCommand(id, -1));
}

void UICheatsRaces::ButtonResetCacheTsClicked() {
    DevPanelKit::Service<Client::Races::RaceLeaderboardServiceClient>()->ResetCacheTs();
}

const Platform::SerializedMembers<UICheatsRaces>& UICheatsRaces::Serialized() {
    using M = Platform::SerializedMembers<UICheatsRaces>;
    // Built once, on the first call, and shared afterwards. A new serialized field of this class
    // needs its own entry here.
    static const M members{EMBER_ARMY_EDITOR_MEMBERS(UICheatsRaces),
                           M::Member<&UICheatsRaces::dropdownType_>("_dropdownType"),
                           M::Member<&UICheatsRaces::inputFilterJustPoints_>("_inputFilterJustPoints"),
                           M::Member<&UICheatsRaces::dropdownJustPoints_>("_dropdownJustPoints"),
                           M::Member<&UICheatsRaces::buttonJustPoints_>("_buttonJustPoints"),
                           M::Member<&UICheatsRaces::buttonRemoveNonScheduled_>("_buttonRemoveNonScheduled"),
                           M::Member<&UICheatsRaces::buttonResetCacheTs_>("_buttonResetCacheTs")};
    return members;
}

}  // namespace DevTools
