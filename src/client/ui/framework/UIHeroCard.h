#pragma once
// A hero's card: rarity, icon, found mark, name and level. Until the hero screens bring its
// look the card only keeps what it was given, and writes the name and level to its labels.

#include <cstdint>
#include <memory>
#include <string>

#include "base/TypeName.h"
#include "client/ui/framework/UIBase.h"
#include "platform/resources/SerializedMembers.h"

namespace Model::Configs {
class RarityConfig;
}
namespace Platform {
class Image;
class Label;
class Sprite;
}  // namespace Platform

namespace Client {

class UIHeroCard : public UIBase {
public:
    UIHeroCard();
    ~UIHeroCard() override;

    void SetRarity(const Model::Configs::RarityConfig* rarity) { rarity_ = rarity; }
    void SetIcon(std::shared_ptr<const Platform::Sprite> icon);
    void SetFound(bool isFound) { isFound_ = isFound; }
    void SetName(const std::string& name);
    // Shown only above 0.
    void SetLevel(int32_t level);

    const Model::Configs::RarityConfig* Rarity() const { return rarity_; }
    const std::shared_ptr<const Platform::Sprite>& Icon() const { return icon_; }
    bool IsFound() const { return isFound_; }
    const std::string& Name() const { return name_; }
    int32_t Level() const { return level_; }

    static const Platform::SerializedMembers<UIHeroCard>& Serialized();

private:
    std::weak_ptr<Platform::Image> imageIcon_;
    std::weak_ptr<Platform::Label> captionName_;
    std::weak_ptr<Platform::Label> captionLevel_;
    const Model::Configs::RarityConfig* rarity_ = nullptr;
    std::shared_ptr<const Platform::Sprite> icon_;
    bool isFound_ = false;
    std::string name_;
    int32_t level_ = 0;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::UIHeroCard, "Client.UIHeroCard")
