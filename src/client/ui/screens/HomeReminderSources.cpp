#include "client/ui/screens/HomeReminderSources.h"

#include <vector>

#include "client/core/ServiceLocator.h"
#include "client/features/boss/HonorHuntReminderSources.h"
#include "client/features/races/RaceReminderSource.h"
#include "client/features/reminders/LobbyReminderSources.h"
#include "client/ui/framework/ReminderModel.h"

namespace Client {

std::shared_ptr<IReminderSource> HomeReminderSources::Empty() {
    return std::make_shared<ReminderCompositeSource>(nullptr, std::vector<std::shared_ptr<IReminderSource>>{});
}

std::shared_ptr<IReminderSource> HomeReminderSources::Make(const Maker& maker) {
    if (maker) {
        if (auto source = maker()) return source;
    }
    return Empty();
}

HomeReminderSources HomeReminderSources::Defaults() {
    HomeReminderSources sources;
    sources.HonorHuntAttempts = [] {
        return std::make_shared<Boss::HonorHuntAttemptsReminderSource>(ServiceLocator::Instance());
    };
    sources.HonorHuntRewards = [] {
        return std::make_shared<Boss::HonorHuntRewardsReminderSource>(ServiceLocator::Instance());
    };
    sources.Race = [] { return std::make_shared<Races::RaceReminderSource>(); };
    sources.GloryRoad = [] { return std::make_shared<GloryRoadReminderSource>(); };
    return sources;
}

HomeReminderSources& HomeReminderSources::Current() {
    static HomeReminderSources current = Defaults();
    return current;
}

}  // namespace Client
