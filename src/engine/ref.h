#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <utility>

namespace engine {

/// Base of every counted object. Counts are changed by RefPtr alone, and only on the engine thread.
class Ref {
public:
    Ref() { ++liveCount_; }
    /// A copy is a new object: it takes over neither owners nor weak references.
    Ref(const Ref&) : Ref() {}
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref() { --liveCount_; }

    /// How many counted objects exist; a number that keeps growing is a leak.
    static int liveCount() { return liveCount_; }

private:
    template <class>
    friend class RefPtr;
    template <class>
    friend class WeakPtr;

    void retain() const { ++owners_; }
    void release() const;
    std::weak_ptr<void> lifeToken() const;

    static inline int liveCount_ = 0;
    mutable int owners_ = 0;
    mutable std::shared_ptr<void> lifeToken_;
};

/// An owning pointer. The count lives in the object, so a plain pointer can become an owner again at any time.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) {}
    RefPtr(T* object) : object_(object) {
        if (object_) object_->retain();
    }
    RefPtr(const RefPtr& other) : RefPtr(other.object_) {}
    RefPtr(RefPtr&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    template <std::derived_from<T> U>
    RefPtr(const RefPtr<U>& other) : RefPtr(other.get()) {}
    ~RefPtr() {
        if (object_) object_->release();
    }

    RefPtr& operator=(RefPtr other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    explicit operator bool() const { return object_ != nullptr; }
    bool operator==(const RefPtr&) const = default;
    bool operator==(const T* other) const { return object_ == other; }

private:
    T* object_ = nullptr;
};

/// A pointer that does not own, and reads as null once its object is gone.
template <class T>
class WeakPtr {
public:
    WeakPtr() = default;
    WeakPtr(T* object) : object_(object) {
        if (object) life_ = object->lifeToken();
    }
    WeakPtr(const RefPtr<T>& object) : WeakPtr(object.get()) {}

    T* get() const { return life_.expired() ? nullptr : object_; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    /// Two that watch the same object, or two whose objects are gone.
    bool operator==(const WeakPtr& other) const { return get() == other.get(); }

private:
    T* object_ = nullptr;
    std::weak_ptr<void> life_;
};

/// Makes a counted object and runs its init(), if it has one. An object whose init() fails is no object.
/// Work that hands `this` to an owner belongs in init(), not in the constructor.
template <class T, class... Args>
RefPtr<T> create(Args&&... args) {
    RefPtr<T> object(new T(std::forward<Args>(args)...));
    if constexpr (requires { object->init(); }) {
        if (!object->init()) return nullptr;
    }
    return object;
}

}  // namespace engine
