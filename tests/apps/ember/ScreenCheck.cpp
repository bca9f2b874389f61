#include "ScreenCheck.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "base/Format.h"
#include "support/TextFile.h"

namespace Ember::Testing {

namespace ScreenCheckDetail {
namespace {

// The other side of an allowed pair whose label may stay empty by design.
constexpr const char* kEmptyCaption = "(empty caption)";
// A node that fades in and out over the screen by design: while its group fades, the texts
// beneath it show through.
constexpr const char* kWhileItFades = "(while it fades)";


// Rects that only touch, or cross by a rounding error, do not overlap.
constexpr float Slack = 0.5f;
// Texts may touch by this many pixels (a descender on the next line's caps).
constexpr float TextSlack = 3.0f;
// A shadow or outline stands this far off its text at most.
constexpr float ShadowOffset = 6.0f;
// A graphic this opaque hides a text under it; a popup's dimming does not.
constexpr float OpaqueAlpha = 0.75f;
// Where a handle may stand off its value, as a share of the track.
constexpr float HandleSlack = 0.02f;
// A text goes on from the caption before it across at most this gap: a space's width or two.
constexpr float CaptionGap = 12.0f;
// A button's background may run past the button by this much (an edge's anti-aliasing, a
// rounding of the layout); more, and the player sees the button's look off its place.
constexpr float BackgroundSlack = 4.0f;

constexpr const char* kFirstPartMissing = "a format with its first part not filled in";

std::string Trim(const std::string& text) {
    const size_t from = text.find_first_not_of(" \t");
    if (from == std::string::npos)
        return {};
    return text.substr(from, text.find_last_not_of(" \t") - from + 1);
}

// Texts that stand in a template for what code fills in: shown, the filling did not happen.
struct StandIn {
    const char* Text;
    const char* Reason;
};
constexpr StandIn StandIns[] = {
    {"null", "a value that was not there, printed"},
    {"Troop card", "the chest summary card's stand-in where the troop's name and level belong"},
    {"Hero card", "the chest summary card's stand-in where the hero's name and level belong"},
    {"New Text", "a label's text as made, before a caption was given"},
};

// A text that shows a key, a stand-in or a format with a part left out, as what it shows; empty
// for a proper text.
std::string TextFault(const std::string& text, const std::set<std::string>& keys) {
    if (text.size() >= 2 && text.front() == '[' && text.back() == ']' &&
        text.find_first_of("[]", 1) == text.size() - 1) {
        return "the missing key";
    }
    if (keys.count(text) > 0)
        return "the localisation key";
    for (const auto& standIn : StandIns) {
        if (text == standIn.Text)
            return "a stand-in text";
    }
    const std::string trimmed = Trim(text);
    if (!trimmed.empty() && std::string(":,;/|").find(trimmed.front()) != std::string::npos) {
        return kFirstPartMissing;
    }
    for (size_t at = text.find('{'); at != std::string::npos; at = text.find('{', at + 1)) {
        if (at + 2 < text.size() && std::isdigit(static_cast<unsigned char>(text[at + 1])) &&
            text[at + 2] == '}') {
            return "a format not filled in";
        }
    }
    if (text.find("%s") != std::string::npos || text.find("%d") != std::string::npos ||
        text.find("()") != std::string::npos) {
        return "a format not filled in";
    }
    return {};
}

std::string NameOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

struct Node {
    std::string Path;
    std::set<std::string> Kinds;
    // The ground the node covers; a mirrored (or turned) node dumps its rect backwards.
    std::optional<ScreenRect> Rect;
    bool Mirrored = false;
    std::map<std::string, std::string> Values;
    int Parent = -1;
};

std::optional<ScreenRect> Intersect(const ScreenRect& a, const ScreenRect& b) {
    const float x0 = std::max(a.X, b.X);
    const float y0 = std::max(a.Y, b.Y);
    const float x1 = std::min(a.X + a.Width, b.X + b.Width);
    const float y1 = std::min(a.Y + a.Height, b.Y + b.Height);
    if (x1 - x0 <= Slack || y1 - y0 <= Slack) return std::nullopt;
    return ScreenRect{x0, y0, x1 - x0, y1 - y0};
}

bool Inside(const ScreenRect& inner, const ScreenRect& outer, float slack = Slack) {
    return inner.X >= outer.X - slack && inner.Y >= outer.Y - slack &&
           inner.X + inner.Width <= outer.X + outer.Width + slack &&
           inner.Y + inner.Height <= outer.Y + outer.Height + slack;
}

// The share of the outer rect's extent along one axis that the inner one covers.
float Covered(float innerFrom, float innerSize, float outerFrom, float outerSize) {
    if (outerSize <= Slack)
        return innerFrom <= outerFrom + Slack && innerFrom + innerSize >= outerFrom - Slack ? 1.0f : 0.0f;
    const float from = std::max(innerFrom, outerFrom);
    const float to = std::min(innerFrom + innerSize, outerFrom + outerSize);
    return std::max(0.0f, to - from) / outerSize;
}

// The inner rect is laid across the outer one: it spans it from side to side or from top to
// bottom, and covers at least a good part of it the other way (as one of two halves does).
bool LaidAcross(const ScreenRect& inner, const ScreenRect& outer) {
    constexpr float Part = 0.4f;
    const bool across = inner.X <= outer.X + Slack && inner.X + inner.Width >= outer.X + outer.Width - Slack;
    const bool down = inner.Y <= outer.Y + Slack && inner.Y + inner.Height >= outer.Y + outer.Height - Slack;
    return (across && Covered(inner.Y, inner.Height, outer.Y, outer.Height) >= Part) ||
           (down && Covered(inner.X, inner.Width, outer.X, outer.Width) >= Part);
}

bool Contains(const ScreenRect& rect, float x, float y) {
    return x > rect.X && x < rect.X + rect.Width && y > rect.Y && y < rect.Y + rect.Height;
}

std::string Show(const ScreenRect& r) { return Ember::Format("({0},{1},{2},{3})", r.X, r.Y, r.Width, r.Height); }

ScreenRect ReadRect(const std::string& text) {
    ScreenRect rect;
    float* fields[] = {&rect.X, &rect.Y, &rect.Width, &rect.Height};
    std::istringstream in(text);
    for (float* field : fields) {
        std::string part;
        if (!std::getline(in, part, ',')) throw std::runtime_error("a rect of four numbers: " + text);
        *field = std::stof(part);
    }
    return rect;
}

// " name=value" pairs; a value in double quotes has \" \\ and \n escaped.
void ReadValues(const std::string& rest, Node& node) {
    size_t at = 0;
    while (at < rest.size()) {
        while (at < rest.size() && rest[at] == ' ') ++at;
        const size_t equals = rest.find('=', at);
        if (equals == std::string::npos) break;
        const std::string name = rest.substr(at, equals - at);
        std::string value;
        at = equals + 1;
        if (at < rest.size() && rest[at] == '"') {
            for (++at; at < rest.size() && rest[at] != '"'; ++at) {
                if (rest[at] == '\\' && at + 1 < rest.size()) {
                    ++at;
                    value += rest[at] == 'n' ? '\n' : rest[at];
                } else {
                    value += rest[at];
                }
            }
            ++at;
        } else {
            const size_t end = std::min(rest.find(' ', at), rest.size());
            value = rest.substr(at, end - at);
            at = end;
        }
        if (name == "rect") {
            ScreenRect rect = ReadRect(value);
            node.Mirrored = rect.Width < 0 || rect.Height < 0;
            if (rect.Width < 0) {
                rect.X += rect.Width;
                rect.Width = -rect.Width;
            }
            if (rect.Height < 0) {
                rect.Y += rect.Height;
                rect.Height = -rect.Height;
            }
            node.Rect = rect;
        } else {
            node.Values.emplace(name, value);
        }
    }
}

// The dump walks each layer depth first, so a node's parent is the latest line whose path is
// its path's head, even where siblings share a name; a nested layer, printed in its own turn,
// finds its parent the same way. A node a mask clips away wholly is left out while its children
// may be printed: they hang from the nearest ancestor printed, under the same masks.
std::vector<Node> ReadDump(const std::string& ui) {
    std::vector<Node> nodes;
    std::map<std::string, int> latest;
    std::istringstream lines(ui);
    for (std::string line; std::getline(lines, line);) {
        const size_t kindsAt = line.find(" [");
        const size_t kindsEnd = line.find(']', kindsAt);
        if (kindsAt == std::string::npos || kindsEnd == std::string::npos) continue;
        Node node;
        node.Path = line.substr(0, kindsAt);
        std::istringstream kinds(line.substr(kindsAt + 2, kindsEnd - kindsAt - 2));
        for (std::string kind; kinds >> kind;) node.Kinds.insert(kind);
        ReadValues(line.substr(kindsEnd + 1), node);
        for (size_t slash = node.Path.rfind('/'); slash != std::string::npos && slash > 0;
             slash = node.Path.rfind('/', slash - 1)) {
            if (const auto head = latest.find(node.Path.substr(0, slash)); head != latest.end()) {
                node.Parent = head->second;
                break;
            }
        }
        latest[node.Path] = static_cast<int>(nodes.size());
        nodes.push_back(std::move(node));
    }
    return nodes;
}

bool IsControl(const Node& node) {
    static const std::set<std::string> kinds = {"Button", "Toggle", "Slider", "Dropdown", "InputField"};
    if (!node.Rect) return false;
    const auto interactable = node.Values.find("interactable");
    if (interactable != node.Values.end() && interactable->second == "false") return false;
    return std::any_of(node.Kinds.begin(), node.Kinds.end(), [](const std::string& k) { return kinds.count(k) > 0; });
}

// A graphic the event system hits unless it says otherwise.
bool IsRaycastTarget(const Node& node) {
    if (!node.Rect) return false;
    const bool graphic = node.Kinds.count("Image") > 0 || node.Kinds.count("RawImage") > 0 || node.Kinds.count("Label") > 0;
    const auto target = node.Values.find("raycastTarget");
    return graphic && (target == node.Values.end() || target->second != "false");
}

class Screen {
public:
    Screen(std::vector<Node> nodes, const std::optional<SafeArea>& safeArea)
        : nodes_(std::move(nodes)), children_(nodes_.size()), safe_(safeArea) {
        for (size_t i = 0; i < nodes_.size(); ++i) {
            if (nodes_[i].Parent >= 0)
                children_[static_cast<size_t>(nodes_[i].Parent)].push_back(i);
        }
    }

