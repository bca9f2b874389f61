/*
 * Declares the panels, their row elements and the function that registers them as resource types.
 * The campaign and bonus panels each own a content_ vector and hand its entries to a set of row
 * elements; a row remembers its entry and acts on it when clicked. Widgets are weak references
 * that each class's Serialized table ties to a name, so they are empty until bound. The protected
 * Initialize and Activate overrides are where wiring and first filling happen.
 */
#pragma once
// The campaign level, bonus and battle pass panels; every change is one developer command.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/TypeName.h"
#include "client/ui/framework/UIBase.h"
#include "client/ui/framework/UIInfinityScroll2Template.h"
#include "platform/Color.h"
#include "platform/resources/SerializedMembers.h"

namespace Model::Configs {
class BonusConfig;
}

namespace Meta::Managers {
class LevelService;
}

namespace Client {
// Forward declarations are enough because these types appear here only behind smart pointers or
// references, which keeps the widget headers out of whatever includes this one.
class InfinityScroll2GridSizeProviderScene;
class InfinityScrollRect;
class InfinityScrollRect2;
class UIButton;
class UIButtonText;
class UISliderAnimated;
}  // namespace Client
namespace Client::Managers {
class LevelServiceClient;
}

namespace Platform {
class Image;
class InputField;
class Label;
}  // namespace Platform

namespace DevTools {

// Sets the campaign level from a number field, by single steps, or from a list of the levels that
// carry a bonus.
class UICheatsEditorCampaign final : public Client::UIBase {
public:
    // The device preference that Level reads and SetStoredLevel writes, as decimal text. Changing
    // it leaves numbers stored under the old key unread.
    static constexpr const char* LevelKey = "Cheats_Level";

    // One list entry: a level and the id of its bonus, copied out of the config row so the list
    // does not depend on it.
    class UICheatsEditorCampaignData {
    public:
        UICheatsEditorCampaignData(int32_t level, std::string bonusId) : Level(level), BonusId(std::move(bonusId)) {}
        int32_t Level = 0;
        std::string BonusId;
    };

    UICheatsEditorCampaign();
    ~UICheatsEditorCampaign() override;

    // The stored "Cheats_Level" when the device has one, else the current level.
    int32_t Level() const;
    // Changes only what Level() reports afterwards; no command is sent and the player's level
    // stays as it is.
    void SetStoredLevel(int32_t level);
    // False (nothing sent) for text that is no decimal integer or is negative.
    bool SetFromField();
    // Does nothing at all when SetFromField refuses the text.
    void SetLevelAndPlay();
    // A negative step goes down. The result is clamped, so stepping past either end stays at that
    // end.
    void StepLevel(int32_t step);
    const std::vector<UICheatsEditorCampaignData>& Content() const { return content_; }

    static const Platform::SerializedMembers<UICheatsEditorCampaign>& Serialized();

protected:
    void Initialize() override;
    void Activate() override;

private:
    // Clamped to the campaign's levels.
    void SetLevelClamped(int32_t level);
    // Gives 0 while there is no level service.
    int32_t CurrentLevel() const;

    std::weak_ptr<Platform::InputField> levelField_;
    std::weak_ptr<Client::UIButton> buttonSetLevel_;
    std::weak_ptr<Client::UIButton> buttonSetLevelAndSwitchToBattle_;
    std::weak_ptr<Client::UIButton> buttonLevelPlus_;
    std::weak_ptr<Client::UIButton> buttonLevelMinus_;
    std::shared_ptr<Meta::Managers::LevelService> levelService_;
    std::shared_ptr<Client::Managers::LevelServiceClient> levelServiceClient_;
    std::weak_ptr<Client::InfinityScrollRect2> infinityScroll2_;
    // The class keyword in the type argument declares the element in this namespace, as its
    // definition comes further down and itself needs the panel's data type.
    std::vector<std::weak_ptr<class UICheatsEditorCampaignElement>> infinityElements_;
    std::weak_ptr<Client::InfinityScroll2GridSizeProviderScene> gridSizeProvider_;
    // The scroll view is given a raw pointer to this, so replacing or resetting it means setting
    // the scroll view's content again.
    std::unique_ptr<Client::InfinityScroll2DefaultContentProvider<UICheatsEditorCampaignData>> contentProvider_;
    // Sorted by level, lowest first.
    std::vector<UICheatsEditorCampaignData> content_;
};

// A row of the campaign list. It is both a UI object and a list element, so the list can fill it
// and show or hide it through the interface alone.
class UICheatsEditorCampaignElement final
    : public Client::UIBase,
      public Client::IInfinityScroll2Element<UICheatsEditorCampaign::UICheatsEditorCampaignData> {
public:
    UICheatsEditorCampaignElement();
    ~UICheatsEditorCampaignElement() override;

    std::shared_ptr<Platform::RectTransform> LayoutRect() const override;
    void SetContent(const UICheatsEditorCampaign::UICheatsEditorCampaignData& data, int32_t dataIndex) override;
    // The qualified name picks the base version; an unqualified call would call this override
    // again without end.
    void SetVisibility(bool isVisible) override { Client::UIBase::SetVisibility(isVisible); }
    // "<b>007</b>: " and the bonus id split at its capitals.
    static std::string Caption(int32_t level, const std::string& bonusId);

    static const Platform::SerializedMembers<UICheatsEditorCampaignElement>& Serialized();

protected:
    void Initialize() override;

private:
    std::weak_ptr<Client::UIButtonText> button_;
    // Written by SetContent and read by the click handler; 0 until the row is first filled.
    int32_t targetLevel_ = 0;
};

// A row of the bonus list that runs its bonus when clicked.
class UICheatsEditorBonusElement final : public Client::UIBase {
public:
    UICheatsEditorBonusElement();
    ~UICheatsEditorBonusElement() override;

