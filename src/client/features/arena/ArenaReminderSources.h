#pragma once
// The arena's badges: the base of sources that stay silent until a content lock opens, the
// urgent mark while every battle of the limit is still there, and the count of battles open
// for revenge.

#include <cstdint>
#include <memory>
#include <vector>

#include "base/TypeName.h"
#include "client/core/Task.h"
#include "client/net/PvpArenaHistoryBattle.h"
#include "client/ui/framework/ReminderModel.h"
#include "services/IServiceLocator.h"

namespace Model::Configs {
class ContentConfig;
}
namespace Meta::BusEvents {
class EventContentUnlocked;
}
namespace Meta::Managers {
class ContentManager;
}
namespace Client {
class EventPvpLimitChanged;
}
namespace Client::Net {
struct NetArenaBattleRevengeStatusChangedResponse;
struct NetArenaHistoryUpdateResponse;
struct NetGetArenaHistoryResult;
}  // namespace Client::Net

namespace Client::Arena {

class PvpVengeanceService;

class AbstractContentNeedUnlockReminderSource : public ReminderSourceBase {
public:
    explicit AbstractContentNeedUnlockReminderSource(const Model::Configs::ContentConfig* content);
    ~AbstractContentNeedUnlockReminderSource() override;

    ReminderData Get() override = 0;
    ReminderStyle GetStyle() override;
    // The owner calls Init after making the source and Tear before dropping it.
    virtual void Init();
    virtual void Tear();

    static std::shared_ptr<Meta::Managers::ContentManager> ContentManager();
    bool IsUnlocked() const;

protected:
    virtual void OnUnlocked() {}
    void Notify() { RaiseUpdated(); }
    // The arena content of the alias row.
    static const Model::Configs::ContentConfig* ArenaContent();

    const Model::Configs::ContentConfig* content_;
    // Cleared on destruction, so a request that ends later leaves the source alone.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

private:
    void OnEventContentUnlocked(Meta::BusEvents::EventContentUnlocked& event);
    bool subscribed_ = false;
};

class FullArenaReminderSource final : public AbstractContentNeedUnlockReminderSource {
public:
    FullArenaReminderSource();
    ~FullArenaReminderSource() override;

    void Init() override;
    void Tear() override;
    // Urgent while the arena is open and no battle of the limit is used.
    ReminderData Get() override;
    void UpdateValues();
    void SetValues(int32_t remainingBattles, int32_t maxBattles);

    int32_t RemainingBattles() const { return remainingBattles_; }
    int32_t MaxBattles() const { return maxBattles_; }

protected:
    void OnUnlocked() override { UpdateValues(); }

private:
    void OnEventPvpLimitChanged(EventPvpLimitChanged& event);

    int32_t remainingBattles_ = -1;
    int32_t maxBattles_ = 0;
    bool limitSubscribed_ = false;
};

class VengeanceArenaReminderSourceService final : public AbstractContentNeedUnlockReminderSource,
                                                  public Meta::Core::ServiceLocation::IServiceLocation {
public:
    VengeanceArenaReminderSourceService();
    ~VengeanceArenaReminderSourceService() override;
    void Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) override;

    // Counts whether the arena is locked or not.
    ReminderData Get() override;
    ReminderStyle GetStyle() override;
    void RequestValues() { RequestValuesAsync(); }
    void RequestValuesAsync();
    void UpdateReminder(const std::vector<Net::PvpArenaHistoryBattle>& battles);
    int32_t Count() const { return count_; }

protected:
    void OnUnlocked() override { RequestValuesAsync(); }

private:
    void OnRevengeStatusChanged(const Net::NetArenaBattleRevengeStatusChangedResponse&) { RequestValuesAsync(); }
    void OnHistoryUpdate(const Net::NetArenaHistoryUpdateResponse&) { RequestValuesAsync(); }
    void OnHistoryResult(const Net::NetGetArenaHistoryResult& result);

    std::shared_ptr<PvpVengeanceService> vengeance_;
    int32_t count_ = 0;
};

}  // namespace Client::Arena

EMBER_TYPE_NAME(Client::Arena::FullArenaReminderSource, "Client.Arena.FullArenaReminderSource")
EMBER_TYPE_NAME(Client::Arena::VengeanceArenaReminderSourceService,
                "Client.Arena.VengeanceArenaReminderSourceService")
