#pragma once
// The field map's logic over its drawing state: the map files of a map resource (the pack,
// its images and texts, the common images), the script variables and the types of the map
// effects now running. Main thread only.

#include "Classes/map/field/MapDrawManager.h"

#include <vector>

class MapManager : public MapDrawManager {
public:
    static MapManager* shared();
    // Frees the instance (tests start afresh).
    static void purgeShared();

    // Empties the image lists and the map texts, binds the "common" archive group and loads
    // "common_image.txt" (rows "id,file name"), "common_teller_zv.txt" and "emotion_icon.png".
    // Files that are not found are skipped.
    void loadCommonImages();
    // Reads "map.bin" from the bound archives: the header's start fields, its images after the
    // common ones and its encounter-field list (into EncountFieldIndexList); keeps the pack for
    // loadMap, then loads "map_text_zv.txt" and "map_teller_zv.txt" when present. False when
    // the pack is missing or its header is refused (the previous pack is released either way).
    bool loadMapFiles();

    // The emotion-icon texture (retained), null when none.
    engine::CCTexture2D* getEmotionIconTexture() const { return m_emotionIcon; }

    std::vector<int>& getScriptVariables() { return m_scriptVariables; }
    // Script variable `index` (0-based); 0 outside the table.
    int getScriptVariable(int index) const;

    std::vector<int>& getRunningEffectTypes() { return m_runningEffectTypes; }
    bool hasRunningEffectOfType(int type) const;

    ~MapManager() override;

private:
    MapManager() = default;
    std::vector<int> m_scriptVariables;
    std::vector<int> m_runningEffectTypes;
    engine::CCTexture2D* m_emotionIcon = nullptr;
};
