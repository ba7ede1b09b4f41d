#include "Classes/home/LoginResumeRoutes.h"

#include <array>

namespace {
std::array<LoginResumeRoute, LoginResumeRoutes::kKindCount>& loginResumeRows()
{
    static std::array<LoginResumeRoute, LoginResumeRoutes::kKindCount> rows;
    return rows;
}
}  // namespace

void LoginResumeRoutes::set(ResumeKind kind, const LoginResumeRoute& route)
{
    loginResumeRows()[static_cast<std::size_t>(kind)] = route;
}

void LoginResumeRoutes::clear()
{
    loginResumeRows().fill(LoginResumeRoute{});
}

const LoginResumeRoute* LoginResumeRoutes::find(ResumeKind kind)
{
    const LoginResumeRoute& row = loginResumeRows()[static_cast<std::size_t>(kind)];
    return row.isPending || row.route || row.onYes ? &row : nullptr;
}

const LoginResumeRoute* LoginResumeRoutes::firstPending()
{
    for (const LoginResumeRoute& row : loginResumeRows())
        if (row.isPending && row.route && row.isPending()) return &row;
    return nullptr;
}

void LoginResumeRoutes::answerYes(LoginScene& login, int popupId)
{
    for (const LoginResumeRoute& row : loginResumeRows())
        if (row.onYes) row.onYes(login, popupId);
}
