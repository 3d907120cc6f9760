/*
 * Shows the settings popup, where the player picks the language and the sounds and reaches the
 * exit, sharing, rating and privacy actions. The choices live in TextManager and UserData, not in
 * the board: a tap changes the stored setting, and showSettings then sets the four boxes from what
 * is stored. A new language is stored first, then announced to listeners, and covered by a short
 * black flash. init must succeed before initValue, which depends on the boxes and buttons it
 * finds.
 */
#include "lobby/lobby_setting_board.h"

#include <algorithm>

#include "bridge/remote_config.h"
#include "client/game_utils.h"
#include "client/layout_helpers.h"
#include "client/sound_manager.h"
#include "client/user_data.h"
#include "core/event_bus.h"
#include "core/globals.h"
#include "core/text_manager.h"
#include "engine/net/open_url.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "popups/game_center_popup.h"

namespace tresk {
namespace {

constexpr std::string_view kBuiltInPrivacyUrl = TRESK_PRIVACY_URL;
constexpr float kButtonGap = 10;
/// The flash is this much larger than the screen, so that no edge shows.
constexpr float kFlashOverlap = 5;

// The remote setting comes first, then the address built into the program, and the packaged page
// if that address is empty.
void openPrivacyPolicy() {
    const std::string_view fallback = kBuiltInPrivacyUrl.empty() ? kPackagedPrivacyPage : kBuiltInPrivacyUrl;
    openUrl(RemoteConfig::getString("function_privacy_policy_link", fallback));
}

void selectSoundEffect(bool on) {
    UserData& user = UserData::getInstance();
    if (user.getSoundEffect() != on) user.setSoundEffect(on);
}

void selectSoundBackground(bool on) {
    UserData& user = UserData::getInstance();
    // Without this, choosing the current state again would restart or stop the music.
    if (user.getSoundBackground() == on) return;
    user.setSoundBackground(on);
    if (!on) return SoundManager::getInstance().stopBackgroundMusicAuto();
    // The restore flag is cleared as it is used, so audio focus is requested once for it, and
    // before the music starts.
    if (user.getRestoreSoundBG()) {
        user.setRestoreSoundBG(false);
        CallToOtherLanguage::forceToRegisterAudioFocusListenner();
    }
    SoundManager::getInstance().playBackgroundMusicAuto();
}

/// The box gives a little under the tap and springs back.
void animateChoice(Node& box) {
    constexpr float kGiveSeconds = 0.1f;
    constexpr float kGiveScale = 0.95f;
    constexpr float kBackSeconds = 0.05f;
    // scaleBy works from the current scale, so a tap during the last animation would shrink the
    // box further: from 0.97 to about 0.92 instead of 0.95. Stopping and resetting gives each tap
    // the same movement.
    box.stopAllActions();
    box.setScale(1);
    box.run(sequence(scaleBy(kGiveSeconds, kGiveScale), scaleTo(kBackSeconds, 1)));
}

/// Shares the row's width evenly among those of its children that are visible.
void spreadEvenly(Node& row) {
    const auto shown = std::ranges::count_if(row.getChildren(), &Node::isVisible);
    // A row 600 wide with three visible children has slots of 200, so they stand at 100, 300 and
    // 500 and are 190 wide. With none visible the slot is not used, because the loop skips each
    // child.
    const float slot = row.getContentSize().width / static_cast<float>(shown);
    float x = slot / 2;
    for (const RefPtr<Node>& child : row.getChildren()) {
        if (!child->isVisible()) continue;
        child->setContentSize({slot - kButtonGap, child->getContentSize().height});
        child->setPositionX(x);
        x += slot;
    }
}

}  // namespace

bool LobbySettingBoard::init() {
    if (!loadContent("ui/Common/LobbySettingBoard.csb")) return false;
    wireButtons();
    // The box's new state is ignored, so the two language boxes act as a pair: tapping the
    // selected one chooses it again, and showSettings puts its mark back.
    vietnameseBox_ = wireCheckBox("CheckBoxLanguageVN", [this](bool) { selectLanguage(Language::Vietnamese); });
    englishBox_ = wireCheckBox("CheckBoxLanguageEN", [this](bool) { selectLanguage(Language::English); });
    effectsBox_ = wireCheckBox("CheckBoxSoundEffect", selectSoundEffect);
    musicBox_ = wireCheckBox("CheckBoxSoundBackground", selectSoundBackground);
    // Uses the four box pointers without a check, so it can run only after they have been
    // assigned.
    showSettings();
    changeLanguage(TextManager::getInstance().getLanguageType());
    return true;
}

void LobbySettingBoard::initValue(Origin origin) {
    showSettings();
    auto* exit = find<Widget>("ButtonExit");
    // Leaving is offered only when the board was opened from the lobby; elsewhere the button stays
    // visible but greyed out.
    exit->setEnabled(origin == Origin::Lobby);
    exit->setColor(origin == Origin::Lobby ? kWhite : kGreyedOutTint);
}

// The argument is not used: the texts come from the language that TextManager holds, which must be
// set before this is called.
void LobbySettingBoard::changeLanguage(Language) {
    setTexts(*root_, {{"LabelTitle", TextId::SettingsTitle},
                      {"LabelLanguage", TextId::SettingsLanguage},
                      {"LabelSound", TextId::SettingsSound},
                      {"CheckBoxLanguageVN", TextId::Vietnamese},
                      {"CheckBoxLanguageEN", TextId::English},
                      {"CheckBoxSoundEffect", TextId::SoundEffects},
                      {"CheckBoxSoundBackground", TextId::Music},
                      {"ButtonExit", TextId::Exit},
                      {"ButtonMoreGame", TextId::MoreGames},
                      {"ButtonPolicy", TextId::PrivacyPolicy},
                      {"ButtonShare", TextId::Share},
                      {"ButtonRate", TextId::Rate}});
    // A version name of 1.4 with code 52 reads 1.4.52.
    const std::string version = fmt::format("{}.{}", s_versionName, s_versionCode);
    find<Text>("TextVersion")->setText(text(TextId::Version, version, GameUtils::getDeveloperName()));
}

void LobbySettingBoard::wireButtons() {
    onButtonClick(find<Widget>("ButtonClose"), [this] { close(); });
    onButtonClick(find<Widget>("ButtonExit"), [this] { askToExit(); });
    onButtonClick(find<Widget>("ButtonMoreGame"), [this] { openMoreGames(); });
    onButtonClick(find<Widget>("ButtonPolicy"), openPrivacyPolicy);
    onButtonClick(find<Widget>("ButtonShare"), GameUtils::shareGame);
    onButtonClick(find<Widget>("ButtonRate"), GameUtils::rateInStore);

    find("ButtonMoreGame")->setVisible(UserData::getInstance().isEnableGameCenterPopup());
    find("ButtonRate")->setVisible(UserData::getInstance().isEnableButtonRating());
    // Comes after the visibility is set, because hidden buttons get no share of the width.
    spreadEvenly(*find("PanelButtons"));
}

CheckBox* LobbySettingBoard::wireCheckBox(std::string_view name, std::function<void(bool)> choose) {
    auto* box = find<CheckBox>(name);
    // The setting is changed before the boxes are redrawn from it, since showSettings would
    // otherwise put the old state back. Both handlers below keep their own copy of this function,
    // so it outlives the call.
    const auto toggle = [this, box, choose = std::move(choose)](bool on) {
        choose(on);
        showSettings();
        animateChoice(*box);
    };
    box->onToggle(toggle);
    // A tap on the label counts as a tap on the box. The box has not changed by then, so the
    // opposite of its state is passed on, and the click sound is played here.
    box->find<Text>("Label")->onTouch([box, toggle](TouchPhase phase) {
        if (phase != TouchPhase::Began) return;
        playSound(SoundEvent::ButtonClick);
        toggle(!box->isSelected());
    });
    return box;
}

void LobbySettingBoard::showSettings() {
    const Language language = TextManager::getInstance().getLanguageType();
    vietnameseBox_->setSelected(language == Language::Vietnamese);
    englishBox_->setSelected(language == Language::English);
    effectsBox_->setSelected(UserData::getInstance().getSoundEffect());
    musicBox_->setSelected(UserData::getInstance().getSoundBackground());
}

void LobbySettingBoard::selectLanguage(Language language) {
    // Choosing the current language again sends no event and shows no flash.
    if (language != TextManager::getInstance().getLanguageType()) notifyChangeLanguage(language);
}

void LobbySettingBoard::notifyChangeLanguage(Language language) {
    // Set before the event goes out, because a listener such as changeLanguage reads the language
    // from TextManager and not from the event.
    TextManager::getInstance().setLanguageType(language);
    NotificationManager::getInstance().postNotification(EventID::LanguageChanged, language);
    playChangeLanguageEffect();
}

void LobbySettingBoard::playChangeLanguageEffect() {
    constexpr float kFlashInSeconds = 0.05f;
    constexpr float kFlashOutSeconds = 0.1f;
    const Size screen = getContentSize();
    Layout* flash = addChild(create<Layout>(), kPopupZOrder);
    flash->setContentSize({screen.width + kFlashOverlap, screen.height + kFlashOverlap});
    flash->setPosition(screen.center());
    flash->setBackgroundColor(kBlack);
    // Starts invisible, so the black layer does not appear at full strength before the fade
    // begins. The sequence removes it after 0.15 seconds, so repeated changes leave no layers
    // behind.
    flash->setOpacity(0);
    flash->run(sequence(fadeIn(kFlashInSeconds), fadeOut(kFlashOutSeconds), removeSelf()));
}

void LobbySettingBoard::askToExit() {
    // The question is put on the parent, as the board itself closes straight away. The parent is
    // asked for before closing, while the board is still attached to it.
    GameUtils::askToExit(getParent());
    close(/*now=*/true);
}

void LobbySettingBoard::openMoreGames() {
    // The board stays open if the game center could not be shown.
    if (GameCenterPopup::showOn(getParent())) close(/*now=*/true);
}

}  // namespace tresk
