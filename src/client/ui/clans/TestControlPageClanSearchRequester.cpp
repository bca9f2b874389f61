/*
 * Supplies a clan list with made-up data. Generate fills a static table with random list entries,
 * Load adds details to a range of them, and GetItem hands them out by row. The table is shared by
 * all instances, and Generate has to come first: before it, Load finds nothing to fill and GetItem
 * throws.
 */
#include "client/ui/clans/TestControlPageClanSearchRequester.h"

#include <string>
#include <vector>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "base/Guid.h"
#include "client/core/ServiceLocator.h"
#include "config/IConfigManager.h"
#include "config/economy/ClanAvatarColorConfig.h"
#include "config/economy/ClanAvatarConfig.h"
#include "platform/EngineRandom.h"

namespace Client::DevTest {
namespace {

// The server id of a random row of the table.
template <class Table, class Id>
int32_t RandomServerId(const Table* table, Id id) {
    // The ids are copied into a vector because the table is only iterated here, not indexed. A
    // null or empty table gives 0.
    std::vector<int32_t> ids;
    if (table != nullptr) {
        for (const auto& [key, row] : *table) ids.push_back((row->*id)());
    }
    if (ids.empty()) return 0;
    // Relies on Range leaving out its upper bound: three ids must give an index from 0 to 2.
    return ids[static_cast<size_t>(Platform::EngineRandom::Range(0, static_cast<int32_t>(ids.size())))];
}

}  // namespace

std::map<int32_t, ClanSearchEntry>& TestControlPageClanSearchRequester::Entries() {
    static std::map<int32_t, ClanSearchEntry> entries;
    return entries;
}

TestControlPageClanSearchRequester::TestControlPageClanSearchRequester() = default;
TestControlPageClanSearchRequester::~TestControlPageClanSearchRequester() = default;

// Returns the shared entry itself, so details added by a later Load also show in entries handed
// out earlier.
ClanSearchEntry TestControlPageClanSearchRequester::GetItem(int32_t rowIndex) const {
    const auto& entries = Entries();
    const auto found = entries.find(rowIndex);
    if (found == entries.end())
        throw Ember::KeyNotFoundException(Ember::Format("The given key '{0}' was not present in the dictionary.", rowIndex));
    return found->second;
}

void TestControlPageClanSearchRequester::Generate() {
    auto& entries = Entries();
    // Only an empty table is filled, so repeated calls keep the same clans.
    if (!entries.empty()) return;
    for (int32_t key = 0; key < Count; ++key) {
        Net::ClanListEntry listed;
        const int32_t a = Platform::EngineRandom::Range(0, 100);
        const int32_t b = Platform::EngineRandom::Range(0, 100);
        const int32_t c = Platform::EngineRandom::Range(0, 100);
        // Draws of 7, 42 and 99 give "clan_7_42_99". Two rows may draw the same id, which is
        // harmless to the table because its key is the row.
        listed.ClanId = Ember::Format("clan_{0}_{1}_{2}", a, b, c);
        listed.MembersCount = Platform::EngineRandom::Range(1, 50);
        listed.Rating = Platform::EngineRandom::Range(100, 9999);
        entries[key] = std::make_shared<ClanSearchCompositeDto>(std::move(listed));
    }
}

void TestControlPageClanSearchRequester::Load(int32_t startIndex, int32_t count) {
    auto configs = ServiceLocator::Instance().GetInstance<Model::Configs::IConfigManager>();
    auto& entries = Entries();
    // The end is exclusive: start 30 and count 10 cover rows 30 to 39.
    for (int32_t key = startIndex; key < startIndex + count; ++key) {
        const auto found = entries.find(key);
        // Rows outside the table and rows already filled are skipped, so ranges may overlap or run
        // past the end, and a clan keeps its first details.
        if (found == entries.end() || !found->second->IsEmpty()) continue;
        Net::NetGetClanInfoResponse info;
        // The id comes from the list entry so that both halves describe the same clan.
        info.ClanId = found->second->ListEntry.ClanId;
        info.Name = Ember::Format("Clan_{0}", key);
        info.Description = Ember::Format("Clan_Desc_{0}", key);
        // Without a config manager the table is null and the avatar id becomes 0; the colour below
        // works alike.
        info.Avatar = RandomServerId(configs != nullptr ? configs->ClanAvatarTable() : nullptr,
                                     &Model::Configs::ClanAvatarConfig::ServerAvatarId);
        info.AvatarColor = RandomServerId(configs != nullptr ? configs->ClanAvatarColorTable() : nullptr,
                                          &Model::Configs::ClanAvatarColorConfig::ServerAvatarColorId);
        info.HashCode = Ember::NewGuidString();
        info.RegionId = "it";
        found->second->SetFullData(std::move(info));
    }
}

}  // namespace Client::DevTest
