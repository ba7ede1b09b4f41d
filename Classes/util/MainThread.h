#pragma once
// The main thread owns every game object; workers only turn bytes into plain data. Debug and
// test builds check that rule where shared state is read or written: a call from another
// thread logs where it happened and aborts. Release builds check nothing.

namespace MainThread {

// Whether the calling thread is the one that started the process.
bool isCurrent();

// Aborts (debug and test builds) when called off the main thread; `where` names the caller.
void check(const char* where);

}  // namespace MainThread

#ifndef NDEBUG
#define ASSERT_MAIN_THREAD(where) ::MainThread::check(where)
#else
#define ASSERT_MAIN_THREAD(where) ((void)0)
#endif
