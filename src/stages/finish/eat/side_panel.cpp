/*
 * Moves portions between two containers and the carrier by switching child objects on and off.
 * Take lowers a container's level, after which Consume empties the carrier or PutBack first
 * restores the level; both need something carried.
 */
#include "stages/finish/eat/side_panel.h"

namespace dalomi {
namespace {

constexpr float EATTINGAREA = 85;
constexpr int kPortions = 2;

}  // namespace

bool SidePanel::Take(Vec2 touch) {
  if (IsDrinkAway()) return false;
  for (const int k : {0, 1}) {
    const Obj container = _panel->Child(k);
    if (!container->IsActiveSelf() || _etcCnt[k] == kPortions) continue;
    if (Distance(container->WorldPosition(), touch) >= EATTINGAREA) continue;
    _carried = k;
    ChangeLevel(k, 1);
    container->SetActive(!IsCarryingDrink());
    Carrier()->Child(k)->SetActive(true);
    return true;
  }
  return false;
}

void SidePanel::Consume() {
  Carrier()->Child(*_carried)->SetActive(false);
  _carried.reset();
}

void SidePanel::PutBack() {
  ChangeLevel(*_carried, -1);
  ReturnDrink();
  Consume();
}

// Can come from a delayed call, when the panel may be gone.
void SidePanel::ReturnDrink() const {
  if (_panel) _panel->Child(0)->SetActive(true);
}

void SidePanel::ChangeLevel(int container, int portions) {
  // The count of portions taken is also the index of the visible level.
  _panel->Child(container)->Child(_etcCnt[container])->SetActive(false);
  _etcCnt[container] += portions;
  _panel->Child(container)->Child(_etcCnt[container])->SetActive(true);
}

}  // namespace dalomi
