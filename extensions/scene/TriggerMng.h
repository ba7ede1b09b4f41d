#pragma once

// The triggers of the loaded scene, by id and by event number. The scene reader hands it the
// scene file's trigger list; game code sends events with dispatchTriggerEvent, and each trigger
// of the event whose conditions hold runs its actions. With a script engine installed the list
// goes to the script engine instead, as compact JSON.

#include "extensions/armature/animation/CCArmatureAnimation.h"

#include <rapidjson/document.h>

#include <map>

namespace engine {
class CCArray;
class CCDictionary;
class CCObject;
}

namespace engine::extension {

class CCArmature;
class BinaryLayoutLoader;
class BinaryLayoutNode;
class TriggerObj;

class TriggerMng {
public:
    /// The manager, made on first use.
    static TriggerMng* sharedTriggerMng();
    /// Deletes the manager and its triggers; harmless without one.
    static void destroyInstance();

    virtual ~TriggerMng();

    /// Reads the "Triggers" array of a scene file's root object.
    void parseJson(const rapidjson::Value& root);
    /// Reads the trigger list of a binary scene file (child 13 of its root node).
    void parseBinary(BinaryLayoutLoader* loader, BinaryLayoutNode* root);

    /// Puts the trigger into the event's list once. True.
    bool add(unsigned int event, TriggerObj* trigger);
    /// The event's triggers in the order added, or null.
    CCArray* get(unsigned int event) const;
    /// The trigger of that id, or null.
    TriggerObj* getTriggerObj(unsigned int id) const;
    /// The same lookup, for callers that only know an id: null without a trigger table or when
    /// what is stored there is no trigger.
    TriggerObj* findTriggerObj(unsigned int id) const;
    /// Takes the trigger out of the event's list after letting it clear itself; false when the
    /// event has no list.
    bool remove(unsigned int event, TriggerObj* trigger);
    /// Takes the trigger out of the lists of all its events and out of the id table; false when
    /// no trigger has the id.
    bool removeTriggerObj(unsigned int id);
    /// Lets every trigger of the event clear itself and drops the event's list; false when the
    /// event has none.
    bool removeEventTriggers(int event);
    /// Lets every trigger of every event clear itself and drops every event list (the id table
    /// is kept).
    void removeAll();
    /// Runs each trigger of the event, in the order added, whose detect answers true.
    void dispatchTriggerEvent(unsigned int event);

    /// Lets the listener hear the armature's movement events, beside any other listener added
    /// here: the armature's first listener installs a dispatcher as its movement receiver. A
    /// listener already present keeps its first callback. The armature is kept alive while it
    /// has a dispatcher, so that neither outlives the other's pointer to it.
    void addArmatureMovementCallBack(CCArmature* armature, CCObject* target, SEL_MovementEventCallFunc callFunc);
    /// Takes every entry of the listener out of the armature's dispatcher (the dispatcher stays).
    void removeArmatureMovementCallBack(CCArmature* armature, CCObject* target, SEL_MovementEventCallFunc callFunc);
    /// Destroys the armature's dispatcher, clearing the armature's movement receiver.
    void removeArmatureAllMovementCallBack(CCArmature* armature);

private:
    TriggerMng();

    /// Files the trigger under each of its events and its id.
    void addTrigger(TriggerObj* trigger);

    CCDictionary* m_eventTriggers = nullptr;  // event -> array of triggers, made by the first add
    CCDictionary* m_triggerObjs = nullptr;    // id -> trigger
    // Armature (retained) -> its movement dispatcher (owned).
    std::map<CCArmature*, ArmatureMovementDispatcher*> m_movementDispatchers;
};

}  // namespace engine::extension
