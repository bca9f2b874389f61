#pragma once
// How screens outside the formation folder show a shared formation: the formation screens set
// the opener when their types are registered, so the callers need not include them.

#include <functional>
#include <string>

#include "records/modes/PvpFormationSquad.h"

namespace Client {

class FormationSharingViewer {
public:
    using Opener = std::function<void(Meta::Modes::PvpFormationSquad formation, std::string sharedBy,
                                      std::string description)>;

    static void SetOpener(Opener opener);
    // False when no opener is set.
    static bool Open(Meta::Modes::PvpFormationSquad formation, std::string sharedBy, std::string description);
};

}  // namespace Client
