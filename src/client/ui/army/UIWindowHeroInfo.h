/*
 * Declares the hero window together with the setup object that tells it which hero, skin and mode
 * to show. A setup arrives in SetContent, and the window then keeps its own hero, skin and mode
 * fields, which the private refresh, skin and talent methods share. The previous and next buttons
 * feed a signed step into one method for heroes and another for skins. Configs are held as raw
 * pointers and layout widgets mostly as weak pointers, so the window owns neither; the camera
 * controller, element pool and default data source belong to it.
 */
#pragma once
// The full-screen window of one hero: its model on the hero's lobby background, header, shard
// bar, stats, active spell and first talent, with level-up, make-active, stepping through the
// found heroes and browsing the hero's skins. It changes state only through meta commands.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/TypeName.h"
#include "client/ui/army/HeroElementViews.h"
#include "client/ui/army/HeroWidgets.h"
#include "client/ui/framework/AbstractUISetup.h"
#include "client/ui/framework/IHeroInfoSetup.h"
#include "client/ui/framework/UIWindowBase.h"
#include "client/util/ScenePools.h"
#include "platform/SceneNode.h"
#include "platform/resources/SerializedMembers.h"

namespace Model::Configs {
// The types declared ahead here and below appear in this header only behind pointers, references
// and smart pointers, so a declaration is enough. Code that calls into them has to include their
// own headers.
class HeroConfig;
class HeroSkinConfig;
class HeroTalentConfig;
}  // namespace Model::Configs
namespace Meta::Managers {
class EventHeroProgressChanged;
class HeroesManager;
class HeroSkinManager;
class HeroTalentService;
}  // namespace Meta::Managers
namespace Platform {
class Camera;
class ContentSizeFitter;
class Label;
class NodeTemplate;
class RawImage;
}  // namespace Platform

namespace Client {

class CameraHeroInfoController;
class CameraHeroInfoSettings;
class CustomScrollRect;
class ResourceObjectCameraFollower;
class SetCanvasBoundsIOS;
class ShowcaseObject;
class UIButton;
class UIButtonStyleSwitcher;
class UICurrencyReward;
class UIEffectToggle;
class UIHeroShowcase;
class UISpellDescriptionInfo;
class UIStatsDescriptionInfo;

// The numbers are part of the contract: SetHeroInfo gets the mode as a plain integer and casts it,
// so 3 arrives as Skin. Renumbering or inserting a value changes what such callers open.
enum class UIWindowHeroInfoMode : int32_t { Initial = 0, Default = 1, JustInfo = 2, Skin = 3, JustSkin = 4 };

// The IHeroInfoSetup base lets a caller fill in the setup without knowing this window's mode enum.
struct UISetupWindowHeroInfo : AbstractUISetup, IHeroInfoSetup {
    UISetupWindowHeroInfo();
    UISetupWindowHeroInfo(const Model::Configs::HeroConfig* hero, const Model::Configs::HeroSkinConfig* skin,
                          UIWindowHeroInfoMode mode);
    ~UISetupWindowHeroInfo() override;
    std::string_view TypeName() const override { return "UISetupWindowHeroInfo"; }
    // Replaces all three fields at once, so a null skin clears an earlier one. The cast does no
    // range check; the caller must pass 0 to 4.
    void SetHeroInfo(const Model::Configs::HeroConfig* hero, const Model::Configs::HeroSkinConfig* skin,
                     int32_t mode) override {
        TargetHero = hero;
        TargetHeroSkin = skin;
        Mode = static_cast<UIWindowHeroInfoMode>(mode);
    }

    // Not owned: the configs must outlive the setup. Both pointers stay null until a constructor
    // or SetHeroInfo sets them.
    const Model::Configs::HeroConfig* TargetHero = nullptr;
    const Model::Configs::HeroSkinConfig* TargetHeroSkin = nullptr;
    UIWindowHeroInfoMode Mode = UIWindowHeroInfoMode::Initial;
};

class UIWindowHeroInfo : public UIWindowBase<UISetupWindowHeroInfo> {
public:
    static constexpr int32_t SkinsCountThreshold = 3;
    static constexpr float UpgradeEffectLifetime = 3.0f;

    UIWindowHeroInfo();
    // Defined out of line because cameraController_ is a unique_ptr to a type that is incomplete
    // here, and deleting it needs the full definition.
    ~UIWindowHeroInfo() override;

    bool IsUnique() const override { return true; }
    void Final() override;
    // Forwards to Back so that both entry points leave the window by the same path.
    void HandleBack() override { Back(); }
    const CurrencyVisibilitySet* CurrencyVisibilityEntries() override;

