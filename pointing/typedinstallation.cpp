/*
 * Turns the texts typed into an installation's tables into checked values or a list of problems,
 * and turns an installation back into such texts. readTyped feeds one Reader the zones, the mask
 * and then the satellites; the Reader gathers accepted entries and problems side by side in one
 * TypedReading, going on past a bad row so that one pass reports them all.
 * TypedReading::installation gives a result only when no problem was noted. Typed numbers go
 * through readTypedNumber, which takes the operator's decimal separator as well as a full stop,
 * and typedOf writes the same forms that readTyped reads.
 */
#include "pointing/typedinstallation.h"

#include "pointing/texts.h"
#include "pointing/words.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace pointing {

namespace {

using language::fillIn;
using language::Language;
using texts::trimmed;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// An example of a number with the separator the operator uses.
std::string example(std::string_view separator, bool signedNumber, Language language)
{
    return fillIn(words::example, language, (signedNumber ? "-15" : "12") + std::string(separator) + "5");
}

// pointing's words with the operator's separator: a full stop between two
// digits becomes `separator`, outside the quoted texts („…”, “…” in
// English), which stay as they were given.
std::string withSeparator(std::string_view message, std::string_view separator, Language language)
{
    // The marks are several bytes long in UTF-8 and the walk goes byte by byte: meeting a mark
    // only sets the flag, and its bytes are then copied one at a time like the others.
    const std::string_view open = texts::openingQuote(language), close = texts::closingQuote;
    std::string text;
    bool inQuote = false;
    for (std::size_t i = 0; i < message.size(); ++i) {
        if (message.substr(i).starts_with(open))
            inQuote = true;
        else if (message.substr(i).starts_with(close))
            inQuote = false;
        // A digit is required on both sides, so with "," as the separator "12.5" becomes "12,5"
        // while the full stop that ends a sentence stays.
        if (!inQuote && message[i] == '.' && i > 0 && i + 1 < message.size() && isDigit(message[i - 1]) &&
            isDigit(message[i + 1]))
            text += separator;
        else
            text += message[i];
    }
    return text;
}

// "Nazwa strefy jest pusta." after "Strefa 2: " reads "nazwa strefy jest
// pusta.": the first letter lowered where it is a plain capital.
std::string continued(std::string message)
{
    // Only A to Z is lowered: a letter such as "Ś" starts with a byte outside that range, and
    // changing that byte alone would spoil the character.
    if (!message.empty() && message.front() >= 'A' && message.front() <= 'Z')
        message.front() = static_cast<char>(message.front() - 'A' + 'a');
    return message;
}

// Reads one row at a time into `reading`. Order matters for satellites, as each is judged together
// with those accepted before it. An entry with a problem is not added to the lists.
class Reader {
public:
    Reader(std::string_view separator, Language language) : separator_(separator), language_(language) {}