    // Of the nodes that take taps, the last drawn whose visible rect holds the point.
    std::optional<ScreenTarget> TapTargetAt(float x, float y) const {
        std::optional<ScreenTarget> found;
        std::map<std::string, size_t> seen;
        for (size_t i = 0; i < nodes_.size(); ++i) {
            const size_t occurrence = seen[nodes_[i].Path]++;
            if (!Shown(i) || !(IsControl(nodes_[i]) || IsRaycastTarget(nodes_[i])) || !TakesTaps(i)) continue;
            const ScreenRect rect = InPixels(i, *Visible(i));
            if (Contains(rect, x, y)) found = ScreenTarget{nodes_[i].Path, occurrence, rect};
        }
        return found;
    }

    std::vector<TapCandidate> TapCandidates() const {
        std::vector<TapCandidate> found;
        for (size_t i = 0; i < nodes_.size(); ++i) {
            if (!Shown(i) || !(IsControl(nodes_[i]) || IsRaycastTarget(nodes_[i])) || !TakesTaps(i)) continue;
            found.push_back({nodes_[i].Path, i, IsControl(nodes_[i]), InPixels(i, *Visible(i))});
        }
        return found;
    }

    std::optional<ScreenRect> RectOf(const std::string& path, size_t occurrence) const {
        size_t seen = 0;
        for (size_t i = 0; i < nodes_.size(); ++i) {
            if (nodes_[i].Path != path || seen++ != occurrence) continue;
            if (!Shown(i) || !nodes_[i].Rect) return std::nullopt;
            return InPixels(i, *Visible(i));
        }
        return std::nullopt;
    }

