/*
 * Keeps visuals and their lists in step: joining records the slot, stage and material, and leaving
 * frees the slot in constant time.
 */
#include "platform/engine/visuals/visual.h"

#include "platform/engine/runtime.h"
#include "platform/engine/visuals/material.h"

namespace platform::engine {

VisualList::~VisualList() {
    for (Visual* member : members) member->list = nullptr;
}

void Visual::Join(VisualList& newList) {
    Leave();
    list = &newList;
    slot = list->members.size();
    list->members.push_back(this);
    ++list->changes;
    stage = GetComponentInParent<Stage>().Get();
    if (Runtime::Current().Options().drawn) material = GetComponentInParent<Material>();
}

void Visual::Leave() {
    if (!list) return;
    // The last member fills the gap, so its slot changes first: with members A, B, C, removing A
    // puts C in slot 0.
    list->members.back()->slot = slot;
    list->members[slot] = list->members.back();
    list->members.pop_back();
    ++list->changes;
    list = nullptr;
}

}  // namespace platform::engine
