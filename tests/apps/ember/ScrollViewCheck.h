#pragma once
// What a scroll view of a template needs so that a list shows and takes only what lies in its
// window: its viewport clips the content (an enabled rect mask on it, with the content under
// it) and takes a drag anywhere in it (a graphic the raycast hits, on the view's node or under
// it, so the drag reaches the view).

#include <string>
#include <vector>

namespace Platform {
class NodeTemplate;
}

namespace Ember::Testing {

// The faults of the scroll views a copy of the template holds, each naming the view by its
// path in the template. The copy is made under an inactive node of the current engine, so none
// of its components wakes, and is gone again on return.
std::vector<std::string> CheckScrollViews(const Platform::NodeTemplate& original);

}  // namespace Ember::Testing
