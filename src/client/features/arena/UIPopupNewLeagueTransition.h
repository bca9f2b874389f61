/*
 * Pairs a setup object, which carries the league's key, with the popup that receives it.
 * SetContent copies the key, so the popup does not depend on the setup afterwards, and passes it
 * on to the badge.
 */
#pragma once
// The popup that greets the player in a higher arena league: its badge shows the new league.

#include <memory>
#include <string>
#include <string_view>

#include "base/TypeName.h"
#include "client/ui/framework/AbstractUISetup.h"
#include "client/ui/framework/UIWindowBase.h"
#include "platform/resources/SerializedMembers.h"

namespace Client {
// A forward declaration is enough for the weak_ptr below; code that calls into the badge needs the
// full header.
class UILeaguePlacement;
}

namespace Client::Arena {

class UISetupPopupNewLeagueTransition : public AbstractUISetup {
public:
    // The default argument makes this the default constructor too, with an empty key.
    explicit UISetupPopupNewLeagueTransition(std::string leagueConfigKey = {});
    ~UISetupPopupNewLeagueTransition() override;
    std::string_view TypeName() const override { return "UISetupPopupNewLeagueTransition"; }

    std::string LeagueConfigKey;
};

class UIPopupNewLeagueTransition : public UIPopupBase<UISetupPopupNewLeagueTransition> {
public:
    UIPopupNewLeagueTransition();
    ~UIPopupNewLeagueTransition() override;
    static const Platform::SerializedMembers<UIPopupNewLeagueTransition>& Serialized();

    const std::string& LeagueConfigKey() const { return leagueConfigKey_; }

protected:
    bool SetContent(UISetupPopupNewLeagueTransition& setup) override;

private:
    std::string leagueConfigKey_;
    // Does not keep the badge alive, so it has to be locked before each use.
    std::weak_ptr<UILeaguePlacement> placement_;
};

// The arena's scene component types and overlay classes.
void RegisterArenaTypes();

}  // namespace Client::Arena

EMBER_TYPE_NAME(Client::Arena::UISetupPopupNewLeagueTransition, "Client.Arena.UISetupPopupNewLeagueTransition")
EMBER_TYPE_NAME(Client::Arena::UIPopupNewLeagueTransition, "Client.Arena.UIPopupNewLeagueTransition")
