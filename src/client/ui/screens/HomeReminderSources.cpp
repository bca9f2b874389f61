/*
 * Supplies the home page's reminders as a set of replaceable maker functions. Defaults fills the
 * set, Current keeps the one shared copy, and Make runs a maker and falls back to an empty source,
 * so its callers always get an object. The makers do their lookups when they run, not when the set
 * is built.
 */
#include "client/ui/screens/HomeReminderSources.h"

#include <vector>

#include "client/core/ServiceLocator.h"
#include "client/features/boss/HonorHuntReminderSources.h"
#include "client/features/races/RaceReminderSource.h"
#include "client/features/mail/MailReminderSource.h"
#include "client/features/reminders/LobbyReminderSources.h"
#include "client/features/reminders/OfferReminderSources.h"
#include "client/features/roulette/RouletteReminderSource.h"
#include "config/IConfigManager.h"
#include "config/economy/AliasConfig.h"
#include "client/ui/framework/ReminderModel.h"

namespace Client {

// A composite with no children stands for "no reminder"; each call makes a new one, so nothing is
// shared between holders.
std::shared_ptr<IReminderSource> HomeReminderSources::Empty() {
    return std::make_shared<ReminderCompositeSource>(nullptr, std::vector<std::shared_ptr<IReminderSource>>{});
}

// An unset maker and one that returns null are treated alike, so a reminder can be left out by
// clearing its maker.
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
    sources.IdleChest = [] { return std::make_shared<IdleChestReminderSource>(); };
    sources.CampaignChest = [] { return std::make_shared<CampaignChestReminderSource>(); };
    sources.BattlePass = []() -> std::shared_ptr<IReminderSource> {
        // The type id is read from the config at each call, so the config manager must be
        // registered before this maker runs, though not before Defaults does.
        const auto* alias = ServiceLocator::Instance().GetInstance<Model::Configs::IConfigManager>()->Alias();
        return std::make_shared<BattlePassReminderSource>(alias ? alias->BattlepassNormalTypeId().value_or("") : "",
                                                          true);
    };
    sources.DailyQuest = [] { return std::make_shared<DailyQuestReminderSource>(); };
    // The free offer knows no gift switch: the gift is one of the shop's offers.
    sources.BankFreeOffer = [](bool, const std::string& suffix) -> std::shared_ptr<IReminderSource> {
        auto source = std::make_shared<BankReminderFreeOfferSource>();
        // Init comes before the source is handed out, so no caller sees it without its suffix.
        source->Init(suffix);
        return source;
    };
    sources.Roulette = [](const std::string& timerKey) -> std::shared_ptr<IReminderSource> {
        return std::make_shared<RouletteReminderSource>(timerKey);
    };
    sources.Placement = [] { return std::make_shared<PlacementReminderSource>(); };
    sources.Mail = [] { return std::make_shared<MailReminderSource>(); };
    sources.PremiumCampaign = []() -> std::shared_ptr<IReminderSource> {
        auto source = std::make_shared<PremiumCampaignReminderSource>();
        source->Init();
        return source;
    };
    return sources;
}

HomeReminderSources& HomeReminderSources::Current() {
    // Built on first use and returned by reference: a maker replaced here affects later calls, but
    // not sources already made.
    static HomeReminderSources current = Defaults();
    return current;
}

}  // namespace Client
