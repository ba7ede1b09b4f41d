#pragma once
// Where the login goes when play was interrupted. Each kind of interrupted play (event dungeon,
// field mission, wave mission, town, arena, colosseum) is owned by its feature, which fills its
// row at start-up: whether something of that kind waits, what the login does with it (restart
// it, ask the player, give it up), and what the yes answers of its own questions do. The login
// asks the rows in the order of the kinds; with no row pending it goes home. Main thread only.

#include <functional>

class LoginScene;

enum class ResumeKind { EventDungeon, FieldMission, WaveMission, Town, Arena, Colosseum };

struct LoginResumeRoute {
    // Something of this kind waits to be resumed.
    std::function<bool()> isPending;
    // Routes the login while pending: changes the scene, asks a question (a confirmation popup
    // of the login: 1 mission, 2 town, 3 event dungeon) or sends a give-up request (the login
    // goes home once it is answered).
    std::function<void(LoginScene& login)> route;
    // The yes answer of one of the login's resume questions (1 to 6); ids the row does not own
    // are ignored.
    std::function<void(LoginScene& login, int popupId)> onYes;
};

class LoginResumeRoutes {
public:
    static constexpr int kKindCount = 6;

    static void set(ResumeKind kind, const LoginResumeRoute& route);
    static void clear();
    // The row of the kind; null while nobody filled it.
    static const LoginResumeRoute* find(ResumeKind kind);
    // The first kind (in kind order) whose row reports something pending; null for none.
    static const LoginResumeRoute* firstPending();
    static bool anyPending() { return firstPending() != nullptr; }
    // Hands a yes answer to every row.
    static void answerYes(LoginScene& login, int popupId);
};
