#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {
class ScrollRect;
}  // namespace engine

namespace game {

inline constexpr const char* kNoVideoToast = "No ads or internet avaiable now! Please try later!";

// The cells of a panel: the active children of `parent` that carry one, in display order.
template <class Cell>
std::vector<Cell*> activeCells(const engine::Transform* parent) {
  std::vector<Cell*> cells;
  if (parent == nullptr) return cells;
  for (engine::Transform* child : parent->children()) {
    if (!child->gameObject().activeSelf()) continue;
    if (Cell* cell = child->gameObject().getComponent<Cell>()) cells.push_back(cell);
  }
  return cells;
}

inline void showObject(engine::GameObject* object, bool shown) {
  if (object != nullptr) object->setActive(shown);
}

// After a use: the video button for a free locked item, the coin button for a priced one and
// the use button for an unlocked item that is not the one in use.
void ShowUseButtons(engine::GameObject* use, engine::GameObject* ads, engine::GameObject* coin,
                    bool locked, int price, bool inUse);
// Glides the cell strip back to its left end over one second.
void ScrollStripToStart(engine::ScrollRect* strip);
// One rewarded video; `success` runs once it was watched, a failure shows the no-video toast
// and a skip does nothing. The overlay ends on success.
void UnlockWithVideo(std::function<void()> success);
// An interstitial may follow the closing of a panel, under the ad pacing.
void OfferInterstitial();
void SendSelectionEvent(const std::string& name);

}  // namespace game
