/*
 * Turns troop acquisition sources into display entries and back from their names. The name table
 * is built once from TroopsAcquireSourceName and is what ParseTroopsAcquireSource searches, while
 * Find searches the entries held by the settings asset. An entry found that way can be handed on
 * as a battle result hint through AsHint.
 */
#include "client/config/settings/TroopsAcquireSourceContents.h"

#include <array>

#include "base/Exceptions.h"
#include "meta/progression/TroopsAcquireSourceNames.h"

namespace Meta::Progression {

Client::EnumNames<TroopsAcquireSource> SerializedEnumNames(TroopsAcquireSource) {
    // Built on the first call and kept for the life of the program. The size comes from
    // BattlePassArena, so that must stay the highest value, and the values must run from 0 without
    // gaps.
    static const auto names = [] {
        std::array<std::pair<std::string_view, TroopsAcquireSource>,
                   static_cast<size_t>(TroopsAcquireSource::BattlePassArena) + 1>
            all{};
        for (size_t i = 0; i < all.size(); ++i) {
            const auto source = static_cast<TroopsAcquireSource>(i);
            all[i] = {TroopsAcquireSourceName(source), source};
        }
        return all;
    }();
    return names;
}

}  // namespace Meta::Progression

namespace Client {

// The source itself is dropped, and the icon is shared with the entry, not cloned.
BattleResultHintContentsEntry TroopsAcquireSourceContentsEntry::AsHint() const {
    BattleResultHintContentsEntry hint;
    hint.Order = Order;
    hint.Icon = Icon;
    hint.LocalizationKey = LocalizationKey;
    hint.Transition = Transition;
    return hint;
}

const Platform::SerializedMembers<TroopsAcquireSourceContentsEntry>& TroopsAcquireSourceContentsEntry::Serialized() {
    using T = TroopsAcquireSourceContentsEntry;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::Order>("Order"), M::Member<&T::Icon>("Icon"),
                           M::Member<&T::LocalizationKey>("LocalizationKey"),
                           M::Member<&T::Transition>("Transition"),
                           M::Member<&T::TroopsAcquireSource>("TroopsAcquireSource")};
    return members;
}

const TroopsAcquireSourceContentsEntry* TroopsAcquireSourceContents::Find(
    Meta::Progression::TroopsAcquireSource source) const {
    // The result points into entries_, so it holds only while that vector is unchanged.
    for (const auto& entry : entries_) {
        if (entry.TroopsAcquireSource == source) return &entry;
    }
    return nullptr;
}

const Platform::SerializedMembers<TroopsAcquireSourceContents>& TroopsAcquireSourceContents::Serialized() {
    using M = Platform::SerializedMembers<TroopsAcquireSourceContents>;
    static const M members{M::Member<&TroopsAcquireSourceContents::entries_>("_entries")};
    return members;
}

Meta::Progression::TroopsAcquireSource ParseTroopsAcquireSource(std::string_view name) {
    // The comparison is exact, including case.
    for (const auto& [text, source] : SerializedEnumNames(Meta::Progression::TroopsAcquireSource{})) {
        if (text == name) return source;
    }
    throw Ember::ArgumentException("Requested value '" + std::string(name) + "' was not found.");
}

}  // namespace Client
