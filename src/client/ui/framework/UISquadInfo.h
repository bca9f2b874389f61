/*
 * Splits the card into a base that turns a squad or unit configuration into a picture and an
 * inventory card that adds gestures and display modes. The base remembers the squad, unit and
 * rarity, and the derived card reads them back for its drag look and for the squad that a tap or
 * drag acts on. Gesture and view are separate states: one follows the pointer and the hold timer,
 * the other says which nodes are showing. SetContent with a squad has to run before a gesture can
 * act on one.
 */
#pragma once
// The squad card: the unit's icon, level and rarity look; and the inventory's card, which
// decides between a tap, a scroll of its list and a drag onto the battlefield.

#include <cstdint>
#include <memory>
#include <optional>

#include "base/TypeName.h"
#include "client/ui/framework/UIBase.h"
#include "platform/Color.h"
#include "platform/SceneNode.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/resources/SerializedMembers.h"
#include "platform/ui/EventData.h"
#include "records/army/SquadData.h"

namespace Model::Configs {
class IUnit;
}
namespace Meta::Managers {
class PlayerSquadsManager;
}
namespace Platform {
class Image;
class Label;
class LayoutElement;
}  // namespace Platform

namespace Client {

class InfinityScrollRect;
struct Rarity;

class UISquadInfoBase : public UIBase {
public:
    UISquadInfoBase();
    ~UISquadInfoBase() override;

    // Shows the squad's unit (a hero, else a troop) at the squad's level; nothing for an
    // unknown unit.
    void SetContent(const Meta::Army::SquadData& squad);
    // Changes the picture only; ContentSquad keeps whatever the squad overload stored last, or
    // stays empty.
    void SetContent(const Model::Configs::IUnit& unit, int32_t level);
    const std::optional<Meta::Army::SquadData>& ContentSquad() const { return contentSquad_; }

    void SetParts(const std::shared_ptr<Platform::Image>& icon, const std::shared_ptr<Platform::Label>& level,
                  const std::shared_ptr<Platform::Image>& rarityImage,
                  const std::shared_ptr<Platform::Image>& rarityStar);

    static const Platform::SerializedMembers<UISquadInfoBase>& Serialized();

protected:
    // Lets a derived card ask for updates, which the public constructor does not do.
    explicit UISquadInfoBase(Platform::ComponentUpdates updates);
    // The rarity of the unit shown last, or null.
    const Rarity* ShownRarity() const { return rarity_; }
    const Model::Configs::IUnit* ShownUnit() const { return unit_; }

    // Defined in the source file, so it can be instantiated only there.
    template <typename T>
    static const Platform::SerializedMembers<T>& Members();

