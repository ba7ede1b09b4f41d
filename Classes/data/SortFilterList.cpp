#include "Classes/data/SortFilterList.h"

#include "Classes/util/platform/PlatformHelpers.h"
#include "Classes/util/text/ConvertHelpers.h"

#include <optional>

namespace {

SortFilterList* g_sortFilterListShared = nullptr;

} // namespace

SortFilterList* SortFilterList::shared()
{
    if (g_sortFilterListShared == nullptr) {
        g_sortFilterListShared = new SortFilterList();
        g_sortFilterListShared->init();
    }
    return g_sortFilterListShared;
}

void SortFilterList::purgeShared()
{
    if (g_sortFilterListShared != nullptr) g_sortFilterListShared->release();
    g_sortFilterListShared = nullptr;
}

SortFilter* SortFilterList::findOrAddFilter(SortFilterList* list, int type, int sub)
{
    if (list != nullptr) {
        for (unsigned int i = 0; i < list->count(); ++i) {
            SortFilter* filter = list->objectAtIndex(i);
            if (filter->getType() == type && filter->getSub() == sub) return filter;
        }
    }
    SortFilter* filter = SortFilter::create(type, sub);
    filter->applyDefaultSort();
    if (list != nullptr) list->addObject(filter);
    return filter;
}

void SortFilterList::loadFromText(SortFilterList* list, const std::string& text)
{
    if (list == nullptr) return;
    list->removeAllObjects();
    if (text.empty()) return;
    for (const std::string& piece : split(text, ",")) {
        SortFilter* filter = SortFilter::createFromText(piece);
        if (filter->getType() != 0) list->addObject(filter);
    }
}

void SortFilterList::load()
{
    const std::optional<std::string> text = loadUserDefault(kDefaultsKey);
    if (text) loadFromText(shared(), *text);
}

std::string SortFilterList::toText(SortFilterList* list)
{
    std::string text;
    if (list == nullptr) return text;
    text.reserve(20 * list->count());
    for (unsigned int i = 0; i < list->count(); ++i) {
        if (i > 0) text += ',';
        list->objectAtIndex(i)->toText(text);
    }
    return text;
}

void SortFilterList::save() { saveUserDefault(kDefaultsKey, toText(shared())); }
