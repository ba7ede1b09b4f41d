#pragma once
// The alliance (main and sub party) deck of the player. It exists only once an answer has
// brought alliance deck data; until then hasInstance() is false. Main thread only.

class UserAllianceDeckInfo {
public:
    // Makes the instance when missing.
    static UserAllianceDeckInfo* shared();
    static bool hasInstance();
    // Frees the instance (title flow, tests).
    static void purgeShared();

private:
    UserAllianceDeckInfo() = default;
};
