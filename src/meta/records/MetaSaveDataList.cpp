/*
 * Builds the ordered list of save section types and gives callers read access to it. Each entry is
 * made from a save data class by SaveDataType::Of, so the list holds type descriptions and not the
 * player's data. The list is written out by hand, which means that a new save data class is absent
 * from it until an include and an entry are added here. The includes are grouped by folder and may
 * be arranged freely; the entries may not.
 */
#include "meta/records/MetaSaveDataList.h"

#include "meta/army/records/FormationSaveData.h"
#include "meta/army/records/HeroCollectionSaveData.h"
#include "meta/army/records/HeroData.h"
#include "meta/army/records/HeroSkinData.h"
#include "meta/army/records/HeroTalentSaveData.h"
#include "meta/army/records/LocationSkinsSaveData.h"
#include "meta/army/records/PlayerData.h"
#include "meta/army/records/PlayerSquadsSaveData.h"
#include "meta/army/records/PlayerTutorialData.h"
#include "meta/army/records/ProfileData.h"
#include "meta/core/records/CounterServiceSaveData.h"
#include "meta/core/records/JournalIndexSaveData.h"
#include "meta/core/records/RandomData.h"
#include "meta/economy/records/CampaignChestsSaveData.h"
#include "meta/economy/records/CardChestManagerSaveData.h"
#include "meta/economy/records/ClanChestManagerSaveData.h"
#include "meta/economy/records/ClanSpendManagerSaveData.h"
#include "meta/economy/records/ExpeditionChestSaveData.h"
#include "meta/economy/records/LuckyChestManagerSaveData.h"
#include "meta/economy/records/NamedRewardsSaveData.h"
#include "meta/economy/records/OfferServiceSaveData.h"
#include "meta/economy/records/PassiveRewardManagerSaveData.h"
#include "meta/economy/records/PlayerWalletTimeSaveData.h"
#include "meta/economy/records/RewardManagerSaveData.h"
#include "meta/economy/records/TransactionHistorySaveData.h"
#include "meta/economy/records/VipServiceSaveData.h"
#include "meta/modes/records/BossFightHistorySaveData.h"
#include "meta/modes/records/BrambleSiegeSaveData.h"
#include "meta/modes/records/ExpeditionSaveData.h"
#include "meta/modes/records/HonorHuntEventSaveData.h"
#include "meta/modes/records/LibrarySaveData.h"
#include "meta/modes/records/MissionsManagerSaveData.h"
#include "meta/modes/records/MissionsManagerSaveData2.h"
#include "meta/modes/records/PvpSeasonRewardManagerSaveData.h"
#include "meta/progression/records/BattlePassArenaManagerSaveData.h"
#include "meta/progression/records/BattlePassManagerSaveData.h"
#include "meta/progression/records/ContentManagerSaveData.h"
#include "meta/progression/records/DailyQuestManagerSaveData.h"
#include "meta/progression/records/GloryRoadManagerSaveData.h"
#include "meta/progression/records/LevelAnalyticsSaveData.h"
#include "meta/progression/records/LevelServiceSaveData.h"
#include "meta/progression/records/LimitSaveData.h"
#include "meta/progression/records/MidnightEventManagerSaveData.h"
#include "meta/progression/records/ModeRemindersSaveData.h"
#include "meta/progression/records/PremiumCampaignRewardsServiceSaveData.h"
#include "meta/progression/records/QuestManagerSaveData.h"
#include "meta/progression/records/RaceSaveData.h"
#include "meta/progression/records/RouletteSaveData.h"
#include "meta/progression/records/SchedulerData.h"

