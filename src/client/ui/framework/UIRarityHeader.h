#pragma once
// A strip with one look per rarity: exactly the object of the rarity's type is on.

#include <vector>

#include "base/TypeName.h"
#include "platform/Component.h"
#include "platform/SceneNode.h"
#include "platform/resources/SerializedMembers.h"

namespace Model::Configs {
class RarityConfig;
}

namespace Client {

class UIRarityHeader : public Platform::Component {
public:
    UIRarityHeader();
    ~UIRarityHeader() override;

    // A type past the last object shows the last.
    void SetContent(const Model::Configs::RarityConfig* rarity);

    std::vector<Platform::NodeHandle> rarityObjects_;
    static const Platform::SerializedMembers<UIRarityHeader>& Serialized();
};

}  // namespace Client

EMBER_TYPE_NAME(Client::UIRarityHeader, "Client.UIRarityHeader")
