/*
 * Stores which campaign skins are unlocked, new and selected, and turns a battle mode into the key
 * of the location template to load. UnlockSkin is the path that adds a skin: it writes the lists,
 * then selects the skin through SetSelectedLocationSkin, which accepts only keys already in the
 * unlocked list. GetLocationDataKey sends each supported mode to its own lookup, and the campaign
 * skin also serves as the fallback for the library. The template getters may return null, which
 * Required turns into an exception naming the mode. Initialize must run before the rest.
 */
#include "meta/army/LocationSkinService.h"

#include <algorithm>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "config/IConfigManager.h"
#include "config/battle/BossConfig.h"
#include "config/battle/CampaignLocationSkinConfig.h"
#include "config/battle/HeadHunt2LevelSetConfig.h"
#include "config/battle/LocationConfig.h"
#include "config/economy/ConstantsConfig.h"
#include "config/economy/LibraryLevelCombatConfig.h"
#include "config/economy/LibrarySeasonEntryConfig.h"
#include "config/economy/ResourceBundleTemplateConfig.h"
#include "meta/army/LocationSkinEvents.h"
#include "meta/economy/ServiceRequire.h"
#include "meta/modes/LibraryService.h"
#include "meta/state/ISaveDataProvider.h"
#include "services/IBusPublisher.h"
#include "services/ILogger.h"

namespace Meta::Managers {

using Model::Configs::CampaignLocationSkinConfig;
using Model::Configs::ResourceBundleTemplateConfig;
using Modes::BattleMode;

namespace {

bool Contains(const std::vector<std::string>& list, const std::string& key) {
    return std::find(list.begin(), list.end(), key) != list.end();
}

// The data promises every template these look-ups read; a gap fails here by name rather than
// as a null dereference.
const ResourceBundleTemplateConfig& Required(const ResourceBundleTemplateConfig* row, BattleMode mode) {
    // Turning null into an exception here lets the callers take Key() from the result directly.
    if (row == nullptr) {
        throw Ember::GameDesignException(
            Ember::Format("No location template for battle type {0}", Modes::NameOfBattleMode(mode)));
    }
    return *row;
}

}  // namespace

void LocationSkinService::Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) {
    data_ = &Detail::Require<SaveData::ISaveDataProvider>(serviceLocator)
                 ->GetRequired<SaveData::LocationSkins::LocationSkinsSaveData>();
    configManager_ = Detail::Require<Model::Configs::IConfigManager>(serviceLocator);
    bus_ = Detail::Require<Core::Bus::IBusPublisher>(serviceLocator);
    // The logger and the library are reached only when needed: the first for a saved key without a
    // row, the second for the library's location.
    logger_.emplace(serviceLocator);
    library_.emplace(serviceLocator);
}

CampaignLocationSkinConfig* LocationSkinService::GetSelectedCampaignSkin() const {
    const auto* table = configManager_->CampaignLocationSkinTable();
    CampaignLocationSkinConfig* skin = nullptr;
    const std::optional<std::string>& selected = data_->SelectedCampaignSkin;
    // A null or empty selection goes straight to the default without an error, as nothing was
    // chosen; only a key that names no row is logged.
    if (selected && !selected->empty()) {
        if (table != nullptr && table->TryGetValue(*selected, skin) && skin != nullptr) {
            return skin;
        }
        logger_->Instance()->LogError("CampaignLocationSkinConfig is not found " + *selected);
    }
    // The default row is the last resort, so its absence throws. This is why callers can use the
    // result without a null check.
    if (table == nullptr || !table->TryGetValue(DefaultCampaignSkin, skin) || skin == nullptr) {
        throw Ember::GameDesignException(std::string("CampaignLocationSkinConfig is not found ") +
                                         DefaultCampaignSkin);
    }
    return skin;
}

void LocationSkinService::SetSelectedLocationSkin(const std::optional<std::string>& skinKey) {
    // All three refusals are silent. Null is among them, so this method can't clear a selection,
    // and picking the current skin again publishes nothing.
    if (skinKey == data_->SelectedCampaignSkin || !skinKey || !Contains(data_->UnlockedSkins, *skinKey)) {
        return;
    }
    data_->SelectedCampaignSkin = skinKey;
    bus_->Publish(EventLocationCampaignSkinChanged());
}

void LocationSkinService::UnlockSkin(const CampaignLocationSkinConfig& skin) {
    // Unlocking twice changes nothing: the skin is not marked new again, the player's current
    // selection stays and no event goes out.
    if (IsUnlocked(skin)) {
        return;
    }
    // Must come before the selection below, which would silently ignore a skin that is not yet in
    // this list.
    data_->UnlockedSkins.push_back(skin.Key());
    // NewSkins is checked separately because it is a list of its own, and a key already there must
    // not be stored twice.
    if (!Contains(data_->NewSkins, skin.Key())) {
        data_->NewSkins.push_back(skin.Key());
    }
    SetSelectedLocationSkin(skin.Key());
    // The event carries only a pointer to the caller's row, so the row has to stay alive for as
    // long as a handler uses it.
    bus_->Publish(EventLocationCampaignSkinUnlocked(&skin));
}

