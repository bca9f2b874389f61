#pragma once
// A criteria navigation for screen tests: every named go does nothing, any go is available and
// texts are their keys. Tests derive to record what they need.

#include <string>

#include "meta/progression/criteria/ICriteriaUIHelper.h"

namespace ScreenTests {

class QuietCriteriaUIHelper : public Meta::Managers::ICriteriaUIHelper {
public:
    ~QuietCriteriaUIHelper() override;
    void Go(Meta::Managers::GoCriteriaType) override {}
    bool IsGoAvailable(Meta::Managers::GoCriteriaType) override { return true; }
    std::string GetTranslation(const std::string& key) override { return key; }
    void GoUseHero() override {}
    void GoAcquireHero() override {}
    void GoAcquireTroops() override {}
    void GoCollectIdleChest() override {}
    void GoInappPurchase() override {}
    void GoKillUnits() override {}
    void GoLvlUpTroops() override {}
    void GoOpenChest() override {}
    void GoPlayArena() override {}
    void GoWatchAds() override {}
    void GoHeadhunt() override {}
    void GoPlayHonorHunt() override {}
    void GoCompleteQuests() override {}
    void GoTempleFuse() override {}
    void GoUseRoulette() override {}
    void GoExpeditions() override {}
};

}  // namespace ScreenTests
