// A growable stack of matrices: 30 matrices at first, growing by 50.
#pragma once

#include "engine/math/mat4.h"

struct km_mat4_stack
{
    int capacity;    // number of matrices the storage can hold
    int item_count;  // number of matrices on the stack
    kmMat4* top;     // the last pushed matrix (null when the stack is empty)
    kmMat4* stack;   // heap storage of `capacity` matrices
};

void km_mat4_stack_initialize(km_mat4_stack* stack);
void km_mat4_stack_push(km_mat4_stack* stack, const kmMat4* item);
// Grows the storage of a full stack by the increment; the matrices stay.
void km_mat4_stack_grow(km_mat4_stack* stack);
// The slot a push fills: after any push there is one above the top, since the stack grows as
// soon as a push takes its last slot. Requires an initialised stack.
inline kmMat4* km_mat4_stack_free_slot(km_mat4_stack* stack)
{
    return &stack->stack[stack->item_count];
}
// A push of what the caller has already written into the free slot.
inline void km_mat4_stack_push_free_slot(km_mat4_stack* stack)
{
    stack->top = &stack->stack[stack->item_count];
    if (++stack->item_count >= stack->capacity)
        km_mat4_stack_grow(stack);
}
// Popping an empty stack is a fatal assertion.
void km_mat4_stack_pop(km_mat4_stack* stack);
void km_mat4_stack_release(km_mat4_stack* stack);
