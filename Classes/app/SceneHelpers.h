#pragma once
// Small operations of the application shell that screens of every feature call: archive
// unbinding when a screen is left for good, texture-load polling, the nesting of a scene over
// another's layers, and two lookups. Main thread only.

#include <map>
#include <string>

#include <plist/plist.h>

namespace engine {
class CCArray;
class CCObject;
} // namespace engine

class GameScene;
class PopupScene;

// Unbinds every archive the shared packed-archive loader bound; nothing when no loader exists.
void unbindAllArchives();
// Whether some texture queued on the texture loader is not in the texture cache yet.
bool isTextureLoadPending();
// "quest_raid_info.png" for kinds 1 and 2, "home_raid_info.png" otherwise.
std::string getRaidInfoImage(int kind);
// The text under the key, or "0" when the key is absent.
std::string getTextOrZero(const std::string& key, const std::map<std::string, std::string>& values);
// Whether the scene's first content layer lies above 2, i.e. it sits over another scene.
bool isNestedScene(GameScene* scene);
// Marks the account-creating request as asked for and sends it from the scene.
void sendInitializeRequest(GameScene* scene);
// The shared install pool's state: 2 when it failed, 1 when every queued install finished,
// else 0.
int pollArchiveInstalls();
// Clears the popup's state flag and pops it after the 0.08 s pop delay, without fade.
void closeAndPop(PopupScene* popup);

// What owns a popup and learns that it was closed.
class PopupOwner {
public:
    virtual ~PopupOwner() = default;
    virtual void markClosed() = 0;
};
// Marks the owner closed first (when given), then closes and pops the popup as above.
void closeAndPop(PopupScene* popup, PopupOwner* owner);

// Removes the first touch area of the list named `name`, taking it off its shared layer
// first; nothing when no element has the name.
void removeNamedEntry(engine::CCArray* list, const std::string& name);
// Each element of the list is a list of filter options: every option takes the value.
void setAllChildValues(engine::CCArray* list, int value);
// Stores the value's property-list form under the key of the dictionary node: a dictionary
// as a dictionary of its converted entries, a text as a string, an array as an array of its
// converted elements. Any other kind (and a null value) is left out, as are such entries and
// elements inside. Answers whether something was stored.
bool setPropertyListValue(plist_t dictionary, const std::string& key, engine::CCObject* value);
