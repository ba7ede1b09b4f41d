#pragma once
// The one place where the game's feature folders join the framework. The framework never
// includes a feature; each feature's installer is called here, before the launch, and puts the
// feature into the framework's registries (scene creators, answer parts, possession counts).

// Registers every feature that has a registration today. Calling it again registers the same
// things again (harmless). Main thread, before the engine application launches.
void registerGameFeatures();