    std::vector<std::string> Faults(const std::vector<AllowedOverlap>& allowed, const ScreenTexts& texts) const {
        // Looked up for every pair of nodes that meet: by a set, not a walk of the list.
        std::set<std::pair<std::string_view, std::string_view>> allowedPairs;
        for (const auto& o : allowed) {
            allowedPairs.emplace(o.Path, o.Other);
            allowedPairs.emplace(o.Other, o.Path);
        }
        auto isAllowed = [&allowedPairs](const std::string& a, const std::string& b) {
            return allowedPairs.contains({a, b});
        };
        std::vector<std::string> faults;
        std::vector<size_t> takers;
        std::vector<size_t> labels;
        std::vector<size_t> viewports;
        for (size_t i = 0; i < nodes_.size(); ++i) {
            const Node& node = nodes_[i];
            if (!Shown(i)) continue;
            // A list's viewport takes the drags of its list wherever it is hit.
            if (node.Kinds.count("RectMask2D") > 0 && IsRaycastTarget(node) && TakesTaps(i)) {
                viewports.push_back(i);
            }
            if (node.Kinds.count("Label") > 0 && Opacity(i) > 0.0f) {
                const std::string text = Value(node, "text");
                if (const std::string fault = TextFault(text, texts.Keys);
                    !fault.empty() && !(fault == kFirstPartMissing && ContinuesCaption(i, texts.Keys))) {
                    faults.push_back(
                        Ember::Format("{0}: the label shows {1} \"{2}\"", node.Path, fault, text));
                }
                if (Trim(text).empty() && texts.Filled && IsCaption(i) && !isAllowed(node.Path, kEmptyCaption)) {
                    faults.push_back(node.Path + ": the caption is empty");
                }
                if (!Trim(text).empty() && node.Rect)
                    labels.push_back(i);
            }
            if (TakesTap(i))
                takers.push_back(i);
            if (node.Kinds.count("Slider") > 0 && node.Values.count("handleAt") > 0) {
                const float at = std::stof(Value(node, "handleAt"));
                const float value = std::stof(Value(node, "value"));
                const std::string range = Value(node, "range");
                const size_t dots = range.find("..");
                const float min = std::stof(range.substr(0, dots));
                const float max = std::stof(range.substr(dots + 2));
                const float expected = max > min ? (value - min) / (max - min) : 0.0f;
                if (std::abs(at - expected) > HandleSlack) {
                    faults.push_back(Ember::Format(
                        "{0}: the slider's handle stands at {1} of its track, its value {2} at {3}",
                        node.Path, at, value, expected));
                }
            }
            FrameFaults(i, isAllowed, faults);
            BackgroundFaults(i, isAllowed, faults);
            CollapseFaults(i, isAllowed, faults);
        }
        std::vector<ScreenRect> areas;
        for (const size_t taker : takers)
            areas.push_back(*TapArea(taker));
        for (size_t k = 0; k < takers.size(); ++k) {
            const size_t a = takers[k];
            const ScreenRect ra = InPixels(a, areas[k]);
            // The share of the node under the takers drawn above it, on a grid of points.
            constexpr int Grid = 10;
            int covered = 0;
            std::map<size_t, int> by;
            // The takers above it and the lists' viewports that may cover it, with their rects.
            std::vector<std::pair<size_t, ScreenRect>> over;
            const int screenOfA = ScreenOfNode(a);
            for (size_t m = k + 1; m < takers.size(); ++m) {
                const size_t b = takers[m];
                if (Related(a, b) || screenOfA != ScreenOfNode(b) || isAllowed(nodes_[a].Path, nodes_[b].Path)) continue;
                over.emplace_back(b, InPixels(b, areas[m]));
            }
            std::vector<std::pair<size_t, ScreenRect>> ports;
            for (const size_t port : viewports) {
                if (port < a || Related(a, port) || !InPanelOf(port, a) || isAllowed(nodes_[a].Path, nodes_[port].Path)) continue;
                ports.emplace_back(port, InPixels(port, *Visible(port)));
            }
            for (int gx = 0; gx < Grid; ++gx) {
                for (int gy = 0; gy < Grid; ++gy) {
                    const float x = ra.X + ra.Width * (static_cast<float>(gx) + 0.5f) / Grid;
                    const float y = ra.Y + ra.Height * (static_cast<float>(gy) + 0.5f) / Grid;
                    bool found = false;
                    for (const auto& [b, rect] : over) {
                        if (Contains(rect, x, y)) {
                            ++covered;
                            ++by[b];
                            found = true;
                            break;
                        }
                    }
                    for (size_t m = 0; m < ports.size() && !found; ++m) {
                        const size_t port = ports[m].first;
                        if (Contains(ports[m].second, x, y)) {
                            ++covered;
                            ++by[port];
                            found = true;
                        }
                    }
                }
            }
            if (covered * 2 >= Grid * Grid) {
                const size_t top = std::max_element(by.begin(), by.end(), [](const auto& l, const auto& r) {
                                       return l.second < r.second;
                                   })->first;
                const auto topAt = std::find(takers.begin(), takers.end(), top);
                const bool list = topAt == takers.end();
                faults.push_back(Ember::Format(
                    "{0} {1}: {2}% lies under {3}{4} {5} drawn above it, which takes the tap first",
                    nodes_[a].Path, Show(areas[k]), covered, list ? "the list " : "", nodes_[top].Path,
                    Show(list ? *Visible(top) : areas[static_cast<size_t>(topAt - takers.begin())])));
            }
            const ScreenRect screen = ScreenOf(a);
            const ScreenRect own = areas[k];
            // Wholly off the screen is how a page slid away is hidden; partly off, it is cut.
            if (!Inside(own, screen) && Intersect(own, screen)) {
                faults.push_back(nodes_[a].Path + " " + Show(own) + ": the control lies outside the screen " +
                                 Show(screen));
            } else if (const auto safe = SafeOf(a); safe && Inside(own, screen) && !Inside(own, *safe)) {
                faults.push_back(nodes_[a].Path + " " + Show(own) +
                                 ": the control lies outside the safe area " + Show(*safe));
            }
        }
        for (size_t k = 0; k < labels.size(); ++k) {
            for (size_t m = k + 1; m < labels.size(); ++m) {
                const size_t a = labels[k];
                const size_t b = labels[m];
                if (isAllowed(nodes_[a].Path, nodes_[b].Path) ||
                    (Fading(a) && isAllowed(nodes_[a].Path, kWhileItFades)) ||
                    (Fading(b) && isAllowed(nodes_[b].Path, kWhileItFades)))
                    continue;
                const auto inkA = Ink(a);
                const auto inkB = Ink(b);
                if (!inkA || !inkB)
                    continue;
                const auto both = Intersect(InPixels(a, *inkA), InPixels(b, *inkB));
                if (!both || both->Width <= TextSlack || both->Height <= TextSlack)
                    continue;
                if (IsShadow(a, b) || Hidden(a, b, *Intersect(*inkA, *inkB)))
                    continue;
                faults.push_back(
                    Ember::Format("{0} {1} \"{2}\": its text overlaps the text of {3} {4} \"{5}\"",
                                  nodes_[a].Path, Show(*inkA), Value(nodes_[a], "text"), nodes_[b].Path,
                                  Show(*inkB), Value(nodes_[b], "text")));
            }
        }
        return faults;
    }

private:
    static std::string Value(const Node& node, const std::string& name) {
        const auto it = node.Values.find(name);
        return it == node.Values.end() ? std::string() : it->second;
    }

