// Life flags: a client that keeps a pointer to a component it does not own
// (an automation wrapper) asks for the component's flag and checks it before
// each use. The flag outlives the component and reads false once the
// component is freed, however it is freed (by its owner, a new parse, a list
// cleared). Components nobody watches pay one bit test in their destructor.
#pragma once

#include <atomic>
#include <cstdint>
#include <utility>

class TLzComponent;

class TLzLifeFlag {
 public:
  bool Alive() const { return alive_.load(std::memory_order_acquire); }
  void AddRef() { refs_.fetch_add(1, std::memory_order_relaxed); }
  void Release() {
    if (refs_.fetch_sub(1, std::memory_order_acq_rel) == 1) delete this;
  }

 private:
  friend class TLzLifeWatch;
  TLzLifeFlag() = default;
  ~TLzLifeFlag() = default;
  std::atomic<int32_t> refs_{1};
  std::atomic<bool> alive_{true};
};

// A counted reference to a life flag, with the watched object's pointer.
template <class T>
class TLzWatched {
 public:
  TLzWatched() = default;
  TLzWatched(T* Object, TLzLifeFlag* Flag) : object_(Object), flag_(Flag) {}  // takes the reference
  TLzWatched(const TLzWatched& o) : object_(o.object_), flag_(o.flag_) {
    if (flag_) flag_->AddRef();
  }
  TLzWatched(TLzWatched&& o) noexcept
      : object_(std::exchange(o.object_, nullptr)), flag_(std::exchange(o.flag_, nullptr)) {}
  TLzWatched& operator=(TLzWatched o) noexcept {
    std::swap(object_, o.object_);
    std::swap(flag_, o.flag_);
    return *this;
  }
  ~TLzWatched() {
    if (flag_) flag_->Release();
  }

  // The object while it lives, else nil.
  T* Get() const { return flag_ && flag_->Alive() ? object_ : nullptr; }
  // True when bound to an object that has since been freed.
  bool Gone() const { return flag_ && !flag_->Alive(); }
  bool Bound() const { return flag_ != nullptr; }

 private:
  T* object_ = nullptr;
  TLzLifeFlag* flag_ = nullptr;
};

class TLzLifeWatch {
 public:
  // The flag of Component, made on first request; one reference for the caller.
  static TLzLifeFlag* FlagOf(TLzComponent* Component);
  // Called by a watched component's destructor: clears and drops its flag.
  static void Forget(TLzComponent* Component) noexcept;
  // Number of components watched now (tests).
  static size_t WatchedCount();
};

// Watches Object (a TLzComponent or a class derived from it); nil stays unbound.
template <class T>
TLzWatched<T> Watch(T* Object) {
  if (Object == nullptr) return {};
  return TLzWatched<T>(Object, TLzLifeWatch::FlagOf(Object));
}
