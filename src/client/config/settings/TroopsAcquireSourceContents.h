#pragma once
// Where troops can be got: per acquisition source an icon, a text and the screen a hint's go
// button leads to.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "client/config/settings/SettingsAssets.h"
#include "client/config/settings/SettingsEnums.h"
#include "client/config/settings/UIStyleSettings.h"
#include "platform/resources/Assets.h"
#include "platform/resources/SerializedMembers.h"
#include "records/progression/TroopsAcquireSource.h"

namespace Client {

struct TroopsAcquireSourceContentsEntry {
    int32_t Order = 0;
    std::shared_ptr<const Platform::Sprite> Icon;
    std::string LocalizationKey;
    Meta::Managers::GoCriteriaType Transition = Meta::Managers::GoCriteriaType::GoUseHero;
    Meta::Progression::TroopsAcquireSource TroopsAcquireSource = Meta::Progression::TroopsAcquireSource::CardChest;

    // What a hint view shows of it.
    BattleResultHintContentsEntry AsHint() const;
    static const Platform::SerializedMembers<TroopsAcquireSourceContentsEntry>& Serialized();
};

class TroopsAcquireSourceContents final : public SettingsAssetSingleton<TroopsAcquireSourceContents> {
public:
    static std::string GetResourcesPath() { return "SettingsAssetSingletons/TroopsAcquireSourceContents"; }

    // The first entry of the source; null when there is none.
    const TroopsAcquireSourceContentsEntry* Find(Meta::Progression::TroopsAcquireSource source) const;

    std::vector<TroopsAcquireSourceContentsEntry> entries_;
    static const Platform::SerializedMembers<TroopsAcquireSourceContents>& Serialized();
};

// The source of a name of its name table; throws ArgumentException for any other text.
Meta::Progression::TroopsAcquireSource ParseTroopsAcquireSource(std::string_view name);

}  // namespace Client

namespace Meta::Progression {
Client::EnumNames<TroopsAcquireSource> SerializedEnumNames(TroopsAcquireSource);
}

EMBER_TYPE_NAME(Client::TroopsAcquireSourceContentsEntry, "Client.TroopsAcquireSourceContentsEntry")
EMBER_TYPE_NAME(Client::TroopsAcquireSourceContents, "Client.TroopsAcquireSourceContents")
EMBER_TYPE_NAME(Meta::Progression::TroopsAcquireSource, "Meta.Progression.TroopsAcquireSource")
