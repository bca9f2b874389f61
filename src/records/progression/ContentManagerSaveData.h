#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_set>
#include <vector>

#include "base/TypeName.h"
#include "records/RecordJson.h"
#include "records/core/AbstractSaveData.h"

namespace Meta::Managers::SaveData {

// Save section "contentLocker": the content keys the player has visited and unlocked, each in
// the order of first visit or unlock, without duplicates. A stored file may lack either list.
class ContentManagerSaveData : public AbstractSaveData {
public:
    static constexpr std::string_view SavableName = "contentLocker";
    static constexpr std::string_view DefaultSavablePath = "SaveData/contentLocker";
    static constexpr SaveDataEntryAttribute SaveDataEntry{SavableName, DefaultSavablePath, true};

    std::vector<std::string> VisitedContent;
    // Change it through AddUnlocked and RemoveUnlocked only: the lookup set follows them.
    std::vector<std::string> UnlockedContent;

    // Unlock checks are asked all the time: a set answers them, the list keeps the order.
    bool IsUnlocked(const std::string& key) const { return unlockedLookup_.contains(key); }
    bool IsVisited(const std::string& key) const {
        return std::find(VisitedContent.begin(), VisitedContent.end(), key) != VisitedContent.end();
    }
    // False, and nothing changed, when the key is already there.
    bool AddUnlocked(const std::string& key) {
        if (!unlockedLookup_.insert(key).second) return false;
        UnlockedContent.push_back(key);
        return true;
    }
    // False, and nothing changed, when the key is not there.
    bool RemoveUnlocked(const std::string& key) {
        if (unlockedLookup_.erase(key) == 0) return false;
        const auto at = std::find(UnlockedContent.begin(), UnlockedContent.end(), key);
        if (at != UnlockedContent.end()) UnlockedContent.erase(at);
        return true;
    }
    bool AddVisited(const std::string& key) {
        if (IsVisited(key)) return false;
        VisitedContent.push_back(key);
        return true;
    }

    void OnDeserialized() { unlockedLookup_ = {UnlockedContent.begin(), UnlockedContent.end()}; }

    void Serialize(IEncoder& encoder) const override {
        encoder.EncodeList("VisitedContent", VisitedContent);
        encoder.EncodeList("UnlockedContent", UnlockedContent);
    }

    static constexpr auto Fields() {
        using Meta::Records::Json::Field;
        return std::make_tuple(Field("VisitedContent", &ContentManagerSaveData::VisitedContent),
                               Field("UnlockedContent", &ContentManagerSaveData::UnlockedContent));
    }

private:
    std::unordered_set<std::string> unlockedLookup_;
};

}  // namespace Meta::Managers::SaveData

EMBER_TYPE_NAME(Meta::Managers::SaveData::ContentManagerSaveData,
                "Meta.Managers.SaveData.ContentManagerSaveData")
