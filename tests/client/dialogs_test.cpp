/*
 * Checks the question and notice popups and the loading overlay: what they answer, when they
 * close, how they lay out their content and which input they let through. The fixture puts a
 * ScreenBelow into the scene before anything else, so its counter tells whether a tap or back key
 * got past what lies above it. ask() opens a question over it and collects the answers in order.
 */
#include <gmock/gmock.h>

#include "client/board_manager.h"
#include "client/game_utils.h"
#include "client/loading_layer.h"
#include "client/notify_popup.h"
#include "client/yes_no_confirm_popup.h"
#include "core/event_bus.h"
#include "engine/ui/text.h"
#include "tests/support/screen_test.h"

namespace tresk {
namespace {

using enum YesNoConfirmResult;
using testing::ElementsAre;

// Lies outside the content of the popups, so a tap here counts as an outside tap.
constexpr Vec2 kCorner{10, 10};

/// Counts the input that gets past whatever covers it.
struct ScreenBelow : Layer {
    ScreenBelow() {
        setTouchEnabled(true);
        setKeysEnabled(true);
    }
    void onTouchEnded(Touch&) override { ++inputs; }
    void onKeyReleased(KeyEvent&) override { ++inputs; }

    int inputs = 0;
};

class Dialogs : public ScreenTest {
protected:
    // The local reference ends with the function, so the returned pointer is good only while the
    // scene keeps the popup.
    YesNoConfirmPopup* ask() {
        const RefPtr<YesNoConfirmPopup> question = BoardManager::createYesNoConfirmPopup();
        question->setCallback([this](YesNoConfirmResult answer) { answers.push_back(answer); });
        question->attach(&scene());
        wait(kPopupSeconds);
        return question.get();
    }

