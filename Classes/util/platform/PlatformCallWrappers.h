#pragma once
// Thin calls between the game and platform services: the web-view bridge's zoom, the audio
// library's static-buffer extension, the device's storage figures and a font listing for
// diagnostics. What binds is which call is made with
// which values, and what happens when the service is missing.

#include <cstdint>
#include <functional>

void setWebViewScale(float scale);
void setWebViewScaleTransform(float scale);
void setWebViewScaleRange(float minimum, float maximum);

// "alBufferDataStatic": the buffer uses the caller's memory without a copy. The entry point is
// looked up once and kept; when the lookup fails nothing happens and the next call looks again.
void bufferDataStatic(unsigned int buffer, int format, void* data, int size, int frequency);
// Test seam: the entry-point lookup (null restores the audio library's own) and the kept entry
// point forgotten.
using ProcAddressLookup = std::function<void*(const char* name)>;
void setProcAddressLookupForTesting(ProcAddressLookup lookup);

// Size and free space in bytes of the file system holding the player's Library folder; -1 when
// it cannot be read.
std::int64_t getStorageTotalBytes();
std::int64_t getStorageFreeBytes();

// Logs "Family name: <family>" and under it "    Font name: <font>" for each installed font.
void logFontNames();
