#pragma once
// The tower-capture mode's two top-level screens: the map screen, which only opens the chapter
// map, and the battle screen (timer, both sides' unit totals, mission caption, pause and
// how-to-play buttons, and the letterbox bars of a screen narrower than the battle).

#include <cstdint>
#include <memory>

#include "base/TypeName.h"
#include "client/ui/screens/UIScreenBase.h"
#include "modes/bramble_siege/gameplay/IBrambleSiegeBattleScreen.h"
#include "platform/SceneNode.h"
#include "platform/resources/SerializedMembers.h"

namespace Platform {
class Image;
class Label;
}  // namespace Platform
namespace Client {
class UIButton;
}

namespace BrambleSiege::Screens {

class UIScreenBrambleSiegeMap final : public Client::UIScreenBase {
public:
    UIScreenBrambleSiegeMap();
    ~UIScreenBrambleSiegeMap() override;
    // The open map window takes the back key.
    void HandleBack() override;
    static const Platform::SerializedMembers<UIScreenBrambleSiegeMap>& Serialized();

protected:
    void Activate() override;
};

class UIScreenBrambleSiege final : public Client::UIScreenBase, public Gameplay::IBrambleSiegeBattleScreen {
public:
    UIScreenBrambleSiege();
    ~UIScreenBrambleSiege() override;

    void SetContent(const Gameplay::Data::Battlefield* battlefield, int32_t level) override;
    void Cleanup() override;
    void EnableFiller(float fraction) override;
    void DisableFiller() override;
    void HandleBack() override;

    // The pause popup of the running level; nothing when the battle's location names no row.
    void Pause();
    void ReturnToMap();
    const Gameplay::Data::Battlefield* Battlefield() const { return battlefield_; }
    // The tutorial locks these while its hint texts are up.
    std::shared_ptr<Client::UIButton> ButtonPause() const { return buttonPause_.lock(); }
    std::shared_ptr<Client::UIButton> ButtonInfo() const { return buttonInfo_.lock(); }

    static const Platform::SerializedMembers<UIScreenBrambleSiege>& Serialized();

protected:
    void Initialize() override;
    void Update() override;

private:
    void RefreshTexts();

    Platform::NodeHandle timer_;
    std::weak_ptr<Platform::Label> timerCaption_;
    std::weak_ptr<Platform::Label> captionOwnUnits_;
    std::weak_ptr<Platform::Label> captionEnemyUnits_;
    std::weak_ptr<Platform::Label> captionMission_;
    std::weak_ptr<Client::UIButton> buttonPause_;
    std::weak_ptr<Client::UIButton> buttonInfo_;
    std::weak_ptr<Platform::Image> fillerTop_;
    std::weak_ptr<Platform::Image> fillerBottom_;
    const Gameplay::Data::Battlefield* battlefield_ = nullptr;
};

}  // namespace BrambleSiege::Screens

EMBER_TYPE_NAME(BrambleSiege::Screens::UIScreenBrambleSiegeMap, "BrambleSiege.Screens.UIScreenBrambleSiegeMap")
EMBER_TYPE_NAME(BrambleSiege::Screens::UIScreenBrambleSiege, "BrambleSiege.Screens.UIScreenBrambleSiege")
