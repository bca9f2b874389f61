/*
 * Declares the arena pass window together with two parts it fills, the header and the featured
 * unit panel. The window keeps weak links to its scene parts and strong ones to the popup template
 * and the popup instance, so a part can be gone while the window still lives. A level number
 * enters through RefreshContent and SetLevels, while the unit shown comes from FeaturedUnit, which
 * returns a pointer that can be null. Each of the three classes exposes a static Serialized table
 * for its members.
 */
#pragma once
// The arena battle pass window: the reward track under a header that presents the season's
// featured unit, the season caption, the info popup; it closes when the arena pass resets.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/TypeName.h"
#include "client/ui/framework/IHasEmulatedCurrencyTarget.h"
#include "client/ui/framework/UIBase.h"
#include "client/ui/framework/UIWindowBase.h"
#include "client/ui/shop/UIShopWindowSetups.h"
#include "client/ui/shop/pass_offers/IBattlePassArenaHeader.h"
#include "platform/SceneNode.h"
#include "platform/resources/SerializedMembers.h"

namespace Model::Configs {
class IUnit;
}
namespace Meta::BusEvents::BattlePass {
class EventBattlePassActivated;
class EventBattlePassArenaReset;
}  // namespace Meta::BusEvents::BattlePass
namespace Platform {
class Image;
class Label;
class NodeTemplate;
class Texture2D;
}  // namespace Platform

namespace Client {

// Forward declarations are enough here because the members hold these types through weak_ptr or
// shared_ptr, which accept incomplete types. Code that calls into them needs their full headers.
class SimpleGradient;
class UIBattlePassPageContent;
class UICurrencyViewBattlePassArenaExperience;
class UISimplePopup;

// The header of the arena pass window: the blurred faction picture it owns, the unit's
// troops and the rarity's gradients.
class UIWindowBattlePassArenaHeader : public Platform::Component, public IBattlePassArenaHeader {
public:
    UIWindowBattlePassArenaHeader();
    ~UIWindowBattlePassArenaHeader() override;

    // A unit of a faction without a header picture fails with the header's argument error.
    void SetContent(const Model::Configs::IUnit& unit);
    // As the offer popups fill it: no unit leaves the header empty.
    void SetContent(const Model::Configs::IUnit* unit) override;
    // Concerns the texture reference this header holds itself; the image component is only linked
    // weakly and has its own lifetime.
    void ClearTexture();
    // Returns a reference to the field, not a copy. A caller that needs the texture after the
    // header changes or dies must copy the shared_ptr.
    const std::shared_ptr<const Platform::Texture2D>& OwnedTexture() const { return texture_; }

    static const Platform::SerializedMembers<UIWindowBattlePassArenaHeader>& Serialized();

private:
    // Weak links do not keep the scene parts alive, so each use has to lock the pointer and check
    // the result first.
    std::weak_ptr<Platform::Image> background_;
    std::weak_ptr<Platform::Image> troop1_;
    std::weak_ptr<Platform::Image> troop2_;
    std::weak_ptr<SimpleGradient> gradientFront_;
    std::weak_ptr<SimpleGradient> gradientBack_;
    // A strong reference, unlike the links above: the texture stays loaded at least as long as
    // this field points to it.
    std::shared_ptr<const Platform::Texture2D> texture_;
};

class UIBattlePassPageContentFeaturedUnit : public UIBase {
public:
    UIBattlePassPageContentFeaturedUnit();
    ~UIBattlePassPageContentFeaturedUnit() override;

    // Takes a reference, so there is no empty state to pass in: a caller holding a unit pointer
    // must check it for null before calling.
    void SetContent(const Model::Configs::IUnit& unit);
    void ButtonHintClicked();

