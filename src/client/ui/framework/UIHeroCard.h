#pragma once
// A hero's portrait tile: rarity colours, portrait, found look, name, corner flag, upgrade
// mark, level and count labels and the shard bar. Its owners fill it; it only sets widgets.

#include <cstdint>
#include <memory>
#include <string>

#include "base/TypeName.h"
#include "client/ui/framework/UIBase.h"
#include "client/ui/framework/UIEvent.h"
#include "platform/SceneNode.h"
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

class IUIProgressLevelDataSource;
class SimpleGradient;
class UIButton;
class UIHeroProgressLevel;
struct Rarity;

class UIHeroCard : public UIBase {
public:
    enum class CornerFlag : int32_t { None = 0, Selected = 1, New = 2 };

    UIHeroCard();
    ~UIHeroCard() override;

    // The rarity row, kept for readers; the look comes from the display record.
    void SetRarity(const Model::Configs::RarityConfig* rarity);
    void SetRarity(const Rarity* rarity);
    void SetIcon(std::shared_ptr<const Platform::Sprite> icon);
    void SetHeroImage(std::shared_ptr<const Platform::Sprite> sprite) { SetIcon(std::move(sprite)); }
    // The shared found or not-found portrait look.
    void SetFound(bool isFound);
    void SetName(const std::string& name);
    // Shown only above 0.
    void SetLevel(int32_t level);
    void SetLevel(bool show, int32_t level);
    void SetCount(bool visible, int32_t count);
    void SetCornerFlag(CornerFlag flag);
    void SetIsUpgrade(bool isUpgrade);
    // A null source hides the bar.
    void SetProgress(IUIProgressLevelDataSource* source, int32_t shards);
    // The rarity look of hero tiles: the background gradient, and a shadow from the clear
    // shadow colour to the full one. Nothing without a record.
    static void ApplyRarityLook(const Client::Rarity* rarity, Platform::Image* background, SimpleGradient* shadow);

    const Model::Configs::RarityConfig* Rarity() const { return rarity_; }
    const std::shared_ptr<const Platform::Sprite>& Icon() const { return icon_; }
    bool IsFound() const { return isFound_; }
    const std::string& Name() const { return name_; }
    int32_t Level() const { return level_; }
    CornerFlag Flag() const { return cornerFlag_; }
    bool IsUpgrade() const { return isUpgrade_; }
    std::shared_ptr<UIHeroProgressLevel> ProgressLevel() const { return heroProgressLevel_.lock(); }

    UIEvent<> OnClick;

    // Layout references.
    std::weak_ptr<Platform::Image> imageIcon_;
    std::weak_ptr<Platform::Label> captionName_;
    std::weak_ptr<Platform::Label> captionLevel_;
    std::weak_ptr<Platform::Image> heroRarityImage_;
    std::weak_ptr<SimpleGradient> heroRarityShadowImage_;
    std::weak_ptr<Platform::Label> heroCount_;
    Platform::NodeHandle objectSelected_;
    Platform::NodeHandle objectNew_;
    Platform::NodeHandle objectUpgrade_;
    std::weak_ptr<UIButton> buttonShowHeroInfo_;
    std::weak_ptr<UIHeroProgressLevel> heroProgressLevel_;

    static const Platform::SerializedMembers<UIHeroCard>& Serialized();

protected:
    void Initialize() override;

private:
    const Model::Configs::RarityConfig* rarity_ = nullptr;
    std::shared_ptr<const Platform::Sprite> icon_;
    bool isFound_ = false;
    std::string name_;
    int32_t level_ = 0;
    CornerFlag cornerFlag_ = CornerFlag::None;
    bool isUpgrade_ = false;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::UIHeroCard, "Client.UIHeroCard")
