// The first half of the registered sections, in their order (see MetaSaveDataList.cpp).
#include "records/MetaSaveDataListHalves.h"

#include "records/army/FormationSaveData.h"
#include "records/army/HeroData.h"
#include "records/army/HeroSkinData.h"
#include "records/army/HeroTalentSaveData.h"
#include "records/army/LocationSkinsSaveData.h"
#include "records/army/PlayerSquadsSaveData.h"
#include "records/core/CounterServiceSaveData.h"
#include "records/core/RandomData.h"
#include "records/economy/CampaignChestsSaveData.h"
#include "records/economy/CardChestManagerSaveData.h"
#include "records/economy/ExpeditionChestSaveData.h"
#include "records/economy/LuckyChestManagerSaveData.h"
#include "records/economy/OfferServiceSaveData.h"
#include "records/economy/PassiveRewardManagerSaveData.h"
#include "records/economy/TransactionHistorySaveData.h"
#include "records/economy/VipServiceSaveData.h"
#include "records/modes/BrambleSiegeSaveData.h"
#include "records/modes/ExpeditionSaveData.h"
#include "records/modes/HonorHuntEventSaveData.h"
#include "records/progression/BattlePassArenaManagerSaveData.h"
#include "records/progression/BattlePassManagerSaveData.h"
#include "records/progression/ContentManagerSaveData.h"
#include "records/progression/QuestManagerSaveData.h"
#include "records/progression/RouletteSaveData.h"
#include "records/progression/SchedulerData.h"

namespace Meta::Managers::SaveData {

// Appends one SaveDataType per section to the caller's vector, and a section's place in the list
// comes only from the order of these calls. Each SaveDataType::Of<T>() collects the type's
// identity, name and entry attribute plus pointers to its create, read and write functions, so
// this is where those templates are instantiated and where T must be complete. Of takes T's own
// ReadFile and WriteFile when both exist with fitting signatures, and otherwise the SaveDataFile
// pair. Nothing is cleared or checked for duplicates, so a second call on the same vector would
// register the sections twice.
void AppendMetaSaveDataTypes1(std::vector<SaveDataType>& types) {
    // Lands at index 0 because RegisteredMetaSaveDataTypes passes in an empty vector; an entry
    // inserted above it would shift every later section, those of the second half included.
    types.push_back(SaveDataType::Of<PlayerSquadsSaveData>());
    types.push_back(SaveDataType::Of<Heroes::HeroData>());
    types.push_back(SaveDataType::Of<HeroTalent::HeroTalentSaveData>());
    types.push_back(SaveDataType::Of<BattlePass::BattlePassManagerSaveData>());
    types.push_back(SaveDataType::Of<BattlePass::BattlePassArenaManagerSaveData>());
    types.push_back(SaveDataType::Of<Boxes::CampaignChestsSaveData>());
    types.push_back(SaveDataType::Of<Boxes::CardChestManagerSaveData>());
    types.push_back(SaveDataType::Of<Boxes::ExpeditionChestSaveData>());
    types.push_back(SaveDataType::Of<Boxes::LuckyChestManagerSaveData>());
    // Index 9, apart from the other hero sections at 1 and 2: places follow neither namespace nor
    // the include order above.
    types.push_back(SaveDataType::Of<HeroSkin::HeroSkinData>());
    types.push_back(SaveDataType::Of<LocationSkins::LocationSkinsSaveData>());
    types.push_back(SaveDataType::Of<Quests::QuestManagerSaveData>());
    types.push_back(SaveDataType::Of<Schedule::SchedulerData>());
    types.push_back(SaveDataType::Of<Vip::VipServiceSaveData>());
    types.push_back(SaveDataType::Of<ContentManagerSaveData>());
    types.push_back(SaveDataType::Of<OfferServiceSaveData>());
    types.push_back(SaveDataType::Of<RandomData>());
    types.push_back(SaveDataType::Of<RouletteSaveData>());
    types.push_back(SaveDataType::Of<PassiveRewardManagerSaveData>());
    types.push_back(SaveDataType::Of<TransactionHistorySaveData>());
    types.push_back(SaveDataType::Of<BrambleSiege::BrambleSiegeSaveData>());
    types.push_back(SaveDataType::Of<HonorHunt::HonorHuntEventSaveData>());
    types.push_back(SaveDataType::Of<Formations::FormationSaveData>());
    types.push_back(SaveDataType::Of<Expeditions::ExpeditionSaveData>());
    // The 25th entry, index 24. The second half continues at 25, so an entry added after this one
    // moves that whole half by one.
    types.push_back(SaveDataType::Of<CounterServiceSaveData>());
}

}  // namespace Meta::Managers::SaveData
