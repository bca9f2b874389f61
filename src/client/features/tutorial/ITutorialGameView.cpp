/*
 * Defines the interface's virtual destructor out of line, as the default.
 */
#include "client/features/tutorial/ITutorialGameView.h"

namespace Client {

ITutorialGameView::~ITutorialGameView() = default;

}  // namespace Client
