#include "Classes/app/SceneHelpers.h"

#include "Classes/app/GameScene.h"
#include "Classes/data/CriFsInstallerPool.h"
#include "Classes/data/SortFilter.h"
#include "Classes/data/files/CriUtilFileLoader.h"
#include "Classes/data/files/TextureLoader.h"
#include "Classes/net/UserInfo.h"
#include "Classes/net/requests/InitializeRequest.h"
#include "Classes/ui/GameLayer.h"
#include "Classes/ui/PopupScene.h"
#include "Classes/ui/TouchObject.h"

#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "engine/CCInteger.h"
#include "engine/CCString.h"
#include "engine/textures/CCTextureCache.h"

void unbindAllArchives()
{
    if (!CriUtilFileLoader::hasShared())
        return;
    CriUtilFileLoader::shared()->unbindAll();
}

bool isTextureLoadPending()
{
    return TextureLoader::hasShared() && !TextureLoader::shared()->isAllLoaded();
}

std::string getRaidInfoImage(int kind)
{
    return kind == 1 || kind == 2 ? "quest_raid_info.png" : "home_raid_info.png";
}

std::string getTextOrZero(const std::string& key, const std::map<std::string, std::string>& values)
{
    auto found = values.find(key);
    return found == values.end() ? std::string("0") : found->second;
}

bool isNestedScene(GameScene* scene)
{
    return scene && scene->getLayerIndex(0) > 2;
}

void sendInitializeRequest(GameScene* scene)
{
    if (!scene)
        return;
    UserInfo::shared()->setInitializeRequested(1);
    scene->sendRequest(new InitializeRequest());
}

int pollArchiveInstalls()
{
    CriFsInstallerPool* pool = CriFsInstallerPool::shared();
    if (pool->isFailed())
        return 2;
    return pool->isPrimaryFinished() && pool->isSecondaryFinished() ? 1 : 0;
}

void closeAndPop(PopupScene* popup)
{
    if (!popup)
        return;
    popup->setFlag(false);
    popup->popScene(false, true);
}

void closeAndPop(PopupScene* popup, PopupOwner* owner)
{
    if (owner)
        owner->markClosed();
    closeAndPop(popup);
}

void removeNamedEntry(engine::CCArray* list, const std::string& name)
{
    if (!list)
        return;
    for (unsigned int i = 0; i < list->count(); ++i) {
        auto* entry = dynamic_cast<TouchObject*>(list->objectAtIndex(i));
        if (!entry || entry->getName() != name)
            continue;
        GameLayer::shared()->removeNode(entry);
        list->removeObjectAtIndex(i);
        return;
    }
}

void setAllChildValues(engine::CCArray* list, int value)
{
    if (!list)
        return;
    for (unsigned int i = 0; i < list->count(); ++i) {
        auto* options = dynamic_cast<engine::CCArray*>(list->objectAtIndex(i));
        for (unsigned int j = 0; options && j < options->count(); ++j)
            if (auto* option = dynamic_cast<FilterInfo*>(options->objectAtIndex(j)))
                option->setValue(value);
    }
}

namespace {
// The property-list node of a dictionary, text or array; null for any other kind.
plist_t sceneHelpersPlistNode(engine::CCObject* value)
{
    if (auto* text = dynamic_cast<engine::CCString*>(value))
        return plist_new_string(text->getCString());
    if (auto* dict = dynamic_cast<engine::CCDictionary*>(value)) {
        plist_t node = plist_new_dict();
        engine::CCArray* keys = dict->allKeys();
        for (unsigned int i = 0; keys && i < keys->count(); ++i) {
            // Integer keys are stored under their decimal text.
            if (auto* key = dynamic_cast<engine::CCString*>(keys->objectAtIndex(i)))
                setPropertyListValue(node, key->getCString(), dict->objectForKey(key->getCString()));
            else if (auto* number = dynamic_cast<engine::CCInteger*>(keys->objectAtIndex(i)))
                setPropertyListValue(node, std::to_string(number->getValue()), dict->objectForIntKey(number->getValue()));
        }
        return node;
    }
    if (auto* array = dynamic_cast<engine::CCArray*>(value)) {
        plist_t node = plist_new_array();
        for (unsigned int i = 0; i < array->count(); ++i)
            if (plist_t item = sceneHelpersPlistNode(array->objectAtIndex(i)))
                plist_array_append_item(node, item);
        return node;
    }
    return nullptr;
}
} // namespace

bool setPropertyListValue(plist_t dictionary, const std::string& key, engine::CCObject* value)
{
    if (!dictionary || plist_get_node_type(dictionary) != PLIST_DICT)
        return false;
    plist_t node = sceneHelpersPlistNode(value);
    if (!node)
        return false;
    plist_dict_set_item(dictionary, key.c_str(), node);
    return true;
}
