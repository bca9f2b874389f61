/*
 * Defines the card content's virtual destructor out of line, once.
 */
#include "client/ui/framework/IUITroopCardContent.h"

namespace Client {

IUITroopCardContent::~IUITroopCardContent() = default;

}  // namespace Client