    // The name and the three numbers are checked independently, so one row can yield several
    // problems; the sector as a whole is judged only once they have all passed.
    void zone(std::size_t row, const TypedZone &typed)
    {
        // Rows count from 0 in the problems and from 1 in the sentences: row 1 is spoken of as
        // "2".
        const std::string rowNumber = std::to_string(row + 1);
        const auto problem = [&](std::size_t column, const std::string &message) {
            add(TypedProblem::Place::Zone, row, column, message);
        };
        Zone zone;
        zone.name = std::string(trimmed(typed.name));
        // The name alone, with a sector that passes.
        const auto nameProblem = zoneProblem(Zone{zone.name, 0, 1, 90}, language_);
        if (nameProblem)
            problem(TypedProblem::name, fillIn(words::zoneRow, language_, rowNumber, continued(*nameProblem)));

        bool numbers = true;
        // The phrases said when the number is missing and when it is not one.
        const auto number = [&](const std::string &text, std::size_t column, const language::Phrase &missing,
                                const language::Phrase &notDegrees, double &value) {
            if (trimmed(text).empty()) {
                problem(column, fillIn(missing, language_, rowNumber));
                numbers = false;
            } else if (const auto read = readTypedNumber(text, separator_)) {
                value = *read;
            } else {
                problem(column, fillIn(notDegrees, language_, rowNumber, quoted(trimmed(text)),
                                       example(separator_, false, language_)));
                numbers = false;
            }
        };
        number(typed.from, TypedProblem::from, words::rowWithoutStart, words::sectorStartNotDegrees, zone.from);
        number(typed.to, TypedProblem::to, words::rowWithoutEnd, words::sectorEndNotDegrees, zone.to);
        if (trimmed(typed.elevation).empty())
            zone.elevation = 90;
        else
            number(typed.elevation, TypedProblem::elevation, words::rowWithoutElevation,
                   words::zoneElevationNotDegrees, zone.elevation);
        // The sector check compares the numbers with one another and quotes the name, so it would
        // mislead if any of them had failed.
        if (nameProblem || !numbers)
            return;

        // The zone called by its row and its name: "Strefa 2 („Maszt”): …".
        if (const auto sector = sectorProblem(zone, rowNumber + " (" + quoted(zone.name) + ")", language_)) {
            // sectorProblem returns a sentence without a column, so the column is worked out here,
            // the start before the end: 370 to 20 points at the start, 10 to 360 and 10 to 10 at
            // the end, and anything else at the elevation. 0 is inside the range, 360 is not.
            const bool fromOutside = !(zone.from >= 0 && zone.from < 360);
            const bool toOutside = !(zone.to >= 0 && zone.to < 360);
            const std::size_t column = fromOutside ? TypedProblem::from
                                       : toOutside || zone.from == zone.to ? TypedProblem::to
                                                                           : TypedProblem::elevation;
            add(TypedProblem::Place::Zone, row, column, *sector);
            return;
        }
        reading.zones.push_back(std::move(zone));
    }

    // Unlike a zone's elevation, a blank mask has no default and is a problem. `reading.mask` is
    // set only by a number that passes the range check.
    void mask(const std::string &typed)
    {
        const auto problem = [&](const std::string &message) { add(TypedProblem::Place::Mask, 0, 0, message); };
        if (trimmed(typed).empty()) {
            problem(fillIn(words::noMask, language_, degreesText(lowestMask), degreesText(highestMask)));
        } else if (const auto read = readTypedNumber(typed, separator_)) {
            if (const auto range = maskProblem(*read, language_))
                problem(*range);
            else
                reading.mask = *read;
        } else {
            problem(fillIn(words::maskNotDegrees, language_, quoted(trimmed(typed)),
                           example(separator_, false, language_)));
        }
    }

    // A bad name ends the row at once, because the later checks pass the name along and would fail
    // on it again. The longitude, note and polarisation are then all checked before the row is
    // given up.
    void satellite(std::size_t row, const TypedSatellite &typed)
    {
        const std::string rowNumber = std::to_string(row + 1);
        // A problem of the satellite's, after its row.
        const auto problem = [&](std::size_t column, const std::string &message) {
            add(TypedProblem::Place::Satellite, row, column,
                fillIn(words::satelliteRow, language_, rowNumber, continued(message)));
        };
        SatelliteEntry satellite{std::string(trimmed(typed.name)), 0, std::string(trimmed(typed.note)), {},
                                 typed.elements};
        // Each check builds an entry with only the field in question filled in, besides the name,
        // so a problem can be put down to one column.
        if (const auto nameProblem = satelliteProblem(SatelliteEntry{satellite.name, 0, ""}, language_)) {
            problem(TypedProblem::name, *nameProblem);
            return;
        }
        bool good = true;
        if (trimmed(typed.longitude).empty()) {
            // Added directly, because this phrase carries the row number itself; `problem` would
            // put the row in front a second time.
            add(TypedProblem::Place::Satellite, row, TypedProblem::longitude,
                fillIn(words::rowWithoutLongitude, language_, rowNumber));
            good = false;
        } else if (const auto read = readTypedNumber(typed.longitude, separator_)) {
            satellite.longitude = *read;
            if (const auto range =
                    satelliteProblem(SatelliteEntry{satellite.name, satellite.longitude, ""}, language_)) {
                problem(TypedProblem::longitude, *range);
                good = false;
            }
        } else {
            add(TypedProblem::Place::Satellite, row, TypedProblem::longitude,
                fillIn(words::rowLongitudeNotDegrees, language_, rowNumber, quoted(trimmed(typed.longitude)),
                       example(separator_, true, language_)));
            good = false;
        }
        if (const auto noteProblem = satelliteProblem(SatelliteEntry{satellite.name, 0, satellite.note}, language_)) {
            problem(TypedProblem::note, *noteProblem);
            good = false;
        }
        // A blank text is a valid polarisation, so only a text that cannot be understood lands in
        // the other branch.
        if (const auto polarisation = readTypedPolarisation(typed.polarisation, separator_)) {
            satellite.polarisation = *polarisation;
        } else {
            const std::string linear = std::string(words::linearWord.in(language_)) + " " +
                                       typedDegrees(3.5, separator_);
            add(TypedProblem::Place::Satellite, row, TypedProblem::polarisation,
                fillIn(words::rowPolarisationUnknown, language_, rowNumber, quoted(trimmed(typed.polarisation)),
                       linear));
            good = false;
        }
        if (!good)
            return;
        // The check is made on a copy with the new satellite at its end, and the copy replaces the
        // list only when it passes. A refused satellite thus leaves the list as it was, and later
        // rows are not compared with it.
        std::vector<SatelliteEntry> longer = reading.satellites;
        longer.push_back(satellite);
        if (const auto listProblem = satelliteListProblem(longer, language_)) {
            problem(TypedProblem::name, *listProblem);
            return;
        }
        reading.satellites = std::move(longer);
    }

