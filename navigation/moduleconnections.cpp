#include "navigation/connections.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace navigation {

namespace {

// The module, loaded once and kept: beside the program (as it is built), or
// where it is installed, INMARSAT_CONNECTIONS_DIR from the program's folder.
// Its connections, or why there are none.
const Connections &module(QString &problem)
{
    static Connections found;
    static QString loadProblem;
    static bool tried = false;
    if (!tried) {
        tried = true;
        const QString name = QStringLiteral("inmarsat-b-connections");
        const QDir programs(QCoreApplication::applicationDirPath());
        for (const QString &folder : {programs.path(), programs.filePath(QStringLiteral(INMARSAT_CONNECTIONS_DIR))}) {
            QLibrary library(QDir(folder).filePath(name));
            if (!library.load()) {
                loadProblem = library.errorString();
                continue;
            }
            found.make = reinterpret_cast<decltype(found.make)>(library.resolve("inmarsat_make_connection"));
            found.serialPorts = reinterpret_cast<decltype(found.serialPorts)>(library.resolve("inmarsat_serial_ports"));
            if (found.make && found.serialPorts)
                break;
            found = {};
            loadProblem = library.errorString();
        }
    }
    problem = loadProblem;
    return found;
}

QStringList loadAndList()
{
    QString problem;
    const Connections &loaded = module(problem);
    return loaded.serialPorts ? loaded.serialPorts() : QStringList();
}

Transport *loadAndMake(const Source &source, QObject *parent)
{
    QString problem;
    if (const auto make = module(problem).make)
        return make(source, parent);
    return unavailableTransport(Said([problem] {
                                    return QCoreApplication::translate(
                                               "navigation::Transport",
                                               "nie można wczytać modułu połączeń programu (%1)")
                                        .arg(problem);
                                }),
                                parent);
}

} // namespace

void useConnections() { setConnections({&loadAndMake, &loadAndList}); }

} // namespace navigation
