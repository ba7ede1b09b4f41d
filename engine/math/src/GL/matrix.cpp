#include "engine/math/GL/matrix.h"

#include <cstddef>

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

void kmGLMultAffine(float a, float b, float c, float d, float tx, float ty, float z)
{
    lazyInitialize();
    // The product with the 4 x 4 form (columns (a b 0 0), (c d 0 0), (0 0 1 0), (tx ty z 1)),
    // its terms added in the order of kmMat4Multiply but without the products by 0 and 1:
    // the same values, at a third of the work, on the path every node takes once per frame.
    kmScalar* m = current_stack->top->mat;
    for (int r = 0; r < 4; ++r) {
        const kmScalar m0 = m[r];
        const kmScalar m1 = m[4 + r];
        const kmScalar m2 = m[8 + r];
        const kmScalar m3 = m[12 + r];
        m[r] = m0 * a + m1 * b;
        m[4 + r] = m0 * c + m1 * d;
        m[12 + r] = ((m0 * tx + m1 * ty) + m2 * z) + m3;
    }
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
