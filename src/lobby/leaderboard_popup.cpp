/*
 * Shows a popup with a close button and three buttons that each ask the platform bridge for one
 * leaderboard. init loads the layout, wires the buttons and then fills in the texts through
 * changeLanguage, so a failed load leaves nothing wired.
 */
#include "lobby/leaderboard_popup.h"

#include "bridge/call_to_other_language.h"
#include "client/layout_helpers.h"
#include "core/text_manager.h"

namespace tresk {

bool LeaderboardPopup::init() {
    if (!loadContent("ui/Common/LeaderboardPopup.csb")) return false;
    onButtonClick(find<Widget>("ButtonClose"), [this] { close(); });
    onButtonClick(find<Widget>("ButtonBillionaireClub"), CallToOtherLanguage::showLeaderBoardBillionaireClub);
    onButtonClick(find<Widget>("ButtonMillionaireClub"), CallToOtherLanguage::showLeaderBoardMillionaireClub);
    onButtonClick(find<Widget>("ButtonLevelClub"), CallToOtherLanguage::showLeaderBoardLevel);
    changeLanguage(TextManager::getInstance().getLanguageType());
    return true;
}

// The argument goes unused: the texts are named by id, and init and later language changes share
// this one path.
void LeaderboardPopup::changeLanguage(Language) {
    setTexts(*root_, {{"TextTitle", TextId::LeaderboardTitle},
                      {"TextHint", TextId::LeaderboardHint},
                      {"ButtonBillionaireClub", TextId::BillionaireClub},
                      {"ButtonMillionaireClub", TextId::MillionaireClub},
                      {"ButtonLevelClub", TextId::LevelClub}});
}

}  // namespace tresk
