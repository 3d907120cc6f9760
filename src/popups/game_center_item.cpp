/*
 * Fills one cell from a game record: icon, name and price first, then the button, label and badge
 * that go with its status. The looks come from a table indexed by the status number, and a press
 * hands the record to the callback given at construction. The click handlers hold a bare pointer
 * to the item, so it must live as long as its buttons can be pressed.
 */
#include "popups/game_center_item.h"

#include "client/layout_helpers.h"
#include "core/text_manager.h"
#include "engine/scene/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace tresk {
namespace {

struct ButtonPictures {
    const char* normal;
    const char* pressed;
};

constexpr ButtonPictures kGold{"ui/ImagesCommon/button_2.png", "ui/ImagesCommon/button_2_click.png"};
constexpr ButtonPictures kGreen{"ui/ImagesCommon/button_3.png", "ui/ImagesCommon/button_3_click.png"};
constexpr ButtonPictures kGrey{"ui/ImagesCommon/button_4.png", "ui/ImagesCommon/button_4.png"};

// Apart from pictures and label, a row names just what differs from white, opaque, enabled and not
// new.
struct StatusLook {
    ButtonPictures pictures;
    TextId label;
    Color labelColor = kWhite;
    int opacity = 255;
    bool enabled = true;
    bool isNew = false;
};

/// By GameCenterData::Status.
constexpr StatusLook kStatusLooks[] = {
    {.pictures = kGreen, .label = TextId::GameInstall, .isNew = true},
    {.pictures = kGreen, .label = TextId::GameComingSoon, .opacity = 160, .enabled = false, .isNew = true},
    {.pictures = kGold, .label = TextId::GameOpen, .labelColor = {75, 47, 0}},
    {.pictures = kGrey, .label = TextId::GamePlaying, .opacity = 100, .enabled = false},
};

}  // namespace

void GameCenterItem::initLayout(RefPtr<Widget> layout) {
    layout_ = std::move(layout);
    Node* iconArea = layout_->find("LayoutAvatar");
    data_.showIcon(*iconArea->find<Sprite>("SpriteAvatar"), iconArea->getContentSize());
    layout_->find<Text>("LabelName")->setText(data_.name);
    // A price of exactly 0, which a missing one also reads as, shows the free label; 1.5 shows as
    // "1.50".
    const std::string price = data_.price == 0 ? text(TextId::PriceFree) : fmt::format("{:.2f}", data_.price);
    layout_->find<Text>("LabelPrice")->setText(price);
    showStatus();
}

void GameCenterItem::showStatus() {
    // The rows must keep the order of the enum, and a new status needs a row: Installed is 2 and
    // so takes the third, gold one.
    const StatusLook& look = kStatusLooks[static_cast<int>(data_.status)];
    auto* button = layout_->find<Button>("BtnStatus");
    button->setPicture(look.pictures.normal);
    button->setPressedPicture(look.pictures.pressed);
    button->setDisabledPicture(kGrey.normal);
    button->setOpacity(look.opacity);
    button->setEnabled(look.enabled);

    auto* label = layout_->find<Text>("LabelStatus");
    label->setText(text(look.label));
    label->setColor(look.labelColor);
    layout_->find("ImageIconNew")->setVisible(look.isNew);

    // Coming-soon and playing cells stop here, so neither the button nor the cell around it gets a
    // handler.
    if (!look.enabled) return;
    for (Button* target : {button, layout_->find<Button>("ButtonListView")}) {
        onButtonClick(target, [this] { callback_(data_); });
    }
}

}  // namespace tresk
