#include "Classes/ui/HowToPlay.h"

void HowToPlay::onBack()
{
    playCancelSe();
    changeSceneByIdWithParam(kMenuTopSceneId, false);
}
