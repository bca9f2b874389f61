#pragma once
// One tower-capture level before its battle: its number, its star conditions with the stars
// already earned, and Play. The condition rows are shared with the pause and battle-end popups.

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "base/TypeName.h"
#include "client/ui/framework/AbstractUISetup.h"
#include "client/ui/framework/UIBase.h"
#include "client/ui/framework/UIWindowBase.h"
#include "platform/SceneNode.h"
#include "platform/resources/SerializedMembers.h"

namespace Model::Configs {
class BsLocationConfig;
class IBrambleSiegeStarCondition;
}  // namespace Model::Configs
namespace Platform {
class Label;
}
namespace Client {
class UIButton;
}

namespace BrambleSiege::Screens {

struct UISetupPopupBrambleSiegeMissions;
class UIPopupBrambleSiegeMissions;
class UIPopupBrambleSiegeMissionsElement;

}  // namespace BrambleSiege::Screens

EMBER_TYPE_NAME(BrambleSiege::Screens::UISetupPopupBrambleSiegeMissions, "BrambleSiege.Screens.UISetupPopupBrambleSiegeMissions")
EMBER_TYPE_NAME(BrambleSiege::Screens::UIPopupBrambleSiegeMissions, "BrambleSiege.Screens.UIPopupBrambleSiegeMissions")
EMBER_TYPE_NAME(BrambleSiege::Screens::UIPopupBrambleSiegeMissionsElement,
                "BrambleSiege.Screens.UIPopupBrambleSiegeMissionsElement")

namespace BrambleSiege::Screens {

struct UISetupPopupBrambleSiegeMissions : Client::AbstractUISetup {
    UISetupPopupBrambleSiegeMissions();
    explicit UISetupPopupBrambleSiegeMissions(const Model::Configs::BsLocationConfig* location);
    ~UISetupPopupBrambleSiegeMissions() override;
    std::string_view TypeName() const override { return "UISetupPopupBrambleSiegeMissions"; }

    const Model::Configs::BsLocationConfig* Location = nullptr;
};

// One star condition: its text, and an empty or a filled star.
class UIPopupBrambleSiegeMissionsElement final : public Client::UIBase {
public:
    static constexpr float FadedAlpha = 0.75f;

    UIPopupBrambleSiegeMissionsElement();
    ~UIPopupBrambleSiegeMissionsElement() override;

    // Row i shows condition i of the level, filled when its star was earned; with fading, the
    // filled rows are drawn at FadedAlpha. A condition id missing from the table throws.
    static void FillMissions(const Model::Configs::BsLocationConfig& location,
                             std::span<const std::weak_ptr<UIPopupBrambleSiegeMissionsElement>> rows,
                             bool fadeCompleted);
    void SetContent(const Model::Configs::IBrambleSiegeStarCondition& condition, bool filled, bool fadeCompleted);

    static const Platform::SerializedMembers<UIPopupBrambleSiegeMissionsElement>& Serialized();

private:
    std::weak_ptr<Platform::Label> caption_;
    Platform::NodeHandle starEmpty_;
    Platform::NodeHandle starFilled_;
};

using MissionRows = std::vector<std::weak_ptr<UIPopupBrambleSiegeMissionsElement>>;

class UIPopupBrambleSiegeMissions final : public Client::UIPopupBase<UISetupPopupBrambleSiegeMissions> {
public:
    UIPopupBrambleSiegeMissions();
    ~UIPopupBrambleSiegeMissions() override;

    // Asks for the level's battle; the battle's start closes the popup.
    void Play();

    static const Platform::SerializedMembers<UIPopupBrambleSiegeMissions>& Serialized();

protected:
    void Initialize() override;
    bool SetContent(UISetupPopupBrambleSiegeMissions& setup) override;

private:
    std::weak_ptr<Platform::Label> caption_;
    MissionRows elements_;
    std::weak_ptr<Client::UIButton> buttonPlay_;
    const Model::Configs::BsLocationConfig* location_ = nullptr;
};

}  // namespace BrambleSiege::Screens
