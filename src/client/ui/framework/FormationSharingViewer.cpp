/*
 * Holds one process-wide callback that shows a shared formation, and forwards requests to it.
 */
#include "client/ui/framework/FormationSharingViewer.h"

#include <utility>

namespace Client {
namespace {

// A function-local static is built on first use, so SetOpener works even during another unit's
// static initialisation.
FormationSharingViewer::Opener& Current() {
    static FormationSharingViewer::Opener opener;
    return opener;
}

}  // namespace

void FormationSharingViewer::SetOpener(Opener opener) {
    Current() = std::move(opener);
}

bool FormationSharingViewer::Open(Meta::Modes::PvpFormationSquad formation, std::string sharedBy,
                                  std::string description) {
    // Calling a copy keeps the running function alive if it replaces the opener.
    const Opener opener = Current();
    if (!opener)
        return false;
    opener(std::move(formation), std::move(sharedBy), std::move(description));
    return true;
}

}  // namespace Client
