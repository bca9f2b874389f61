#pragma once
// The small label over a battlefield cell: the squad's level, its rarity's star and the
// can-upgrade mark; with a watch position it follows that world point on screen. The cell
// display and the formation sharing take labels from one pool service.

#include <cstdint>
#include <memory>
#include <optional>

#include "base/TypeName.h"
#include "client/ui/framework/UIBase.h"
#include "client/util/ObjectPool.h"
#include "platform/Resource.h"
#include "platform/SceneNode.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector3.h"
#include "platform/resources/SerializedMembers.h"
#include "services/IServiceLocator.h"

namespace Model::Configs {
class RarityConfig;
}
namespace Platform {
class Image;
class Label;
}  // namespace Platform

namespace Client {

class UIArmyCell : public UIBase {
public:
    UIArmyCell();
    ~UIArmyCell() override;

    void SetContent(int32_t level, const Model::Configs::RarityConfig* rarity, bool showUpgradeMark);
    // The label follows the point from now on.
    void SetWatchPosition(Platform::Vector3 position) { watchPosition_ = position; }
    const std::optional<Platform::Vector3>& WatchPosition() const { return watchPosition_; }

    static const Platform::SerializedMembers<UIArmyCell>& Serialized();

protected:
    void Initialize() override;
    void LateUpdate() override;

private:
    Platform::NodeHandle canUpgradeMark_;
    std::weak_ptr<Platform::Image> starImage_;
    std::weak_ptr<Platform::Label> levelText_;
    Platform::Vector3 offset_;
    std::optional<Platform::Vector3> watchPosition_;
    Platform::Rect layoutRect_;
};

class UIArmyCellManager final : public Meta::Core::ServiceLocation::IServiceLocation {
public:
    static constexpr const char* TemplatePath = "UI/Elements/UIArmyCell";

    UIArmyCellManager();
    ~UIArmyCellManager() override;

    void Initialize(Meta::Core::ServiceLocation::IServiceLocator& locator) override;
    std::shared_ptr<UIArmyCell> Get();
    // None is ignored.
    void Release(const std::shared_ptr<UIArmyCell>& label);
    // How many times the label template was loaded.
    int32_t TemplateLoads() const { return templateLoads_; }

private:
    void MakePool();
    std::shared_ptr<UIArmyCell> Create();

    std::shared_ptr<const Platform::NodeTemplate> uiArmyCellTemplate_;
    std::unique_ptr<ObjectPool<std::shared_ptr<UIArmyCell>>> pool_;
    int32_t templateLoads_ = 0;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::UIArmyCell, "Client.UIArmyCell")
EMBER_TYPE_NAME(Client::UIArmyCellManager, "Client.UIArmyCellManager")
