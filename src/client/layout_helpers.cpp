/*
 * Takes widgets from loaded layouts into the screens and gives them texts, click handlers and the
 * seasonal decoration. Templates and positions live in maps that the caller owns: a template is
 * removed from its parent and kept, while a marker stays in place and only its position is noted.
 */
#include "client/layout_helpers.h"

#include "client/board_id.h"
#include "client/sound_manager.h"
#include "client/user_data.h"
#include "core/text_manager.h"
#include "engine/ui/layout_loader.h"
#include "engine/ui/text.h"

namespace tresk {

// Lets the timeline be stopped by itself, without touching the root's other actions.
constexpr int kDecorationTag = 100;

Widget* addLayoutRoot(Node& parent, const std::string& layoutPath, std::string_view rootName) {
    // Held only for this call; the root widget lives on under its new parent.
    const RefPtr<Node> layout = loadLayout(layoutPath);
    return parent.addChild(layout->find<Widget>(rootName), kContentZOrder);
}

void setCaption(Node& button, std::string caption) {
    button.find<Text>("Label")->setText(std::move(caption));
}

void setTexts(Node& root, std::initializer_list<std::pair<std::string_view, TextId>> texts) {
    for (const auto& [name, id] : texts) {
        Text* label = root.findOptional<Text>(name);
        (label ? label : root.find(name)->find<Text>("Label"))->setText(text(id));
    }
}

void onButtonClick(Widget* button, std::function<void()> action, ClickSound order) {
    // The handler owns the action, since clicks come after this function has returned.
    button->onClick([action = std::move(action), order] {
        if (order == ClickSound::BeforeAction) playSound(SoundEvent::ButtonClick);
        action();
        if (order == ClickSound::AfterAction) playSound(SoundEvent::ButtonClick);
    });
}

void checkAndEnableEventDecorLayer(Node& root, const std::string& layoutPath) {
    const bool enabled = UserData::getInstance().isEventDecorEnabled();
    root.find("PanelEventBackground")->setVisible(enabled);
    // Done before the check, so that a repeated call neither runs the timeline twice nor leaves it
    // running once the event is off.
    root.stopAction(kDecorationTag);
    if (!enabled) return;
    if (const std::optional<Action> timeline = loadTimeline(layoutPath)) root.run(*timeline, kDecorationTag);
}

void GameUtils::setLayoutTemplate(LayoutTemplates& templates, const std::string& name, Node* parent) {
    if (!parent) return;
    // The map takes its reference before the child leaves the parent, whose reference may be the
    // last other one. A missing child stores null, also over an earlier template of that name.
    if (const RefPtr<Node>& kept = templates[name] = parent->getChildByName(name)) kept->removeFromParent();
}

Node* GameUtils::getLayoutTemplate(const LayoutTemplates& templates, const std::string& name) {
    const auto found = templates.find(name);
    return found == templates.end() ? nullptr : found->second.get();
}

void GameUtils::setLayoutPosition(LayoutPositions& positions, const std::string& name, const Node* parent) {
    if (!parent) return;
    const Node* marker = parent->getChildByName(name);
    // A missing marker still takes a place, so indexes follow the order of the calls: if the
    // second of three finds none, the list has three entries with (0, 0) at index 1.
    positions[name].push_back(marker ? marker->getWorldPosition() : Vec2{});
}

const std::vector<Vec2>& GameUtils::getLayoutPosition(const LayoutPositions& positions, const std::string& name) {
    // Static because the function returns a reference, which must stay valid after the call.
    static const std::vector<Vec2> kNone;
    const auto found = positions.find(name);
    return found == positions.end() ? kNone : found->second;
}

}  // namespace tresk
