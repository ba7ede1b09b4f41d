#pragma once
// Puts the title road's screens of this folder into the framework's registries: the factory's
// ids 2 (InitializeScene), 3 (LoginScene) and 100 (HomeScene), and the account-creation screen
// the terms page leads to. Main thread, at start-up.

void registerHomeFeature();