bool LocationSkinService::IsUnlocked(const CampaignLocationSkinConfig& skin) const {
    return Contains(data_->UnlockedSkins, skin.Key());
}

bool LocationSkinService::IsSelected(const CampaignLocationSkinConfig& skin) const {
    // Compares an optional with a string: with no saved selection the result is false for every
    // skin, the default one included, even though GetSelectedCampaignSkin then returns the
    // default.
    return data_->SelectedCampaignSkin == skin.Key();
}

bool LocationSkinService::IsAnyNew() const { return !data_->NewSkins.empty(); }

void LocationSkinService::ClearNew() { data_->NewSkins.clear(); }

ResourceBundleTemplateConfig* LocationSkinService::GetArenaSkin() const {
    const auto* constants = configManager_->Constants();
    // Null when there are no constants; GetLocationDataKey reports that as a missing template for
    // the arena.
    return constants != nullptr ? constants->ArenaLocationTemplateIdRef() : nullptr;
}

ResourceBundleTemplateConfig* LocationSkinService::FirstLevelSetTemplate(const std::string& modeId) const {
    if (const auto* table = configManager_->HeadHunt2LevelSetTable()) {
        // Takes the first set in table order that has both the mode and a non-empty template id.
        // With sets (normal, empty), (hard, A) and (normal, B), "normal" skips the first and gives
        // B. The order of the table therefore decides between several candidates.
        for (auto&& entry : *table) {
            const auto* set = entry.second;
            if (set->ModeId() == modeId && set->LocationTemplateId() && !set->LocationTemplateId()->empty()) {
                return set->LocationTemplateIdRef();
            }
        }
    }
    return nullptr;
}

ResourceBundleTemplateConfig* LocationSkinService::GetMissionsSkin() const { return FirstLevelSetTemplate("normal"); }

ResourceBundleTemplateConfig* LocationSkinService::GetMissionsSkinHard() const {
    return FirstLevelSetTemplate("hard");
}

ResourceBundleTemplateConfig* LocationSkinService::GetHonorHuntSkin(const std::string& bossId) const {
    Model::Configs::BossConfig* boss = nullptr;
    const auto* table = configManager_->BossTable();
    // An unknown boss throws here, while a known boss whose template reference is null returns
    // null and is left to the caller.
    if (table == nullptr || !table->TryGetValue(bossId, boss) || boss == nullptr) {
        throw Ember::GameLogicMetaException("Boss '" + bossId + "' is not found");
    }
    return boss->LocationTemplateIdRef();
}

ResourceBundleTemplateConfig* LocationSkinService::GetLibrarySkin() const {
    const std::shared_ptr<LibraryService> library = library_->Instance();
    if (library != nullptr) {
        // Each step down from the floor to its template may be absent, and a floor may hold
        // something other than a combat level, for which the cast gives null. In all these cases
        // the selected campaign skin's template is used instead.
        if (const auto* floor = library->GetFloor(library->CurrentFloor())) {
            const auto* combat = dynamic_cast<const Model::Configs::LibraryLevelCombatConfig*>(floor->LevelIdRef());
            if (combat != nullptr && combat->LocationIdRef() != nullptr &&
                combat->LocationIdRef()->LocationTemplateIdRef() != nullptr) {
                return combat->LocationIdRef()->LocationTemplateIdRef();
            }
        }
    }
    return GetSelectedCampaignSkin()->LocationTemplateIdRef();
}

std::string LocationSkinService::GetLocationDataKey(BattleMode mode, const std::string& bossId) const {
    switch (mode) {
        // These modes share the player's selected campaign skin. A skin row without a template id
        // gives an empty key rather than an exception, unlike the modes below, which go through
        // Required.
        case BattleMode::Campaign:
        case BattleMode::EditorSimulation:
        case BattleMode::Replay:
        case BattleMode::TestBattle:
        case BattleMode::AutoTest:
            return GetSelectedCampaignSkin()->LocationTemplateId().value_or(std::string());
        case BattleMode::Missions:
            return Required(GetMissionsSkin(), mode).Key();
        case BattleMode::MissionsHard:
            return Required(GetMissionsSkinHard(), mode).Key();
        case BattleMode::Arena:
            return Required(GetArenaSkin(), mode).Key();
        case BattleMode::HonorHunt:
            // The only mode that reads bossId; for the others its value has no effect.
            return Required(GetHonorHuntSkin(bossId), mode).Key();
        case BattleMode::Library:
            return Required(GetLibrarySkin(), mode).Key();
        default: {
            // A value without a name is reported by its number, so the message still identifies
            // the mode.
            const std::string_view name = Modes::NameOfBattleMode(mode);
            throw Ember::NotImplementedException(Ember::Format(
                "Battle type {0} is unsupported",
                name.empty() ? std::to_string(static_cast<int32_t>(mode)) : std::string(name)));
        }
    }
}

}  // namespace Meta::Managers
