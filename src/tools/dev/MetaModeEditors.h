#pragma once
// The library and head-hunt panels: move to a library floor, change the head-hunt counter and
// pick a difficulty's level set anew; every change is a developer command in the journal.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/TypeName.h"
#include "client/ui/framework/UIBase.h"
#include "platform/resources/SerializedMembers.h"
#include "records/modes/MissionsDifficultyMode.h"

namespace Model::Configs {
class LibrarySeasonEntryConfig;
}

namespace Meta::BusEvents::BlackTower {
class EventLibraryFloorReached;
}

namespace Meta::Managers {
class LibraryService;
}

namespace Client {
class UIButton;
}
namespace Client::Managers {
class LibraryBattleService;
}

namespace Platform {
class Button;
class Dropdown;
class InputField;
class Label;
}  // namespace Platform

namespace DevTools {

class UICheatsEditorLibrary final : public Client::UIBase {
public:
    UICheatsEditorLibrary();
    ~UICheatsEditorLibrary() override;

    void FillDropdown();
    void FillFloorProgress();
    void ButtonSetCurrentFloor();
    // Not built: the library battle from here.
    void ButtonStartBattleClicked();
    void Close();
    void OnEventLibraryFloorReached(const Meta::BusEvents::BlackTower::EventLibraryFloorReached& event);
    const std::vector<const Model::Configs::LibrarySeasonEntryConfig*>& SeasonEntries() const { return seasonEntries_; }

    static const Platform::SerializedMembers<UICheatsEditorLibrary>& Serialized();

protected:
    void Initialize() override;
    void Activate() override;
    void TearDown() override;

private:
    std::weak_ptr<Client::UIButton> buttonClose_;
    std::weak_ptr<Platform::Dropdown> dropdownCombatFloors_;
    std::weak_ptr<Client::UIButton> buttonStartBattle_;
    std::weak_ptr<Platform::InputField> inputFieldCurrentFloor_;
    std::weak_ptr<Platform::Label> captionCurrentFloor_;
    std::weak_ptr<Client::UIButton> buttonSetCurrentFloor_;
    std::shared_ptr<Meta::Managers::LibraryService> libraryService_;
    std::shared_ptr<Client::Managers::LibraryBattleService> libraryBattleService_;
    std::vector<const Model::Configs::LibrarySeasonEntryConfig*> seasonEntries_;
    int32_t lastOption_ = 0;
    bool subscribed_ = false;
};

// One difficulty's row: the shared counter, an amount, and the quick changes.
class UICheatsEditorHeadHuntElement final : public Client::UIBase {
public:
    UICheatsEditorHeadHuntElement();
    ~UICheatsEditorHeadHuntElement() override;

    void SetContent(Meta::Modes::MissionsDifficultyMode mode);
    void RefreshContent();
    void AddAmount(int32_t amount);
    // The smallest amount: the counter clamps to 0.
    void SetZero();
    std::string AmountText() const;
    Meta::Modes::MissionsDifficultyMode Mode() const { return mode_; }

    static const Platform::SerializedMembers<UICheatsEditorHeadHuntElement>& Serialized();

protected:
    void Initialize() override;

private:
    std::weak_ptr<Platform::Label> caption_;
    std::weak_ptr<Platform::InputField> inputField_;
    std::weak_ptr<Client::UIButton> buttonSet0_;
    std::weak_ptr<Client::UIButton> buttonAdd1_;
    std::weak_ptr<Client::UIButton> buttonAdd100_;
    std::weak_ptr<Client::UIButton> buttonAdd1000_;
    Meta::Modes::MissionsDifficultyMode mode_ = Meta::Modes::MissionsDifficultyMode::Normal;
};

class UICheatsEditorHeadHunt final : public Client::UIBase {
public:
    UICheatsEditorHeadHunt();
    ~UICheatsEditorHeadHunt() override;

    // Each row's amount added once, in mode order; a row whose text is no number is skipped.
    void ButtonSetClicked();

    static const Platform::SerializedMembers<UICheatsEditorHeadHunt>& Serialized();

protected:
    void Initialize() override;
    void Activate() override;

private:
    std::vector<std::weak_ptr<UICheatsEditorHeadHuntElement>> views_;
    std::weak_ptr<Platform::Button> buttonSet_;
};

}  // namespace DevTools

EMBER_TYPE_NAME(DevTools::UICheatsEditorLibrary, "DevTools.UICheatsEditorLibrary")
EMBER_TYPE_NAME(DevTools::UICheatsEditorHeadHuntElement, "DevTools.UICheatsEditorHeadHuntElement")
EMBER_TYPE_NAME(DevTools::UICheatsEditorHeadHunt, "DevTools.UICheatsEditorHeadHunt")
