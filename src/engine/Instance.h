#pragma once
// The single instance of a manager: the first one created wins, and an instance whose scene
// has been unloaded (so the object is gone) counts as none.
#include "engine/Handle.h"

namespace engine {

template <class T>
class InstanceSlot {
 public:
  // Makes `candidate` the instance when none is set; true when it did.
  bool claim(T* candidate) {
    if (handle_.get()) return false;
    handle_ = Handle<T>(candidate);
    return true;
  }
  T* get() const { return handle_.get(); }
  T* operator->() const { return handle_.get(); }
  explicit operator bool() const { return handle_.get() != nullptr; }
  bool is(const T* t) const { return handle_.get() == t; }
  void reset() { handle_.reset(); }

 private:
  Handle<T> handle_;
};

}  // namespace engine