    // The node's colour alpha under the groups above it; a node without a colour is opaque.
    float Opacity(size_t i) const {
        float alpha = 1.0f;
        const std::string color = Value(nodes_[i], "color");
        if (const size_t last = color.rfind(','); last != std::string::npos)
            alpha = std::stof(color.substr(last + 1));
        for (int at = static_cast<int>(i); at >= 0; at = nodes_[at].Parent) {
            if (nodes_[at].Kinds.count("CanvasGroup") > 0)
                alpha *= std::stof(Value(nodes_[at], "alpha"));
        }
        return alpha;
    }

    // Under a group between hidden and shown: in the middle of a fade.
    bool Fading(size_t i) const {
        for (int at = static_cast<int>(i); at >= 0; at = nodes_[at].Parent) {
            if (nodes_[at].Kinds.count("CanvasGroup") == 0)
                continue;
            const float alpha = std::stof(Value(nodes_[at], "alpha"));
            if (alpha > 0.0f && alpha < 1.0f)
                return true;
        }
        return false;
    }

    bool IsGraphic(const Node& node) const {
        return node.Kinds.count("Image") > 0 || node.Kinds.count("RawImage") > 0;
    }

    // A shown control, or a node with a click handler of the game's, under no group that blocks taps.
    bool IsTaker(size_t i) const {
        const Node& node = nodes_[i];
        return Shown(i) && node.Rect && (IsControl(node) || node.Values.count("clicks") > 0) && TakesTaps(i);
    }

