#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

namespace engine {

// A shared flag that outlives the thing it describes. It is counted without atomics: the game has one thread.
class Life {
 public:
  Life() = default;
  Life(const Life& other) : state_(other.state_) {
    if (state_) ++state_->references;
  }
  Life(Life&& other) noexcept : state_(std::exchange(other.state_, nullptr)) {}
  Life& operator=(Life other) noexcept {
    std::swap(state_, other.state_);
    return *this;
  }
  ~Life();

  bool alive() const { return state_ && state_->alive; }

 private:
  friend class Tracked;
  struct State {
    int references = 1;
    bool alive = true;
  };
  State* state_ = nullptr;
};

// The base of everything that a `Handle` can point at. A copy is a different thing, with a life of its own.
class Tracked {
 public:
  const Life& life() const { return life_; }

 protected:
  Tracked();
  Tracked(const Tracked&) : Tracked() {}
  Tracked& operator=(const Tracked&) { return *this; }
  ~Tracked() { Expire(); }

  // Empties every handle to this, ahead of its deletion.
  void Expire() { life_.state_->alive = false; }

 private:
  Life life_;
};

[[noreturn]] void ThrowEmptyHandle();

// A reference that reads as empty once its target is destroyed. Using an empty one throws.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T& target) : target_(&target), life_(target.life()) {}
  Handle(T* target) : target_(target), life_(target ? target->life() : Life()) {}

  T* get() const { return life_.alive() ? target_ : nullptr; }
  explicit operator bool() const { return life_.alive(); }
  T& operator*() const {
    if (!life_.alive()) ThrowEmptyHandle();
    return *target_;
  }
  T* operator->() const { return &**this; }

  bool operator==(const Handle& other) const { return get() == other.get(); }
  bool operator==(const T* other) const { return get() == other; }
  bool operator==(std::nullptr_t) const { return !life_.alive(); }

 private:
  T* target_ = nullptr;
  Life life_;
};

}  // namespace engine
