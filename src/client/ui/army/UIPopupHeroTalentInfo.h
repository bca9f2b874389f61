/*
 * Declares the talent popup and the setup that opens it. The setup carries a pointer to the
 * talent's config; the window copies that pointer in SetContent, and Refresh works from the copy.
 * The config objects are not owned here and must outlive the popup, while the effect rows are
 * shared with the pool that hands them out.
 */
#pragma once
// A talent's popup: its name, description and effect values per level, and the button that
// upgrades it, or that says which hero level the next talent level needs.

#include <memory>
#include <vector>

#include "base/TypeName.h"
#include "client/ui/framework/AbstractUISetup.h"
#include "client/ui/framework/UIWindowBase.h"
#include "client/util/ScenePools.h"
#include "platform/SceneNode.h"
#include "platform/resources/SerializedMembers.h"

namespace Model::Configs {
class HeroTalentConfig;
class HeroTalentLevelConfig;
}  // namespace Model::Configs
namespace Meta::Managers {
class HeroTalentService;
}
namespace Platform {
class Label;
class NodeTemplate;
}  // namespace Platform

namespace Client {

class UIButton;
class UIButtonCurrencyPrice;
class UIPopupHeroesElementTalentController;
class UISimplePopupMultistring;
class UISpellDescriptionCharacteristic;

struct UISetupPopupHeroTalentInfo : AbstractUISetup {
    UISetupPopupHeroTalentInfo();
    explicit UISetupPopupHeroTalentInfo(const Model::Configs::HeroTalentConfig* talent);
    ~UISetupPopupHeroTalentInfo() override;
    std::string_view TypeName() const override { return "UISetupPopupHeroTalentInfo"; }

    // Not owned. Null is allowed while the setup is being built, but SetContent throws on it.
    const Model::Configs::HeroTalentConfig* HeroTalentConfig = nullptr;
};

class UIPopupHeroTalentInfo : public UIPopupBase<UISetupPopupHeroTalentInfo> {
public:
    static constexpr const char* AnalyticsSource = "hero_talent";

    UIPopupHeroTalentInfo();
    // Defined in the .cpp, where the row type used by the pool is complete; here it is only
    // declared.
    ~UIPopupHeroTalentInfo() override;

    const CurrencyVisibilitySet* CurrencyVisibilityEntries() override;
    // Does nothing until SetContent has stored a talent. Repeated calls are fine, as the rows are
    // rebuilt each time.
    void Refresh();
    void OnUpgradeClicked();
    void OnUpgradeUnavailableClicked();
    // Either price button tapped without the currency.
    void OnLockedClick();
    void OnInfoClicked();

    // Returns a copy of the list, but the rows are the live ones: the next Refresh gives them back
    // to the pool and may fill them anew.
    std::vector<std::shared_ptr<UISpellDescriptionCharacteristic>> Rows() const { return rows_; }

    // Layout references.
    std::weak_ptr<UIPopupHeroesElementTalentController> uiPopupHeroesElementTalentController_;
    std::weak_ptr<Platform::Label> captionTalentName_;
    std::weak_ptr<Platform::Label> captionTalentDescription_;
    Platform::NodeHandle rootSpellDescription_;
    std::shared_ptr<const Platform::NodeTemplate> template_;
    // At most one of these two buttons is visible after Refresh, and neither when there is no next
    // level.
    std::weak_ptr<UIButtonCurrencyPrice> buttonUpgrade_;
    std::weak_ptr<UIButtonCurrencyPrice> buttonUpgradeUnavailable_;
    std::weak_ptr<UIButton> buttonInfo_;
    std::weak_ptr<UISimplePopupMultistring> uiSimplePopup_;
    static const Platform::SerializedMembers<UIPopupHeroTalentInfo>& Serialized();

protected:
    bool SetContent(UISetupPopupHeroTalentInfo& setup) override;
    void Initialize() override;

private:
    Meta::Managers::HeroTalentService& HeroTalentService();

    std::unique_ptr<ComponentObjectPoolSceneNodeUI<UISpellDescriptionCharacteristic>> pool_;
    std::vector<std::shared_ptr<UISpellDescriptionCharacteristic>> rows_;
    const Model::Configs::HeroTalentConfig* talentConfig_ = nullptr;
    // Set only when Refresh finds an upgrade that is not available yet; null before that, and the
    // hint is then skipped.
    const Model::Configs::HeroTalentLevelConfig* talentUpgradeConfig_ = nullptr;
    std::shared_ptr<Meta::Managers::HeroTalentService> heroTalentService_;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::UISetupPopupHeroTalentInfo, "Client.UISetupPopupHeroTalentInfo")
EMBER_TYPE_NAME(Client::UIPopupHeroTalentInfo, "Client.UIPopupHeroTalentInfo")
