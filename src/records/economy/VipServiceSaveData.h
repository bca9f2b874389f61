/*
 * Holds the player's subscriptions, their visited marks and one shared daily timer as a single
 * save section. Reads go through Get, which never adds anything, while the subscription setters go
 * through GetOrAdd and so may create an entry. Visited marks live in a second map under the same
 * kind of key, and neither map is updated when the other changes. Times are stored as given;
 * comparing them with the current time is left to the caller.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "base/TypeName.h"
#include "math/OrderedDictionary.h"
#include "records/RecordJson.h"
#include "records/core/AbstractSaveData.h"

namespace Meta::Managers::SaveData::Vip {

// One subscription: when it ends and when its daily and automatic bonuses are due next.
struct VipServiceSubscriptionSaveData : IEncodable {
    // Set by GetOrAdd on creation, so an entry made there has a key while the None answer has
    // none.
    std::optional<std::string> Key;
    int64_t EndTs = 0;
    int64_t DailyBonusTs = 0;
    int64_t DailyAutoBonusTs = 0;

    // The shared answer for a key never bought: no key, every time 0. Never stored.
    static const VipServiceSubscriptionSaveData& None() {
        // Built once, on the first call, and const because every lookup of an unknown key shares
        // this one object.
        static const VipServiceSubscriptionSaveData none;
        return none;
    }

    void Serialize(IEncoder& encoder) const override {
        encoder.Encode("Key", Key);
        encoder.Encode("EndTs", EndTs);
        encoder.Encode("DailyBonusTs", DailyBonusTs);
        encoder.Encode("DailyAutoBonusTs", DailyAutoBonusTs);
    }

    static constexpr auto Fields() {
        using Meta::Records::Json::Field;
        return std::make_tuple(Field("Key", &VipServiceSubscriptionSaveData::Key),
                               Field("EndTs", &VipServiceSubscriptionSaveData::EndTs),
                               Field("DailyBonusTs", &VipServiceSubscriptionSaveData::DailyBonusTs),
                               Field("DailyAutoBonusTs", &VipServiceSubscriptionSaveData::DailyAutoBonusTs));
    }
};

// Save section "vip": the subscriptions ever bought, their visited marks and when the daily
// actions are due next.
class VipServiceSaveData : public AbstractSaveData {
public:
    using SubscriptionMap =
        ::Battle::Utils::OrderedCollections::OrderedDictionary<std::string, VipServiceSubscriptionSaveData>;
    using VisitMap = ::Battle::Utils::OrderedCollections::OrderedDictionary<std::string, bool>;

    static constexpr std::string_view SavableName = "vip";
    static constexpr std::string_view DefaultSavablePath = "SaveData/vip";
    static constexpr SaveDataEntryAttribute SaveDataEntry{SavableName, DefaultSavablePath, true};

    // Despite its name it maps a key to the whole subscription entry, bonus times included, not
    // just to the end time.
    SubscriptionMap SubscriptionEndTs;
    VisitMap SubscriptionVisitStatus;
    // One time for the whole section, separate from the bonus times kept per subscription.
    int64_t DailyActionsTs = 0;

    // The entry, or None when the key was never bought.
    const VipServiceSubscriptionSaveData& Get(const std::string& key) const {
        return SubscriptionEndTs.ContainsKey(key) ? SubscriptionEndTs.Item(key)
                                                  : VipServiceSubscriptionSaveData::None();
    }
    const VipServiceSubscriptionSaveData& GetSubscription(const std::string& key) const { return Get(key); }

    // The entry, stored first with every time 0 when absent.
    VipServiceSubscriptionSaveData& GetOrAdd(const std::string& key) {
        // Needed before the Item call below, which expects the key to be present. The returned
        // reference lets callers change the stored entry; DailyAutoBonusTs, which has no setter
        // here, can be written that way.
        if (!SubscriptionEndTs.ContainsKey(key)) {
            VipServiceSubscriptionSaveData created;
            created.Key = key;
            SubscriptionEndTs.Add(key, created);
        }
        return SubscriptionEndTs.Item(key);
    }

    // On an unknown key this also creates the subscription: setting "gold" to 1000 in an empty map
    // leaves EndTs 1000 and both bonus times 0.
    void SetSubscriptionEndTs(const std::string& key, int64_t time) { GetOrAdd(key).EndTs = time; }
    void SetSubscriptionDailyBonusTs(const std::string& key, int64_t time) {
        GetOrAdd(key).DailyBonusTs = time;
    }

    void SetSubscriptionVisit(const std::string& key, bool visited) {
        // Does not touch SubscriptionEndTs, so a key can be marked visited without having a
        // subscription entry.
        SubscriptionVisitStatus.SetItem(key, visited);
    }
    bool IsSubscriptionVisited(const std::string& key) const {
        // A key without a mark counts as not visited; the ContainsKey test comes first so that
        // Item is not asked for a missing key.
        return SubscriptionVisitStatus.ContainsKey(key) && SubscriptionVisitStatus.Item(key);
    }

    void Serialize(IEncoder& encoder) const override {
        // The daily time is encoded first here but listed last in Fields, so the two orders are
        // not interchangeable.
        encoder.Encode("DailyActionsTs", DailyActionsTs);
        encoder.EncodeDictionary("SubscriptionEndTs", SubscriptionEndTs);
        encoder.EncodeDictionary("SubscriptionVisitStatus", SubscriptionVisitStatus);
    }

    static constexpr auto Fields() {
        using Meta::Records::Json::Field;
        return std::make_tuple(Field("SubscriptionEndTs", &VipServiceSaveData::SubscriptionEndTs),
                               Field("SubscriptionVisitStatus", &VipServiceSaveData::SubscriptionVisitStatus),
                               Field("DailyActionsTs", &VipServiceSaveData::DailyActionsTs));
    }
};

}  // namespace Meta::Managers::SaveData::Vip

EMBER_TYPE_NAME(Meta::Managers::SaveData::Vip::VipServiceSaveData,
                "Meta.Managers.SaveData.Vip.VipServiceSaveData")