    // Where a taker takes a tap: its own rect when it is hit itself, else around the graphics
    // under it that a tap hits and that reach it first of the takers; none when nothing is hit.
    std::optional<ScreenRect> TapArea(size_t i) const {
        if (!IsTaker(i))
            return std::nullopt;
        if (IsRaycastTarget(nodes_[i]))
            return Visible(i);
        std::optional<ScreenRect> area;
        for (size_t k = i + 1; k < nodes_.size() && Above(i, k); ++k) {
            if (!Shown(k) || !IsRaycastTarget(nodes_[k]) || !TakesTaps(k))
                continue;
            int owner = static_cast<int>(k);
            while (owner >= 0 && !IsTaker(static_cast<size_t>(owner)))
                owner = nodes_[owner].Parent;
            if (owner != static_cast<int>(i))
                continue;
            const ScreenRect r = *Visible(k);
            if (!area) {
                area = r;
            } else {
                const float x0 = std::min(area->X, r.X);
                const float y0 = std::min(area->Y, r.Y);
                area = ScreenRect{x0, y0, std::max(area->X + area->Width, r.X + r.Width) - x0,
                                  std::max(area->Y + area->Height, r.Y + r.Height) - y0};
            }
        }
        return area;
    }

    bool TakesTap(size_t i) const { return TapArea(i).has_value(); }

    // A label that a button or a caption shows; an input field's text is the player's to fill.
    bool IsCaption(size_t i) const {
        for (int at = nodes_[i].Parent; at >= 0; at = nodes_[at].Parent) {
            if (nodes_[at].Kinds.count("InputField") > 0)
                return false;
        }
        if (NameOf(nodes_[i].Path).find("Caption") != std::string::npos)
            return true;
        for (int at = nodes_[i].Parent; at >= 0; at = nodes_[at].Parent) {
            if (TakesTap(static_cast<size_t>(at)))
                return true;
        }
        return false;
    }

    // The window or popup the node belongs to (a child of the windows' or popups' root), else its
    // root canvas; -1 for neither.
    int ScreenOfNode(size_t i) const {
        for (int at = static_cast<int>(i); at >= 0; at = nodes_[at].Parent) {
            const int parent = nodes_[at].Parent;
            if (parent < 0)
                return at;
            const std::string parentName = NameOf(nodes_[parent].Path);
            if ((parentName == "Windows" || parentName == "Popups") &&
                NameOf(nodes_[at].Path) != "Background")
                return at;
        }
        return -1;
    }

    bool IsWindowOrPopup(int screen) const {
        if (screen < 0 || nodes_[screen].Parent < 0)
            return false;
        const std::string parentName = NameOf(nodes_[nodes_[screen].Parent].Path);
        return parentName == "Windows" || parentName == "Popups";
    }

    // The rect left of a rect of the node by the masks above it.
    std::optional<ScreenRect> Clip(size_t i, std::optional<ScreenRect> rect) const {
        for (int at = nodes_[i].Parent; at >= 0 && rect; at = nodes_[at].Parent) {
            const Node& node = nodes_[at];
            if ((node.Kinds.count("RectMask2D") > 0 || node.Kinds.count("Mask") > 0) && node.Rect) {
                rect = Intersect(*rect, *node.Rect);
            }
        }
        return rect;
    }

    // What is drawn of a text's glyphs (its rect when the dump gives none).
    std::optional<ScreenRect> Ink(size_t i) const {
        const auto ink = nodes_[i].Values.find("ink");
        return ink == nodes_[i].Values.end() ? Visible(i) : Clip(i, ReadRect(ink->second));
    }

