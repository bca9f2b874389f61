/*
 * Keeps the player's formation slots in step with the live army and turns a chosen slot back into
 * that army. The slots live in the save section that Initialize binds, and lookups by key go
 * through Find. Data flows two ways: UpdateCurrentFormation copies the hero and the battlefield
 * squads into the current slot, while ApplyFormation empties the battlefield and refills it from a
 * slot, with the copying suspended meanwhile. Slots refer to squads by id, so merges and deletions
 * have to be reported through UpdateFormations and HandleSquadsDeleted. Initialize must run before
 * InitializeSystem, which needs the bound section and the services.
 */
#include "meta/army/FormationService.h"

#include <algorithm>
#include <unordered_set>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "config/IConfigManager.h"
#include "config/battle/HeroConfig.h"
#include "config/battle/HeroSkinConfig.h"
#include "config/battle/PlayerFormationConfig.h"
#include "config/economy/CurrencyConfig.h"
#include "meta/army/FormationEvents.h"
#include "meta/army/HeroSkinManager.h"
#include "meta/army/HeroesManager.h"
#include "meta/army/PlayerSquadsManager.h"
#include "meta/economy/ServiceRequire.h"
#include "meta/state/ISaveDataProvider.h"
#include "records/economy/CurrencyChangeInfo.h"
#include "services/IBusPublisher.h"
#include "services/army/IPlayerManager.h"
#include "services/economy/IPlayerWalletManager.h"

namespace Meta::Managers {

namespace {

using Model::Configs::PlayerFormationConfig;
using SaveData::Formations::FormationSquad;

// Looks the service up at the moment of use. An empty optional, which is the state before
// Initialize, and a lookup that yields null end in the same exception, so callers can dereference
// the result without a check of their own.
template <class T>
std::shared_ptr<T> Resolve(const std::optional<Core::ServiceLocation::LazyService<T>>& lazy) {
    std::shared_ptr<T> service = lazy ? lazy->Instance() : nullptr;
    if (service == nullptr) {
        throw Ember::InvalidOperationException("The service locator holds no " + Ember::TypeName<T>() + ".");
    }
    return service;
}

// Null when no squad in the list has the id, which lets ToPvpFormationSquad try a second list.
std::shared_ptr<Army::SquadData> FindById(const PlayerSquadsManager::SquadList& list, int32_t id) {
    const auto at = std::find_if(list.begin(), list.end(), [id](const auto& s) { return s->Id == id; });
    return at == list.end() ? nullptr : *at;
}

// An empty id counts as no hero, the same as a missing one.
bool HasHero(const std::optional<std::string>& heroId) {
    return heroId.has_value() && !heroId->empty();
}

// Suspends the following of the army for one apply, whatever way the apply ends.
class SuspendGuard {
public:
    // The destructor writes false instead of the former value, so guards on one flag must not be
    // nested: the inner one would lift the suspension early.
    explicit SuspendGuard(bool& flag) : flag_(flag) { flag_ = true; }
    SuspendGuard(const SuspendGuard&) = delete;
    SuspendGuard& operator=(const SuspendGuard&) = delete;
    ~SuspendGuard() { flag_ = false; }

private:
    bool& flag_;
};

}  // namespace

void FormationService::Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) {
    // A plain pointer into the provider's data: slots are read and changed in place, and the
    // section has to stay where it is for as long as this service is used.
    saveData_ = &Detail::Require<SaveData::ISaveDataProvider>(serviceLocator)
                     ->GetRequired<SaveData::Formations::FormationSaveData>();
    configManager_ = Detail::Require<Model::Configs::IConfigManager>(serviceLocator);
    bus_ = Detail::Require<Core::Bus::IBusPublisher>(serviceLocator);
    // From here on the services are only wrapped, and the lookup waits for Resolve. Managers that
    // depend on this service in turn can thus be set up after it.
    playerSquadsManager_.emplace(serviceLocator);
    heroesManager_.emplace(serviceLocator);
    heroSkinManager_.emplace(serviceLocator);
    playerManager_.emplace(serviceLocator);
    wallet_.emplace(serviceLocator);
}

