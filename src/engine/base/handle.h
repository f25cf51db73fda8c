#pragma once

#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <typeinfo>
#include <vector>

namespace dalomi {

// Base of everything that a Handle can name. A copy is a new thing, with handles of its own.
class Tracked {
 public:
  Tracked();
  Tracked(const Tracked&) : Tracked() {}
  Tracked& operator=(const Tracked&) = delete;
  virtual ~Tracked();

 private:
  template <class T>
  friend class Handle;

  struct Slot {
    Tracked* target;
    std::uint32_t generation;
  };

  static inline std::vector<Slot> _slots;
  static inline std::vector<std::uint32_t> _freeSlots;
  std::uint32_t _slot;
};

[[noreturn]] void ThrowAbsent(const std::type_info& type);

// A reference that reads as absent once its target is gone. Going through an absent handle throws, which the
// world reports as an error that ends the running callback only.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* target) {
    if (target == nullptr) return;
    _slot = static_cast<const Tracked*>(target)->_slot;
    _generation = Tracked::_slots[_slot].generation;
  }
  template <class U>
  requires(!std::same_as<T, U> && std::derived_from<U, T>) Handle(Handle<U> other) : Handle(other.Peek()) {}

  explicit operator bool() const { return _generation != 0 && Tracked::_slots[_slot].generation == _generation; }
  // The target or null. Not to be kept beyond the current step.
  T* Peek() const { return *this ? static_cast<T*>(Tracked::_slots[_slot].target) : nullptr; }
  T* operator->() const {
    if (!*this) ThrowAbsent(typeid(T));
    return Peek();
  }
  T& operator*() const { return *operator->(); }
  bool operator==(const Handle&) const = default;

 private:
  std::uint32_t _slot = 0;
  std::uint32_t _generation = 0;
};

}  // namespace dalomi
