#pragma once
// The second base of the menus opened over a field map or a battle. Only the three shared
// layers a menu records (set up from its layer base) are here; the party slots come with the
// map menus.

class MapMenuCommon {
public:
    virtual ~MapMenuCommon() = default;

    // The menu's layers are base + 1, base + 2 and base + 3.
    void setMenuLayerBase(int base);
    int getMenuLayer(int i) const { return i >= 0 && i < 3 ? m_menuLayers[i] : -1; }

private:
    int m_menuLayers[3] = {-1, -1, -1};
};

// Clears the menu's three layers in order, each set up again; layers never recorded are
// skipped.
void clearMenuLayers(MapMenuCommon* menu);
