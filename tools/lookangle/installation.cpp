#include "installation.h"

#include "format.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <variant>

namespace lookangle {

namespace {

// A list of at most 16 satellites with comments fits well within this; a
// larger file (or a device that never ends) is no list.
constexpr std::size_t largestListFile = 1 << 20;

std::string listText(const std::string &path)
{
    std::ifstream file(std::filesystem::path(std::u8string(path.begin(), path.end())), std::ios::binary);
    if (!file.is_open())
        throw ListFileError{"nie można otworzyć pliku listy satelitów " + path};
    std::string text(largestListFile + 1, '\0');
    file.read(text.data(), static_cast<std::streamsize>(text.size()));
    if (file.bad())
        throw ListFileError{"nie można przeczytać pliku listy satelitów " + path};
    text.resize(static_cast<std::size_t>(file.gcount()));
    if (text.size() > largestListFile)
        throw ListFileError{"Lista satelitów " + path + ": plik jest za duży na listę satelitów (ponad 1 MiB)."};
    return text;
}

} // namespace

pointing::Installation installationOf(const Options &options)
{
    pointing::Installation installation;
    installation.zones = options.zones;
    if (options.mask)
        installation.mask = *options.mask;
    if (options.satelliteList) {
        const std::string &path = *options.satelliteList;
        auto list = pointing::parseSatelliteList(listText(path));
        if (const auto *error = std::get_if<pointing::ListError>(&list)) {
            std::string where = "Lista satelitów " + path;
            if (error->line > 0)
                where += ", wiersz " + std::to_string(error->line);
            throw ListFileError{where + ": " + error->message};
        }
        installation.satellites = std::get<std::vector<pointing::SatelliteEntry>>(std::move(list));
        for (const std::string &name : options.satellites) {
            bool found = false;
            for (const pointing::SatelliteEntry &satellite : installation.satellites)
                found = found || sameName(satellite.name, name);
            if (!found)
                throw UsageError{"nieznany satelita: " + name + " (nie ma go na liście " + path + ")"};
        }
    }
    return installation;
}

bool wanted(const Options &options, std::string_view name)
{
    if (options.satellites.empty())
        return true;
    for (const std::string &given : options.satellites)
        if (sameName(given, name))
            return true;
    return false;
}

pointing::Recommendation offTheGlobe()
{
    pointing::Recommendation r;
    r.reason = "Pozycja leży poza zakresem szerokości geograficznej";
    r.line = "Brak satelity do użycia: pozycja leży poza zakresem szerokości geograficznej";
    return r;
}

} // namespace lookangle
