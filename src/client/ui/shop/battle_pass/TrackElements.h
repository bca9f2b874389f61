#pragma once
// The recycling lists of the pass track and the glory road: a list slot shows one level's
// element, whose appear effect plays only the first time that level shows since the window
// cleared its effects.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

namespace Client {

// The live element of the slot, or null for a slot out of range or gone.
template <class Element>
std::shared_ptr<Element> TrackElementAt(const std::vector<std::weak_ptr<Element>>& elements, int32_t index) {
    if (index < 0 || static_cast<size_t>(index) >= elements.size()) return nullptr;
    return elements[static_cast<size_t>(index)].lock();
}

// Shows the slot's element after bind has filled it, with its effect on a first showing.
template <class Element, class Bind>
void ShowTrackElement(const std::vector<std::weak_ptr<Element>>& elements, std::vector<int32_t>& playedEffects,
                      int32_t index, int32_t dataIndex, Bind&& bind) {
    auto element = TrackElementAt(elements, index);
    if (!element) return;
    bind(*element);
    element->SetVisibility(true);
    const bool first = std::find(playedEffects.begin(), playedEffects.end(), dataIndex) == playedEffects.end();
    if (first) playedEffects.push_back(dataIndex);
    element->SetEffect(first);
}

template <class Element>
void HideTrackElement(const std::vector<std::weak_ptr<Element>>& elements, int32_t index) {
    if (auto element = TrackElementAt(elements, index)) element->SetVisibility(false);
}

}  // namespace Client
