#pragma once
// Registers the response parts of the player's state with the tag table: account, current
// selections, team values, switches, server clock, options, the market record and the world refresh. Main thread, at start-up.

void registerPlayerStateResponses();
