#pragma once
// Counter tables of play records: dictionaries from a counter name to a boxed int.

#include <string>

namespace engine {
class CCDictionary;
class CCObject;
}

// The counter, 0 when absent (or not an int box).
int getCounter(engine::CCDictionary* table, const std::string& name);
void setCounter(engine::CCDictionary* table, const std::string& name, int value);
// As setCounter; a negative value (an overflowed sum) is stored as 2147483647.
void setCounterClamped(engine::CCDictionary* table, const std::string& name, int value);
// Stores the value unless the stored one is larger.
void raiseCounter(engine::CCDictionary* table, const std::string& name, int value);
// Adds the amount to the counter (0 when absent); the sum wraps like a 32-bit counter.
void addToCounter(engine::CCDictionary* table, const std::string& name, int amount);
void storeObject(engine::CCDictionary* table, const std::string& name, engine::CCObject* object);
// Stores under an int key; refused (answers false) when the table already uses text keys.
bool storeObjectForIntKey(engine::CCDictionary* table, int key, engine::CCObject* object);
