#pragma once
// The summary popup of what a chest gave: one troop card per troop received. Its setup is
// assembled screen by screen (a troops screen per troop kind, a hero screen per hero) and
// finished with a summary over the same lists.

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "base/TypeName.h"
#include "client/ui/framework/AbstractUISetup.h"
#include "client/ui/framework/UIWindowBase.h"
#include "platform/Resource.h"
#include "platform/SceneNode.h"
#include "platform/resources/SerializedMembers.h"

namespace Model::Configs {
class HeroConfig;
class TroopsConfig;
}  // namespace Model::Configs
namespace Platform {
class RawImage;
}

namespace Client {

class ResourceObjectCameraFollower;
class UIComponentBase;

struct UISetupTroopsScreen {
    const Model::Configs::TroopsConfig* TroopsConfig = nullptr;
    int32_t Amount = 0;
    int32_t Stars = 0;
};

struct UISetupHeroScreen {
    const Model::Configs::HeroConfig* HeroConfig = nullptr;
    int32_t Count = 0;
};

struct UISetupSummaryScreen {
    std::vector<UISetupTroopsScreen> Troops;
    std::vector<UISetupHeroScreen> Heroes;
};

class UISetupChestDrop final : public AbstractUISetup {
public:
    UISetupChestDrop();
    ~UISetupChestDrop() override;
    std::string_view TypeName() const override { return "UISetupChestDrop"; }

    void AddScreenTroops(UISetupTroopsScreen setup) { Troops.push_back(setup); }
    void AddScreenHero(UISetupHeroScreen setup) { Heroes.push_back(setup); }
    void Finish() { Summary = UISetupSummaryScreen{Troops, Heroes}; }

    std::vector<UISetupTroopsScreen> Troops;
    std::vector<UISetupHeroScreen> Heroes;
    std::optional<UISetupSummaryScreen> Summary;
};

class UIPopupChestDrop final : public UIPopupBase<UISetupChestDrop> {
public:
    UIPopupChestDrop();
    ~UIPopupChestDrop() override;
    // The troop cards now shown, in order.
    std::vector<Platform::SceneNode*> Cards() const;
    static const Platform::SerializedMembers<UIPopupChestDrop>& Serialized();

protected:
    void Initialize() override;
    bool SetContent(UISetupChestDrop& setup) override;
    void TearDown() override;

private:
    std::weak_ptr<UIComponentBase> claimButton_;
    std::shared_ptr<const Platform::NodeTemplate> troopCardTemplate_;
    Platform::NodeHandle summaryContent_;
    std::shared_ptr<const Platform::NodeTemplate> gachaTemplate_;
    std::weak_ptr<ResourceObjectCameraFollower> resourceFollower_;
    std::weak_ptr<Platform::RawImage> rawImage_;
    Platform::NodeHandle instance_;
    std::vector<Platform::NodeHandle> cards_;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::UISetupChestDrop, "Client.UISetupChestDrop")
EMBER_TYPE_NAME(Client::UIPopupChestDrop, "Client.UIPopupChestDrop")
