#pragma once
// What a player would see wrong on one screen, read from the UI dump (`--dump-ui`) as it prints:
// one line per visible node in draw order, rects in canvas units from the bottom left.

#include <optional>
#include <string>
#include <vector>

namespace Ember::Testing {

struct ScreenRect {
    float X = 0;
    float Y = 0;
    float Width = 0;
    float Height = 0;
};

// The screen's safe area in screen pixels, from the bottom left, with the screen's size: each
// root canvas holds the same share of its own rect (in canvas units for an overlay canvas, in
// world units for one a camera draws).
struct SafeArea {
    float ScreenWidth = 0;
    float ScreenHeight = 0;
    ScreenRect Rect;
};

// Two nodes that overlap by design (a badge on its button), by path, with the reason.
struct AllowedOverlap {
    std::string Path;
    std::string Other;
};

// The faults of the dump, each naming the node path and the rectangles:
//  - a shown label whose text is a missing key ("[key]", "[null]");
//  - a control (button, toggle, slider, dropdown, input field) whose centre, where a tap lands,
//    lies under another control drawn above it, or under a list's viewport of its own panel (a
//    rect mask that takes taps, there for the list's drags), its own ancestors and children aside;
//  - two non-empty labels of one panel (the same parent or grandparent) that overlap;
//  - a control of a shown panel that lies outside the screen (its root canvas's rect) or, when
//    given, its safe area.
// A node drawn invisible (a canvas group at alpha 0) or clipped away by a mask is not shown; a
// control under a group that blocks no taps takes none.
std::vector<std::string> CheckScreen(const std::string& ui, const std::optional<SafeArea>& safeArea = {},
                                     const std::vector<AllowedOverlap>& allowed = {});

// The node a tap at a screen point lands on (the topmost control or raycast target drawn there),
// named by its path
// and by which of the shown nodes of that path it is, with its rect in screen pixels.
struct ScreenTarget {
    std::string Path;
    size_t Occurrence = 0;
    ScreenRect Rect;
};
std::optional<ScreenTarget> TapTargetAt(const std::string& ui, float x, float y);
// The screen rect of that node in another dump, when it is shown there.
std::optional<ScreenRect> RectOf(const std::string& ui, const std::string& path, size_t occurrence);

// The overlaps kept beside the check: "<path> | <other path> | <reason>" lines, '#' comments.
std::vector<AllowedOverlap> ReadAllowedOverlaps(const std::string& file);

}  // namespace Ember::Testing
