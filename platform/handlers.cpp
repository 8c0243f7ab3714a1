/*
 * Turns whatever a handler throws into an error box through reportError, and holds the one
 * replaceable action that ends the program.
 */
#include "platform/handlers.h"

#include "platform/messageboxes.h"

#include <QCoreApplication>

#include <exception>

namespace platform {

namespace {
std::function<void()> &endProgramHook()
{
    static std::function<void()> hook;
    return hook;
}
} // namespace

void runHandler(const std::function<void()> &handler)
{
    try {
        handler();
    } catch (const std::exception &e) {
        reportError(QString::fromUtf8(e.what()));
    } catch (...) {
        reportError(QStringLiteral("Unknown error"));
    }
}

QString errorReportText(const QString &message)
{
    // back() needs a non-empty text, hence the order of the tests. "Disk full" gets a full stop;
    // "Stop!" and "Done." stay as they are.
    if (!message.isEmpty() && message.back().unicode() > u'.')
        return message + u'.';
    return message;
}

void endProgram()
{
    if (endProgramHook())
        endProgramHook()();
    else
        QCoreApplication::exit(0);
}

void setEndProgramHook(std::function<void()> hook) { endProgramHook() = std::move(hook); }

} // namespace platform
