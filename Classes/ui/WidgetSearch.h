#pragma once
// Searches of a layout-editor widget tree: depth first, the node before its children, children
// in order.

namespace engine::ui {
class TouchGroup;
class Widget;
} // namespace engine::ui

// The first widget of the tree (the root itself first) whose name equals the text; null when
// none or without a root.
engine::ui::Widget* findWidgetByName(engine::ui::Widget* root, const char* name);
// The same on the tag.
engine::ui::Widget* findWidgetByTag(engine::ui::Widget* root, int tag);
// From the holder's root widget: the root when its tag matches, else each child in order (the
// child itself, then inside it); null without a root or with a childless root.
engine::ui::Widget* findChildWidgetByTag(engine::ui::TouchGroup* holder, int tag);
