#include "Classes/data/ItemListTabDataList.h"

#include "Classes/util/platform/PlatformHelpers.h"
#include "Classes/util/text/ConvertHelpers.h"

#include <optional>
#include <vector>

namespace {

ItemListTabDataList* g_itemListTabDataListShared = nullptr;

} // namespace

ItemListTabData::ItemListTabData(const std::string& text)
{
    const std::vector<std::string> parts = split(text, ":");
    if (parts.size() != 3)
        return;
    m_type = StrToInt(parts[0]);
    m_subKind = StrToInt(parts[1]);
    m_tab = StrToInt(parts[2]);
}

ItemListTabData* ItemListTabData::create(int type, int subKind)
{
    ItemListTabData* data = new ItemListTabData(type, subKind);
    data->autorelease();
    return data;
}

ItemListTabData* ItemListTabData::createFromText(const std::string& text)
{
    ItemListTabData* data = new ItemListTabData(text);
    data->autorelease();
    return data;
}

void ItemListTabData::appendText(std::string& text) const
{
    text += std::to_string(m_type);
    text += ':';
    text += std::to_string(m_subKind);
    text += ':';
    text += std::to_string(m_tab);
}

ItemListTabDataList* ItemListTabDataList::shared()
{
    if (g_itemListTabDataListShared == nullptr) {
        g_itemListTabDataListShared = new ItemListTabDataList();
        g_itemListTabDataListShared->init();
    }
    return g_itemListTabDataListShared;
}

void ItemListTabDataList::purgeShared()
{
    if (g_itemListTabDataListShared != nullptr)
        g_itemListTabDataListShared->release();
    g_itemListTabDataListShared = nullptr;
}

ItemListTabData* ItemListTabDataList::find(int type, int subKind)
{
    ItemListTabDataList* list = shared();
    for (unsigned int i = 0; i < list->count(); ++i) {
        ItemListTabData* data = list->objectAtIndex(i);
        if (data->getType() == type && data->getSubKind() == subKind)
            return data;
    }
    ItemListTabData* data = ItemListTabData::create(type, subKind);
    list->addObject(data);
    return data;
}

void ItemListTabDataList::loadFromText(ItemListTabDataList* list, const std::string& text)
{
    if (list == nullptr)
        return;
    list->removeAllObjects();
    if (text.empty())
        return;
    for (const std::string& piece : split(text, ",")) {
        ItemListTabData* data = ItemListTabData::createFromText(piece);
        if (data->getType() != 0)
            list->addObject(data);
    }
}

void ItemListTabDataList::load()
{
    const std::optional<std::string> text = loadUserDefault(kDefaultsKey);
    if (text)
        loadFromText(shared(), *text);
}

std::string ItemListTabDataList::toText(ItemListTabDataList* list)
{
    std::string text;
    if (list == nullptr)
        return text;
    text.reserve(10 * list->count());
    for (unsigned int i = 0; i < list->count(); ++i) {
        if (i > 0)
            text += ',';
        list->objectAtIndex(i)->appendText(text);
    }
    return text;
}

void ItemListTabDataList::save()
{
    saveUserDefault(kDefaultsKey, toText(shared()));
}
