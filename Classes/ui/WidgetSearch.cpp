#include "Classes/ui/WidgetSearch.h"

#include "extensions/GUI/widgets/TouchGroup.h"
#include "extensions/GUI/widgets/Widget.h"

#include "engine/CCArray.h"

#include <cstring>
#include <functional>

namespace {

engine::ui::Widget* widgetSearchFirst(engine::ui::Widget* root,
                                      const std::function<bool(engine::ui::Widget*)>& matches)
{
    if (!root)
        return nullptr;
    if (matches(root))
        return root;
    engine::CCArray* children = root->getChildren();
    for (unsigned int i = 0; children && i < children->count(); ++i) {
        if (engine::ui::Widget* found =
                widgetSearchFirst(dynamic_cast<engine::ui::Widget*>(children->objectAtIndex(i)), matches))
            return found;
    }
    return nullptr;
}

} // namespace

engine::ui::Widget* findWidgetByName(engine::ui::Widget* root, const char* name)
{
    if (!name)
        return nullptr;
    return widgetSearchFirst(root, [name](engine::ui::Widget* w) { return std::strcmp(w->getName(), name) == 0; });
}

engine::ui::Widget* findWidgetByTag(engine::ui::Widget* root, int tag)
{
    return widgetSearchFirst(root, [tag](engine::ui::Widget* w) { return w->getTag() == tag; });
}

engine::ui::Widget* findChildWidgetByTag(engine::ui::TouchGroup* holder, int tag)
{
    return findWidgetByTag(holder ? holder->getRootWidget() : nullptr, tag);
}