void FormationService::InitializeSystem() {
    // Read before the refresh, which may add slots itself and would make a new player look like a
    // returning one.
    const bool hadFormations = !saveData_->Formations.empty();
    RefreshAvailableFormations();
    if (!hadFormations) {
        const PlayerFormationConfig* first = nullptr;
        if (const auto* table = configManager_->PlayerFormationTable()) {
            for (const auto& [key, row] : *table) {
                if (row == nullptr) continue;
                // The lowest Order wins and equal orders fall to the smaller key, so the pick does
                // not depend on how the table is iterated. Of b with order 1, a with order 1 and c
                // with order 0, c is taken.
                if (first == nullptr || row->Order() < first->Order() ||
                    (row->Order() == first->Order() && row->Key() < first->Key())) {
                    first = row;
                }
            }
        }
        if (first == nullptr) {
            throw Ember::GameDesignException("No formations available!");
        }
        // This names the slot but does not open it. The refresh above must have opened the same
        // row, or UpdateHero throws in the update below; so the first row has to be free and its
        // level requirement already passed.
        saveData_->CurrentFormationId = first->Key();
    }
    UpdateCurrentFormation();
}

const std::optional<std::string>& FormationService::SelectedFormationId() const {
    return saveData_->CurrentFormationId;
}

bool FormationService::ContainsFormation(const std::string& key) const {
    return Find(key) != nullptr;
}

std::shared_ptr<const FormationService::IFormationDataEntry> FormationService::GetFormation(
    const std::string& key) const {
    return Find(key);
}

// Null while no slot is current, and also when the current id names a slot that is not owned.
std::shared_ptr<const FormationService::IFormationDataEntry> FormationService::GetCurrentFormation() const {
    return Find(saveData_->CurrentFormationId);
}

std::vector<std::shared_ptr<const FormationService::IFormationDataEntry>> FormationService::EnumerateFormations()
    const {
    // The vector is new but its entries are shared with the save section, so later changes to a
    // slot show through it.
    return {saveData_->Formations.begin(), saveData_->Formations.end()};
}

// A missing key finds nothing, so the optional current id can be passed in as it is.
std::shared_ptr<FormationService::FormationDataEntry> FormationService::Find(
    const std::optional<std::string>& key) const {
    if (!key) return nullptr;
    for (const auto& entry : saveData_->Formations) {
        if (entry->Key() == *key) return entry;
    }
    return nullptr;
}

void FormationService::UnlockFormation(const std::string& key, const Army::FormationAnalyticsData& analytics) {
    PlayerFormationConfig* config = nullptr;
    const auto* table = configManager_->PlayerFormationTable();
    if (table == nullptr || !table->TryGetValue(key, config) || config == nullptr) {
        throw Ember::GameLogicMetaException("Player formation is not found: " + key);
    }
    UnlockFormation(*config, analytics);
}

void FormationService::UnlockFormation(const PlayerFormationConfig& config,
                                       const Army::FormationAnalyticsData& analytics) {
    // Ownership first: buying a slot already owned must not take the price.
    if (ContainsFormation(config.Key())) {
        return;
    }
    const int32_t amount = config.PriceCurrencyAmount();
    // A price needs both a non-zero amount and a currency id; with either one absent the slot is
    // free and the wallet is not touched.
    if (amount != 0 && config.PriceCurrencyId().has_value() && !config.PriceCurrencyId()->empty()) {
        const Model::Configs::CurrencyConfig* currency = config.PriceCurrencyIdRef();
        if (currency == nullptr) {
            throw Ember::GameDesignException(Ember::Format("Formation {0} is priced in an unknown currency: {1}",
                                                           config.Key(), *config.PriceCurrencyId()));
        }
        const Economy::CurrencyChangeInfo info(std::string("formations"), config.Key());
        // Payment comes before the slot is stored, so a refused one leaves the section as it was
        // and publishes nothing.
        if (!Resolve(wallet_)->Spend(*currency, amount, &info)) {
            return;
        }
    }
    saveData_->Formations.push_back(std::make_shared<FormationDataEntry>(config.Key()));
    // Published after the slot is stored, so a listener that asks ContainsFormation already gets
    // true. The event carries a pointer to the config row, which must outlive it.
    bus_->Publish(EventFormationUnlocked(&config, analytics));
}

void FormationService::RefreshAvailableFormations() {
    const auto* table = configManager_->PlayerFormationTable();
    if (table == nullptr) return;
    const int32_t level = Resolve(playerManager_)->CurrentLevel();
    for (const auto& [key, row] : *table) {
        // The level has to be past the requirement, not equal to it: a row that requires 3 is
        // skipped at level 3 and opens at level 4.
        if (row == nullptr || row->RequiredCampaignLevel() >= level) continue;
        // The same price test as in UnlockFormation: priced rows wait for a purchase, so this pass
        // does not reach the wallet. Change both together, or a refresh could spend the player's
        // currency.
        if (row->PriceCurrencyAmount() != 0 && row->PriceCurrencyId().has_value() && !row->PriceCurrencyId()->empty()) {
            continue;
        }
        const int32_t required = row->RequiredCampaignLevel();
        // Requirement 0 is reported as Initial without a level; otherwise the requirement itself
        // is reported, not the level the player is at now.
        const Army::FormationAnalyticsData analytics =
            required == 0 ? Army::FormationAnalyticsData(Army::FormationUnlockReason::Initial, -1, -1)
                          : Army::FormationAnalyticsData(Army::FormationUnlockReason::LevelReached, required, -1);
        // An owned slot returns at once inside, so the refresh can be repeated without a second
        // event for it.
        UnlockFormation(*row, analytics);
    }
}