    void SetMode(UIWindowHeroInfoMode mode);
    void Back();
    void ButtonUpgradeHeroClicked();
    void ButtonSelectClicked();
    // Both hero buttons share SelectNextHero and differ only in the sign of the step, so stepping
    // rules belong there.
    void ButtonPrevHeroClicked() { SelectNextHero(-1); }
    void ButtonNextHeroClicked() { SelectNextHero(1); }
    void ButtonModeInfoClicked();
    void ButtonModeSkinsClicked();
    void ButtonStatsInfoClicked();
    void ButtonSkinPrevClicked() { TrySelectNextSkin(-1); }
    void ButtonSkinNextClicked() { TrySelectNextSkin(1); }
    void TrySelectSkin(const Model::Configs::HeroSkinConfig& skin);
    bool IsMaxLevel();

    UIWindowHeroInfoMode CurrentMode() const { return currentInfoMode_; }
    UIWindowHeroInfoMode PreviousMode() const { return prevInfoMode_; }
    // Null until a hero has been selected, so callers must check it.
    const Model::Configs::HeroConfig* SelectedHero() const { return selectedHeroConfig_; }
    // Returns the window's own list, not a copy; a caller that keeps the reference sees later
    // changes, and its iterators may become invalid.
    const std::vector<const Model::Configs::HeroConfig*>& Heroes() const { return heroes_; }
    const std::string& CurrentSkinKey() const { return currentSkinKey_; }
    const std::vector<const Model::Configs::HeroSkinConfig*>& CurrentSkins() const { return currentSkins_; }
    // Returned by value: the caller's shared pointers keep the elements alive for as long as it
    // holds the vector.
    std::vector<std::shared_ptr<UIWindowHeroSkinElement>> SkinElements();
    // Counts map entries, not living models. The map holds weak pointers, so three entries with
    // one destroyed model still give 3.
    size_t CachedModels() const { return currentSkinsCache_.size(); }
    size_t CachedBackgrounds() const { return lobbyCache_.size(); }
    const Model::Configs::HeroTalentConfig* ShownTalent() const { return firstHeroTalentConfig_; }
    // Ownership stays with the window, so the pointer must not be kept beyond it. It is null while
    // no controller exists.
    CameraHeroInfoController* CameraController() const { return cameraController_.get(); }

    // Layout references and values.
    std::vector<Platform::NodeHandle> modeDefault_;
    // Each mode except Initial has its own node list, so a new mode needs a list here and handling
    // in SwitchGroups.
    std::vector<Platform::NodeHandle> modeJustInfo_;
    std::vector<Platform::NodeHandle> modeSkin_;
    std::vector<Platform::NodeHandle> modeJustSkin_;
    // The weak references do not keep widgets alive; lock each one and handle a null result before
    // use.
    std::weak_ptr<UIHeroHeader> uiHeroHeader_;
    std::weak_ptr<UIHeroProgressLevel> uiHeroLevelSlider_;
    std::weak_ptr<Platform::Label> healthText_;
    std::weak_ptr<Platform::Label> defenseText_;
    std::weak_ptr<Platform::Label> damageText_;
    std::weak_ptr<UIButton> upgradeButton_;
    std::weak_ptr<UIButtonStyleSwitcher> upgradeButtonStyleSwitcher_;
    std::weak_ptr<UIEffectToggle> upgradeButtonToggle_;
    std::weak_ptr<UICurrencyReward> upgradePrice_;
    std::weak_ptr<Platform::Label> upgradePriceFree_;
    std::weak_ptr<UIButton> buttonSelect_;
    Platform::NodeHandle objectSelected_;
    std::weak_ptr<UIButton> buttonModeInfo_;
    std::weak_ptr<UIButton> buttonModeSkins_;
    std::weak_ptr<UIButton> buttonStatsInfo_;
    std::weak_ptr<UIButton> buttonPrevHero_;
    std::weak_ptr<UIButton> buttonNextHero_;
    std::weak_ptr<UIButton> buttonBack_;
    std::weak_ptr<UIPopupHeroesElementSpell> activeSpell_;
    std::weak_ptr<UIPopupHeroesElementTalentController> uiPopupHeroesElementTalentController_;
    Platform::NodeHandle objectSeparator_;
    std::weak_ptr<UIStatsDescriptionInfo> uiStatsDescriptionInfo_;
    Platform::NodeHandle statsTarget_;
    std::weak_ptr<UISpellDescriptionInfo> uiSpellDescriptionInfo_;
    std::weak_ptr<UIHeroShowcase> showcase_;
    std::weak_ptr<ResourceObjectCameraFollower> follower_;
    std::weak_ptr<Platform::RawImage> rawImage_;
    std::weak_ptr<Platform::Camera> camera_;
    std::weak_ptr<SetCanvasBoundsIOS> safeZone_;
    // Shared and const: the window keeps the settings alive but cannot change them through this
    // pointer.
    std::shared_ptr<const CameraHeroInfoSettings> cameraHeroesSettings_;
    std::shared_ptr<const Platform::NodeTemplate> upgradeEffect_;
    Platform::NodeHandle lobbyRoot_;
    Platform::NodeHandle root_;
    std::shared_ptr<const Platform::NodeTemplate> template_;
    std::weak_ptr<CustomScrollRect> scrollRect_;
    std::weak_ptr<Platform::ContentSizeFitter> contentSizeFitter_;
    std::weak_ptr<UIButton> buttonSkinPrev_;
    std::weak_ptr<UIButton> buttonSkinNext_;
    int32_t upgradePriceNotFoundHeroes_ = 2000;

