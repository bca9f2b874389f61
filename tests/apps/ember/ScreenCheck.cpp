#include "ScreenCheck.h"

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>

#include "base/Format.h"
#include "support/TextFile.h"

namespace Ember::Testing {

namespace ScreenCheckDetail {
namespace {

// Rects that only touch, or cross by a rounding error, do not overlap.
constexpr float Slack = 0.5f;

struct Node {
    std::string Path;
    std::set<std::string> Kinds;
    std::optional<ScreenRect> Rect;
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

bool Inside(const ScreenRect& inner, const ScreenRect& outer) {
    return inner.X >= outer.X - Slack && inner.Y >= outer.Y - Slack &&
           inner.X + inner.Width <= outer.X + outer.Width + Slack &&
           inner.Y + inner.Height <= outer.Y + outer.Height + Slack;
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
            node.Rect = ReadRect(value);
        } else {
            node.Values.emplace(name, value);
        }
    }
}

// The dump walks each layer depth first, so a node's parent is the latest line whose path is
// its path's head, even where siblings share a name.
std::vector<Node> ReadDump(const std::string& ui) {
    std::vector<Node> nodes;
    std::vector<int> open;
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
        while (!open.empty() && node.Path.rfind(nodes[open.back()].Path + "/", 0) != 0) open.pop_back();
        node.Parent = open.empty() ? -1 : open.back();
        open.push_back(static_cast<int>(nodes.size()));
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

bool IsMissingKey(const std::string& text) {
    return text.size() >= 2 && text.front() == '[' && text.back() == ']' &&
           text.find_first_of("[]", 1) == text.size() - 1;
}

class Screen {
public:
    Screen(std::vector<Node> nodes, const std::optional<SafeArea>& safeArea) : nodes_(std::move(nodes)), safe_(safeArea) {}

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

    std::optional<ScreenRect> RectOf(const std::string& path, size_t occurrence) const {
        size_t seen = 0;
        for (size_t i = 0; i < nodes_.size(); ++i) {
            if (nodes_[i].Path != path || seen++ != occurrence) continue;
            if (!Shown(i) || !nodes_[i].Rect) return std::nullopt;
            return InPixels(i, *Visible(i));
        }
        return std::nullopt;
    }

    std::vector<std::string> Faults(const std::vector<AllowedOverlap>& allowed) {
        auto isAllowed = [&allowed](const Node& a, const Node& b) {
            return std::any_of(allowed.begin(), allowed.end(), [&](const AllowedOverlap& o) {
                return (o.Path == a.Path && o.Other == b.Path) || (o.Path == b.Path && o.Other == a.Path);
            });
        };
        std::vector<std::string> faults;
        std::vector<size_t> controls;
        std::vector<size_t> labels;
        std::vector<size_t> viewports;
        for (size_t i = 0; i < nodes_.size(); ++i) {
            const Node& node = nodes_[i];
            if (!Shown(i)) continue;
            if (node.Kinds.count("RectMask2D") > 0 && IsRaycastTarget(node) && TakesTaps(i)) viewports.push_back(i);
            if (node.Kinds.count("Label") > 0) {
                const std::string text = Value(node, "text");
                if (IsMissingKey(text)) faults.push_back(node.Path + ": the label shows the missing key " + text);
                if (!text.empty() && node.Rect) labels.push_back(i);
            }
            if (IsControl(node) && TakesTaps(i)) controls.push_back(i);
        }
        for (size_t k = 0; k < controls.size(); ++k) {
            const size_t a = controls[k];
            const auto ra = *Visible(a);
            const float cx = ra.X + ra.Width / 2;
            const float cy = ra.Y + ra.Height / 2;
            for (size_t m = k + 1; m < controls.size(); ++m) {
                const size_t b = controls[m];
                if (Related(a, b) || isAllowed(nodes_[a], nodes_[b])) continue;
                if (Contains(*Visible(b), cx, cy)) {
                    faults.push_back(nodes_[a].Path + " " + Show(ra) + ": covered by the control " + nodes_[b].Path + " " +
                                     Show(*Visible(b)) + " drawn above it");
                    break;
                }
            }
            for (const size_t port : viewports) {
                if (port < a || Related(a, port) || !InPanelOf(port, a) || isAllowed(nodes_[a], nodes_[port])) continue;
                if (Contains(*Visible(port), cx, cy)) {
                    faults.push_back(nodes_[a].Path + " " + Show(ra) + ": covered by the list " + nodes_[port].Path + " " +
                                     Show(*Visible(port)) + " drawn above it");
                    break;
                }
            }
            const ScreenRect screen = ScreenOf(a);
            if (!Inside(ra, screen)) {
                faults.push_back(nodes_[a].Path + " " + Show(ra) + ": the control lies outside the screen " + Show(screen));
            } else if (const auto safe = SafeOf(a); safe && !Inside(ra, *safe)) {
                faults.push_back(nodes_[a].Path + " " + Show(ra) + ": the control lies outside the safe area " + Show(*safe));
            }
        }
        for (size_t k = 0; k < labels.size(); ++k) {
            for (size_t m = k + 1; m < labels.size(); ++m) {
                const size_t a = labels[k];
                const size_t b = labels[m];
                if (Related(a, b) || !SamePanel(a, b) || isAllowed(nodes_[a], nodes_[b])) continue;
                if (Intersect(*Visible(a), *Visible(b))) {
                    faults.push_back(Ember::Format("{0} {1} \"{2}\": overlaps the label {3} {4} \"{5}\"", nodes_[a].Path,
                                                   Show(*Visible(a)), Value(nodes_[a], "text"), nodes_[b].Path,
                                                   Show(*Visible(b)), Value(nodes_[b], "text")));
                }
            }
        }
        return faults;
    }

private:
    static std::string Value(const Node& node, const std::string& name) {
        const auto it = node.Values.find(name);
        return it == node.Values.end() ? std::string() : it->second;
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
    std::optional<ScreenRect> Visible(size_t i) const {
        std::optional<ScreenRect> rect = nodes_[i].Rect;
        for (int at = nodes_[i].Parent; at >= 0 && rect; at = nodes_[at].Parent) {
            const Node& node = nodes_[at];
            if ((node.Kinds.count("RectMask2D") > 0 || node.Kinds.count("Mask") > 0) && node.Rect) {
                rect = Intersect(*rect, *node.Rect);
            }
        }
        return rect;
    }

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

    bool SamePanel(size_t a, size_t b) const {
        const int pa = nodes_[a].Parent;
        const int pb = nodes_[b].Parent;
        if (pa < 0 || pb < 0) return false;
        if (pa == pb) return true;
        const int ga = nodes_[pa].Parent;
        return ga >= 0 && ga == nodes_[pb].Parent;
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
    std::optional<SafeArea> safe_;
};

std::string Trim(const std::string& text) {
    const size_t from = text.find_first_not_of(" \t");
    if (from == std::string::npos) return {};
    return text.substr(from, text.find_last_not_of(" \t") - from + 1);
}

}  // namespace
}  // namespace ScreenCheckDetail

std::vector<std::string> CheckScreen(const std::string& ui, const std::optional<SafeArea>& safeArea,
                                     const std::vector<AllowedOverlap>& allowed) {
    return ScreenCheckDetail::Screen(ScreenCheckDetail::ReadDump(ui), safeArea).Faults(allowed);
}

std::optional<ScreenTarget> TapTargetAt(const std::string& ui, float x, float y) {
    return ScreenCheckDetail::Screen(ScreenCheckDetail::ReadDump(ui), std::nullopt).TapTargetAt(x, y);
}

std::optional<ScreenRect> RectOf(const std::string& ui, const std::string& path, size_t occurrence) {
    return ScreenCheckDetail::Screen(ScreenCheckDetail::ReadDump(ui), std::nullopt).RectOf(path, occurrence);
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