void FormationService::ApplyFormation(const std::string& key) {
    const std::shared_ptr<FormationDataEntry> formation = Find(key);
    if (formation == nullptr) {
        throw Ember::GameLogicMetaException("Formation is not found: " + key);
    }
    const auto heroes = Resolve(heroesManager_);
    const auto squads = Resolve(playerSquadsManager_);
    const std::optional<std::string> heroId = formation->HeroId();
    // Checked before the army is withdrawn, so that a refused hero changes nothing.
    if (HasHero(heroId) && !heroes->IsHeroFound(*heroId)) {
        throw Ember::GameLogicMetaException("Can't set active hero " + *heroId + ", it is not in found list");
    }
    // Copied, so the loop below keeps its input even if a call in between changes the slot's own
    // list.
    const std::vector<FormationSquad> entries = formation->Squads();

    // While the flag is set UpdateCurrentFormation returns at once. Otherwise an update during the
    // withdrawal would write the emptied army into the very slot being applied, since that slot
    // becomes current on the next line.
    const SuspendGuard guard(updateSuspended_);
    saveData_->CurrentFormationId = key;
    // Has to come before the inventory is read: squads now on the battlefield can be part of the
    // slot and are found only once they are back in the inventory.
    RemoveUnits();
    // RemoveUnits has taken the hero off, so a slot without one leaves none active.
    if (HasHero(heroId)) {
        heroes->SetActiveHero(heroId);
        heroes->SetActivePoint(formation->HeroPointId());
    }
    // A working copy; erasing from it does not touch the inventory itself.
    PlayerSquadsManager::SquadList available = squads->InventorySquads();
    PlayerSquadsManager::SquadList collected;
    for (const auto& entry : entries) {
        const auto at = std::find_if(available.begin(), available.end(),
                                     [&entry](const auto& s) { return s->Id == entry.SquadId(); });
        // A squad that is not in the inventory is skipped and the others still take their places.
        // The slot keeps its entry until a later update rewrites the list.
        if (at == available.end()) continue;
        (*at)->FieldPosition = entry.FieldPosition();
        collected.push_back(*at);
        // Each squad can be taken once, so a second entry with the same id finds nothing.
        available.erase(at);
    }
    // The new positions are already set on the shared squads when these two calls move them from
    // one list to the other.
    squads->RemoveFromInventory(collected);
    squads->AddToBattlefield(collected);
}

void FormationService::ChangeName(const std::string& key, const std::optional<std::string>& newName) {
    const std::shared_ptr<FormationDataEntry> formation = Find(key);
    if (formation == nullptr) {
        throw Ember::GameLogicMetaException("Formation is not found: " + key);
    }
    formation->SetName(newName);
    bus_->Publish(EventFormationNameUpdated(formation));
}

// Hero first: UpdateArmy decides by the hero id that UpdateHero has just written.
void FormationService::UpdateCurrentFormation() {
    if (updateSuspended_) return;
    UpdateHero();
    UpdateArmy();
}

void FormationService::UpdateHero() {
    const std::shared_ptr<FormationDataEntry> current = Find(saveData_->CurrentFormationId);
    if (current == nullptr) {
        throw Ember::GameLogicMetaException("Current formation is not found: " +
                                            saveData_->CurrentFormationId.value_or(""));
    }
    const auto heroes = Resolve(heroesManager_);
    current->SetHeroId(heroes->ActiveHeroKey());
    current->SetHeroPointId(heroes->ActivePointIndex());
}

void FormationService::UpdateArmy() {
    const std::shared_ptr<FormationDataEntry> current = Find(saveData_->CurrentFormationId);
    // Without a hero the squads saved earlier stay in the slot, so taking the hero off does not
    // wipe the arrangement.
    if (current == nullptr || !HasHero(current->HeroId())) return;
    std::vector<FormationSquad> squads;
    for (const auto& squad : Resolve(playerSquadsManager_)->BattlefieldSquads()) {
        squads.emplace_back(squad->Id, squad->FieldPosition);
    }
    current->MutableSquads() = std::move(squads);
}

