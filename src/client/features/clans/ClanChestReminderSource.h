#pragma once
// The clans tab's badge: the free mark while the player's clan chest can be claimed. Worked
// out asynchronously from the player's clan, the chest state and the clan-change cooldown,
// kept in a flag that Get answers from; the latest run wins and a failure keeps the mark.

#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "base/TypeName.h"
#include "client/core/Task.h"
#include "client/ui/framework/ReminderModel.h"

namespace Meta::Managers {
class ClanChestManager;
}
namespace Client::Tasks {
class CancellationToken;
}

namespace Client {

class ClanChestService;
class ClanChestPointsService;
class ClanMyClanService;
class EventClanChestChanged;
class EventClanChestPointsChanged;
class UniqueTaskProcessor;

class ClanChestReminderSource final : public ReminderSourceBase {
public:
    // Starts the first run at once.
    ClanChestReminderSource();
    // Disposes the runner, which cancels a run in flight, and stops listening.
    ~ClanChestReminderSource() override;
    ReminderData Get() override;
    ReminderStyle GetStyle() override { return ReminderStyle::CreateDefault(); }

    Tasks::Task<void> UpdateState(Tasks::CancellationToken cancellationToken);
    static void PrintException(const std::exception_ptr& exception, const std::string& description,
                               const std::vector<std::string>& codes);

private:
    void ClanChestUpdated(const EventClanChestChanged&) { StartRun(); }
    void ClanChestPointsUpdated(const EventClanChestPointsChanged&) { StartRun(); }
    void StartRun();

    std::unique_ptr<UniqueTaskProcessor> uniqueTaskProcessor_;
    std::shared_ptr<ClanChestService> clanChestService_;
    std::shared_ptr<ClanChestPointsService> clanChestPointsService_;
    std::shared_ptr<Meta::Managers::ClanChestManager> clanChestManager_;
    std::shared_ptr<ClanMyClanService> clanMyClanService_;
    bool isChestAvailable_ = false;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::ClanChestReminderSource, "Client.ClanChestReminderSource")
