#include "Classes/ui/SortableObject.h"

#include <utility>

namespace {

int g_itemSortKey = 0;
int g_itemSortOrder = 0;

// -1, 0 or 1: the sign of x - y without its overflow.
int itemSortSign(int x, int y) { return x < y ? -1 : x > y ? 1 : 0; }

} // namespace

void setItemSortSettings(int sortKey, int order)
{
    g_itemSortKey = sortKey;
    g_itemSortOrder = order;
}

int compareItemSortValues(const SortableObject* a, const SortableObject* b, int key)
{
    static const int kByKey7[6] = {2, 4, 1, 3, 5, 0};
    static const int kByKey8[6] = {3, 5, 0, 2, 4, 1};
    const int* order = key == 7 ? kByKey7 : key == 8 ? kByKey8 : nullptr;
    if (order == nullptr) return 0;
    for (int i = 0; i < 6; ++i) {
        const int difference = itemSortSign(a->getItemSortValue(order[i]), b->getItemSortValue(order[i]));
        if (difference != 0) return difference;
    }
    return 0;
}

bool compareItemRecords(const SortableObject* a, const SortableObject* b)
{
    const SortableObject* first = a;
    const SortableObject* second = b;
    if (g_itemSortOrder == 1) std::swap(first, second);
    int difference = 0;
    if (g_itemSortKey >= 0 && g_itemSortKey <= 5) {
        difference = itemSortSign(first->getItemSortValue(g_itemSortKey), second->getItemSortValue(g_itemSortKey));
    } else if (g_itemSortKey == 6) {
        // Kinds stay ascending whatever the order; only the ties within a kind follow it.
        difference = itemSortSign(a->getItemKind(), b->getItemKind());
        if (difference == 0)
            difference = compareItemSortValues(first, second, first->getItemCategory() == 1 ? 7 : 8);
    } else if (g_itemSortKey == 7) {
        difference = itemSortSign(first->getItemName().compare(second->getItemName()), 0);
    }
    if (difference == 0) difference = itemSortSign(first->getItemId(), second->getItemId());
    return difference < 0;
}
