/*
 * Makes the service from a shared library looked up at run time, so the program itself can run
 * without that library.
 */
#include "bridgepage/service.h"

#include "bridgepage/words.h"
#include "language/translation.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace bridgepage {

std::unique_ptr<Service> makeService(std::string &problem)
{
    // Loaded once and kept: beside the program (as it is built), or where it
    // is installed, INMARSAT_BRIDGEPAGE_DIR from the program's folder.
    using Make = Service *(*)();
    static Make make = nullptr;
    static QString loadProblem;
    static bool tried = false;
    if (!tried) {
        // Set before the attempt, so a failed search is not repeated: later calls report the same
        // problem until the program restarts.
        tried = true;
        const QDir programs(QCoreApplication::applicationDirPath());
        for (const QString &folder : {programs.path(), programs.filePath(QStringLiteral(INMARSAT_BRIDGEPAGE_DIR))}) {
            // The QLibrary object goes at the end of each pass, but its destructor does not unload
            // the library, so `make` stays valid.
            QLibrary library(QDir(folder).filePath(QStringLiteral("inmarsat-b-bridgepage")));
            if (!library.load()) {
                loadProblem = library.errorString();
                continue;
            }
            make = reinterpret_cast<Make>(library.resolve("inmarsat_make_bridge_page"));
            if (make)
                break;
            loadProblem = library.errorString();
        }
    }
    if (!make) {
        problem = language::fillIn(words::noModule, language::current(), loadProblem.toStdString());
        return nullptr;
    }
    return std::unique_ptr<Service>(make());
}

} // namespace bridgepage
