#pragma once
// The card chest cards: the closed card (chest picture and stars) and the front of a troop
// card with its rarity look and stars.

#include <cstdint>
#include <memory>
#include <vector>

#include "base/TypeName.h"
#include "client/ui/framework/UIBase.h"
#include "platform/SceneNode.h"
#include "platform/resources/SerializedMembers.h"

namespace Model::Configs {
class ResourceConfig;
class TroopsConfig;
}  // namespace Model::Configs
namespace Platform {
class Image;
class Label;
}  // namespace Platform

namespace Client {

class SimpleGradient;

class UICardClosed final : public UIBase {
public:
    UICardClosed();
    ~UICardClosed() override;
    void SetContent(const Model::Configs::ResourceConfig* resourceConfig, int32_t numStars);
    void SetImage(const Model::Configs::ResourceConfig* resourceConfig);
    // The first numStars star nodes shown, the rest hidden.
    void SetStarsVisible(int32_t numStars);
    static const Platform::SerializedMembers<UICardClosed>& Serialized();

private:
    std::weak_ptr<Platform::Image> cardImage_;
    std::vector<Platform::NodeHandle> stars_;
};

class UICardShop final : public UIBase {
public:
    static constexpr int32_t MaxStars = 5;

    UICardShop();
    ~UICardShop() override;
    // Stars from MaxStars on fail with ArgumentOutOfRangeException "troop (<key>) ".
    void SetContent(const Model::Configs::TroopsConfig& troopsConfig, int32_t stars);
    static const Platform::SerializedMembers<UICardShop>& Serialized();

private:
    std::weak_ptr<Platform::Image> squadImage_;
    std::weak_ptr<Platform::Image> nameBackground_;
    std::weak_ptr<Platform::Label> squadNameText_;
    std::weak_ptr<Platform::Image> squadRarityImage_;
    std::weak_ptr<SimpleGradient> shadowImage_;
    std::vector<std::weak_ptr<Platform::Image>> stars_;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::UICardClosed, "Client.UICardClosed")
EMBER_TYPE_NAME(Client::UICardShop, "Client.UICardShop")
