// Everything of the engine's matrix library.
#pragma once

#include "engine/math/GL/mat4stack.h"
#include "engine/math/GL/matrix.h"
#include "engine/math/mat4.h"
#include "engine/math/utility.h"
#include "engine/math/vec3.h"
#include "engine/math/vec4.h"
