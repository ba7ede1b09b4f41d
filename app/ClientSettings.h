#pragma once
// The settings the client program takes from its command line and applies before the launch:
// its roots, the game server, the content scheme and a CA file trusted besides the system's.
// Tests that launch the client in their own process apply them the same way. Main thread,
// before the engine application launches.

#include <string>

struct ClientSettings {
    std::string dataRoot;       // where the game writes; empty keeps the default
    std::string resourceRoot;   // where the game's files are read from; empty keeps the default
    std::string gameServer;     // host:port of the game server; empty keeps the setting
    std::string contentScheme;  // "http" or "https"; empty keeps the setting
    std::string caFile;         // a PEM file; empty adds none
};

// Applies the settings that are given.
void applyClientSettings(const ClientSettings& settings);

// The program's own bundle values, unless they are set already: the build number the requests
// report, and the version the title shows (major.minor.build of that number).
void setClientBundleValues();
