#include "Classes/app/InitializeScene.h"

void InitializeScene::onBack() {}
