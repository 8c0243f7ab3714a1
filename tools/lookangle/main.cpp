// inmarsat-lookangle: the calculator window's figures for one position,
// without a window, for scripts and checks; for the fixes of NMEA data; and
// the look-ahead along a planned route. main reads the arguments and hands
// over.
#include "console.h"
#include "format.h"
#include "installation.h"
#include "nmearun.h"
#include "options.h"
#include "position.h"
#include "routerun.h"
#include "words.h"

#include <iostream>

int main(int argc, char *argv[])
{
    using namespace lookangle;
    console::useUtf8Output();
    const std::vector<std::string> args = console::arguments(argc, argv);

    Options options;
    try {
        if (!parse(args, options))
            return 0;
        if (options.route)
            return plannedRoute(options);
        return options.nmea ? nmeaData(options) : typedPosition(options);
    } catch (const UsageError &e) {
        std::cerr << program << ": " << e.what << '\n' << words::usage.in(options.language);
        return 2;
    } catch (const ListFileError &e) {
        complain(e.what);
        return 1;
    }
}
