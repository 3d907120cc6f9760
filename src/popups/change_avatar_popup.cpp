/*
 * Lets the player edit a name and pick a picture, holding both as a draft until they are saved.
 * initValue() builds the grid and loads the draft from UserData; after that the text field and
 * chosenAvatar_ are the draft. Whether something has changed is found by comparing them with
 * UserData, with no separate flag to maintain. Save sends the differences at once, while the close
 * button and a dismissal go through leave(), which may ask first.
 */
#include "popups/change_avatar_popup.h"

#include <array>

#include "bridge/firebase.h"
#include "client/avatar.h"
#include "client/board_manager.h"
#include "client/layout_helpers.h"
#include "client/sound_manager.h"
#include "client/user_data.h"
#include "client/yes_no_confirm_popup.h"
#include "core/message_sender.h"
#include "core/text_manager.h"
#include "engine/render/texture.h"
#include "engine/ui/button.h"
#include "engine/ui/list_view.h"

namespace tresk {
namespace {

/// In the grid's order; a new player has the first.
constexpr std::array kAvatarNumbers = {54, 2,  1,  6,  7,  8,  9,  10, 12, 13, 14, 15, 16, 17, 18, 19, 20,
                                       21, 22, 23, 24, 25, 26, 27, 28, 3,  33, 34, 35, 36, 37, 38, 39, 4,
                                       40, 42, 43, 45, 46, 47, 48, 49, 5,  50, 52, 53, 55, 56, 58};

std::string avatarPath(int number) {
    return fmt::format("BotAvatar/{}.png", number);
}

std::string slotName(int number) {
    return fmt::format("LayoutSlot{}", number);
}

}  // namespace

void ChangeAvatarPopup::preloadPictures() {
    for (const int number : kAvatarNumbers) textures().loadAsync(avatarPath(number), {});
}

bool ChangeAvatarPopup::init() {
    if (!loadContent("ui/Common/ChangeAvatarPopup.csb")) return false;
    nameField_ = find<TextField>("TextFieldName");
    onButtonClick(find<Button>("ButtonSave"), [this] {
        if (getState() != State::Open) return;
        saveChange();
        close();
    });
    onButtonClick(find<Button>("ButtonClose"), [this] { leave(); });
    onButtonClick(find<Button>("ButtonDevice"), [] {});
    changeLanguage(TextManager::getInstance().getLanguageType());
    return true;
}

void ChangeAvatarPopup::initValue() {
    const UserData& user = UserData::getInstance();
    nameField_->setText(user.getUserName());
    initListAvatar();
    // Follows initListAvatar(), because the tick is set on the cells in items_. A picture that is
    // not in the grid is still previewed, with no cell ticked.
    changeAvatar(user.getAvatarLink());
}

void ChangeAvatarPopup::changeLanguage(Language) {
    find<Text>("LabelTitle")->setText(text(TextId::AvatarTitle));
    setCaption(*find("ButtonSave"), text(TextId::Save));
    setCaption(*find("ButtonDevice"), text(TextId::AvatarFromDevice));
}

void ChangeAvatarPopup::onDismissed() {
    playSound(SoundEvent::ButtonClick);
    leave();
}

// The number of slots in a row is not fixed here: a row is full when the template has no slot of
// the next number. With five slots, the sixth picture looks for "LayoutSlot6", finds none, and
// goes into slot 1 of a new row. The last row may keep empty slots.
void ChangeAvatarPopup::initListAvatar() {
    auto* list = find<ListView>("ListViewContent");
    const Node* rowTemplate = find("LayoutRowTemplate");
    RefPtr<Node> row;
    int slot = 0;
    for (const int number : kAvatarNumbers) {
        if (!row || !row->findOptional(slotName(++slot))) {
            row = clone(*rowTemplate);
            row->setVisible(true);
            list->addItem(row);
            slot = 1;
        }
        addAvatarItem(*row->find(slotName(slot)), avatarPath(number));
    }
}

void ChangeAvatarPopup::addAvatarItem(Node& slot, std::string path) {
    Widget* cell = slot.addChild(clone(*find<Widget>("LayoutAvatarTemplate")));
    cell->setVisible(true);
    // Fits the cell to the slot's width: a cell 150 wide in a slot of 120 gets 0.8. This must
    // precede the creation of the AvatarItem, which takes the current scale as its scale at rest.
    cell->setScale(slot.getContentSize().width / cell->getContentSize().width);

    AvatarItem& item = *items_.emplace_back(create<AvatarItem>(cell));
    item.initValue([this](const AvatarItem& picked) { onAvatarAction(picked); });
    item.setAvatar(std::move(path));
}

// Cells are matched by their full path, so `path` must have the form that avatarPath() builds for
// a tick to appear.
void ChangeAvatarPopup::changeAvatar(const std::string& path) {
    chosenAvatar_ = path;
    Avatar::showIn(*find("PanelAvatar"), path);
    for (const RefPtr<AvatarItem>& item : items_) item->setChecked(item->getAvatar() == path);
}

void ChangeAvatarPopup::onAvatarAction(const AvatarItem& item) {
    nameField_->endEditing();
    changeAvatar(item.getAvatar());
    Firebase::logChangeAvatar(item.getAvatar());
}

bool ChangeAvatarPopup::isNameChanged() const {
    return nameField_->getText() != UserData::getInstance().getUserName();
}

bool ChangeAvatarPopup::isAvatarChanged() const {
    return chosenAvatar_ != UserData::getInstance().getAvatarLink();
}

// Name and picture travel as separate requests, each only if it differs from the profile. An
// emptied name is not sent, but a new picture beside it still is.
void ChangeAvatarPopup::saveChange() {
    if (isNameChanged() && !nameField_->getText().empty()) MessageSender::requestChangeName(nameField_->getText());
    if (isAvatarChanged()) MessageSender::requestChangeProfilePicture(chosenAvatar_);
}

void ChangeAvatarPopup::leave() {
    if (getState() != State::Open) return;
    nameField_->endEditing();
    // An emptied name counts as a change here, so the player is asked even though a Yes would not
    // send it.
    if (!isNameChanged() && !isAvatarChanged()) return close();

    // The question is a child of this popup, which therefore outlives it, and the callback can use
    // `this`.
    YesNoConfirmPopup* question = addChild(BoardManager::createYesNoConfirmPopup(), kPopupZOrder);
    question->setContent(text(TextId::SaveChangesQuestion));
    // Either answer closes both popups; only Yes saves first.
    question->setCallback([this, question](YesNoConfirmResult answer) {
        question->close();
        if (answer == YesNoConfirmResult::Yes) saveChange();
        close();
    });
}

}  // namespace tresk
