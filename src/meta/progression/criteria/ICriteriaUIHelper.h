/*
 * Declares the navigation interface and an implementation whose every override ends in an
 * exception. Callers can pass a GoCriteriaType to Go and IsGoAvailable, or call a method dedicated
 * to one destination. In the dummy all of these lead to Fail, which puts the name of the called
 * method into the exception, so a stray call can be traced from its message.
 */
#pragma once
// Go-to navigation of the quest buttons. The device registers its own; the server registers
// the dummy, so no server code may navigate or translate.

#include <cstdint>
#include <string>

#include "base/Exceptions.h"
#include "base/TypeName.h"
#include "services/IServiceLocator.h"

namespace Meta::Managers {

// Values 0 to 15 have a dedicated method in ICriteriaUIHelper as well; from GoGloryRoad = 16
// onwards a destination is reachable only through Go(type). The numbers are explicit, so
// reordering the lines does not change them.
enum class GoCriteriaType : int32_t {
    GoUseHero = 0,
    GoAcquireHero = 1,
    GoAcquireTroops = 2,
    GoCollectIdleChest = 3,
    GoInappPurchase = 4,
    GoKillTroops = 5,
    GoLvlUpTroops = 6,
    GoOpenChest = 7,
    GoPlayArena = 8,
    GoWatchAds = 9,
    GoHeadhunt = 10,
    GoPlayHonorHunt = 11,
    GoCompleteQuests = 12,
    GoTempleFuse = 13,
    GoUseRoulette = 14,
    GoExpedition = 15,
    GoGloryRoad = 16,
    GoBattlePass = 17,
    GoPurchaseHuntMedal = 18,
    GoClans = 19,
    GoBrambleSiege = 20,
    GoLibrary = 21,
};

class ICriteriaUIHelper : public virtual Core::ServiceLocation::IService {
public:
    virtual void Go(GoCriteriaType type) = 0;
    virtual bool IsGoAvailable(GoCriteriaType type) = 0;
    virtual std::string GetTranslation(const std::string& key) = 0;
    virtual void GoUseHero() = 0;
    virtual void GoAcquireHero() = 0;
    virtual void GoAcquireTroops() = 0;
    virtual void GoCollectIdleChest() = 0;
    virtual void GoInappPurchase() = 0;
    // Counterpart of GoKillTroops = 5; the two names differ, as do GoExpeditions below and
    // GoExpedition = 15, so a search for one spelling misses the other.
    virtual void GoKillUnits() = 0;
    virtual void GoLvlUpTroops() = 0;
    virtual void GoOpenChest() = 0;
    virtual void GoPlayArena() = 0;
    virtual void GoWatchAds() = 0;
    virtual void GoHeadhunt() = 0;
    virtual void GoPlayHonorHunt() = 0;
    virtual void GoCompleteQuests() = 0;
    virtual void GoTempleFuse() = 0;
    virtual void GoUseRoulette() = 0;
    virtual void GoExpeditions() = 0;
};

// The server has no screens: every call is a programming error there.
class DummyCriteriaUIHelper final : public ICriteriaUIHelper {
public:
    void Go(GoCriteriaType) override { Fail("Go"); }
    // No return statement is needed here or in GetTranslation, because Fail is marked
    // [[noreturn]]. Even this query throws, so it cannot be used to probe whether navigation
    // exists.
    bool IsGoAvailable(GoCriteriaType) override { Fail("IsGoAvailable"); }
    std::string GetTranslation(const std::string&) override { Fail("GetTranslation"); }
    void GoUseHero() override { Fail("GoUseHero"); }
    void GoAcquireHero() override { Fail("GoAcquireHero"); }
    void GoAcquireTroops() override { Fail("GoAcquireTroops"); }
    void GoCollectIdleChest() override { Fail("GoCollectIdleChest"); }
    void GoInappPurchase() override { Fail("GoInappPurchase"); }
    void GoKillUnits() override { Fail("GoKillUnits"); }
    void GoLvlUpTroops() override { Fail("GoLvlUpTroops"); }
    void GoOpenChest() override { Fail("GoOpenChest"); }
    void GoPlayArena() override { Fail("GoPlayArena"); }
    void GoWatchAds() override { Fail("GoWatchAds"); }
    void GoHeadhunt() override { Fail("GoHeadhunt"); }
    void GoPlayHonorHunt() override { Fail("GoPlayHonorHunt"); }
    void GoCompleteQuests() override { Fail("GoCompleteQuests"); }
    void GoTempleFuse() override { Fail("GoTempleFuse"); }
    void GoUseRoulette() override { Fail("GoUseRoulette"); }
    void GoExpeditions() override { Fail("GoExpeditions"); }

private:
    [[noreturn]] static void Fail(const char* operation) {
        // The std::string wrapper makes the + a string concatenation, as two character pointers
        // cannot be added. Go(GoOpenChest) yields "DummyCriteriaUIHelper.Go": the argument is not
        // part of the message, whereas GoOpenChest() yields "DummyCriteriaUIHelper.GoOpenChest".
        throw Ember::NotImplementedException(std::string("DummyCriteriaUIHelper.") + operation);
    }
};

}  // namespace Meta::Managers

EMBER_TYPE_NAME(Meta::Managers::ICriteriaUIHelper, "Meta.Managers.ICriteriaUIHelper")
EMBER_TYPE_NAME(Meta::Managers::DummyCriteriaUIHelper, "Meta.Managers.DummyCriteriaUIHelper")
