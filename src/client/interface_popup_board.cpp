#include "client/interface_popup_board.h"

#include "client/layout_helpers.h"
#include "client/screen_fit.h"
#include "core/event_bus.h"
#include "core/message_handler.h"

namespace tresk {
namespace {

constexpr Color kBackdrop{0, 0, 0, 175};
// Subtracted from the fitting scale: at a scale of 1 the content starts at 0.75 and grows to 1.
constexpr float kOpeningGrowth = 0.25f;
constexpr float kOpeningFadeSeconds = 0.2f;
constexpr float kOpeningScaleSeconds = 0.1f;
// Multiplies the current scale: content at 0.8 shrinks to 0.76.
constexpr float kClosingShrink = 0.95f;
constexpr float kClosingSeconds = 0.1f;

}  // namespace

InterfacePopupBoard::InterfacePopupBoard() {
    root_ = noContent_.get();
    setTouchEnabled(true);
    setKeysEnabled(true);
    NotificationManager::getInstance().registerNotificationWithData<Language>(
        this, EventID::LanguageChanged, [this](Language language) { changeLanguage(language); });
}

InterfacePopupBoard::~InterfacePopupBoard() {
    MessageHandler::unregisterHandleMessage(this);
    NotificationManager::unregisterNotification(this);
}

bool InterfacePopupBoard::loadContent(const std::string& layoutPath) {
    setBackdropColor(kBackdrop);
    root_ = addLayoutRoot(*this, layoutPath);
    return true;
}

void InterfacePopupBoard::attach(Node* parent, int zOrder) {
    if (parent) parent->addChild(this, zOrder);
}

void InterfacePopupBoard::onEnter() {
    LayerColor::onEnter();
    open();
}

void InterfacePopupBoard::open() {
    state_ = State::Open;
    // A closing animation that still runs would end by removing the reopened popup.
    root_->stopAllActions();
    root_->setScale(screenFitScale() - kOpeningGrowth);
    root_->setOpacity(0);
    root_->run(spawn(fadeIn(kOpeningFadeSeconds), scaleTo(kOpeningScaleSeconds, screenFitScale())));
}

void InterfacePopupBoard::close(bool now) {
    // Set before the fade, so that a second tap or back key during it does not dismiss the popup
    // again.
    state_ = State::Closed;
    root_->stopAllActions();
    if (now || !root_->getParent()) return removeFromParent();
    root_->run(sequence(spawn(scaleBy(kClosingSeconds, kClosingShrink), fadeOut(kClosingSeconds)), call([this] {
                            state_ = State::Closed;
                            removeFromParent();
                        })));
}

void InterfacePopupBoard::onTouchEnded(Touch& touch) {
    // Only the point where the touch ends counts, even if it began on the content.
    const bool outside = !root_->getWorldBounds().contains(touch.location);
    if (outside && closeOnTouchOutside_ && state_ == State::Open) onDismissed();
}

void InterfacePopupBoard::onKeyReleased(KeyEvent& event) {
    if (event.key != Key::Back) return;
    // Comes before the check, so a popup that refuses to close still keeps the key from going
    // further.
    event.stopPropagation();
    if (closeOnBack_ && state_ == State::Open) onDismissed();
}

}  // namespace tresk
