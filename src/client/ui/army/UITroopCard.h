/*
 * Declares a general troop card and a summary card that wraps one. The general card can be driven
 * through ITroopCardView or directly, and remembers a troop, a popup flag and one open action
 * between fills. The summary card implements the content interface that the general card reads, so
 * it supplies the data and holds the inner card only weakly.
 */
#pragma once
// A troop's card: portrait with its found look, rarity colours, name, and the info button that
// opens the troop popup and/or runs an open action.

#include <functional>
#include <memory>
#include <string>

#include "base/TypeName.h"
#include "client/ui/framework/ITroopCardView.h"
#include "client/features/gacha/GachaSceneParts.h"
#include "client/ui/framework/IUITroopCardContent.h"
#include "client/ui/framework/UIBase.h"
#include "platform/SceneNode.h"
#include "platform/resources/SerializedMembers.h"

namespace Model::Configs {
class RarityConfig;
class TroopsConfig;
}  // namespace Model::Configs
namespace Platform {
class CanvasGroup;
class Clip;
class Image;
class Label;
class Sprite;
}  // namespace Platform

namespace Client {

class SimpleGradient;
class UIButton;
class UIStars;
struct Rarity;

class UITroopCard : public UIBase, public ITroopCardView {
public:
    UITroopCard();
    ~UITroopCard() override;

    // forceRarity may be null: the troop's own rarity then.
    void SetContent(const Model::Configs::TroopsConfig& troopsConfig, bool isFound, bool isDefaultOpenAction,
                    const Model::Configs::RarityConfig* forceRarity);
    // Keeps a reference to content for later clicks, so content must outlive that use.
    void SetContent(IUITroopCardContent& content);
    // Gives callers that know only ITroopCardView the same fill as the config overload.
    void SetTroopContent(const Model::Configs::TroopsConfig& troopsConfig, bool isFound, bool isDefaultOpenAction,
                         const Model::Configs::RarityConfig* forceRarity) override {
        SetContent(troopsConfig, isFound, isDefaultOpenAction, forceRarity);
    }
    // Public, so the click behaviour can be run without the button.
    void Open();
    // There is one action slot: a new action replaces the old one, and an empty function turns it
    // off.
    void SetOpenAction(std::function<void()> action) { openAction_ = std::move(action); }

    // Null until the first fill from a config. A fill from a content object leaves it unchanged,
    // so it may name an earlier troop.
    const Model::Configs::TroopsConfig* TroopsConfig() const { return troopsConfig_; }
    bool IsDefaultOpenAction() const { return isDefaultOpenAction_; }

    // The widgets are not owned by the card. Any of them may be empty or expired, so lock and
    // check before each use.
    std::weak_ptr<Platform::Image> squadImage_;
    std::weak_ptr<Platform::Image> nameBackground_;
    std::weak_ptr<Platform::Label> squadNameText_;
    std::weak_ptr<Platform::Image> squadRarityImage_;
    std::weak_ptr<SimpleGradient> shadowImage_;
    std::weak_ptr<UIButton> buttonShowTroopInfo_;
    static const Platform::SerializedMembers<UITroopCard>& Serialized();

protected:
    void Initialize() override;

private:
    void SetFound(bool isFound);
    void SetRarityLook(const Rarity* rarity);

    // Also listed in Serialized(), so it can be set before any fill. The config overload
    // overwrites it.
    bool isDefaultOpenAction_ = false;
    // Borrowed, never deleted here.
    const Model::Configs::TroopsConfig* troopsConfig_ = nullptr;
    std::function<void()> openAction_;
};

// The card of the card-draw summary: filled from its own properties, always found.
class UITroopCardForSummary final : public Platform::Component,
                                    public IUITroopCardContent,
                                    public IGachaSummaryTroopCard {
public:
    UITroopCardForSummary();
    ~UITroopCardForSummary() override;

    // The stars go straight to the star row and are not stored, so they are lost if no row is
    // bound at the time of the call.
    void SetContent(std::shared_ptr<const Platform::Sprite> icon, const Rarity* rarity, const std::string& localizedName,
                    int32_t stars) override;
    void SetContentVisible(bool isVisible) override;
    void PlayApperSound(Platform::AudioSource& source) override;

    bool IsFound() const override { return true; }
    // The inner card reads this and the next two getters while it is being filled. Later changes
    // to the fields do not show until SetContent runs again.
    std::shared_ptr<const Platform::Sprite> Icon() const override { return icon_; }
    const Rarity* GetRarity() const override { return rarity_; }
    const std::string& LocalizedName() const override { return localizedName_; }
    // The inner card's open action ends here, so a click runs it without effect.
    void OnClick() override {}

    std::weak_ptr<UITroopCard> uiTroopCard_;
    std::weak_ptr<Platform::CanvasGroup> canvasGroup_;
    std::weak_ptr<UIStars> uiStars_;
    // Shared ownership, unlike the widgets above. With no clip set, PlayApperSound stays silent.
    std::shared_ptr<const Platform::Clip> appearAudioClip_;
    static const Platform::SerializedMembers<UITroopCardForSummary>& Serialized();

private:
    std::shared_ptr<const Platform::Sprite> icon_;
    // Borrowed, and may be null, in which case the inner card's rarity colours stay as they are.
    const Rarity* rarity_ = nullptr;
    std::string localizedName_;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::UITroopCard, "Client.UITroopCard")
EMBER_TYPE_NAME(Client::UITroopCardForSummary, "Client.UITroopCardForSummary")
