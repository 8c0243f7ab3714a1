#include "options.h"

#include "format.h"
#include "words.h"

#include "calculator/calcvalue.h"
#include "calculator/utf8.h"
#include "platform/regionalseparator.h"
#include "voyage/timing.h"

#include <charconv>
#include <cmath>
#include <iostream>
#include <variant>

namespace lookangle {

namespace {

using language::fillIn;

double headingWord(const std::string &word, const std::string &separator, language::Language language)
{
    const UsageError bad{fillIn(words::badHeading, language, word)};
    calc::Extended heading = 0;
    try {
        heading = calc::textToNumber(word, separator);
    } catch (const calc::CalcError &) {
        throw bad;
    }
    if (!(heading >= 0 && heading <= 360))
        throw bad;
    return static_cast<double>(heading);
}

// A number above 0 with a full stop before any fraction: "12", "12.5";
// `bad` says what is wrong with it.
double positiveWord(const std::string &word, const UsageError &bad)
{
    const std::size_t point = word.find('.');
    const auto digits = [](std::string_view s) {
        return !s.empty() && s.find_first_not_of("0123456789") == std::string_view::npos;
    };
    const std::string_view text(word);
    if (!digits(text.substr(0, point)) || (point != std::string::npos && !digits(text.substr(point + 1))))
        throw bad;
    double value = 0;
    const auto result = std::from_chars(word.data(), word.data() + word.size(), value);
    if (result.ec != std::errc() || !(value > 0) || !std::isfinite(value))
        throw bad;
    return value;
}

calc::Hemisphere hemisphereWord(const std::string &word, bool latitude, language::Language language)
{
    if (word.size() == 1) {
        switch (word[0]) {
        case 'N': case 'n': if (latitude) return calc::Hemisphere::North; break;
        case 'S': case 's': if (latitude) return calc::Hemisphere::South; break;
        case 'W': case 'w': if (!latitude) return calc::Hemisphere::West; break;
        case 'E': case 'e': if (!latitude) return calc::Hemisphere::East; break;
        default: break;
        }
    }
    throw UsageError{fillIn(latitude ? words::badLatitudeHemisphere : words::badLongitudeHemisphere, language, word)};
}

// What may not go together, in the order it is checked.
void checkCombinations(const Options &options, std::size_t positional, bool headingGiven, bool stepGiven)
{
    const auto wrong = [&](const language::Phrase &phrase) { return UsageError{fillIn(phrase, options.language)}; };
    if (options.route) {
        if (options.nmea)
            throw wrong(words::routeAndNmea);
        if (positional > 0)
            throw wrong(words::routeAndWords);
        if (headingGiven)
            throw wrong(words::routeAndHeading);
        if (options.time)
            throw wrong(words::routeAndTime);
        if (options.day)
            throw wrong(words::routeAndDay);
        if (options.depart.has_value() != options.speed.has_value())
            throw wrong(words::departAndSpeed);
    } else if (options.depart || options.speed || stepGiven) {
        throw wrong(words::onlyWithRoute);
    }
    if (options.nmea && positional > 0)
        throw wrong(words::nmeaAndWords);
    if (options.reader.acceptMissingChecksum && !options.nmea)
        throw wrong(words::noChecksumWithoutNmea);
    if (!options.nmea && !options.route && positional != 6)
        throw wrong(words::sixWords);
}

// The options that take a value, as the next word or after "=".
bool takesValue(std::string_view option)
{
    for (const std::string_view name : {"--separator", "--satellite", "--heading", "--nmea", "--zone", "--mask",
                                        "--satellite-list", "--route", "--depart", "--speed", "--step", "--language",
                                        "--elements", "--time"})
        if (option == name)
            return true;
    return false;
}

// The language that --language asks for, looked for before anything else
// is read, so that every message is in it; Polish where it asks for none
// that is known (the reading then says so).
language::Language languageAsked(const std::vector<std::string> &args)
{
    language::Language language = language::Language::Polish;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string &arg = args[i];
        if (arg == "--")
            break;
        std::optional<std::string_view> code;
        if (arg.starts_with("--language="))
            code = std::string_view(arg).substr(11);
        else if (arg == "--language" && i + 1 < args.size())
            code = args[i + 1];
        if (code)
            language = language::fromCode(*code).value_or(language::Language::Polish);
        if (takesValue(arg))
            ++i;
    }
    return language;
}

} // namespace

