#pragma once
// The test battle panel's saved formations: their stored JSON text, the name matching of the
// removal, the snapshot of the hand-placed units, and the window's row.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/TypeName.h"
#include "client/battle/testbattle/TestBattleService.h"
#include "client/ui/framework/UIBase.h"
#include "platform/resources/SerializedMembers.h"

namespace Client {
class UIButtonText;
}

namespace DevTools {

// Compact, members in declaration order.
std::string WriteTestBattleFormations(const std::vector<Client::TestBattleFormation>& formations);
// The same form, member names in any letter case; null or an empty text is an empty list.
// FormatException for anything else.
std::vector<Client::TestBattleFormation> ReadTestBattleFormations(std::string_view text);
// The list stored under the key; a text that does not read gives an empty list and an error
// in the log naming the key.
std::vector<Client::TestBattleFormation> LoadTestBattleFormations(std::string_view prefsKey);

// Unicode simple case folding over the Latin, Greek, Cyrillic and Armenian letters; every
// other character is kept.
std::string FoldCase(std::string_view text);
// The exact name first, else the first name equal to it under FoldCase; -1 without either.
int32_t FindFormationToRemove(const std::vector<Client::TestBattleFormation>& formations, std::string_view name);

// The hand-placed units of both sides under a name, unit by unit at their world positions.
Client::TestBattleFormation SnapshotFormation(const Client::TestBattleService& service, std::string name);

class UICheatsTestBattleFormationsElement final : public Client::UIBase {
public:
    UICheatsTestBattleFormationsElement();
    ~UICheatsTestBattleFormationsElement() override;

    void SetContent(const Client::TestBattleFormation& formation);
    const Client::TestBattleFormation& Formation() const { return formation_; }
    void OnApplyClicked();

    static const Platform::SerializedMembers<UICheatsTestBattleFormationsElement>& Serialized();

protected:
    void Initialize() override;

private:
    std::weak_ptr<Client::UIButtonText> buttonText_;
    std::shared_ptr<Client::TestBattleService> testBattleService_;
    Client::TestBattleFormation formation_;
};

}  // namespace DevTools

EMBER_TYPE_NAME(DevTools::UICheatsTestBattleFormationsElement, "DevTools.UICheatsTestBattleFormationsElement")
