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
// Popping an empty stack is a fatal assertion.
void km_mat4_stack_pop(km_mat4_stack* stack);
void km_mat4_stack_release(km_mat4_stack* stack);
