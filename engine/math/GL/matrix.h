// The engine's three process-wide matrix stacks (model-view, projection, texture) with a
// current stack chosen by a mode, in the manner of the old GL matrix calls.
// Main thread only.
#pragma once

#include "engine/math/GL/mat4stack.h"
#include "engine/math/mat4.h"

typedef unsigned int kmGLEnum;

#define KM_GL_MODELVIEW 0x1700
#define KM_GL_PROJECTION 0x1701
#define KM_GL_TEXTURE 0x1702

// Any mode other than the three above is a fatal assertion.
void kmGLMatrixMode(kmGLEnum mode);
void kmGLPushMatrix(void);
// Requires the stacks to be initialised (fatal assertion otherwise); pops the current stack.
void kmGLPopMatrix(void);
void kmGLLoadIdentity(void);
// Not among the usual operations: top = pIn.
void kmGLLoadMatrix(const kmMat4* pIn);
// top = top x pIn.
void kmGLMultMatrix(const kmMat4* pIn);
// top = top x the 4 x 4 form of a 2D affine transform (a b c d tx ty) lifted to z: what
// kmGLMultMatrix gives with that matrix, without building it.
void kmGLMultAffine(float a, float b, float c, float d, float tx, float ty, float z);
// kmGLPushMatrix then kmGLMultAffine, in one pass: the new top is written straight from the
// old one instead of being copied and then multiplied in place.
void kmGLPushMultAffine(float a, float b, float c, float d, float tx, float ty, float z);
// top = top x translation(x, y, z). Does not initialise the stacks: call another matrix
// operation first.
void kmGLTranslatef(float x, float y, float z);
// Copies the top of the mode's stack into pOut; any other mode leaves pOut unchanged.
void kmGLGetMatrix(kmGLEnum mode, kmMat4* pOut);
// Releases the three stacks; the next operation initialises them again.
void kmGLFreeAll(void);
