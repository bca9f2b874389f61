/*
 * Shows one squad on a card in either of two layouts behind a single interface, so a caller can
 * fill a card without knowing which layout it got. Content arrives through the SetContent
 * overloads as a config plus level and count, while the widgets to fill are handed over separately
 * through SetParts. Both cards hold their widgets weakly and leave ownership with whoever built
 * them. The full card also works with a squad type; the compact one carries its own pair of rarity
 * sprites instead.
 */
#pragma once
// The cards that show one squad: the full card (icon, rarity look, level, count, name, gold
// frame for heroes) and the compact card (icon by rarity, level stars, count).

#include <cstdint>
#include <memory>
#include <vector>

#include "base/TypeName.h"
#include "client/ui/framework/UIBase.h"
#include "platform/Color.h"
#include "platform/SceneNode.h"
#include "platform/resources/SerializedMembers.h"
#include "records/army/SquadType.h"

namespace Model::Configs {
// Incomplete types are enough here because the header only names them in references and smart
// pointers. Code that calls into a config needs its real header.
class IUnit;
class TroopsConfig;
class HeroConfig;
}  // namespace Model::Configs
namespace Platform {
class Image;
class Label;
class Sprite;
}  // namespace Platform

namespace Client {

// The overload is picked at compile time from the static type of the argument. A caller that holds
// only an IUnit reference therefore reaches the IUnit overload, whatever object stands behind it.
class ISquadView {
public:
    virtual ~ISquadView();
    virtual void SetContent(const Model::Configs::IUnit& unit, int32_t level, int32_t count) = 0;
    virtual void SetContent(const Model::Configs::TroopsConfig& troop, int32_t level, int32_t count) = 0;
    virtual void SetContent(const Model::Configs::HeroConfig& hero, int32_t level, int32_t count) = 0;
};

// Leaves the three SetContent overloads pure, so it cannot be instantiated; it gives code one type
// that is both a UIBase and an ISquadView.
class AbstractUISquadView : public UIBase, public ISquadView {
public:
    ~AbstractUISquadView() override;
};

class UISquadView final : public AbstractUISquadView {
public:
    // Alpha is zero as well, so this is full transparency and not opaque black.
    static constexpr Platform::Color ZeroColor{0.0f, 0.0f, 0.0f, 0.0f};

    // Matches the private fields one for one, so a new widget has to be added in both places.
    // Holding a Parts value keeps no widget alive.
    struct Parts {
        std::weak_ptr<Platform::Image> squadIcon;
        std::weak_ptr<Platform::Image> rarityGradient;
        std::weak_ptr<Platform::Label> captionCount;
        std::weak_ptr<Platform::Label> captionName;
        Platform::NodeHandle objectStar;
        std::weak_ptr<Platform::Image> rarityStar;
        std::weak_ptr<Platform::Label> captionLevel;
        std::weak_ptr<Platform::Image> border;
        Platform::NodeHandle objectShining;
    };

    UISquadView();
    ~UISquadView() override;

    void SetParts(const Parts& parts);
    void SetContent(const Model::Configs::IUnit& unit, int32_t level, int32_t count) override;
    void SetContent(const Model::Configs::TroopsConfig& troop, int32_t level, int32_t count) override;
    void SetContent(const Model::Configs::HeroConfig& hero, int32_t level, int32_t count) override;

    static const Platform::SerializedMembers<UISquadView>& Serialized();

private:
    // The squad type travels next to the unit, so it is settled by the calling overload and not
    // inside this method.
    void Show(const Model::Configs::IUnit& unit, Meta::Army::SquadType type, int32_t level, int32_t count);

    // Each weak pointer has to be locked before use and yields null once its widget is gone.
    std::weak_ptr<Platform::Image> squadIcon_;
    std::weak_ptr<Platform::Image> rarityGradient_;
    std::weak_ptr<Platform::Label> captionCount_;
    std::weak_ptr<Platform::Label> captionName_;
    Platform::NodeHandle objectStar_;
    std::weak_ptr<Platform::Image> rarityStar_;
    std::weak_ptr<Platform::Label> captionLevel_;
    std::weak_ptr<Platform::Image> border_;
    Platform::NodeHandle objectShining_;
};

class UISquadViewSimple final : public AbstractUISquadView {
public:
    struct Parts {
        std::weak_ptr<Platform::Image> squadIcon;
        std::vector<Platform::NodeHandle> objectStars;
        std::weak_ptr<Platform::Label> captionCount;
        bool useX = false;
        // Shared, unlike the widgets: the card keeps these sprites alive for as long as it holds
        // them.
        std::shared_ptr<const Platform::Sprite> spriteEpic;
        std::shared_ptr<const Platform::Sprite> spriteLegendary;
    };

    UISquadViewSimple();
    ~UISquadViewSimple() override;

    void SetParts(const Parts& parts);
    void SetContent(const Model::Configs::IUnit& unit, int32_t level, int32_t count) override;
    void SetContent(const Model::Configs::TroopsConfig& troop, int32_t level, int32_t count) override;
    void SetContent(const Model::Configs::HeroConfig& hero, int32_t level, int32_t count) override;

    static const Platform::SerializedMembers<UISquadViewSimple>& Serialized();

private:
    // Takes no squad type, in contrast to the full card's Show.
    void Show(const Model::Configs::IUnit& unit, int32_t level, int32_t count);

    std::weak_ptr<Platform::Image> squadIcon_;
    std::vector<Platform::NodeHandle> objectStars_;
    std::weak_ptr<Platform::Label> captionCount_;
    bool useX_ = false;
    std::shared_ptr<const Platform::Sprite> spriteEpic_;
    std::shared_ptr<const Platform::Sprite> spriteLegendary_;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::AbstractUISquadView, "Client.AbstractUISquadView")
EMBER_TYPE_NAME(Client::UISquadView, "Client.UISquadView")
EMBER_TYPE_NAME(Client::UISquadViewSimple, "Client.UISquadViewSimple")
