#include "engine/math/GL/mat4stack.h"

#include <cstdlib>
#include <cstring>

namespace {
constexpr int kInitialCapacity = 30;
constexpr int kIncrement = 50;
} // namespace

void km_mat4_stack_initialize(km_mat4_stack* stack)
{
    stack->stack = static_cast<kmMat4*>(std::malloc(sizeof(kmMat4) * kInitialCapacity));
    stack->capacity = kInitialCapacity;
    stack->top = nullptr;
    stack->item_count = 0;
}

void km_mat4_stack_push(km_mat4_stack* stack, const kmMat4* item)
{
    std::memcpy(km_mat4_stack_free_slot(stack), item, sizeof(kmMat4));  // item may alias a slot of this stack
    km_mat4_stack_push_free_slot(stack);
}

void km_mat4_stack_grow(km_mat4_stack* stack)
{
    kmMat4* old = stack->stack;
    stack->capacity += kIncrement;
    stack->stack = static_cast<kmMat4*>(std::malloc(sizeof(kmMat4) * stack->capacity));
    std::memcpy(stack->stack, old, sizeof(kmMat4) * (stack->capacity - kIncrement));
    std::free(old);
    stack->top = &stack->stack[stack->item_count - 1];
}

void km_mat4_stack_pop(km_mat4_stack* stack)
{
    KM_ASSERT(stack->item_count, "km_mat4_stack_pop", "engine/math/src/GL/mat4stack", 63,
              "stack->item_count && \"Cannot pop an empty stack\"");
    stack->item_count--;
    // The matrix before the removed one; none when the stack is now empty.
    stack->top = stack->item_count > 0 ? &stack->stack[stack->item_count - 1] : nullptr;
}

void km_mat4_stack_release(km_mat4_stack* stack)
{
    std::free(stack->stack);
    stack->top = nullptr;
    stack->stack = nullptr;
    stack->capacity = 0;
    stack->item_count = 0;
}