    static const Platform::SerializedMembers<UIBattlePassPageContentFeaturedUnit>& Serialized();

protected:
    void Initialize() override;

private:
    std::weak_ptr<SimpleGradient> gradient_;
    std::weak_ptr<Platform::Image> unitImage_;
    std::weak_ptr<UIButton> buttonHint1_;
    std::weak_ptr<UIButton> buttonHint2_;
    std::weak_ptr<UISimplePopup> hintPopup_;
    std::weak_ptr<Platform::Label> captionEndlessLevel_;
};

// The window takes part in three contracts at once: the setup-driven window base, the currency
// target lookup and the battle pass window interface. It is final, so the overrides below are the
// last word on its behaviour.
class UIWindowBattlePassArena final : public UIWindowBase<UISetupWindowBattlePassArena>,
                                      public IHasEmulatedCurrencyTarget,
                                      public IBattlePassWindow {
public:
    static constexpr const char* SeasonCaptionKey = "caption_season";
    static constexpr const char* PopupMessageKey = "battlepass_arena_hint";

    UIWindowBattlePassArena();
    ~UIWindowBattlePassArena() override;

    bool IsUnique() const override { return true; }

    void RefreshContent(int32_t level);
    void SetCaption();
    void SetHeader();
    void SetFeaturedUnit();
    void SetLevels(int32_t level);
    void ShowInfoPopup();

    void ClearEffects() override;
    void SetContent(const std::shared_ptr<AbstractUISetup>& setup) override;
    void PlayEffects() override;

    std::shared_ptr<Platform::RectTransform> GetTarget(const std::string& key) override;
    void OnPieceCompleted(const std::optional<std::string>& key) override;

    // Locks the weak link, so the result is null once the page is gone. While the caller keeps the
    // returned pointer, the page cannot be destroyed.
    std::shared_ptr<UIBattlePassPageContent> Page() const { return page_.lock(); }
    std::shared_ptr<UIWindowBattlePassArenaHeader> Header() const { return header_.lock(); }
    // Hands out a borrowed pointer: it is null while no popup is held, and it must not be kept
    // beyond the window's own reference.
    UISimplePopup* InfoPopup() const { return infoPopup_.get(); }

    static const Platform::SerializedMembers<UIWindowBattlePassArena>& Serialized();

protected:
    void Initialize() override;
    // This overload receives the concrete setup type, while the public one takes the abstract
    // base. Both are declared here because an overload declared in a derived class hides inherited
    // ones of the same name.
    bool SetContent(UISetupWindowBattlePassArena& setup) override;
    void Subscribe() override;
    void Unsubscribe() override;

private:
    const Model::Configs::IUnit* FeaturedUnit() const;
    void OnActivated(Meta::BusEvents::BattlePass::EventBattlePassActivated& event);
    void OnArenaReset(Meta::BusEvents::BattlePass::EventBattlePassArenaReset& event);

    std::weak_ptr<Platform::Label> captionSeasonNumber_;
    std::weak_ptr<Platform::Label> captionSeasonName_;
    std::weak_ptr<UIWindowBattlePassArenaHeader> header_;
    std::weak_ptr<UICurrencyViewBattlePassArenaExperience> experienceBar_;
    std::weak_ptr<UIBattlePassPageContent> page_;
    std::weak_ptr<UIBattlePassPageContentFeaturedUnit> featuredUnit_;
    std::weak_ptr<UIButton> buttonInfo_;
    std::shared_ptr<const Platform::NodeTemplate> infoPopupTemplate_;
    Platform::NodeHandle infoPopupRoot_;

    // Starts empty. The window shares ownership of the popup, in contrast to the scene parts
    // above, so dropping this reference can end the popup's life.
    std::shared_ptr<UISimplePopup> infoPopup_;
    bool subscribed_ = false;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::UIWindowBattlePassArenaHeader, "Client.UIWindowBattlePassArenaHeader")
EMBER_TYPE_NAME(Client::UIBattlePassPageContentFeaturedUnit, "Client.UIBattlePassPageContentFeaturedUnit")
EMBER_TYPE_NAME(Client::UIWindowBattlePassArena, "Client.UIWindowBattlePassArena")
