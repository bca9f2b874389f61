/*
 * Defines the target page interface's virtual destructor out of line, once.
 */
#include "client/ui/framework/IWindowTargetPage.h"

namespace Client {

IWindowTargetPage::~IWindowTargetPage() = default;

}  // namespace Client
