/*
 * Defines the page constructors, one of which passes the requested updates to UIBase.
 */
#include "client/ui/framework/AbstractPage.h"

namespace Client {

AbstractPage::AbstractPage() = default;
AbstractPage::AbstractPage(Platform::ComponentUpdates updates) : UIBase(updates) {}
AbstractPage::~AbstractPage() = default;

}  // namespace Client
