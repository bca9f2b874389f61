/*
 * Defines the destructor out of line, so common ABIs emit the vtable here.
 */
#include "QuietCriteriaUIHelper.h"

namespace ScreenTests {

QuietCriteriaUIHelper::~QuietCriteriaUIHelper() = default;

}  // namespace ScreenTests
