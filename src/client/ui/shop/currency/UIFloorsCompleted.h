#pragma once
// The library's floor progress: the floor reached of the season's floors, its rating, a bar,
// the previous best, and a hint with the season's talent books.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/TypeName.h"
#include "client/ui/framework/UIBase.h"
#include "platform/SceneNode.h"
#include "platform/resources/SerializedMembers.h"

namespace Model::Configs {
class ILibraryLevel;
}
namespace Meta::Managers {
class LibraryService;
class CurrencyAlias;
}  // namespace Meta::Managers
namespace Meta::BusEvents::BlackTower {
class EventLibraryFloorReached;
class EventLibraryFloorUnlocked;
}  // namespace Meta::BusEvents::BlackTower
namespace Platform {
class Label;
class Slider;
}  // namespace Platform

namespace Client {

class UIButton;
class UISimplePopupMultistring;

class UIFloorsCompleted final : public UIBase {
public:
    UIFloorsCompleted();
    ~UIFloorsCompleted() override;

    // The floor entry of a floor: one below it inside 1..floorsCount, else the first.
    static int32_t GetVisualFloor(int32_t actualFloor, int32_t floorsCount);
    // A treasure level's talent-currency rewards; 0 for other levels.
    int32_t CalculateTalentBook(const Model::Configs::ILibraryLevel* level);

    void RefreshContent();
    void ButtonHintCurrentFloorClicked();
    // The hint's lines for the current floor.
    std::vector<std::string> HintLines();

    static const Platform::SerializedMembers<UIFloorsCompleted>& Serialized();

protected:
    void Initialize() override;
    void Activate() override;
    void Subscribe() override;
    void Unsubscribe() override;

private:
    std::shared_ptr<Meta::Managers::LibraryService> Library();
    void OnFloorReached(Meta::BusEvents::BlackTower::EventLibraryFloorReached& event);
    void OnFloorUnlocked(Meta::BusEvents::BlackTower::EventLibraryFloorUnlocked& event);

    std::weak_ptr<Platform::Label> captionFloors_;
    std::weak_ptr<Platform::Label> captionFloorRating_;
    std::weak_ptr<Platform::Slider> slider_;
    std::weak_ptr<Platform::Slider> sliderPrevious_;
    Platform::NodeHandle sceneNodeFlag_;
    std::weak_ptr<UIButton> buttonHintCurrentFloor_;
    std::weak_ptr<UISimplePopupMultistring> simplePopupCurrentFloor_;
    std::shared_ptr<Meta::Managers::LibraryService> libraryService_;
    std::shared_ptr<Meta::Managers::CurrencyAlias> currencyAlias_;
    bool subscribed_ = false;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::UIFloorsCompleted, "Client.UIFloorsCompleted")
