#pragma once
// What a player would see wrong on one screen, read from the UI dump (`--dump-ui`) as it prints:
// one line per visible node in draw order, rects in canvas units from the bottom left.

#include <memory>
#include <optional>
#include <set>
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

// Two nodes that meet by design (a badge on its button), by path: or a node and the window or
// popup it stands out of by design.
struct AllowedOverlap {
    std::string Path;
    std::string Other;
};

// What the check knows of the screen's texts beyond the dump.
struct ScreenTexts {
    // The program has filled the screen (a screen it opened, not a template on its own): a
    // button's caption or a caption label left empty is a fault.
    bool Filled = true;
    // The localisation keys, which a shown text never is.
    std::set<std::string> Keys;
};

// The faults of the dump, each naming the node path and the rectangles:
//  - a drawn node (a graphic that is not clear, a text's glyphs, a control) of a window or popup
//     that is not inside that window's or popup's rect, or not inside the viewport of a scroll
//     view above it, once the masks above it have clipped it;
//  - two shown texts whose glyphs overlap by more than a few pixels where no opaque graphic
//     drawn between them hides the first, but for a text and its own shadow or outline (the
//     same text a few pixels off);
//  - a node that takes a tap (an interactable button, toggle, slider, dropdown or input field,
//     or a node with a click handler of the game's) of which half or more lies under others of
//     its window, popup or screen drawn above it, or under a list's viewport of its own panel (a
//     rect mask that takes taps, there for the list's drags), its own ancestors and children
//     aside; and one that the screen's edge (its root canvas's rect) or, when given, its safe
//     area cuts (a control wholly off the screen is a page slid away);
//  - a shown label whose text is a missing key ("[key]", "[null]"), a localisation key, a
//     stand-in text or a format with a part not filled in (": 2/30", "{0}"); on a filled screen,
//     a button's caption or a caption label that is empty;
//  - a slider whose handle does not stand where its value says;
//  - an image of a button's look (a child image laid across the button: its background, or one
//     of its two halves) that runs past the button's rect by more than a few pixels, a button
//     being a node that takes a tap (not a slider) or one dressed in two halves (two images of one
//     size side by side, the second drawn mirrored);
//  - a button that draws its own look shrunk to nothing (no width or no height) while what it
//     holds is drawn.
// A mirrored or turned node is read as the ground it covers. A node drawn invisible (a canvas group at alpha 0) or clipped away by a mask is not shown; a
// control under a group that blocks no taps takes none. Pairs in the allowed list pass.
std::vector<std::string> CheckScreen(const std::string& ui, const std::optional<SafeArea>& safeArea = {},
                                     const std::vector<AllowedOverlap>& allowed = {},
                                     const ScreenTexts& texts = {});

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

// Every shown node a tap can reach (a control, or a graphic that takes raycasts, under no group
// that blocks taps), in draw order, with the index of its dump line and its visible rect in
// screen pixels.
struct TapCandidate {
    std::string Path;
    size_t Line = 0;
    bool Control = false;
    ScreenRect Rect;
};
std::vector<TapCandidate> TapCandidates(const std::string& ui);

// One dump read once, for a tool that asks many of the questions above of the same screen.
class ShownScreen {
public:
    explicit ShownScreen(const std::string& ui, const std::optional<SafeArea>& safeArea = {});
    ~ShownScreen();
    ShownScreen(const ShownScreen&) = delete;
    ShownScreen& operator=(const ShownScreen&) = delete;

    std::vector<std::string> Faults(const std::vector<AllowedOverlap>& allowed = {}, const ScreenTexts& texts = {}) const;
    std::optional<ScreenTarget> TapTargetAt(float x, float y) const;
    std::optional<ScreenRect> RectOf(const std::string& path, size_t occurrence) const;
    std::vector<TapCandidate> TapCandidates() const;

    struct Read;

private:
    std::unique_ptr<Read> read_;
};

// The overlaps kept beside the check: "<path> | <other path> | <reason>" lines, '#' comments.
// The other path of a node that stands out of its window or popup by design is that window's.
std::vector<AllowedOverlap> ReadAllowedOverlaps(const std::string& file);

}  // namespace Ember::Testing
