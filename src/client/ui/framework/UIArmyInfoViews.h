/*
 * Declares three views that write text and images into scene parts they do not own. Every part is
 * held by weak_ptr, so a destroyed label or image is not kept alive and has to be locked before
 * use. Parts can be handed over in code or described by the Serialized lists. The portrait view
 * builds on the count view, so it needs its inherited parts as well as its own.
 */
#pragma once
// One side of the battle header: its unit count and collection bonuses, and the portrait
// variant with the player's avatar, rarity look and name. The portrait is also used by the
// profile and clan rows, so it keeps no battle state.

#include <cstdint>
#include <memory>
#include <string>

#include "base/TypeName.h"
#include "client/ui/framework/UIBase.h"
#include "platform/resources/SerializedMembers.h"

namespace Meta::Managers {
class HeroCollectionService;
}
namespace Platform {
class Image;
class Label;
}  // namespace Platform

namespace Client {

class SimpleGradient;

class UIArmyInfoComponentCollectionBonus final : public UIBase {
public:
    UIArmyInfoComponentCollectionBonus();
    ~UIArmyInfoComponentCollectionBonus() override;

    void SetParts(const std::shared_ptr<Platform::Label>& damage, const std::shared_ptr<Platform::Label>& health);
    // Both bonuses arrive as finished text, so number formatting belongs to the caller.
    void SetContent(const std::string& bonusDmg, const std::string& bonusHp);

    static const Platform::SerializedMembers<UIArmyInfoComponentCollectionBonus>& Serialized();

private:
    std::weak_ptr<Platform::Label> collectionBonusDmg_;
    std::weak_ptr<Platform::Label> collectionBonusHp_;
};

class UIArmyInfoView : public UIBase {
public:
    UIArmyInfoView();
    ~UIArmyInfoView() override;

    void SetParts(const std::shared_ptr<Platform::Label>& caption,
                  const std::shared_ptr<UIArmyInfoComponentCollectionBonus>& bonusContainer);
    void SetCount(int32_t count, bool isLeadingSpaces);
    // Hidden as well while the hero collection feature is locked.
    void SetCollectionBonus(bool isVisible, const std::string& bonusDmg, const std::string& bonusHp);

    static const Platform::SerializedMembers<UIArmyInfoView>& Serialized();

protected:
    // Typed by T because a member list for the base class is a different type from one for a
    // derived class.
    template <typename T>
    static const Platform::SerializedMembers<T>& Members();

    std::weak_ptr<Platform::Label> caption_;
    // The container is a view with its own two labels, which are reached through it and not held
    // here.
    std::weak_ptr<UIArmyInfoComponentCollectionBonus> bonusContainer_;
};

class UIArmyInfoViewPortrait final : public UIArmyInfoView {
public:
    UIArmyInfoViewPortrait();
    ~UIArmyInfoViewPortrait() override;

    // Covers only the four portrait parts. The count caption and the bonus container still come
    // through the inherited SetParts, so wiring this view in code takes both calls.
    void SetPortraitParts(const std::shared_ptr<Platform::Image>& portrait, const std::shared_ptr<Platform::Label>& name,
                          const std::shared_ptr<Platform::Image>& rarityBackground,
                          const std::shared_ptr<Platform::Image>& shadow);
    void SetPortrait(const std::string& avatarId);
    void LoadAvatar(const std::string& avatarId);
    void SetPortraitRarity(const std::string& avatarId);
    void SetPlayerName(const std::string& playerName);

    static const Platform::SerializedMembers<UIArmyInfoViewPortrait>& Serialized();

private:
    std::weak_ptr<Platform::Image> imagePortrait_;
    std::weak_ptr<Platform::Label> captionPlayerName_;
    std::weak_ptr<Platform::Image> imagePortraitBackgroundRarity_;
    std::weak_ptr<Platform::Image> imagePortraitBackgroundShadow_;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::UIArmyInfoComponentCollectionBonus, "Client.UIArmyInfoComponentCollectionBonus")
EMBER_TYPE_NAME(Client::UIArmyInfoView, "Client.UIArmyInfoView")
EMBER_TYPE_NAME(Client::UIArmyInfoViewPortrait, "Client.UIArmyInfoViewPortrait")
