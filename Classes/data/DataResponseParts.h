#pragma once
// Registers the answer parts of this folder with the tag table: the version part, the
// application-version part, the changed-resource parts and the dungeon resource rows.
// Main thread, at start-up; calling it again changes nothing.

void registerDataResponseParts();