    // The text goes on from a proper caption drawn just before it on its line: "Members" then
    // ": 2/30" read as one.
    bool ContinuesCaption(size_t i, const std::set<std::string>& keys) const {
        const auto ink = Ink(i);
        if (!ink)
            return false;
        for (size_t k = 0; k < nodes_.size(); ++k) {
            const Node& other = nodes_[k];
            if (k == i || other.Kinds.count("Label") == 0 || !Shown(k) || Opacity(k) <= 0.0f)
                continue;
            const std::string text = Value(other, "text");
            if (Trim(text).empty() || !TextFault(text, keys).empty())
                continue;
            const auto before = Ink(k);
            if (!before)
                continue;
            const float gap = ink->X - (before->X + before->Width);
            if (gap >= -TextSlack && gap <= CaptionGap && std::abs(before->Y - ink->Y) <= TextSlack &&
                std::abs(before->Height - ink->Height) <= TextSlack)
                return true;
        }
        return false;
    }

    // What the node draws: a graphic that is not clear, a text's glyphs, a control.
    std::optional<ScreenRect> Drawn(size_t i) const {
        const Node& node = nodes_[i];
        if (!node.Rect)
            return std::nullopt;
        if (node.Kinds.count("Label") > 0) {
            if (Trim(Value(node, "text")).empty() || Opacity(i) <= 0.0f)
                return std::nullopt;
            return Ink(i);
        }
        if ((IsGraphic(node) && Opacity(i) > 0.0f) || TakesTap(i))
            return Visible(i);
        return std::nullopt;
    }

    template <typename IsAllowed>
    void FrameFaults(size_t i, const IsAllowed& isAllowed, std::vector<std::string>& faults) const {
        const auto drawn = Drawn(i);
        if (!drawn)
            return;
        const int screen = ScreenOfNode(i);
        if (IsWindowOrPopup(screen) && static_cast<size_t>(screen) != i && nodes_[screen].Rect &&
            !Inside(*drawn, *nodes_[screen].Rect) && !isAllowed(nodes_[i].Path, nodes_[screen].Path)) {
            faults.push_back(nodes_[i].Path + " " + Show(*drawn) + ": lies outside its window or popup " +
                             nodes_[screen].Path + " " + Show(*nodes_[screen].Rect));
        }
        for (int at = nodes_[i].Parent; at >= 0; at = nodes_[at].Parent) {
            const Node& scroll = nodes_[at];
            if (scroll.Kinds.count("ScrollRect") == 0 && scroll.Kinds.count("CustomScrollRect") == 0 &&
                scroll.Kinds.count("InfinityScrollRect") == 0) {
                continue;
            }
            const std::string viewportPath = scroll.Values.count("viewport") > 0
                                                 ? scroll.Path + "/" + Value(scroll, "viewport")
                                                 : scroll.Path;
            int viewport = -1;
            for (int up = nodes_[i].Parent; up >= at; up = nodes_[up].Parent) {
                if (nodes_[up].Path == viewportPath)
                    viewport = up;
            }
            if (viewport < 0 || !nodes_[viewport].Rect || Inside(*drawn, *nodes_[viewport].Rect) ||
                isAllowed(nodes_[i].Path, scroll.Path)) {
                continue;
            }
            faults.push_back(nodes_[i].Path + " " + Show(*drawn) +
                             ": lies outside the viewport of the list " + scroll.Path + " " +
                             Show(*nodes_[viewport].Rect));
        }
    }

    // Two images of one size side by side, the second drawn mirrored: the two halves of a look.
    bool Halves(size_t first, size_t second) const {
        const Node& a = nodes_[first];
        const Node& b = nodes_[second];
        if (!IsGraphic(a) || !IsGraphic(b) || a.Mirrored || !b.Mirrored || !a.Rect || !b.Rect)
            return false;
        const ScreenRect& l = *a.Rect;
        const ScreenRect& r = *b.Rect;
        return std::abs(l.Width - r.Width) <= Slack && std::abs(l.Height - r.Height) <= Slack &&
               std::abs(l.Y - r.Y) <= Slack && std::abs(l.X + l.Width - r.X) <= Slack;
    }

    // A button: a node that takes taps (a slider or a scrollbar is none: its handle stands out of
    // its track), or one dressed in two halves.
    bool IsButton(size_t i) const {
        if (IsTaker(i))
            return nodes_[i].Kinds.count("Slider") == 0 && nodes_[i].Kinds.count("Scrollbar") == 0;
        const auto& children = children_[i];
        for (size_t a = 0; a < children.size(); ++a) {
            for (size_t b = 0; b < children.size(); ++b) {
                if (a != b && Halves(children[a], children[b]))
                    return true;
            }
        }
        return false;
    }

    // The images a button's look is made of (a child image laid across it, as a whole background
    // or one of two halves) stay on the button: one that runs past it shows the button broken,
    // its look taller or wider than what takes the tap.
    template <typename IsAllowed>
    void BackgroundFaults(size_t i, const IsAllowed& isAllowed, std::vector<std::string>& faults) const {
        if (!nodes_[i].Rect || !IsButton(i))
            return;
        const auto button = Visible(i);
        if (!button)
            return;
        for (const size_t k : children_[i]) {
            if (!IsGraphic(nodes_[k]) || !Shown(k) || Opacity(k) <= 0.0f || !nodes_[k].Rect ||
                !LaidAcross(*nodes_[k].Rect, *nodes_[i].Rect))
                continue;
            const auto drawn = Visible(k);
            if (!drawn || Inside(*drawn, *button, BackgroundSlack) || isAllowed(nodes_[k].Path, nodes_[i].Path))
                continue;
            faults.push_back(nodes_[k].Path + " " + Show(*drawn) + ": the background runs past its button " +
                             nodes_[i].Path + " " + Show(*button));
        }
    }