    // Marks the first row past the limit, whose index counted from 0 is maxZones. The sentence
    // comes from checking a list one zone too long; the dereference relies on zoneListProblem
    // refusing that length.
    void tooManyZones()
    {
        add(TypedProblem::Place::Zone, maxZones, TypedProblem::name,
            *zoneListProblem(std::vector<Zone>(maxZones + 1), language_));
    }

    // Goes by the rows typed, not those accepted, so a table whose rows all failed is not also
    // reported as empty.
    void satelliteList(std::size_t rows)
    {
        if (rows == 0)
            add(TypedProblem::Place::SatelliteList, 0, 0, *satelliteListProblem({}, language_));
    }

    TypedReading reading;

private:
    // Every problem passes through here, which is what gives all the messages the operator's
    // separator.
    void add(TypedProblem::Place place, std::size_t row, std::size_t column, const std::string &message)
    {
        reading.problems.push_back(TypedProblem{place, row, column, withSeparator(message, separator_, language_)});
    }

    // The user's text, in the language's quotation marks.
    std::string quoted(std::string_view text) const { return texts::quoted(text, language_); }

    std::string separator_;
    Language language_;
};

} // namespace

// The test of the mask also guards the dereference below, for a reading that has no problems but
// was never given a mask.
std::optional<Installation> TypedReading::installation() const
{
    if (!problems.empty() || !mask)
        return std::nullopt;
    return Installation{satellites, zones, *mask};
}

// The problems come out in the order of these calls: zones, mask, satellites. Zones past the limit
// are still read row by row, and the excess is reported once after them.
TypedReading readTyped(const TypedInstallation &typed, std::string_view separator, Language language)
{
    Reader reader(separator, language);
    for (std::size_t row = 0; row < typed.zones.size(); ++row)
        reader.zone(row, typed.zones[row]);
    if (typed.zones.size() > maxZones)
        reader.tooManyZones();
    reader.mask(typed.mask);
    for (std::size_t row = 0; row < typed.satellites.size(); ++row)
        reader.satellite(row, typed.satellites[row]);
    reader.satelliteList(typed.satellites.size());
    return std::move(reader.reading);
}

