/*
 * Defines the protected screen constructors, which add nothing to UIBackBase, and both virtual
 * destructors.
 */
#include "client/ui/framework/UIScreenBase.h"

namespace Client {

UIScreenBase::UIScreenBase() = default;
UIScreenBase::UIScreenBase(Platform::ComponentUpdates updates) : UIBackBase(updates) {}
UIScreenBase::~UIScreenBase() = default;

IRefreshableScreen::~IRefreshableScreen() = default;

}  // namespace Client
