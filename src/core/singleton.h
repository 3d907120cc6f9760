#pragma once

#include <memory>

#include "bridge/prelude.h"

namespace tresk {

/// One `T`, made on first use and destroyed by the application's teardown. Engine thread only.
template <class T>
class Singleton {
public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    static T& getInstance() {
        if (!instance_) instance_ = std::make_unique<T>();
        return *instance_;
    }
    /// Null when there is none. For destructors, which must not bring a destroyed singleton back.
    static T* findInstance() { return instance_.get(); }
    static void destroyInstance() { instance_.reset(); }

protected:
    Singleton() = default;
    ~Singleton() = default;

private:
    static inline std::unique_ptr<T> instance_;
};

}  // namespace tresk