    // A button that draws its own look has shrunk to nothing (no width or no height) while what
    // it holds is still drawn: its look is gone and no tap reaches it.
    template <typename IsAllowed>
    void CollapseFaults(size_t i, const IsAllowed& isAllowed, std::vector<std::string>& faults) const {
        const Node& node = nodes_[i];
        if (!node.Rect || !(IsControl(node) || node.Values.count("clicks") > 0) || !IsRaycastTarget(node) ||
            !TakesTaps(i) || Opacity(i) <= 0.0f || (node.Rect->Width >= 1.0f && node.Rect->Height >= 1.0f))
            return;
        for (size_t k = i + 1; k < nodes_.size() && Above(i, k); ++k) {
            if (!Shown(k))
                continue;
            const auto drawn = Drawn(k);
            if (!drawn || drawn->Width < 1.0f || drawn->Height < 1.0f || isAllowed(node.Path, nodes_[k].Path))
                continue;
            faults.push_back(Ember::Format("{0} {1}: the button has shrunk to nothing while {2} {3} is drawn",
                                           node.Path, Show(*node.Rect), nodes_[k].Path, Show(*drawn)));
            return;
        }
    }

    // A text and its own shadow or outline: the same text a few pixels off.
    bool IsShadow(size_t a, size_t b) const {
        if (Value(nodes_[a], "text") != Value(nodes_[b], "text"))
            return false;
        const auto ra = Ink(a);
        const auto rb = Ink(b);
        return std::abs(ra->X - rb->X) <= ShadowOffset && std::abs(ra->Y - rb->Y) <= ShadowOffset &&
               std::abs(ra->Width - rb->Width) <= 2 * ShadowOffset &&
               std::abs(ra->Height - rb->Height) <= 2 * ShadowOffset;
    }

    // The first text is hidden where the two meet: an opaque graphic drawn after it covers there.
    bool Hidden(size_t a, size_t b, const ScreenRect& area) const {
        for (size_t k = a + 1; k < nodes_.size(); ++k) {
            if (k == b || Above(a, k) || !IsGraphic(nodes_[k]) || !Shown(k) || !nodes_[k].Rect)
                continue;
            if (Opacity(k) >= OpaqueAlpha && Inside(area, *Visible(k)))
                return true;
        }
        return false;
    }

    // Drawn at all: no group above it at alpha 0, and not clipped away by a mask.
    bool Shown(size_t i) const {
        for (int at = static_cast<int>(i); at >= 0; at = nodes_[at].Parent) {
            if (nodes_[at].Kinds.count("CanvasGroup") > 0 && std::stof(Value(nodes_[at], "alpha")) <= 0.0f) return false;
        }
        return !nodes_[i].Rect || Visible(i).has_value();
    }

    bool TakesTaps(size_t i) const {
        for (int at = static_cast<int>(i); at >= 0; at = nodes_[at].Parent) {
            const Node& node = nodes_[at];
            if (node.Kinds.count("CanvasGroup") > 0 &&
                (Value(node, "blocksRaycasts") == "false" || Value(node, "groupInteractable") == "false")) {
                return false;
            }
        }
        return true;
    }

    // The part of the rect left by the masks above it.
    std::optional<ScreenRect> Visible(size_t i) const { return Clip(i, nodes_[i].Rect); }

    bool Related(size_t a, size_t b) const { return Above(a, b) || Above(b, a); }

    bool Above(size_t ancestor, size_t node) const {
        for (int at = nodes_[node].Parent; at >= 0; at = nodes_[at].Parent) {
            if (static_cast<size_t>(at) == ancestor) return true;
        }
        return false;
    }

    // The node lies in the panel that holds the list, under the list's parent: what lies under
    // another window is that window's to cover.
    bool InPanelOf(size_t list, size_t node) const {
        const int parent = nodes_[list].Parent;
        return parent >= 0 && Above(static_cast<size_t>(parent), node);
    }

    // The root canvas above the node: it prints its scale, and its rect is the screen.
    int RootOf(size_t i) const {
        for (int at = static_cast<int>(i); at >= 0; at = nodes_[at].Parent) {
            if (nodes_[at].Values.count("scale") > 0 && nodes_[at].Rect) return at;
        }
        return -1;
    }

    ScreenRect ScreenOf(size_t i) const {
        const int root = RootOf(i);
        return root < 0 ? ScreenRect{0, 0, 1080, 1920} : *nodes_[root].Rect;
    }

    float ScaleOf(size_t i) const {
        const int root = RootOf(i);
        return root < 0 ? 1.0f : std::stof(Value(nodes_[root], "scale"));
    }

    ScreenRect InPixels(size_t i, const ScreenRect& rect) const {
        const float scale = ScaleOf(i);
        return ScreenRect{rect.X * scale, rect.Y * scale, rect.Width * scale, rect.Height * scale};
    }

