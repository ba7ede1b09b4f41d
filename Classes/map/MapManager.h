#pragma once
// The field map's logic over its drawing state: the map files of a map resource (the pack,
// its images and texts, the common images), the script variables and the types of the map
// effects now running. Main thread only.

#include "Classes/map/field/MapDrawManager.h"

#include <string>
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
    // Loads the event pack of a resource from the bound archives: "<base>_event.bin" (base: the
    // file name without folder and extension). Its start cell replaces the manager's when both
    // coordinates are 0 or more, its direction (from version 1022) always; its images follow
    // those already listed; the pack joins the appended event packs (readAppendedEvents), and
    // "<base>_event_text_zv.txt" and "<base>_event_teller_zv.txt" enter the map texts under the
    // base as key prefix. False when the pack is missing or its header is refused.
    bool loadEventPack(const std::string& resourceFileName);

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
