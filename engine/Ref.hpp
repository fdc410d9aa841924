#pragma once
// Intrusive reference counting for nodes and actions, with a pool that releases new objects at the end of the frame.

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/SmallBlocks.hpp"

namespace eng {

class Ref {
public:
    Ref() = default;
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref() {
        if (alive_) *alive_ = false;
    }
    // The destructor is virtual, so the size given back is the whole object's.
    static void* operator new(std::size_t size) { return SmallBlocks::allocate(size); }
    static void operator delete(void* block, std::size_t size) noexcept { SmallBlocks::release(block, size); }

    void retain() { ++count_; }
    void release() {
        if (--count_ == 0) delete this;
    }
    // Hands the first reference to the pool: the object lives until the frame ends unless someone retains it.
    Ref* autorelease();
    int referenceCount() const { return count_; }
    // Made when a weak handle first asks: most objects never have one, and leaving a scene frees fewer blocks.
    const std::shared_ptr<bool>& aliveFlag() const {
        if (!alive_) alive_ = std::make_shared<bool>(true);
        return alive_;
    }

private:
    int count_ = 1;
    mutable std::shared_ptr<bool> alive_;
};

// Releases the objects handed to it; drained by the director after each frame.
class AutoreleasePool {
public:
    static AutoreleasePool& instance();
    void add(Ref* r) { objects_.push_back(r); }
    void drain();
    ~AutoreleasePool();

private:
    std::vector<Ref*> objects_;
};

// An owning pointer that retains while it holds.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(T* p) : p_(p) { if (p_) p_->retain(); }
    RefPtr(const RefPtr& o) : p_(o.p_) { if (p_) p_->retain(); }
    RefPtr(RefPtr&& o) noexcept : p_(o.p_) { o.p_ = nullptr; }
    RefPtr& operator=(RefPtr o) { std::swap(p_, o.p_); return *this; }
    ~RefPtr() { if (p_) p_->release(); }
    T* get() const { return p_; }
    T* operator->() const { return p_; }
    T& operator*() const { return *p_; }
    explicit operator bool() const { return p_ != nullptr; }

private:
    T* p_ = nullptr;
};

// A non-owning handle that resolves to null once the object is gone.
template <class T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(T* p) { *this = p; }
    WeakRef& operator=(T* p) {
        p_ = p;
        flag_ = p ? std::weak_ptr<bool>(p->aliveFlag()) : std::weak_ptr<bool>();
        return *this;
    }
    T* get() const {
        auto f = flag_.lock();
        return (f && *f) ? p_ : nullptr;
    }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const T* p) const { return get() == p; }

private:
    T* p_ = nullptr;
    std::weak_ptr<bool> flag_;
};

// Builds an object and hands it to the pool, as every engine factory does.
template <class T, class... Args>
T* makeAuto(Args&&... args) {
    T* t = new T(std::forward<Args>(args)...);
    t->autorelease();
    return t;
}

}  // namespace eng
