#pragma once
// The list of the player's units. Only its opening parameters are here: what the list is for,
// a value that goes with that purpose, the scene that opened it and the kind of list; the list
// itself comes with the unit screens.

#include "Classes/app/GameScene.h"

class UnitListScene : public GameScene {
public:
    UnitListScene() = default;

    void initialize() override {}
    void updateEvent() override {}

    // A list kind of 0 keeps the kind set before.
    void setListParams(int purpose, int secondaryValue, int callerSceneId, int listKind = 0);

    int getPurpose() const { return m_purpose; }
    int getSecondaryValue() const { return m_secondaryValue; }
    int getCallerSceneId() const { return m_callerSceneId; }
    int getListKind() const { return m_listKind; }

private:
    int m_purpose = 0;
    int m_secondaryValue = 0;
    int m_callerSceneId = 0;
    int m_listKind = 0;
};
