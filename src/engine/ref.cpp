#include "engine/ref.h"

namespace engine {

void Ref::release() const {
    if (--owners_ > 0) return;
    // The destructors may pass `this` through a RefPtr, which must not destroy it a second time.
    owners_ = 1;
    lifeToken_.reset();
    delete this;
}

std::weak_ptr<void> Ref::lifeToken() const {
    if (!lifeToken_) lifeToken_ = std::make_shared<char>();
    return lifeToken_;
}

}  // namespace engine