namespace Meta::Managers::SaveData {

// Positions count from 0: PlayerSquadsSaveData is at 0, RouletteSaveData at 17 and RaceSaveData,
// the last, at 48. An entry put in the middle moves all those after it, so one inserted before
// RouletteSaveData would push that to 18 and RaceSaveData to 49. Removing an entry shifts the
// later ones the other way. An entry added at the end leaves the existing positions as they are.
// Similar names are separate sections, such as MissionsManagerSaveData and
// MissionsManagerSaveData2, and each needs its own entry.
const std::vector<SaveDataType>& MetaSaveDataList::RegisteredMetaSaveDataTypes() {
    // The order is part of the contract with the server; never sort or reorder it.
    static const std::vector<SaveDataType> types{
        SaveDataType::Of<PlayerSquadsSaveData>(),
        SaveDataType::Of<Heroes::HeroData>(),
        SaveDataType::Of<HeroTalent::HeroTalentSaveData>(),
        SaveDataType::Of<BattlePass::BattlePassManagerSaveData>(),
        SaveDataType::Of<BattlePass::BattlePassArenaManagerSaveData>(),
        SaveDataType::Of<Boxes::CampaignChestsSaveData>(),
        SaveDataType::Of<Boxes::CardChestManagerSaveData>(),
        SaveDataType::Of<Boxes::ExpeditionChestSaveData>(),
        SaveDataType::Of<Boxes::LuckyChestManagerSaveData>(),
        SaveDataType::Of<HeroSkin::HeroSkinData>(),
        SaveDataType::Of<LocationSkins::LocationSkinsSaveData>(),
        SaveDataType::Of<Quests::QuestManagerSaveData>(),
        SaveDataType::Of<Schedule::SchedulerData>(),
        SaveDataType::Of<Vip::VipServiceSaveData>(),
        SaveDataType::Of<ContentManagerSaveData>(),
        SaveDataType::Of<OfferServiceSaveData>(),
        SaveDataType::Of<RandomData>(),
        SaveDataType::Of<RouletteSaveData>(),
        SaveDataType::Of<PassiveRewardManagerSaveData>(),
        SaveDataType::Of<TransactionHistorySaveData>(),
        SaveDataType::Of<BrambleSiege::BrambleSiegeSaveData>(),
        SaveDataType::Of<HonorHunt::HonorHuntEventSaveData>(),
        SaveDataType::Of<Formations::FormationSaveData>(),
        SaveDataType::Of<Expeditions::ExpeditionSaveData>(),
        SaveDataType::Of<CounterServiceSaveData>(),
        SaveDataType::Of<DailyQuests::DailyQuestManagerSaveData>(),
        SaveDataType::Of<NamedRewardsSaveData>(),
        SaveDataType::Of<PlayerTutorialData>(),
        SaveDataType::Of<GloryRoadManagerSaveData>(),
        SaveDataType::Of<Missions::MissionsManagerSaveData>(),
        SaveDataType::Of<Missions2::MissionsManagerSaveData2>(),
        SaveDataType::Of<Reward::RewardManagerSaveData>(),
        SaveDataType::Of<ProfileData>(),
        SaveDataType::Of<MidnightEventManagerSaveData>(),
        SaveDataType::Of<ModeReminders::ModeRemindersSaveData>(),
        SaveDataType::Of<Pvp::PvpSeasonRewardManagerSaveData>(),
        SaveDataType::Of<PlayerData>(),
        SaveDataType::Of<LevelAnalyticsSaveData>(),
        SaveDataType::Of<LevelServiceSaveData>(),
        SaveDataType::Of<JournalIndexSaveData>(),
        SaveDataType::Of<Clan::ClanChestManagerSaveData>(),
        SaveDataType::Of<PremiumCampaignRewardsServiceSaveData>(),
        SaveDataType::Of<Clan::ClanSpendManagerSaveData>(),
        SaveDataType::Of<HonorHunt::BossFightHistorySaveData>(),
        SaveDataType::Of<LibrarySaveData>(),
        SaveDataType::Of<Wallet::Time::PlayerWalletTimeSaveData>(),
        SaveDataType::Of<HeroCollection::HeroCollectionSaveData>(),
        SaveDataType::Of<LimitSaveData>(),
        SaveDataType::Of<Race::RaceSaveData>(),
    };
    // The vector is a function-local static: it is built on the first call, and later calls return
    // the same object. That is why a reference can be returned, and it stays valid until static
    // objects are destroyed at program exit. C++ guarantees that the first build happens once even
    // if several threads call together. The const keeps callers from sorting or extending the
    // shared list; one that needs another order has to work on a copy.
    return types;
}

}  // namespace Meta::Managers::SaveData