    ScreenBelow* below = scene().addChild(create<ScreenBelow>());
    std::vector<YesNoConfirmResult> answers;
};

TEST_F(Dialogs, AQuestionAnswersByButtonBackKeyAndOutsideTapAndStaysOpen) {
    YesNoConfirmPopup* question = ask();
    tap(*question->find("ButtonYes"));
    tap(*question->find("ButtonNo"));
    // The tap on the text is inside the popup and gives no answer: five inputs make four answers
    // and four sounds.
    tap(*question->find("TextContent1"));
    tap(kCorner);
    pressBack();
    wait(kPopupSeconds);
    EXPECT_THAT(answers, ElementsAre(Yes, No, No, No));
    EXPECT_EQ(speaker.takePlayedEffects().size(), 4);
    // The popup is still in the scene after the wait, so answering alone does not close it.
    EXPECT_EQ(scene().getChildByTag(1018), question);
    EXPECT_EQ(below->inputs, 0);
}

TEST_F(Dialogs, ALockedOrClosingPopupSwallowsInputWithoutAnswering) {
    YesNoConfirmPopup* question = ask();
    question->setCloseOnBack(false);
    pressBack();
    question->setCloseOnTouchOutside(false);
    tap(kCorner);

    // Both locks are opened again, so that below only the closing can be what holds back the
    // answers.
    question->setCloseOnBack(true);
    question->setCloseOnTouchOutside(true);
    question->close();
    pressBack();
    tap(kCorner);
    EXPECT_THAT(answers, ElementsAre());
    EXPECT_EQ(below->inputs, 0);

    // Within 0.1 seconds of close() the popup no longer covers the screen, and the back key gets
    // through.
    wait(0.1f);
    pressBack();
    EXPECT_EQ(below->inputs, 1);
}

TEST_F(Dialogs, ANoticeCallsBackOnceAndClosesHoweverItIsDismissed) {
    const std::function<void()> ways[] = {[&] { tap(*scene().find("ButtonOk")); }, [&] { tap(kCorner); },
                                          [&] { pressBack(); }};
    // This question stays open beneath each notice. It would record an answer if the extra back
    // press went past the closing notice.
    ask();
    for (const auto& dismiss : ways) {
        int calls = 0;
        // The weak pointer shows that a dismissed notice is really destroyed and not just hidden.
        const WeakPtr<NotifyPopup> notice = NotifyPopup::showOn(scene(), "Hello", [&] { ++calls; });
        wait(kPopupSeconds);
        dismiss();
        pressBack();
        wait(kPopupSeconds);
        EXPECT_EQ(calls, 1);
        EXPECT_FALSE(notice);
    }
    EXPECT_THAT(answers, ElementsAre());
}

TEST_F(Dialogs, ContentIsScaledDownOnSquarerScreens) {
    // The ratios sit on both sides of each step: 1.4 still gives 0.86 and 1.41 gives 0.88, while
    // 1.6 still gives 0.88 and 1.61 gives full size.
    for (const auto& [ratio, scale] : {std::pair{1.4f, 0.86f}, {1.41f, 0.88f}, {1.6f, 0.88f}, {1.61f, 1.f}}) {
        s_resolution_ratio = ratio;
        // A new popup is opened in each round, after the ratio has been set.
        EXPECT_FLOAT_EQ(ask()->find("Root")->getScale(), scale) << ratio;
    }
}

TEST_F(Dialogs, LongTextsStayClearOfEachOtherAndOfTheButtons) {
    YesNoConfirmPopup* question = ask();
    const std::string message = text(TextId::JackpotExplain, 2, "$10M");
    question->setContent(message, message);
    question->setSize(570, 220);
    const auto *first = question->find<Text>("TextContent1"), *second = question->find<Text>("TextContent2");
    for (const Text* label : {first, second}) EXPECT_LE(label->getTextSize().height, label->getContentSize().height);
    // The y axis points up, so the first text ends above where the second begins. The 0.01 absorbs
    // rounding.
    EXPECT_GE(first->getWorldBounds().bottom() + 0.01f, second->getWorldBounds().top());
    EXPECT_GE(second->getWorldBounds().bottom(), question->find("ButtonYes")->getWorldBounds().top());

    question->setContent("Alone");
    EXPECT_FALSE(second->isVisible());
}

TEST_F(Dialogs, TheBackdropsFillIsApartFromTheTintThatTheNodeCarries) {
    YesNoConfirmPopup* question = ask();
    EXPECT_EQ(question->backdropColor(), (Color{0, 0, 0, 175}));
    // The tint is set through the base class and must read the same through the popup, while the
    // backdrop keeps its own colour.
    Node& node = *question;
    node.setColor(Color{255, 0, 0});
    EXPECT_EQ(question->getColor(), (Color{255, 0, 0}));
    question->setBackdropColor(Color{0, 0, 0, 0});
    EXPECT_EQ(node.getColor(), (Color{255, 0, 0}));
    EXPECT_EQ(question->getFill(), (Color{0, 0, 0, 0}));
}

TEST_F(Dialogs, PopupsFollowTheLanguageForAsLongAsTheyLive) {
    struct Translated : InterfacePopupBoard {
        explicit Translated(std::vector<Language>& log) : seen(log) {}
        void changeLanguage(Language language) override { seen.push_back(language); }
        std::vector<Language>& seen;
    };
    std::vector<Language> seen;
    RefPtr<Translated> popup = create<Translated>(seen);
    NotificationManager::getInstance().postNotification(EventID::LanguageChanged, Language::English);
    // Drops the last reference. A popup that stayed registered would add Vietnamese to the list,
    // or be called after its end.
    popup = nullptr;
    NotificationManager::getInstance().postNotification(EventID::LanguageChanged, Language::Vietnamese);
    EXPECT_THAT(seen, ElementsAre(Language::English));
}

TEST_F(Dialogs, TheLoadingOverlayBlocksInputUntilHalfASecondAfterItsCallback) {
    int calls = 0;
    GameUtils::showAdsLoading(nullptr, 1, [&] { ++calls; });
    wait(0.9f);
    EXPECT_EQ(calls, 0);
    // At 1.35 seconds the callback has run but the overlay still swallows input. At 1.55 it is
    // gone, and the tap and the back key both count.
    wait(0.45f);
    EXPECT_EQ(calls, 1);
    tap(kCorner);
    pressBack();
    EXPECT_EQ(below->inputs, 0);
    wait(0.2f);
    tap(kCorner);
    pressBack();
    EXPECT_EQ(below->inputs, 2);
}

TEST_F(Dialogs, TheLoadingOverlayOutlivesItsSceneAndGivesUpAfterTenSeconds) {
    GameUtils::showAdsLoading(nullptr, 1, {});
    director().replaceScene(create<Scene>(), 0.4f);
    wait(5);
    // Shown again after 5 seconds, the overlay gets its full ten seconds anew: it is still there
    // after 9.9 and gone after 10.1. Without a callback it does not close after the one second
    // asked for.
    GameUtils::showAdsLoading(nullptr, 1, {});
    wait(9.9f);
    EXPECT_EQ(LoadingLayer::getInstance()->getParent(), &scene());
    wait(0.2f);
    EXPECT_EQ(LoadingLayer::getInstance()->getParent(), nullptr);
}

}  // namespace
}  // namespace tresk
