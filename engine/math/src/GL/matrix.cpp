#include "engine/math/GL/matrix.h"

#include <cstddef>
#include <cstring>

namespace {

km_mat4_stack modelview_matrix_stack = {0, 0, nullptr, nullptr};
km_mat4_stack projection_matrix_stack = {0, 0, nullptr, nullptr};
km_mat4_stack texture_matrix_stack = {0, 0, nullptr, nullptr};

km_mat4_stack* current_stack = nullptr;
bool initialized = false;

void lazyInitialize()
{
    if (initialized) {
        return;
    }
    kmMat4 identity;

    km_mat4_stack_initialize(&modelview_matrix_stack);
    km_mat4_stack_initialize(&projection_matrix_stack);
    km_mat4_stack_initialize(&texture_matrix_stack);

    current_stack = &modelview_matrix_stack;
    initialized = true;

    kmMat4Identity(&identity);
    km_mat4_stack_push(&modelview_matrix_stack, &identity);
    km_mat4_stack_push(&projection_matrix_stack, &identity);
    km_mat4_stack_push(&texture_matrix_stack, &identity);
}

} // namespace

void kmGLMatrixMode(kmGLEnum mode)
{
    lazyInitialize();
    switch (mode) {
    case KM_GL_MODELVIEW:
        current_stack = &modelview_matrix_stack;
        break;
    case KM_GL_PROJECTION:
        current_stack = &projection_matrix_stack;
        break;
    case KM_GL_TEXTURE:
        current_stack = &texture_matrix_stack;
        break;
    default:
        KM_ASSERT(0, "kmGLMatrixMode", "engine/math/src/GL/matrix", 84, "0 && \"Invalid matrix mode specified\"");
        break;
    }
}

void kmGLPushMatrix(void)
{
    lazyInitialize();
    // The stack copies the item into its free slot before it grows, so the current top can
    // be pushed from where it lies.
    km_mat4_stack_push(current_stack, current_stack->top);
}

void kmGLPopMatrix(void)
{
    KM_ASSERT(initialized, "kmGLPopMatrix", "engine/math/src/GL/matrix", 102,
              "initialized && \"Cannot Pop empty matrix stack\"");
    km_mat4_stack_pop(current_stack);
}

void kmGLLoadIdentity(void)
{
    lazyInitialize();
    kmMat4Identity(current_stack->top);
}

void kmGLLoadMatrix(const kmMat4* pIn)
{
    lazyInitialize();
    kmMat4Assign(current_stack->top, pIn);
}

void kmGLMultMatrix(const kmMat4* pIn)
{
    lazyInitialize();
    kmMat4Multiply(current_stack->top, current_stack->top, pIn);
}

namespace {

// out = in x the 4 x 4 form of the affine transform (columns (a b 0 0), (c d 0 0), (0 0 1 0),
// (tx ty z 1)), its terms added in the order of kmMat4Multiply but without the products by 0
// and 1: the same values, at a third of the work, on the path every node takes once per frame.
// Each column of four is read whole before it is written, so out may be in.
inline void multAffine(kmScalar* out, const kmScalar* in, float a, float b, float c, float d, float tx, float ty,
                       float z)
{
    kmScalar col0[4], col1[4], col2[4], col3[4];
    std::memcpy(col0, in, sizeof(col0));
    std::memcpy(col1, in + 4, sizeof(col1));
    std::memcpy(col2, in + 8, sizeof(col2));
    std::memcpy(col3, in + 12, sizeof(col3));
    for (int r = 0; r < 4; ++r) {
        out[r] = col0[r] * a + col1[r] * b;
        out[4 + r] = col0[r] * c + col1[r] * d;
        out[8 + r] = col2[r];
        out[12 + r] = ((col0[r] * tx + col1[r] * ty) + col2[r] * z) + col3[r];
    }
}

} // namespace

void kmGLMultAffine(float a, float b, float c, float d, float tx, float ty, float z)
{
    lazyInitialize();
    multAffine(current_stack->top->mat, current_stack->top->mat, a, b, c, d, tx, ty, z);
}

void kmGLPushMultAffine(float a, float b, float c, float d, float tx, float ty, float z)
{
    lazyInitialize();
    multAffine(km_mat4_stack_free_slot(current_stack)->mat, current_stack->top->mat, a, b, c, d, tx, ty, z);
    km_mat4_stack_push_free_slot(current_stack);
}

void kmGLTranslatef(float x, float y, float z)
{
    kmMat4 translation;
    kmMat4Translation(&translation, x, y, z);
    kmMat4Multiply(current_stack->top, current_stack->top, &translation);
}

void kmGLGetMatrix(kmGLEnum mode, kmMat4* pOut)
{
    lazyInitialize();
    switch (mode) {
    case KM_GL_MODELVIEW:
        kmMat4Assign(pOut, modelview_matrix_stack.top);
        break;
    case KM_GL_PROJECTION:
        kmMat4Assign(pOut, projection_matrix_stack.top);
        break;
    case KM_GL_TEXTURE:
        kmMat4Assign(pOut, texture_matrix_stack.top);
        break;
    default:
        break;
    }
}

void kmGLFreeAll(void)
{
    km_mat4_stack_release(&modelview_matrix_stack);
    km_mat4_stack_release(&projection_matrix_stack);
    km_mat4_stack_release(&texture_matrix_stack);
    initialized = false;
    current_stack = nullptr;
}