    std::weak_ptr<Platform::Image> imageIcon_;
    std::weak_ptr<Platform::Label> captionLevel_;
    std::weak_ptr<Platform::Image> rarityImage_;
    std::weak_ptr<Platform::Image> rarityStar_;
    std::optional<Meta::Army::SquadData> contentSquad_;

private:
    // Neither this nor unit_ is owned; both point into configuration that must outlive its use
    // here.
    const Rarity* rarity_ = nullptr;
    const Model::Configs::IUnit* unit_ = nullptr;
};

class UISquadInfo : public UISquadInfoBase,
                    public Platform::IInitializePotentialDragHandler,
                    public Platform::IBeginDragHandler,
                    public Platform::IDragHandler,
                    public Platform::IEndDragHandler,
                    public Platform::IPointerUpHandler {
public:
    // Hold leads to Drag or Scrolling, and neither of those leads to the other; each ends by going
    // back to None.
    enum class DragState { None = 0, Hold = 1, Drag = 2, Scrolling = 3 };
    // Unset exists so that the first SetViewMode call differs from the current state and is
    // applied.
    enum class ViewState { Unset = 0, UI = 1, UIDrag = 2, NonUIDrag = 3 };
    static constexpr Platform::Vector3 ReleasedPosition{2000.0f, 2000.0f, 0.0f};

    UISquadInfo();
    ~UISquadInfo() override;

    void SetContent(const Meta::Army::SquadData& squad, bool isUpgradeAvailable);
    void SetUpgradeVisibility(bool isVisible);
    void SetRelease(bool released);
    void SetViewMode(ViewState state);
    void SetDragTintVisibility(bool isVisible);
    // True for the pointer that last armed a hold; OnEndDrag uses it to filter out other fingers.
    bool IsEventValid(const Platform::PointerEventData& data) const {
        return data.PointerId == DragPointerId;
    }

    void OnPointerDown(Platform::PointerEventData& data) override;
    void OnInitializePotentialDrag(Platform::PointerEventData& data) override;
    void OnBeginDrag(Platform::PointerEventData& data) override;
    void OnDrag(Platform::PointerEventData& data) override;
    void OnEndDrag(Platform::PointerEventData& data) override;
    void OnPointerUp(Platform::PointerEventData& data) override;

    DragState CurrentDragState() const { return currentDragState_; }
    ViewState CurrentViewState() const { return currentViewState_; }
    Platform::SceneNode* ContentSquadView() const { return contentSquadView_.Get(); }
    void SetContentSquadView(Platform::SceneNode* view) {
        // Keeps a handle to the preview node, so the card does not own it; passing null clears it.
        contentSquadView_ = view ? view->Handle() : Platform::NodeHandle();
    }

    bool IsDragFromPanel = false;
    int32_t DragPointerId = 0;

    static const Platform::SerializedMembers<UISquadInfo>& Serialized();

protected:
    void Initialize() override;
    void Update() override;

private:
    // Does nothing if a drag is already running, so either trigger may call it.
    void BeginDrag();
    void EndDrag(Platform::PointerEventData* data);
    void UpdateDraggedView();
    void ShowPreview(bool visible);

    // Modes.
    Platform::NodeHandle defaultContent_;
    Platform::NodeHandle defaultStar_;
    Platform::NodeHandle dragContent_;
    std::weak_ptr<Platform::LayoutElement> layoutElement_;
    // Stuff.
    std::weak_ptr<Platform::Image> upgradeFlag_;
    Platform::Color colorTint_{0.5f, 0.5f, 0.5f, 1.0f};
    // Drag look.
    std::weak_ptr<Platform::Label> captionLevelDrag_;
    std::weak_ptr<Platform::Image> rarityStarDrag_;
    std::weak_ptr<Platform::Image> upgradeFlagDrag_;
    std::weak_ptr<Platform::Label> captionSquadName_;
    // Drag settings.
    float dragDelay_ = 0.25f;
    // Distance in pointer units that a hold may wander before it becomes a scroll; exactly 10
    // still counts as holding.
    float maxHoldDistance_ = 10.0f;
    // Both limits are exclusive and measured in degrees from straight up. The default range covers
    // sideways moves and part of the downward ones: 90 is inside, while 0 and 180 are outside and
    // can scroll.
    float angleForDrag1_ = 45.0f;
    float angleForDrag2_ = 145.0f;
    // State.
    Platform::NodeHandle contentSquadView_;
    DragState currentDragState_ = DragState::None;
    // Weak, because the list is an ancestor of the card and must not be kept alive by it.
    std::weak_ptr<InfinityScrollRect> parentList_;
    Platform::Vector2 pointDown_;
    Platform::Vector2 pointStartDrag_;
    // The time at which the hold runs out, in seconds since startup, despite the name.
    double startHoldTs_ = 0.0;
    ViewState currentViewState_ = ViewState::Unset;
    std::shared_ptr<Meta::Managers::PlayerSquadsManager> squadsManager_;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::UISquadInfoBase, "Client.UISquadInfoBase")
EMBER_TYPE_NAME(Client::UISquadInfo, "Client.UISquadInfo")
