#include "Classes/unit/UnitListScene.h"

void UnitListScene::setListParams(int purpose, int secondaryValue, int callerSceneId, int listKind)
{
    m_purpose = purpose;
    m_secondaryValue = secondaryValue;
    m_callerSceneId = callerSceneId;
    if (listKind != 0)
        m_listKind = listKind;
}
