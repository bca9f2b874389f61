#include "records/MetaSaveDataList.h"

#include "records/army/FormationSaveData.h"
#include "records/army/HeroCollectionSaveData.h"
#include "records/army/HeroData.h"
#include "records/army/HeroSkinData.h"
#include "records/army/HeroTalentSaveData.h"
#include "records/army/LocationSkinsSaveData.h"
#include "records/army/PlayerData.h"
#include "records/army/PlayerSquadsSaveData.h"
#include "records/army/PlayerTutorialData.h"
#include "records/army/ProfileData.h"
#include "records/core/CounterServiceSaveData.h"
#include "records/core/JournalIndexSaveData.h"
#include "records/core/RandomData.h"
#include "records/economy/CampaignChestsSaveData.h"
#include "records/economy/CardChestManagerSaveData.h"
#include "records/economy/ClanChestManagerSaveData.h"
#include "records/economy/ClanSpendManagerSaveData.h"
#include "records/economy/ExpeditionChestSaveData.h"
#include "records/economy/LuckyChestManagerSaveData.h"
#include "records/economy/NamedRewardsSaveData.h"
#include "records/economy/OfferServiceSaveData.h"
#include "records/economy/PassiveRewardManagerSaveData.h"
#include "records/economy/PlayerWalletTimeSaveData.h"
#include "records/economy/RewardManagerSaveData.h"
#include "records/economy/TransactionHistorySaveData.h"
#include "records/economy/VipServiceSaveData.h"
#include "records/modes/BossFightHistorySaveData.h"
#include "records/modes/BrambleSiegeSaveData.h"
#include "records/modes/ExpeditionSaveData.h"
#include "records/modes/HonorHuntEventSaveData.h"
#include "records/modes/LibrarySaveData.h"
#include "records/modes/MissionsManagerSaveData.h"
#include "records/modes/MissionsManagerSaveData2.h"
#include "records/modes/PvpSeasonRewardManagerSaveData.h"
#include "records/progression/BattlePassArenaManagerSaveData.h"
#include "records/progression/BattlePassManagerSaveData.h"
#include "records/progression/ContentManagerSaveData.h"
#include "records/progression/DailyQuestManagerSaveData.h"
#include "records/progression/GloryRoadManagerSaveData.h"
#include "records/progression/LevelAnalyticsSaveData.h"
#include "records/progression/LevelServiceSaveData.h"
#include "records/progression/LimitSaveData.h"
#include "records/progression/MidnightEventManagerSaveData.h"
#include "records/progression/ModeRemindersSaveData.h"
#include "records/progression/PremiumCampaignRewardsServiceSaveData.h"
#include "records/progression/QuestManagerSaveData.h"
#include "records/progression/RaceSaveData.h"
#include "records/progression/RouletteSaveData.h"
#include "records/progression/SchedulerData.h"

namespace Meta::Managers::SaveData {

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
    return types;
}

}  // namespace Meta::Managers::SaveData
