#pragma once
// What a screen tells the field list about one input field.

#include "engine/ccTypes.h"

#include <cstdint>
#include <string>

struct EditBoxParams {
    uint32_t displayLayer = 0; // layer of the label shown while closed; 0 = none
    uint32_t layerIndex = 0;   // layer of the edit box, the live label and the touch area
    uint32_t coverLayer = 0;   // layer of the dark cover while the keyboard is open; 0 = none
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    int zOrder = 0;
    int touchId = 0;           // tag of the touch area; 0 = none (opened through requestOpen)
    int maxLength = 0;         // characters kept by the filter
    bool nativeLimit128 = false;
    std::string text;
    engine::ccColor3B displayColor{255, 255, 255};
    engine::ccColor3B editColor{255, 255, 255};
    int fontSize = 0;
    int alignment = 0;
    int inputMode = 6;
    int inputFlag = -1;
    uint8_t filterType = 0;    // character class 0..6
    bool allowEmpty = false;
};
