#pragma once
// The test battle panel's unit gallery: one line per unit type (troops, then heroes), one
// card per level; touching a card selects that type and level for the next battlefield click.

#include <memory>
#include <string>
#include <vector>

#include "base/TypeName.h"
#include "client/ui/framework/UIBase.h"
#include "client/ui/framework/UISquadInfo.h"
#include "platform/SceneNode.h"
#include "platform/resources/SerializedMembers.h"

namespace Model::Configs {
class IConfigManager;
class IUnit;
class IUnitStats;
}  // namespace Model::Configs
namespace Platform {
class Label;
}
namespace Client {
class TestBattleService;
}

namespace DevTools {

struct UICheatsTestBattleLineElementData {
    const Model::Configs::IUnit* Unit = nullptr;
    const Model::Configs::IUnitStats* Stats = nullptr;
};

struct UICheatsTestBattleLineElementDataGroup {
    std::string Title;
    std::vector<UICheatsTestBattleLineElementData> Data;
};

// Troops with both templates (when listed) ordered by Order, then heroes whose primary skin
// has a battle template and whose Order is not negative, ordered the same way; equal orders
// keep table order.
std::vector<UICheatsTestBattleLineElementDataGroup> BuildTestBattleGallery(Model::Configs::IConfigManager& configs,
                                                                           bool showTroops);

class UICheatsTestBattleLineElement final : public Client::UISquadInfoBase {
public:
    UICheatsTestBattleLineElement();
    ~UICheatsTestBattleLineElement() override;

    void SetContent(const Model::Configs::IUnit* unit, const Model::Configs::IUnitStats* stats);
    void OnPointerDown(Platform::PointerEventData& data) override;

    bool IsMarked() const;
    // The card touched last, across every panel.
    static UICheatsTestBattleLineElement* SelectedView() { return selectedView_; }

    static const Platform::SerializedMembers<UICheatsTestBattleLineElement>& Serialized();

protected:
    void Initialize() override;

private:
    Platform::NodeHandle selected_;
    const Model::Configs::IUnit* unit_ = nullptr;
    const Model::Configs::IUnitStats* stats_ = nullptr;
    std::shared_ptr<Client::TestBattleService> testBattleService_;
    static inline UICheatsTestBattleLineElement* selectedView_ = nullptr;
};

class UICheatsTestBattleLine final : public Client::UIBase {
public:
    UICheatsTestBattleLine();
    ~UICheatsTestBattleLine() override;

    void SetContent(const UICheatsTestBattleLineElementDataGroup& group);
    const std::vector<std::weak_ptr<UICheatsTestBattleLineElement>>& Items() const { return items_; }

    static const Platform::SerializedMembers<UICheatsTestBattleLine>& Serialized();

private:
    std::weak_ptr<Platform::Label> title_;
    std::vector<std::weak_ptr<UICheatsTestBattleLineElement>> items_;
};

}  // namespace DevTools

EMBER_TYPE_NAME(DevTools::UICheatsTestBattleLineElement, "DevTools.UICheatsTestBattleLineElement")
EMBER_TYPE_NAME(DevTools::UICheatsTestBattleLine, "DevTools.UICheatsTestBattleLine")
