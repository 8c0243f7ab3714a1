/*
 * Builds the installation from the options and judges its satellites from a position.
 * installationOf reads the satellite list first, then joins the element files to it in the order
 * given, and last checks the names asked for, since a name may come from either source. Trouble
 * leaves as ListFileError or UsageError, which main turns into exit status 1 or 2. Judge then
 * serves one position after another, with a single ephemeris made at the start when the options
 * ask for a moment.
 */
#include "installation.h"

#include "format.h"
#include "words.h"

#include "orbit/elementsfile.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <variant>

namespace lookangle {

namespace {

using language::fillIn;

// A list of at most 16 satellites with comments fits well within this; a
// larger file (or a device that never ends) is no list.
constexpr std::size_t largestListFile = 1 << 20;

// The path is UTF-8, and goes through std::u8string because Windows would read a plain std::string
// in its ANSI code page.
std::string listText(const std::string &path, language::Language language)
{
    std::ifstream file(std::filesystem::path(std::u8string(path.begin(), path.end())), std::ios::binary);
    if (!file.is_open())
        throw ListFileError{fillIn(words::listCannotOpen, language, path)};
    // One byte more than the limit is asked for: a file of exactly 1,048,576 bytes passes, and one
    // more byte shows that it is too large without reading the rest.
    std::string text(largestListFile + 1, '\0');
    file.read(text.data(), static_cast<std::streamsize>(text.size()));
    // A file shorter than the buffer sets the stream's fail and end bits, which is the usual case
    // here; the bad bit alone means that reading went wrong.
    if (file.bad())
        throw ListFileError{fillIn(words::listCannotRead, language, path)};
    text.resize(static_cast<std::size_t>(file.gcount()));
    if (text.size() > largestListFile)
        throw ListFileError{fillIn(words::listTooLarge, language, path)};
    return text;
}

std::vector<pointing::SatelliteEntry> satelliteList(const std::string &path, language::Language language)
{
    auto list = pointing::parseSatelliteList(listText(path, language), language);
    if (const auto *error = std::get_if<pointing::ListError>(&list)) {
        if (error->line > 0)
            throw ListFileError{fillIn(words::listLineError, language, path, std::to_string(error->line), error->message)};
        throw ListFileError{fillIn(words::listError, language, path, error->message)};
    }
    return std::get<std::vector<pointing::SatelliteEntry>>(std::move(list));
}

// The longitude below the satellite at the moment, or at its epoch where
// the elements give no position then.
double longitudeBelow(const orbit::Elements &elements, double moment)
{
    // The ephemeris takes a list of satellites, so the set is put alone in a list of one and asked
    // for as number 0.
    std::vector<pointing::SatelliteEntry> alone(1);
    alone[0].elements = elements;
    pointing::Ephemeris ephemeris(alone);
    for (const double time : {moment, elements.epoch.unixSeconds()})
        if (const pointing::Ephemeris::Place place = ephemeris.at(0, time); place.ok())
            return calc::subSatellitePoint(place.position).longitude;
    // Neither time gave a position; the satellite is still added, at longitude 0.
    return 0;
}

// The element sets of a file joined to the satellites, or added to them.
void join(std::vector<pointing::SatelliteEntry> &satellites, const std::vector<orbit::Elements> &sets,
          const std::string &path, double moment, language::Language language)
{
    // Each set looks for its satellite among those already there, including ones added by earlier
    // sets of the same file, so two sets for one new satellite end as one entry.
    for (const orbit::Elements &set : sets) {
        pointing::SatelliteEntry *found = nullptr;
        // The first match in list order wins, by name or by number. A set without a name can match
        // by number alone, which needs a satellite that already has elements.
        for (pointing::SatelliteEntry &satellite : satellites)
            if ((!set.name.empty() && sameName(satellite.name, set.name)) ||
                (satellite.elements && satellite.elements->catalogueNumber == set.catalogueNumber)) {
                found = &satellite;
                break;
            }
        if (found) {
            // Only a strictly later epoch replaces elements already held; of two sets with the
            // same epoch the one read first stays.
            if (!found->elements || found->elements->epoch.daysUntil(set.epoch.unixSeconds()) > 0)
                found->elements = set;
            continue;
        }
        // Checked after the search, so that a full list can still have its elements renewed. The
        // message gives the count the list would have reached.
        if (satellites.size() >= pointing::maxSatellites)
            throw ListFileError{fillIn(words::tooManyWithElements, language, path,
                                       std::to_string(satellites.size() + 1), std::to_string(pointing::maxSatellites))};
        pointing::SatelliteEntry satellite;
        satellite.name = set.name.empty() ? "NORAD " + std::to_string(set.catalogueNumber) : set.name;
        satellite.longitude = longitudeBelow(set, moment);
        satellite.elements = set;
        satellites.push_back(std::move(satellite));
    }
}

} // namespace

pointing::Installation installationOf(const Options &options, double moment)
{
    const language::Language language = options.language;
    pointing::Installation installation;
    installation.zones = options.zones;
    if (options.mask)
        installation.mask = *options.mask;
    if (options.satelliteList)
        installation.satellites = satelliteList(*options.satelliteList, language);
    for (const std::string &path : options.elements) {
        const orbit::Result<orbit::ElementsFile> read = orbit::readElementsFile(path);
        if (!read)
            throw ListFileError{read.error().text(language)};
        join(installation.satellites, read->sets, path, moment, language);
    }
    // Without a list or element files the names are not checked here.
    if (options.satelliteList || !options.elements.empty())
        for (const std::string &name : options.satellites) {
            bool found = false;
            for (const pointing::SatelliteEntry &satellite : installation.satellites)
                found = found || sameName(satellite.name, name);
            // With no element files the condition around the loop can only hold through the list,
            // so satelliteList has a value to name in the message.
            if (!found && options.elements.empty())
                throw UsageError{fillIn(words::unknownOnList, language, name, *options.satelliteList)};
            if (!found)
                throw UsageError{fillIn(words::unknownWithElements, language, name)};
        }
    return installation;
}

// No --satellite at all means that each satellite is wanted.
bool wanted(const Options &options, std::string_view name)
{
    if (options.satellites.empty())
        return true;
    for (const std::string &given : options.satellites)
        if (sameName(given, name))
            return true;
    return false;
}

double clockNow()
{
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// Both arguments are kept as references and must outlive the judge. Whether ephemeris_ is filled
// here decides the way judge() works from then on.
Judge::Judge(const Options &options, const pointing::Installation &installation)
    : options_(options), installation_(installation)
{
    if (options.atMoment())
        ephemeris_.emplace(installation.satellites);
}

void Judge::judge(Pointing &p, double latitude, double longitude, std::optional<double> heading, double time)
{
    const pointing::Installation &i = installation_;
    // On the ring only the judgement is set; the time, facts and days of `p` stay as the caller
    // left them.
    if (!ephemeris_) {
        p.judgement = pointing::judge(i.satellites, i.zones, i.mask, latitude, longitude, heading);
        return;
    }
    p.time = time;
    p.judgement = pointing::judge(i.satellites, *ephemeris_, time, i.zones, i.mask, latitude, longitude, heading);
    p.facts = pointing::factsAt(i.satellites, *ephemeris_, time, latitude, longitude);
    // One place for each satellite, so that days[k] belongs to satellites[k]. The places stay
    // empty without --day and for satellites that are not to be printed, which spares working out
    // their swing.
    p.days.assign(i.satellites.size(), std::nullopt);
    if (options_.day)
        for (std::size_t k = 0; k < i.satellites.size(); ++k)
            if (wanted(options_, i.satellites[k].name))
                p.days[k] = pointing::daySwing(*ephemeris_, k, latitude, longitude, i.mask, time);
}

// Fills in just the reason and the line; the other members keep their defaults.
pointing::Recommendation offTheGlobe(language::Language language)
{
    pointing::Recommendation r;
    r.reason = words::offTheGlobeReason.in(language);
    r.line = words::offTheGlobeLine.in(language);
    return r;
}

} // namespace lookangle
