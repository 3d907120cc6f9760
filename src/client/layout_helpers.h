#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "bridge/prelude.h"
#include "core/text_id.h"
#include "engine/ui/widget.h"

/// What screens do with the widgets of their layout files.
namespace tresk {

/// For a button that the code has switched off.
inline constexpr Color kGreyedOutTint{100, 100, 100};

/// Loads the layout and moves its root widget to `parent`, at kContentZOrder.
Widget* addLayoutRoot(Node& parent, const std::string& layoutPath, std::string_view rootName = "Root");
/// Sets the text of a button's "Label".
void setCaption(Node& button, std::string caption);
/// Gives each named descendant its text in the current language: a label itself, anything else through its "Label".
void setTexts(Node& root, std::initializer_list<std::pair<std::string_view, TextId>> texts);
enum class ClickSound { BeforeAction, AfterAction };
/// A click plays the button sound and runs the action.
void onButtonClick(Widget* button, std::function<void()> action, ClickSound order = ClickSound::BeforeAction);
/// Shows the root's "PanelEventBackground", and loops the layout's timeline, only while a seasonal event is on.
void checkAndEnableEventDecorLayer(Node& root, const std::string& layoutPath);

/// Parts of a layout that are kept to be cloned, and places that markers in it give, by name.
using LayoutTemplates = std::map<std::string, RefPtr<Node>>;
using LayoutPositions = std::map<std::string, std::vector<Vec2>>;

namespace GameUtils {

/// Takes the parent's child of that name out of it.
void setLayoutTemplate(LayoutTemplates& templates, const std::string& name, Node* parent);
/// Null when there was no such child.
Node* getLayoutTemplate(const LayoutTemplates& templates, const std::string& name);
/// Appends the world position of the parent's child of that name, or (0, 0) when there is none.
void setLayoutPosition(LayoutPositions& positions, const std::string& name, const Node* parent);
const std::vector<Vec2>& getLayoutPosition(const LayoutPositions& positions, const std::string& name);

}  // namespace GameUtils
}  // namespace tresk