    void SetContent(const Model::Configs::BonusConfig& bonus, bool isEven);
    // Null until the row is first filled.
    const Model::Configs::BonusConfig* Bonus() const { return bonusConfig_; }

    static const Platform::SerializedMembers<UICheatsEditorBonusElement>& Serialized();

protected:
    void Initialize() override;

private:
    std::weak_ptr<Platform::Label> captionTitle_;
    std::weak_ptr<Client::UIButton> button_;
    std::weak_ptr<Platform::Image> buttonSprite_;
    // Starting colours, replaced by any that the serialized data holds. As they stand, odd rows
    // have black text, even rows white, and the sprites are white.
    Platform::Color oddSpriteColor_{1.0f, 1.0f, 1.0f, 1.0f};
    Platform::Color oddColor_{0.0f, 0.0f, 0.0f, 1.0f};
    Platform::Color evenSpriteColor_{1.0f, 1.0f, 1.0f, 1.0f};
    Platform::Color evenColor_{1.0f, 1.0f, 1.0f, 1.0f};
    // Borrowed from the config table, never deleted here.
    const Model::Configs::BonusConfig* bonusConfig_ = nullptr;
};

// Lists the bonuses whose key contains the typed text.
class UICheatsEditorBonus final : public Client::UIBase {
public:
    UICheatsEditorBonus();
    ~UICheatsEditorBonus() override;

    // Rebuilds the list from the config table; the text is a filter that ignores case, and an
    // empty one lists everything.
    void Draw(const std::string& text);
    const std::vector<const Model::Configs::BonusConfig*>& Content() const { return content_; }

    static const Platform::SerializedMembers<UICheatsEditorBonus>& Serialized();

protected:
    void Activate() override;

private:
    std::weak_ptr<Client::InfinityScrollRect> infinityScroll_;
    std::vector<std::weak_ptr<UICheatsEditorBonusElement>> infinityElements_;
    std::weak_ptr<Platform::InputField> inputField_;
    // Borrowed config rows in table order, rebuilt by each Draw. The row index passed to the list
    // callbacks is an index into this vector.
    std::vector<const Model::Configs::BonusConfig*> content_;
    // Set by the first Activate, so the text listener is added once.
    bool wired_ = false;
};

class UICheatsBattlePass final : public Client::UIBase {
public:
    UICheatsBattlePass();
    ~UICheatsBattlePass() override;

    // Process-wide: read by the arena pass unlock, which honours it only with the developer grant.
    static bool IsRatingCheckDisabled();

    static const Platform::SerializedMembers<UICheatsBattlePass>& Serialized();

protected:
    void Initialize() override;

private:
    std::weak_ptr<Client::UIButton> buttonClose_;
    // Its state is copied into the process-wide switch, at Initialize and at each click.
    std::weak_ptr<Client::UISliderAnimated> toggleRatingCheck_;
};

// Adds experience to one battle pass; the preset buttons copy their caption into the amount field.
class UICheatsBattlePassElement final : public Client::UIBase {
public:
    UICheatsBattlePassElement();
    ~UICheatsBattlePassElement() override;

    // The first active label on the button or below it; fails without one.
    void PresetClicked(const Client::UIButton& button);
    void AddClicked();

    static const Platform::SerializedMembers<UICheatsBattlePassElement>& Serialized();

protected:
    void Initialize() override;

private:
    // Passed to the command unchanged.
    std::string battlePassType_;
    std::weak_ptr<Platform::InputField> inputField_;
    std::vector<std::weak_ptr<Client::UIButton>> buttons_;
    std::weak_ptr<Client::UIButton> buttonAdd_;
};

// Can be called repeatedly; the types are registered once per process.
void RegisterProgressEditorTypes();

}  // namespace DevTools

EMBER_TYPE_NAME(DevTools::UICheatsEditorCampaign, "DevTools.UICheatsEditorCampaign")
EMBER_TYPE_NAME(DevTools::UICheatsEditorCampaignElement, "DevTools.UICheatsEditorCampaignElement")
EMBER_TYPE_NAME(DevTools::UICheatsEditorBonusElement, "DevTools.UICheatsEditorBonusElement")
EMBER_TYPE_NAME(DevTools::UICheatsEditorBonus, "DevTools.UICheatsEditorBonus")
EMBER_TYPE_NAME(DevTools::UICheatsBattlePass, "DevTools.UICheatsBattlePass")
EMBER_TYPE_NAME(DevTools::UICheatsBattlePassElement, "DevTools.UICheatsBattlePassElement")
