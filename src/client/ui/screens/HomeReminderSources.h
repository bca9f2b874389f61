#pragma once
// The lobby features' badge sources the home page, its shop badge and its buttons combine,
// one maker per kind; a test installs its own makers here. An unset maker gives an empty badge.

#include <functional>
#include <memory>
#include <string>

namespace Client {

class IReminderSource;

struct HomeReminderSources {
    using Maker = std::function<std::shared_ptr<IReminderSource>()>;

    Maker IdleChest;
    Maker CampaignChest;
    // The normal pass type in counter form.
    Maker BattlePass;
    Maker DailyQuest;
    // With or without the gift switch, started with the suffix.
    std::function<std::shared_ptr<IReminderSource>(bool withGift, const std::string& suffix)> BankFreeOffer;
    // Named after the key.
    std::function<std::shared_ptr<IReminderSource>(const std::string& timerKey)> Roulette;
    Maker HonorHuntAttempts;
    Maker HonorHuntRewards;
    Maker Placement;
    Maker Mail;
    Maker PremiumCampaign;
    // Every race, without a race id.
    Maker Race;
    Maker GloryRoad;

    // The makers in use; every unset maker gives an empty badge.
    static HomeReminderSources& Current();
    // The makers of the sources that exist, the stand-ins for the others.
    static HomeReminderSources Defaults();

    static std::shared_ptr<IReminderSource> Make(const Maker& maker);
    // A badge that never shows.
    static std::shared_ptr<IReminderSource> Empty();
};

}  // namespace Client
