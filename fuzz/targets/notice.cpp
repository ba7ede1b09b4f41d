// Notice texts from the server: any bytes give a message (a member of a JSON object, or the
// text read as a message key) without a crash, in each language.

#include "fuzz/FuzzSupport.h"

#include "Classes/app/GameScene.h"
#include "Classes/data/text/LocalizationManager.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::InputScope scope;
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (int language : {0, 1}) {
        LocalizationManager::shared()->setLanguage(language);
        GameScene::noticeMessage(text);
    }
    return 0;
}
