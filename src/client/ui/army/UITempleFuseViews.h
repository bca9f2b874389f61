#pragma once
// The small views of the fuse window: a squad tile of its list, a list row (squads or a section
// header), a slot the chosen squads go into, and a closed rarity card of its carousel.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/TypeName.h"
#include "client/ui/framework/UIBase.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UIEvent.h"
#include "client/ui/framework/UISquadInfo.h"
#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/SceneNode.h"
#include "platform/resources/SerializedMembers.h"
#include "records/army/SquadData.h"

namespace Platform {
class Image;
class Label;
class PlayableDirector;
}  // namespace Platform

namespace Client {

// A squad of the list, or of a slot.
struct SquadDataInfo {
    std::shared_ptr<Meta::Army::SquadData> SquadData;
    bool IsInBattlefield = false;
};

class UITempleFuseSquadInfo : public UISquadInfoBase {
public:
    static constexpr float ChoosedColorValue = 0.6f;

    UITempleFuseSquadInfo();
    ~UITempleFuseSquadInfo() override;

    // Overlay on and a grey star while chosen; white when not.
    void SetChoosed(bool isChoosed);
    bool IsChoosed() const { return isChoosed_; }
    bool IsFromBattlefield() const { return isFromBattlefield_; }
    void SetFromBattlefield(bool value) { isFromBattlefield_ = value; }
    // The squad shown, as the army lists hold it.
    void SetSquad(const std::shared_ptr<Meta::Army::SquadData>& squad) {
        squad_ = squad;
        if (squad)
            SetContent(*squad);
    }
    const std::shared_ptr<Meta::Army::SquadData>& Squad() const { return squad_; }
    // Raises the pointer-down event, as a tap on its button does.
    void Tap() { PointerDownEvent.Raise(*this); }

    UIEvent<UITempleFuseSquadInfo&> PointerDownEvent;

    static const Platform::SerializedMembers<UITempleFuseSquadInfo>& Serialized();

protected:
    void Initialize() override;

private:
    Platform::NodeHandle choosedOverlay_;
    std::weak_ptr<UIButton> button_;
    std::shared_ptr<Meta::Army::SquadData> squad_;
    bool isChoosed_ = false;
    bool isFromBattlefield_ = false;
};

class UITempleFuseRow : public UIBase {
public:
    UITempleFuseRow();
    ~UITempleFuseRow() override;

    // A header row: the text shown, the squads hidden.
    void SetContent(const std::string& headerText);
    // A squad row: entry i goes to squad view i; an empty entry (battlefield header padding)
    // and views past the entries are hidden. A view is chosen when a filled slot holds a squad
    // with the same id.
    void SetContent(const std::vector<std::shared_ptr<Meta::Army::SquadData>>& squads, bool isFromBattlefield,
                    const std::vector<std::optional<SquadDataInfo>>& slotsData);
    const std::vector<std::weak_ptr<UITempleFuseSquadInfo>>& Items() const { return items_; }

    static const Platform::SerializedMembers<UITempleFuseRow>& Serialized();

private:
    std::vector<std::weak_ptr<UITempleFuseSquadInfo>> items_;
    Platform::NodeHandle squadsContainer_;
    std::weak_ptr<Platform::Label> headerText_;
};

class UITempleFuseSlot : public UIButton {
public:
    UITempleFuseSlot();
    ~UITempleFuseSlot() override;

    // The background and plus images take the colour of that rarity index (none past the list).
    void SetRarityColor(int32_t rarityIndex);
    void SetSquad(const SquadDataInfo& info);
    void Clear();
    std::shared_ptr<UITempleFuseSquadInfo> SquadView() const { return squadView_.lock(); }

    static const Platform::SerializedMembers<UITempleFuseSlot>& Serialized();

private:
    std::weak_ptr<Platform::Image> backgroundImage_;
    std::weak_ptr<Platform::Image> plusImage_;
    std::vector<Platform::Color> rarityColors_;
    std::weak_ptr<UITempleFuseSquadInfo> squadView_;
    Platform::NodeHandle markSelected_;
};

class UIRarityCardClosed : public Platform::Component {
public:
    UIRarityCardClosed();
    ~UIRarityCardClosed() override;

    // The card image of the rarity's display record.
    void SetRarity(int32_t rarityType);
    int32_t RarityType() const { return rarityType_; }

    std::weak_ptr<Platform::Image> cardImage_;
    // The reveal binds its glow and shake tracks to these.
    Platform::NodeHandle GlowTimeline;
    Platform::NodeHandle ShakeTween;

    static const Platform::SerializedMembers<UIRarityCardClosed>& Serialized();

private:
    int32_t rarityType_ = 0;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::UITempleFuseSquadInfo, "Client.UITempleFuseSquadInfo")
EMBER_TYPE_NAME(Client::UITempleFuseRow, "Client.UITempleFuseRow")
EMBER_TYPE_NAME(Client::UITempleFuseSlot, "Client.UITempleFuseSlot")
EMBER_TYPE_NAME(Client::UIRarityCardClosed, "Client.UIRarityCardClosed")
