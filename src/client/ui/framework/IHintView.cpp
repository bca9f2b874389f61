/*
 * Defines the hint view's virtual destructor out of line, once.
 */
#include "client/ui/framework/IHintView.h"

namespace Client {

IHintView::~IHintView() = default;

}  // namespace Client
