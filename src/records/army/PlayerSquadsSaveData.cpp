/*
 * Moves the player's squads between stored records and shared run-time objects, passing each name
 * through a translation. Initialize fills the run-time lists and keeps the write translation;
 * Serialize calls OnSerializing first, so the encoder sees stored lists rebuilt from the run-time
 * ones.
 */
#include "records/army/PlayerSquadsSaveData.h"

#include <unordered_set>

#include "base/Exceptions.h"
#include "base/Format.h"

namespace Meta::Managers::SaveData {

namespace {

PlayerSquadsSaveData::SquadList Translated(const std::vector<Army::SquadData>& stored,
                                           const PlayerSquadsSaveData::NameTranslation& load) {
    PlayerSquadsSaveData::SquadList list;
    list.reserve(stored.size());
    for (const auto& squad : stored) {
        list.push_back(std::make_shared<Army::SquadData>(squad.Id, load(squad.Name), squad.Level, squad.FieldPosition));
    }
    return list;
}

void Store(const PlayerSquadsSaveData::SquadList& list, std::vector<Army::SquadData>& stored,
           const PlayerSquadsSaveData::NameTranslation& write) {
    // Built aside, so a translation that throws leaves the stored list as it was.
    std::vector<Army::SquadData> result;
    result.reserve(list.size());
    for (const auto& squad : list) {
        result.emplace_back(squad->Id, write(squad->Name), squad->Level, squad->FieldPosition);
    }
    stored = std::move(result);
}

}  // namespace

void PlayerSquadsSaveData::Initialize(const NameTranslation& load, NameTranslation write) {
    SquadList inventory = Translated(StoredInventorySquads, load);
    SquadList battlefield = Translated(StoredBattlefieldSquads, load);
    int32_t counter = SquadDataIdCounter;
    // One set spans both lists, so an id may not stand in the inventory and on the battlefield at
    // once.
    std::unordered_set<int32_t> seen;
    for (const SquadList* list : {&inventory, &battlefield}) {
        for (const auto& squad : *list) {
            // An id below 1 means unnumbered. With the counter at 7, two such squads get 8 and 9,
            // inventory first.
            if (squad->Id < 1) {
                squad->Id = ++counter;
            }
            if (!seen.insert(squad->Id).second) {
                throw Ember::GameLogicMetaException(Ember::Format("Found duplicated squad: {0}", squad->Id));
            }
        }
    }
    // Members change only from here on, so a duplicate leaves the counter untouched too.
    SquadDataIdCounter = counter;
    InventorySquads = std::move(inventory);
    BattlefieldSquads = std::move(battlefield);
    write_ = std::move(write);
}

void PlayerSquadsSaveData::OnSerializing() const {
    // Before Initialize the run-time lists do not mirror the stored ones, and rebuilding from them
    // would wipe loaded squads.
    if (!write_) {
        return;
    }
    Store(InventorySquads, StoredInventorySquads, write_);
    Store(BattlefieldSquads, StoredBattlefieldSquads, write_);
}

void PlayerSquadsSaveData::Serialize(IEncoder& encoder) const {
    OnSerializing();
    encoder.Encode("SquadDataIdCounter", SquadDataIdCounter);
    encoder.EncodeList("FoundSquads", FoundSquads);
    encoder.EncodeList("InventorySquads", StoredInventorySquads);
    encoder.EncodeList("BattlefieldSquads", StoredBattlefieldSquads);
    encoder.EncodeList("InventoryHeroes", InventoryHeroes);
}

}  // namespace Meta::Managers::SaveData
