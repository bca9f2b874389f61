/*
 * Keeps the arena pass's season in a save section and mirrors it in two config row pointers, of
 * which currentLink_ alone decides whether the pass is active. At start the pointers are rebuilt
 * from the save; afterwards ActivateBattlePass and Reset change the save and the pointers
 * together. Anything that can refuse an activation runs before the first write, and the event goes
 * out last, so listeners meet a finished season.
 */
#include "base/Exceptions.h"
#include "config/IConfigManager.h"
#include "config/economy/AliasConfig.h"
#include "config/economy/BattlepassArenaSettingsConfig.h"
#include "config/economy/BattlepassLinkConfig.h"
#include "config/economy/BattlepassTypeConfig.h"
#include "config/economy/ContentConfig.h"
#include "meta/economy/ServiceRequire.h"
#include "meta/progression/AbstractBattlePassManager.h"
#include "meta/progression/BattlePassEvents.h"
#include "meta/progression/ContentManager.h"
#include "meta/state/ISaveDataProvider.h"
#include "records/progression/BattlePassArenaManagerSaveData.h"
#include "services/AbstractInstanceEvent.h"
#include "services/IBusPublisher.h"

namespace Meta::Managers {

using SaveData::BattlePass::AbstractBattlePassManagerSaveData;
using SaveData::BattlePass::BattlePassArenaManagerSaveData;

// The order matters: the base call fills section_ through LoadSaveData, LoadCurrentConfig reads
// section_, and LoadLevels needs the link that it finds.
void BattlePassArenaManager::Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) {
    AbstractBattlePassManager::Initialize(serviceLocator);
    contentManager_ = Detail::Require<ContentManager>(serviceLocator);
    LoadCurrentConfig();
    LoadLevels();
}

void BattlePassArenaManager::LoadSaveData(Core::ServiceLocation::IServiceLocator& serviceLocator) {
    section_ =
        &Detail::Require<SaveData::ISaveDataProvider>(serviceLocator)->GetRequired<BattlePassArenaManagerSaveData>();
    // The base class and section_ point at the same object, so experience and claims recorded by
    // the base are what this class clears on a season change.
    SetSaveData(section_);
}

const Model::Configs::BattlepassTypeConfig* BattlePassArenaManager::BattlePassType() const {
    const Model::Configs::AliasConfig* alias = ConfigManager().Alias();
    return alias != nullptr ? alias->BattlepassArenaTypeIdRef() : nullptr;
}

// A missing alias or content row counts as locked, which makes ActivateBattlePass throw rather
// than start a season.
bool BattlePassArenaManager::IsUnlocked() const {
    const Model::Configs::AliasConfig* alias = ConfigManager().Alias();
    const Model::Configs::ContentConfig* content = alias != nullptr ? alias->ContentBattlePassArenaIdRef() : nullptr;
    return content != nullptr && contentManager_->IsUnlocked(*content);
}

BattlePassArenaManager::Season BattlePassArenaManager::FindSeason(const std::string& linkId) const {
    Model::Configs::BattlepassLinkConfig* link = nullptr;
    const auto* links = ConfigManager().BattlepassLinkTable();
    if (links == nullptr || !links->TryGetValue(linkId, link) || link == nullptr) {
        throw Ember::GameLogicMetaException("Can't find BattlepassLinkTable with key: " + linkId);
    }
    if (const auto* settings = ConfigManager().BattlepassArenaSettingsTable()) {
        // Settings are not keyed by link, so the table is scanned; if two rows name the same link,
        // the first in table order is taken.
        for (auto&& entry : *settings) {
            if (entry.second != nullptr && entry.second->BattlepassLinkId() == link->Key()) {
                return {link, entry.second};
            }
        }
    }
    throw Ember::GameLogicMetaException("Can't find BattlepassArenaSettings with link: " + link->Key());
}

void BattlePassArenaManager::LoadCurrentConfig() {
    const std::optional<std::string>& linkId = section_->CurrentBattlePassLinkId;
    // Either sign of an empty season is enough: the initial id, or a link id that is absent or
    // empty. A saved link that the tables do not hold is different: FindSeason throws, and
    // Initialize fails with it.
    if (section_->CurrentBattlePassId == AbstractBattlePassManagerSaveData::BattlePassManagerSaveDataInitial ||
        !linkId || linkId->empty()) {
        currentLink_ = nullptr;
        return;
    }
    const Season season = FindSeason(*linkId);
    currentLink_ = season.Link;
    currentSettings_ = season.Settings;
}

void BattlePassArenaManager::ActivateBattlePass(const std::string& linkId, int32_t number) {
    if (!IsUnlocked()) {
        throw Ember::GameLogicMetaException("BattlePassArena is not unlocked");
    }
    // The season's rows are found before the player's progress is touched.
    const Season season = FindSeason(linkId);
    const Model::Configs::BattlepassTypeConfig& type = RequiredType();

    // Number and link must both match to keep progress. With season 5 on link "a" saved,
    // activating 5 and "a" changes nothing in the save, while 5 and "b" starts from zero without
    // the premium track. After Reset the saved link is absent, which equals no string, so the next
    // activation also starts fresh.
    if (number != section_->CurrentBattlePassId || section_->CurrentBattlePassLinkId != linkId) {
        section_->GatheredRewardsFree.clear();
        section_->GatheredRewardsPremium.clear();
        section_->CurrentBattlePassLinkId = linkId;
        section_->IsUpgraded = false;
        section_->CurrentBattlePassId = number;
        section_->Experience = 0;
    }
    currentLink_ = season.Link;
    currentSettings_ = season.Settings;
    // Reads the link through currentLink_, so it has to follow the assignment above; called
    // earlier, it would load the previous season's levels.
    LoadLevels();
    Bus().Publish(BusEvents::BattlePass::EventBattlePassActivated(&type));
}

// Needs no unlock, unlike activation. The level lists are not rebuilt, because LoadLevels keeps
// the old ones while inactive; the cleared link is what makes the level queries return 0.
void BattlePassArenaManager::Reset() {
    section_->GatheredRewardsFree.clear();
    section_->GatheredRewardsPremium.clear();
    section_->CurrentBattlePassLinkId.reset();
    section_->IsUpgraded = false;
    section_->CurrentBattlePassId = AbstractBattlePassManagerSaveData::BattlePassManagerSaveDataInitial;
    section_->Experience = 0;
    // The settings row of the last season stays.
    currentLink_ = nullptr;
    Bus().Publish(BusEvents::BattlePass::EventBattlePassArenaReset::Instance());
}

}  // namespace Meta::Managers
