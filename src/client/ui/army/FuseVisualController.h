#pragma once
// The fusing effect of the fuse window: on a fuse it binds the effect's glow and shake tracks
// to the current rarity card, plays the effect, and after a delay shows the new card on the
// reveal layer (made on first use and kept for the window's life). Dismissing the card resets
// the effect's parts.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/TypeName.h"
#include "platform/Component.h"
#include "platform/SceneNode.h"
#include "platform/resources/SerializedMembers.h"

namespace Model::Configs {
class TroopsConfig;
}
namespace Platform {
class Image;
class PlayableDirector;
}  // namespace Platform

namespace Client {

class EventCardsFusedPopupClosed;
class EventSquadsFused;
class GachaManagerFuseCard;
class UICardSwipesController;

class FuseVisualController : public Platform::Component {
public:
    static constexpr const char* BindingKeyCardTimelineName = "Activation Track (11)";
    static constexpr const char* BindingKeyCardTweenName = "Activation Track (10)";
    // Where the reveal layer's template lives.
    static constexpr const char* RevealResourcesPath = "UI/GachaManagerFuseCard";

    FuseVisualController();
    ~FuseVisualController() override;

    void OnSquadsFused(const EventSquadsFused& event);
    void OnCardsFusedPopupClosed(const EventCardsFusedPopupClosed& event);
    // The reveal layer, once made.
    std::shared_ptr<GachaManagerFuseCard> RevealLayer() const { return gachaManagerFuseCard_.lock(); }
    const std::string& CardTimelineKey() const { return cardTimelineKey_; }
    const std::string& CardTweenKey() const { return cardTweenKey_; }

    static const Platform::SerializedMembers<FuseVisualController>& Serialized();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void ShowFinalCard();
    void ResetEffect();

    Platform::NodeHandle mainEffect_;
    float delayBeforeFinalCard_ = 1.0f;
    Platform::NodeHandle fuseGlow_;
    Platform::NodeHandle slotChooser_;
    Platform::NodeHandle lightning1_;
    Platform::NodeHandle lightning2_;
    std::vector<Platform::NodeHandle> electricDeath_;
    std::vector<Platform::NodeHandle> tweenObjects_;
    Platform::NodeHandle bigCardTween_;
    std::weak_ptr<Platform::Image> cardGlow1_;
    std::weak_ptr<Platform::Image> cardGlow2_;
    Platform::NodeHandle cardGlowEffect_;
    std::vector<std::weak_ptr<Platform::Image>> miniGlows_;
    std::weak_ptr<Platform::Image> backgroundGlow_;
    std::weak_ptr<UICardSwipesController> swipesController_;
    std::weak_ptr<Platform::PlayableDirector> mainTimeline_;
    Platform::NodeHandle revealParent_;

    std::weak_ptr<GachaManagerFuseCard> gachaManagerFuseCard_;
    const Model::Configs::TroopsConfig* troopsConfig_ = nullptr;
    int32_t stars_ = 0;
    std::string cardTimelineKey_;
    std::string cardTweenKey_;
    bool subscribed_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Client

EMBER_TYPE_NAME(Client::FuseVisualController, "Client.FuseVisualController")