void FormationService::UpdateFormations(const SquadPtr& target, const SquadPtr& sacrificed) {
    for (const auto& formation : saveData_->Formations) {
        RefreshFormationEntry(*formation, sacrificed->Id, target->Id);
    }
}

void FormationService::UpdateFormations(const MergedIds& mergedIds) {
    for (const auto& formation : saveData_->Formations) {
        // Order matters for chains. With 1 merged into 2 and then 2 into 3, a slot holding 1 first
        // gets 2 and then 3 in the same cell; the other way round it would be left with 2, which
        // has been consumed.
        for (const auto& [sacrificedId, targetId] : mergedIds) {
            RefreshFormationEntry(*formation, sacrificedId, targetId);
        }
    }
}

// The target takes over the cell of the sacrificed squad. With squad 5 in cell 10 and squad 8 in
// cell 12, merging 5 into 8 leaves one entry, 8 in cell 10. A slot without the sacrificed squad is
// left alone, even when it holds the target.
void FormationService::RefreshFormationEntry(FormationDataEntry& formation, int32_t sacrificedId, int32_t targetId) {
    auto& squads = formation.MutableSquads();
    const auto sacrificed = std::find_if(squads.begin(), squads.end(),
                                         [sacrificedId](const FormationSquad& s) { return s.SquadId() == sacrificedId; });
    if (sacrificed == squads.end()) return;
    // Read before the erase, which invalidates the iterator; for the same reason the target is
    // searched for only afterwards.
    const int32_t cell = sacrificed->FieldPosition();
    squads.erase(sacrificed);
    const auto target = std::find_if(squads.begin(), squads.end(),
                                     [targetId](const FormationSquad& s) { return s.SquadId() == targetId; });
    // Drops the target's old place, so that it does not stand in two cells of one slot.
    if (target != squads.end()) {
        squads.erase(target);
    }
    squads.emplace_back(targetId, cell);
}

void FormationService::HandleSquadsDeleted(const std::vector<SquadPtr>& squads) {
    std::unordered_set<int32_t> ids;
    for (const auto& squad : squads) {
        // Null entries are passed over. Collecting the ids first lets each slot be cleaned in a
        // single pass.
        if (squad != nullptr) ids.insert(squad->Id);
    }
    for (const auto& formation : saveData_->Formations) {
        auto& entries = formation->MutableSquads();
        entries.erase(std::remove_if(entries.begin(), entries.end(),
                                     [&ids](const FormationSquad& s) { return ids.contains(s.SquadId()); }),
                      entries.end());
    }
}

Modes::PvpFormationSquad FormationService::ToPvpFormationSquad(const std::string& key) const {
    const std::shared_ptr<FormationDataEntry> formation = Find(key);
    if (formation == nullptr) {
        throw Ember::GameLogicMetaException("Formation is not found: " + key);
    }
    const auto squads = Resolve(playerSquadsManager_);
    std::vector<Army::SquadData> records;
    int32_t number = 0;
    for (const auto& entry : formation->Squads()) {
        // The squad may be in either list, so both are tried. Where ApplyFormation skips a squad
        // it can't find, the export fails as a whole.
        auto squad = FindById(squads->InventorySquads(), entry.SquadId());
        if (squad == nullptr) squad = FindById(squads->BattlefieldSquads(), entry.SquadId());
        if (squad == nullptr) {
            throw Ember::GameLogicMetaException(Ember::Format("Unit with id: {0} is not found", entry.SquadId()));
        }
        // Name and level come from the live squad, but the cell comes from the slot, which need
        // not be the one now on the battlefield.
        records.emplace_back(number++, squad->Name, squad->Level, entry.FieldPosition());
    }
    std::optional<Army::SquadData> hero;
    Modes::PvpFormationSquad::SkinMap skins;
    if (HasHero(formation->HeroId())) {
        const std::string& heroId = *formation->HeroId();
        const auto heroes = Resolve(heroesManager_);
        hero = Army::SquadData(1000, heroId, heroes->GetLevel(heroId), formation->HeroPointId());
        // The hero is exported even without a config row or a selected skin; only the skin entry
        // is then left out.
        if (const auto* heroConfig = heroes->GetHeroConfig(heroId)) {
            if (const auto* skin = Resolve(heroSkinManager_)->GetSelectedHeroSkin(*heroConfig)) {
                skins.SetItem(heroId, skin->Key());
            }
        }
    }
    return Modes::PvpFormationSquad(std::move(records), std::move(hero), std::move(skins), std::nullopt, std::nullopt);
}

void FormationService::RemoveUnits() {
    Resolve(playerSquadsManager_)->WithdrawAll();
    Resolve(heroesManager_)->SetActiveHero(std::nullopt);
}

}  // namespace Meta::Managers
