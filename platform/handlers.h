// Every event handler runs inside one guard: an exception that it lets out
// is shown by the default error report, and the program goes on with the
// next event. No exception ever crosses Qt's event loop.
#pragma once

#include <QString>

#include <functional>
#include <utility>

namespace platform {

// The caption of the default error report.
inline const QString applicationTitle = QStringLiteral("INMARSAT B");

void runHandler(const std::function<void()> &handler);

// A slot for connect() that runs `handler` inside the guard, whatever
// arguments the signal carries.
template <typename Handler>
auto guarded(Handler handler)
{
    return [handler = std::move(handler)](auto &&...) { runHandler(handler); };
}

// The text of the default error report: a full stop is added when the
// message ends in a character whose code lies above the full stop's.
QString errorReportText(const QString &message);

// Ends the program: the event loop stops once the running handler returns.
void endProgram();
// Tests replace what ending the program does.
void setEndProgramHook(std::function<void()> hook);

} // namespace platform