bool parse(const std::vector<std::string> &args, Options &options)
{
    options.language = languageAsked(args);
    const language::Language language = options.language;
    const auto wrong = [language](const language::Phrase &phrase, const std::string &word = {}) {
        return UsageError{fillIn(phrase, language, word)};
    };
    std::vector<std::string> positional;
    bool optionsEnded = false;
    bool separatorGiven = false;
    bool stepGiven = false;
    std::optional<std::string> heading;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string &arg = args[i];
        if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
            positional.push_back(arg);
            continue;
        }
        const auto value = [&](const std::string &name) -> std::string {
            if (arg.starts_with(name + "="))
                return arg.substr(name.size() + 1);
            if (i + 1 >= args.size())
                throw wrong(words::noValue, name);
            return args[++i];
        };
        const auto is = [&](const std::string &name) { return arg == name || arg.starts_with(name + "="); };
        const auto file = [&](const std::string &name) {
            std::string path = value(name);
            if (path.empty())
                throw wrong(words::noFileName, name);
            return path;
        };
        const auto time = [&](const std::string &name, const language::Phrase &bad) {
            const std::string word = value(name);
            const std::optional<double> seconds = voyage::parseTime(word);
            if (!seconds)
                throw wrong(bad, word);
            return *seconds;
        };
        if (arg == "--") {
            optionsEnded = true;
        } else if (arg == "--help") {
            std::cout << words::usage.in(language) << '\n' << words::help.in(language);
            return false;
        } else if (arg == "--version") {
            std::cout << program << ' ' << INMARSAT_VERSION << '\n';
            return false;
        } else if (is("--language")) {
            const std::string code = value("--language");
            if (!language::fromCode(code))
                throw wrong(words::badLanguage, code);
        } else if (arg == "--json") {
            options.json = true;
        } else if (arg == "--exact") {
            options.exact = true;
        } else if (is("--heading")) {
            heading = value("--heading");
        } else if (is("--nmea")) {
            options.nmea = file("--nmea");
        } else if (arg == "--nmea-no-checksum") {
            options.reader.acceptMissingChecksum = true;
        } else if (is("--separator")) {
            options.separator = value("--separator");
            separatorGiven = true;
            if (!calc::isOneCharacter(options.separator))
                throw wrong(words::badSeparator);
        } else if (is("--satellite-list")) {
            options.satelliteList = file("--satellite-list");
        } else if (is("--satellite")) {
            options.satellites.push_back(value("--satellite"));
        } else if (is("--zone")) {
            auto zone = pointing::parseZone(value("--zone"), options.zones.size() + 1, language);
            if (const auto *error = std::get_if<pointing::Error>(&zone))
                throw UsageError{error->message};
            options.zones.push_back(std::get<pointing::Zone>(std::move(zone)));
            if (const auto problem = pointing::zoneListProblem(options.zones, language))
                throw UsageError{*problem};
        } else if (is("--mask")) {
            const auto mask = pointing::parseMask(value("--mask"), language);
            if (const auto *error = std::get_if<pointing::Error>(&mask))
                throw UsageError{error->message};
            options.mask = std::get<double>(mask);
        } else if (is("--elements")) {
            options.elements.push_back(file("--elements"));
        } else if (is("--time")) {
            options.time = time("--time", words::badTime);
        } else if (arg == "--day") {
            options.day = true;
        } else if (is("--route")) {
            options.route = file("--route");
        } else if (is("--depart")) {
            options.depart = time("--depart", words::badDeparture);
        } else if (is("--speed")) {
            const std::string word = value("--speed");
            options.speed = positiveWord(word, wrong(words::badSpeed, word));
        } else if (is("--step")) {
            const std::string word = value("--step");
            options.stepMinutes = positiveWord(word, wrong(words::badStep, word));
            stepGiven = true;
        } else {
            throw wrong(words::unknownOption, arg);
        }
    }
    checkCombinations(options, positional.size(), heading.has_value(), stepGiven);
    // Without a list of their own or elements, the satellites are the four
    // regions; installationOf checks the names against the others.
    if (!options.satelliteList && options.elements.empty())
        for (const std::string &name : options.satellites) {
            calc::Satellite satellite{};
            if (!calc::satelliteByName(name, satellite))
                throw wrong(words::unknownSatellite, name);
        }
    if (!separatorGiven)
        options.separator = platform::regionalDecimalSeparator();
    if (heading)
        options.heading = headingWord(*heading, options.separator, language);
    if (positional.size() == 6)
        options.words = {positional[0], positional[1], hemisphereWord(positional[2], true, language),
                         positional[3], positional[4], hemisphereWord(positional[5], false, language)};
    return true;
}

} // namespace lookangle