    static const Platform::SerializedMembers<UIWindowHeroInfo>& Serialized();
    void LocalizationChanged(const std::string& language) override;

protected:
    bool SetContent(UISetupWindowHeroInfo& setup) override;
    void Initialize() override;
    void Activate() override;
    void TearDown() override;
    void Subscribe() override;
    void Unsubscribe() override;

private:
    // The hero is required, while the skin is a pointer and may be null.
    void SetHeroContent(const Model::Configs::HeroConfig& hero, const Model::Configs::HeroSkinConfig* skin);
    void RefreshContent();
    void RefreshSkin();
    void RefreshLevel();
    void RefreshActiveMarker();
    void RefreshStats();
    void RefreshPrice();
    void RefreshActiveSpell();
    void SetTalents();
    void RefreshSelectButton();
    void RefreshArrows();
    void SelectNextHero(int32_t direction);
    void ShowTalent(const Model::Configs::HeroTalentConfig* talent, bool touchSeparator);
    int32_t ShownLevel() const;
    void SwitchGroups(UIWindowHeroInfoMode mode);

    void InitSkinMode();
    void FillSkins(const Model::Configs::HeroConfig& hero);
    void RebuildSkinElements();
    void TrySelectNextSkin(int32_t direction);
    void ShowSkin(const Model::Configs::HeroSkinConfig& skin);
    void ShowLobbyBackground(const Model::Configs::HeroSkinConfig& skin);
    void HideCurrentModel();
    // Takes a reference, so a caller starting from a weak pointer must lock it first and hold the
    // result during the call.
    void ShowModel(ShowcaseObject& model);
    void OnHeroProgressChanged(Meta::Managers::EventHeroProgressChanged& event);

    // Both modes begin as Initial, so CurrentMode and PreviousMode are equal before the first
    // switch.
    UIWindowHeroInfoMode prevInfoMode_ = UIWindowHeroInfoMode::Initial;
    UIWindowHeroInfoMode currentInfoMode_ = UIWindowHeroInfoMode::Initial;
    const Model::Configs::HeroConfig* selectedHeroConfig_ = nullptr;
    const Model::Configs::HeroSkinConfig* selectedHeroSkin_ = nullptr;
    std::vector<const Model::Configs::HeroConfig*> heroes_;
    std::unique_ptr<DefaultHeroDataSource> defaultHeroDataSource_;
    const Model::Configs::HeroTalentConfig* firstHeroTalentConfig_ = nullptr;
    bool isActivated_ = false;
    bool subscribed_ = false;

    std::unique_ptr<CameraHeroInfoController> cameraController_;
    std::map<std::string, Platform::NodeHandle> lobbyCache_;
    Platform::NodeHandle currentLobbyInstance_;

    std::unique_ptr<ComponentObjectPoolSceneNodeUI<UIWindowHeroSkinElement>> pool_;
    // Stored separately from selectedHeroConfig_; assigning one does not update the other.
    const Model::Configs::HeroConfig* heroConfig_ = nullptr;
    std::vector<const Model::Configs::HeroSkinConfig*> currentSkins_;
    // An entry can outlast its model, so finding a key is not enough: only a successful lock is a
    // usable hit.
    std::map<std::string, std::weak_ptr<ShowcaseObject>> currentSkinsCache_;
    std::weak_ptr<ShowcaseObject> currentSkinInstance_;
    std::string currentSkinKey_;

    std::shared_ptr<Meta::Managers::HeroesManager> heroesManager_;
    std::shared_ptr<Meta::Managers::HeroTalentService> heroTalentService_;
    std::shared_ptr<Meta::Managers::HeroSkinManager> heroSkinManager_;
};

}  // namespace Client

// The registered names carry the "Client." prefix, while the setup's TypeName() returns the bare
// class name, so the two strings are not interchangeable as keys.
EMBER_TYPE_NAME(Client::UISetupWindowHeroInfo, "Client.UISetupWindowHeroInfo")
EMBER_TYPE_NAME(Client::UIWindowHeroInfo, "Client.UIWindowHeroInfo")
