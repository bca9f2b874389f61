#pragma once
// Where a quest's Go button leads: for each navigation target of the quest criteria, whether
// the trip is possible now and the trip itself, which closes what is open and brings up the
// page, screen, window or popup where the quest makes progress, or tells why not with a hint.

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "base/TypeName.h"
#include "client/core/Cancellation.h"
#include "client/core/Task.h"
#include "meta/progression/criteria/ICriteriaUIHelper.h"
#include "services/IServiceLocator.h"

namespace Model::Configs {
class AliasConfig;
class ContentConfig;
}  // namespace Model::Configs

namespace Client {

class CriteriaUIHelper final : public Meta::Managers::ICriteriaUIHelper,
                               public virtual Meta::Core::ServiceLocation::IServiceLocation,
                               public virtual Meta::Core::ServiceLocation::IServiceLocationTear {
public:
    using GoCriteriaType = Meta::Managers::GoCriteriaType;

    CriteriaUIHelper();
    ~CriteriaUIHelper() override;

    void Initialize(Meta::Core::ServiceLocation::IServiceLocator& locator) override;
    // Cancels a boss-season trip still loading: it must not switch the screens of a lobby that
    // has gone.
    void TearDown() override;

    void Go(GoCriteriaType type) override;
    bool IsGoAvailable(GoCriteriaType type) override;
    std::string GetTranslation(const std::string& key) override;

    void GoUseHero() override;
    void GoAcquireHero() override;
    void GoAcquireTroops() override;
    void GoCollectIdleChest() override;
    void GoInappPurchase() override;
    void GoKillUnits() override;
    void GoLvlUpTroops() override;
    void GoOpenChest() override;
    void GoPlayArena() override;
    void GoWatchAds() override;
    void GoHeadhunt() override;
    void GoPlayHonorHunt() override;
    void GoCompleteQuests() override;
    void GoTempleFuse() override;
    void GoUseRoulette() override;
    void GoExpeditions() override;
    void GoGloryRoad();
    void GoBattlePass();
    void GoPurchaseHuntMedal();
    void GoClans();
    void GoBrambleSiege();
    void GoLibrary();

    // The boss-season trip; nothing waits for it, so it reports its own failures.
    Tasks::Task<void> GoPlayHonorHuntAsync();

private:
    template <class T>
    std::shared_ptr<T> Find() const;
    using ContentRef = Model::Configs::ContentConfig* (Model::Configs::AliasConfig::*)() const;
    // The alias row's content is unlocked; a missing row counts as locked.
    bool IsUnlocked(ContentRef content) const;
    void OpenBattleSettings();
    void OpenPassAndQuests(int32_t page);

    Meta::Core::ServiceLocation::IServiceLocator* locator_ = nullptr;
    std::map<GoCriteriaType, void (CriteriaUIHelper::*)()> transitions_;
    std::optional<Tasks::CancellationTokenSource> trips_;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::CriteriaUIHelper, "Client.CriteriaUIHelper")
