/*
 * Gives each tracked object a slot in a shared table and reuses the slots of destroyed ones.
 */
#include "engine/base/handle.h"

#include "engine/base/log.h"

namespace dalomi {

Tracked::Tracked() {
  if (_freeSlots.empty()) {
    _slot = static_cast<std::uint32_t>(_slots.size());
    _slots.push_back({this, 1});
    return;
  }
  _slot = _freeSlots.back();
  _freeSlots.pop_back();
  _slots[_slot].target = this;
}

Tracked::~Tracked() {
  // The raised generation stays with the slot, so its next object has 2 where the first had 1, and
  // the two can be told apart.
  ++_slots[_slot].generation;
  _freeSlots.push_back(_slot);
}

void ThrowAbsent(const std::type_info& type) { throw std::runtime_error("use of an absent " + TypeName(type)); }

}  // namespace dalomi