    std::optional<ScreenRect> SafeOf(size_t i) const {
        if (!safe_ || safe_->ScreenWidth <= 0 || safe_->ScreenHeight <= 0) return std::nullopt;
        const ScreenRect root = ScreenOf(i);
        const float x = root.Width / safe_->ScreenWidth;
        const float y = root.Height / safe_->ScreenHeight;
        return ScreenRect{root.X + safe_->Rect.X * x, root.Y + safe_->Rect.Y * y, safe_->Rect.Width * x,
                          safe_->Rect.Height * y};
    }

    std::vector<Node> nodes_;
    std::vector<std::vector<size_t>> children_;
    std::optional<SafeArea> safe_;
};

}  // namespace
}  // namespace ScreenCheckDetail

std::vector<std::string> CheckScreen(const std::string& ui, const std::optional<SafeArea>& safeArea,
                                     const std::vector<AllowedOverlap>& allowed, const ScreenTexts& texts) {
    return ScreenCheckDetail::Screen(ScreenCheckDetail::ReadDump(ui), safeArea).Faults(allowed, texts);
}

std::optional<ScreenTarget> TapTargetAt(const std::string& ui, float x, float y) {
    return ScreenCheckDetail::Screen(ScreenCheckDetail::ReadDump(ui), std::nullopt).TapTargetAt(x, y);
}

std::vector<TapCandidate> TapCandidates(const std::string& ui) {
    return ScreenCheckDetail::Screen(ScreenCheckDetail::ReadDump(ui), std::nullopt).TapCandidates();
}

std::optional<ScreenRect> RectOf(const std::string& ui, const std::string& path, size_t occurrence) {
    return ScreenCheckDetail::Screen(ScreenCheckDetail::ReadDump(ui), std::nullopt).RectOf(path, occurrence);
}

// The read screen behind the interface, as the reader's types are this file's own.
struct ShownScreen::Read {
    virtual ~Read() = default;
    virtual std::vector<std::string> Faults(const std::vector<AllowedOverlap>& allowed, const ScreenTexts& texts) const = 0;
    virtual std::optional<ScreenTarget> TapTargetAt(float x, float y) const = 0;
    virtual std::vector<TapCandidate> TapCandidates() const = 0;
    virtual std::optional<ScreenRect> RectOf(const std::string& path, size_t occurrence) const = 0;
};

namespace {

class ReadScreen final : public ShownScreen::Read {
public:
    ReadScreen(const std::string& ui, const std::optional<SafeArea>& safeArea)
        : screen_(ScreenCheckDetail::ReadDump(ui), safeArea) {}
    std::vector<std::string> Faults(const std::vector<AllowedOverlap>& allowed, const ScreenTexts& texts) const override {
        return screen_.Faults(allowed, texts);
    }
    std::optional<ScreenTarget> TapTargetAt(float x, float y) const override { return screen_.TapTargetAt(x, y); }
    std::vector<TapCandidate> TapCandidates() const override { return screen_.TapCandidates(); }
    std::optional<ScreenRect> RectOf(const std::string& path, size_t occurrence) const override {
        return screen_.RectOf(path, occurrence);
    }

private:
    ScreenCheckDetail::Screen screen_;
};

}  // namespace

ShownScreen::ShownScreen(const std::string& ui, const std::optional<SafeArea>& safeArea)
    : read_(std::make_unique<ReadScreen>(ui, safeArea)) {}

ShownScreen::~ShownScreen() = default;

std::vector<std::string> ShownScreen::Faults(const std::vector<AllowedOverlap>& allowed, const ScreenTexts& texts) const {
    return read_->Faults(allowed, texts);
}

std::optional<ScreenTarget> ShownScreen::TapTargetAt(float x, float y) const { return read_->TapTargetAt(x, y); }

std::vector<TapCandidate> ShownScreen::TapCandidates() const { return read_->TapCandidates(); }

std::optional<ScreenRect> ShownScreen::RectOf(const std::string& path, size_t occurrence) const {
    return read_->RectOf(path, occurrence);
}

std::vector<AllowedOverlap> ReadAllowedOverlaps(const std::string& file) {
    std::vector<AllowedOverlap> allowed;
    std::istringstream lines(TestSupport::ReadTextFile(file));
    for (std::string line; std::getline(lines, line);) {
        const std::string trimmed = ScreenCheckDetail::Trim(line);
        if (trimmed.empty() || trimmed.front() == '#') continue;
        const size_t first = line.find('|');
        const size_t second = first == std::string::npos ? std::string::npos : line.find('|', first + 1);
        if (second == std::string::npos || ScreenCheckDetail::Trim(line.substr(second + 1)).empty()) {
            throw std::runtime_error(file + ": \"<path> | <other path> | <reason>\" expected: " + line);
        }
        allowed.push_back({ScreenCheckDetail::Trim(line.substr(0, first)),
                           ScreenCheckDetail::Trim(line.substr(first + 1, second - first - 1))});
    }
    return allowed;
}

}  // namespace Ember::Testing
