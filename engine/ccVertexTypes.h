#pragma once
// The vertex and quad records that drawing nodes hand to GL. Layouts are fixed: attribute
// pointers are set up from these offsets and strides.

#include "engine/ccTypes.h"

namespace engine {

struct ccVertex2F {
    float x;
    float y;
};

struct ccVertex3F {
    float x;
    float y;
    float z;
};

struct ccTex2F {
    float u;
    float v;
};

// The draw node's and the progress timer's vertex: position, byte colour and texture (or
// edge) coordinates, 20 bytes.
struct ccV2F_C4B_T2F {
    ccVertex2F vertices;
    ccColor4B colors;
    ccTex2F texCoords;
};
static_assert(sizeof(ccV2F_C4B_T2F) == 20, "ccV2F_C4B_T2F is 20 bytes");

// The quad vertex: position, byte colour and texture coordinates, 24 bytes (attributes 0,
// 1 and 2 at offsets 0, 12 and 16 with a stride of 24).
struct ccV3F_C4B_T2F {
    ccVertex3F vertices;
    ccColor4B colors;
    ccTex2F texCoords;
};
static_assert(sizeof(ccV3F_C4B_T2F) == 24, "ccV3F_C4B_T2F is 24 bytes");

// Four corners in the order top-left, bottom-left, top-right, bottom-right: 96 bytes.
struct ccV3F_C4B_T2F_Quad {
    ccV3F_C4B_T2F tl;
    ccV3F_C4B_T2F bl;
    ccV3F_C4B_T2F tr;
    ccV3F_C4B_T2F br;
};
static_assert(sizeof(ccV3F_C4B_T2F_Quad) == 96, "ccV3F_C4B_T2F_Quad is 96 bytes");

} // namespace engine
