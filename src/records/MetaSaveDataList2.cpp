// The second half of the registered sections, in their order (see MetaSaveDataList.cpp).
#include "records/MetaSaveDataListHalves.h"

#include "records/army/HeroCollectionSaveData.h"
#include "records/army/PlayerData.h"
#include "records/army/PlayerTutorialData.h"
#include "records/army/ProfileData.h"
#include "records/core/JournalIndexSaveData.h"
#include "records/economy/ClanChestManagerSaveData.h"
#include "records/economy/ClanSpendManagerSaveData.h"
#include "records/economy/NamedRewardsSaveData.h"
#include "records/economy/PlayerWalletTimeSaveData.h"
#include "records/economy/RewardManagerSaveData.h"
#include "records/modes/BossFightHistorySaveData.h"
#include "records/modes/LibrarySaveData.h"
#include "records/modes/MissionsManagerSaveData.h"
#include "records/modes/MissionsManagerSaveData2.h"
#include "records/modes/PvpSeasonRewardManagerSaveData.h"
#include "records/progression/DailyQuestManagerSaveData.h"
#include "records/progression/GloryRoadManagerSaveData.h"
#include "records/progression/LevelAnalyticsSaveData.h"
#include "records/progression/LevelServiceSaveData.h"
#include "records/progression/LimitSaveData.h"
#include "records/progression/MidnightEventManagerSaveData.h"
#include "records/progression/ModeRemindersSaveData.h"
#include "records/progression/PremiumCampaignRewardsServiceSaveData.h"
#include "records/progression/RaceSaveData.h"

namespace Meta::Managers::SaveData {

// Continues the list that AppendMetaSaveDataTypes1 began, so it has to run second on the same
// vector for its sections to get their places. It adds 24 entries to the 25 already there, which
// gives the 49 that RegisteredMetaSaveDataTypes reserves; a different total would still work, but
// the reserve should follow it to avoid a reallocation or spare room. The calls run once, inside
// the initializer of a function-local static, and later readers share the finished list.
void AppendMetaSaveDataTypes2(std::vector<SaveDataType>& types) {
    // Index 25 in the full list: the first half fills 0 to 24.
    types.push_back(SaveDataType::Of<DailyQuests::DailyQuestManagerSaveData>());
    types.push_back(SaveDataType::Of<NamedRewardsSaveData>());
    types.push_back(SaveDataType::Of<PlayerTutorialData>());
    types.push_back(SaveDataType::Of<GloryRoadManagerSaveData>());
    types.push_back(SaveDataType::Of<Missions::MissionsManagerSaveData>());
    // A section type distinct from the one above, with its own type index and functions, so the
    // two are registered side by side and neither replaces the other.
    types.push_back(SaveDataType::Of<Missions2::MissionsManagerSaveData2>());
    types.push_back(SaveDataType::Of<Reward::RewardManagerSaveData>());
    types.push_back(SaveDataType::Of<ProfileData>());
    types.push_back(SaveDataType::Of<MidnightEventManagerSaveData>());
    types.push_back(SaveDataType::Of<ModeReminders::ModeRemindersSaveData>());
    types.push_back(SaveDataType::Of<Pvp::PvpSeasonRewardManagerSaveData>());
    types.push_back(SaveDataType::Of<PlayerData>());
    types.push_back(SaveDataType::Of<LevelAnalyticsSaveData>());
    types.push_back(SaveDataType::Of<LevelServiceSaveData>());
    types.push_back(SaveDataType::Of<JournalIndexSaveData>());
    types.push_back(SaveDataType::Of<Clan::ClanChestManagerSaveData>());
    types.push_back(SaveDataType::Of<PremiumCampaignRewardsServiceSaveData>());
    // Index 42, while the other Clan section is at 40; bringing the two together would swap the
    // places of this one and the section between them.
    types.push_back(SaveDataType::Of<Clan::ClanSpendManagerSaveData>());
    types.push_back(SaveDataType::Of<HonorHunt::BossFightHistorySaveData>());
    types.push_back(SaveDataType::Of<LibrarySaveData>());
    types.push_back(SaveDataType::Of<Wallet::Time::PlayerWalletTimeSaveData>());
    types.push_back(SaveDataType::Of<HeroCollection::HeroCollectionSaveData>());
    types.push_back(SaveDataType::Of<LimitSaveData>());
    // Index 48, the end of the whole list. A section added after it leaves the existing indices as
    // they are, unlike one added anywhere earlier.
    types.push_back(SaveDataType::Of<Race::RaceSaveData>());
}

}  // namespace Meta::Managers::SaveData