// Accepts an optional minus, digits, and optionally a mark with more digits. With "," as the
// separator both "12,5" and "12.5" give 12.5, while "12,", ",5", "+5" and "1e3" give nothing.
std::optional<double> readTypedNumber(std::string_view text, std::string_view separator)
{
    text = trimmed(text);
    bool negative = false;
    // Takes the hyphen or the typographic minus, and just one: after it a digit must follow at
    // once, so "--5" and "- 5" are refused.
    for (std::string_view minus : {std::string_view("-"), std::string_view("−")})
        if (text.starts_with(minus)) {
            text.remove_prefix(minus.size());
            negative = true;
            break;
        }
    // Digits, then a separator and digits.
    std::string number;
    std::size_t at = 0;
    while (at < text.size() && isDigit(text[at]))
        number += text[at++];
    if (number.empty())
        return std::nullopt;
    if (at < text.size()) {
        std::size_t mark = 0;
        if (!separator.empty() && text.substr(at).starts_with(separator))
            mark = separator.size();
        else if (text[at] == '.')
            mark = 1;
        if (mark == 0)
            return std::nullopt;
        at += mark;
        const std::size_t fraction = at;
        // Whichever mark was typed, a full stop is stored, since std::from_chars expects one
        // whatever the locale.
        number += '.';
        while (at < text.size() && isDigit(text[at]))
            number += text[at++];
        if (at == fraction || at < text.size())
            return std::nullopt;
    }
    double value = 0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
    // from_chars leaves `value` untouched here and does not tell too large from too small. A
    // nonzero digit before the full stop means too large: 1 with 400 zeros gives infinity, which a
    // range check can then refuse, while "0." with 400 zeros and a 1 gives 0. Without a full stop
    // find returns npos, which is beyond any position.
    if (result.ec == std::errc::result_out_of_range)
        // Beyond the doubles: only a whole part this long can be.
        value = number.find_first_not_of("0.") < number.find('.') ? std::numeric_limits<double>::infinity() : 0;
    if (negative)
        value = -value;
    // Negative zero equals 0 as well, so "-0" comes back as plain 0.
    return value == 0 ? 0.0 : value;
}

std::string typedDegrees(double degrees, std::string_view separator)
{
    std::string text = degreesText(degrees);
    if (const auto point = text.find('.'); point != std::string::npos)
        text.replace(point, 1, separator);
    return text;
}

// The counterpart of readTyped, keeping the order of the rows. The texts suit the given separator,
// so they should be read back with the same one.
TypedInstallation typedOf(const Installation &installation, std::string_view separator, Language language)
{
    TypedInstallation typed;
    for (const Zone &zone : installation.zones)
        typed.zones.push_back({zone.name, typedDegrees(zone.from, separator), typedDegrees(zone.to, separator),
                               typedDegrees(zone.elevation, separator)});
    for (const SatelliteEntry &satellite : installation.satellites)
        typed.satellites.push_back({satellite.name, typedDegrees(satellite.longitude, separator), satellite.note,
                                    typedPolarisation(satellite.polarisation, separator, language),
                                    satellite.elements});
    typed.mask = typedDegrees(installation.mask, separator);
    return typed;
}

// The words are matched exactly, in either language whatever the windows' own, so a text typed
// before a change of language still reads. Nothing is returned for a text not understood, which
// differs from the default returned for a blank one.
std::optional<Polarisation> readTypedPolarisation(std::string_view text, std::string_view separator)
{
    text = trimmed(text);
    if (text.empty())
        return Polarisation{};
    const auto either = [](std::string_view word, const language::Phrase &phrase) {
        return word == phrase.polish || word == phrase.english;
    };
    // The first word, up to a blank or a ":".
    const std::size_t end = text.find_first_of(" \t:");
    // With no blank or colon `end` is npos and the whole text is the word. Otherwise one delimiter
    // is dropped and the blanks after it trimmed, so the word followed by ": 3,5" leaves "3,5".
    const std::string_view word = text.substr(0, end);
    std::string_view rest = end == std::string_view::npos ? std::string_view{} : trimmed(text.substr(end + 1));
    if (either(word, words::circularWord))
        return rest.empty() ? std::optional(Polarisation{}) : std::nullopt;
    if (!either(word, words::linearWord))
        return std::nullopt;
    Polarisation linear{true, 0};
    if (rest.empty())
        return linear;
    const std::optional<double> offset = readTypedNumber(rest, separator);
    // Both ends are allowed: 90 passes and 90.5 does not. The infinity readTypedNumber gives for a
    // huge number is refused here too.
    if (!offset || !(*offset >= -90 && *offset <= 90))
        return std::nullopt;
    linear.offset = *offset == 0 ? 0.0 : *offset;
    return linear;
}

// Writes what readTypedPolarisation reads back: a blank when not linear, the word alone for an
// offset of 0, otherwise the word, a blank and the offset.
std::string typedPolarisation(const Polarisation &polarisation, std::string_view separator, Language language)
{
    if (!polarisation.linear)
        return {};
    std::string text(words::linearWord.in(language));
    if (polarisation.offset != 0) {
        text += ' ';
        text += typedDegrees(polarisation.offset, separator);
    }
    return text;
}

} // namespace pointing
