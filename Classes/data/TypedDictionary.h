#pragma once
// The shared body of the typed dictionary templates: the engine dictionary with the key type
// (int or std::string, never mixed in one dictionary) and the value type fixed. `Self` is the
// concrete template so that the creator answers it.

#include "engine/CCDictionary.h"

#include <string>
#include <type_traits>

template <class K, class V, class Self>
class TypedDictionary : public engine::CCDictionary {
    static_assert(std::is_same<K, int>::value || std::is_same<K, std::string>::value,
                  "typed dictionaries are keyed by int or by std::string");

public:
    using Key = K;
    using Value = V;

    // An empty dictionary, autoreleased.
    static Self* create()
    {
        Self* dict = new Self();
        dict->autorelease();
        return dict;
    }

    unsigned int count() const { return engine::CCDictionary::count(); }
    // Null when absent.
    V objectForKey(const K& key) const { return static_cast<V>(find(key)); }
    // Retains the object; an object it replaces is released.
    void setObject(V object, const K& key) { store(object, key); }
    // Releases the object.
    void removeObjectForKey(const K& key) { erase(key); }

    // Appends `record` to the array stored under `key`, creating (and storing) that array when
    // the key has none yet. For dictionaries whose values are typed arrays.
    template <class E>
    void addToGroup(const K& key, E record)
    {
        V group = objectForKey(key);
        if (group == nullptr) {
            group = std::remove_pointer_t<V>::create();
            setObject(group, key);
        }
        group->addObject(record);
    }

private:
    engine::CCObject* find(int key) const { return engine::CCDictionary::objectForIntKey(key); }
    engine::CCObject* find(const std::string& key) const { return engine::CCDictionary::objectForKey(key); }
    void store(engine::CCObject* object, int key) { engine::CCDictionary::setObjectForIntKey(object, key); }
    void store(engine::CCObject* object, const std::string& key)
    {
        engine::CCDictionary::setObjectForKey(object, key);
    }
    void erase(int key) { engine::CCDictionary::removeObjectForIntKey(key); }
    void erase(const std::string& key) { engine::CCDictionary::removeObjectForKey(key); }
};
