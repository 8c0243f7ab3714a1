/*
 * Checks satellites, zones and the mask, and turns them into text and back. The parsers split the
 * text, accept only plain decimal numbers and then run the same checks that are offered for ready
 * values, so both ways in obey one set of rules. A check returns nothing when all is well,
 * otherwise the first problem found, as a sentence in the language asked for. Several rules on
 * names exist because a list line is split at blanks and its first number ends the name. Nothing
 * is remembered between calls.
 */
#include "pointing/configuration.h"

#include "calculator/exactlookangle.h"
#include "pointing/texts.h"
#include "pointing/words.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace pointing {

namespace {

// Read as the start of a file, so that it cannot start a name either.
constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

bool isBlank(char c) { return c == ' ' || c == '\t'; }

using language::fillIn;
using language::Language;
using texts::quoted;
using texts::trimmed;

// The number of characters of a UTF-8 text; nothing when the bytes are not
// UTF-8 (overlong forms, surrogates and code points past U+10FFFF included).
std::optional<std::size_t> utf8Characters(std::string_view text)
{
    // For C3 A9 the lead byte gives length 2 and code 3, and the second byte makes it 3 * 64 + 41
    // = 233; that is not below 0x80, so one character is counted. An empty text gives 0, which is
    // a valid answer and not the same as nothing.
    std::size_t count = 0;
    for (std::size_t at = 0; at < text.size(); ++count) {
        const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
        const unsigned char lead = byte(at);
        std::size_t length = 0;
        std::uint32_t code = 0, lowest = 0;
        if (lead < 0x80) {
            length = 1, code = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2, code = lead & 0x1F, lowest = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3, code = lead & 0x0F, lowest = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4, code = lead & 0x07, lowest = 0x10000;
        } else {
            return std::nullopt;
        }
        // A sequence cut off by the end of the text is refused here, before the loop below could
        // read past it.
        if (text.size() - at < length)
            return std::nullopt;
        for (std::size_t i = 1; i < length; ++i) {
            if ((byte(at + i) & 0xC0) != 0x80)
                return std::nullopt;
            code = (code << 6) | (byte(at + i) & 0x3F);
        }
        // `lowest` is the smallest code that needs this many bytes: C0 80 decodes to 0, below
        // 0x80, and is refused as overlong.
        if (code < lowest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return std::nullopt;
        at += length;
    }
    return count;
}

bool hasControl(std::string_view text)
{
    // Without the cast, the bytes of a non-ASCII character would be negative where char is signed,
    // and would pass for control characters.
    return std::ranges::any_of(text, [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; });
}

// A text the user gave, quoted where it can be shown as it is.
std::string quotedIfPrintable(std::string_view text, Language language)
{
    if (utf8Characters(text) && !hasControl(text))
        return quoted(text, language);
    return std::string(words::unprintableText.in(language));
}

// What textProblem says of a name or a note.
struct TextPhrases {
    const language::Phrase &notUtf8, &control, &byteOrderMark, &blankAtEnd, &tooLong;
};
// The five members have one type, so a swapped pair would compile and say the wrong sentence: keep
// the order of TextPhrases in each of these tables.
constexpr TextPhrases satelliteNameWords{words::satelliteNameNotUtf8, words::satelliteNameControl,
                                         words::satelliteNameByteOrderMark, words::satelliteNameBlankAtEnd,
                                         words::satelliteNameTooLong};
constexpr TextPhrases noteWords{words::noteNotUtf8, words::noteControl, words::noteByteOrderMark,
                                words::noteBlankAtEnd, words::noteTooLong};
constexpr TextPhrases zoneNameWords{words::zoneNameNotUtf8, words::zoneNameControl, words::zoneNameByteOrderMark,
                                    words::zoneNameBlankAtEnd, words::zoneNameTooLong};

// A name or a note: UTF-8, no control characters, no blank at either end, at
// most `most` characters. `owner`: the quoted name of the satellite whose
// note it is.
std::optional<std::string> textProblem(std::string_view text, const TextPhrases &phrases, std::size_t most,
                                       Language language, std::string_view owner = {})
{
    const auto say = [&](const language::Phrase &phrase) {
        return fillIn(phrase, language, quoted(text, language), std::to_string(most), owner);
    };
    // The bytes are checked first because the length test at the end needs a count that only valid
    // UTF-8 gives. The limit is in characters: "ł" has two bytes and counts once.
    const auto characters = utf8Characters(text);
    if (!characters)
        return say(phrases.notUtf8);
    if (hasControl(text))
        return say(phrases.control);
    if (text.find(byteOrderMark) != std::string_view::npos)
        return say(phrases.byteOrderMark);
    // The parsers trim names and notes, so a blank at an end would be lost once the text is read
    // again.
    if (trimmed(text) != text)
        return say(phrases.blankAtEnd);
    if (*characters > most)
        return say(phrases.tooLong);
    return std::nullopt;
}

// Degrees as the texts write them: digits, a full stop and digits before a
// fraction, a minus only where `signedNumber` allows it.
bool isNumberWord(std::string_view word, bool signedNumber)
{
    if (signedNumber && word.starts_with('-'))
        word.remove_prefix(1);
    const auto point = word.find('.');
    const std::string_view whole = word.substr(0, point);
    // A whole number has no fraction to check, so "0" takes its place and passes. "5." leaves an
    // empty fraction and ".5" an empty whole part, and both are refused, as are "+5" and "1e3".
    const std::string_view fraction = point == std::string_view::npos ? "0" : word.substr(point + 1);
    const auto digits = [](std::string_view s) {
        return !s.empty() && std::ranges::all_of(s, [](char c) { return c >= '0' && c <= '9'; });
    };
    return digits(whole) && digits(fraction);
}

// A word that isNumberWord accepts, as the nearest double; −0 is 0, and a
// number beyond the doubles is infinite.
double numberOf(std::string_view word)
{
    double value = 0;
    const auto result = std::from_chars(word.data(), word.data() + word.size(), value);
    // from_chars leaves `value` alone in this case, so size and sign are taken from the word. A 1
    // followed by 400 zeros becomes infinity, which the range checks then refuse as out of range.
    if (result.ec == std::errc::result_out_of_range) {
        // Too large, or too small (a nonzero digit only after the point).
        const bool large = word.find_first_of("123456789") < word.find('.');
        value = large ? std::numeric_limits<double>::infinity() : 0;
        if (word.starts_with('-'))
            value = -value;
    }
    return value == 0 ? 0.0 : value;
}

std::optional<double> readDegrees(std::string_view word, bool signedNumber)
{
    if (!isNumberWord(word, signedNumber))
        return std::nullopt;
    return numberOf(word);
}

// Words of a line: their places, split at spaces and tabs.
std::vector<std::string_view> wordsOf(std::string_view line)
{
    // The views point into `line` itself, not into copies. parseSatelliteList relies on this to
    // work out offsets from their addresses.
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (at < line.size()) {
        while (at < line.size() && isBlank(line[at]))
            ++at;
        const std::size_t start = at;
        while (at < line.size() && !isBlank(line[at]))
            ++at;
        if (at > start)
            words.push_back(line.substr(start, at - start));
    }
    return words;
}

bool sameNameNoCase(std::string_view a, std::string_view b)
{
    // Folds ASCII letters only: "East" equals "EAST", but "ł" and "Ł" stay different.
    const auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
    return std::ranges::equal(a, b, [&](char x, char y) { return upper(x) == upper(y); });
}

// What is wrong with `satellite` as the next one after `before` in a list.
std::optional<std::string> nextInListProblem(std::span<const SatelliteEntry> before, const SatelliteEntry &satellite,
                                             Language language)
{
    // The entry's own faults come before those of the list, so a bad name is reported as such even
    // when the list is full. Both the parser and satelliteListProblem come through here.
    if (auto problem = satelliteProblem(satellite, language))
        return problem;
    if (before.size() >= maxSatellites)
        return fillIn(words::tooManySatellites, language, std::to_string(maxSatellites));
    for (const SatelliteEntry &other : before)
        if (sameNameNoCase(other.name, satellite.name))
            return fillIn(words::satelliteTwice, language, quoted(satellite.name, language));
    return std::nullopt;
}

// A bearing of a zone's sector; the phrases said when it is no number and
// when it is outside [0, 360).
std::optional<std::string> bearingProblem(double bearing, const language::Phrase &notNumber,
                                          const language::Phrase &outOfRange, std::string_view zone,
                                          Language language)
{
    // NaN would fail the range test as well, so it is asked for first to get its own phrase.
    if (std::isnan(bearing))
        return fillIn(notNumber, language, zone);
    if (!(bearing >= 0 && bearing < 360))
        return fillIn(outOfRange, language, zone, degreesText(bearing));
    return std::nullopt;
}

// A list line's word after the longitude that makes the polarisation linear:
// "linear", or "linear:" and the offset.
constexpr std::string_view linearWord = "linear";
bool isPolarisationWord(std::string_view word)
{
    // "linear" and "linear:30" qualify, and so does "linear:", whose empty offset the parser then
    // refuses. "linearly" does not and stays part of the note.
    return word == linearWord || (word.starts_with(linearWord) && word.size() > linearWord.size() &&
                                  word[linearWord.size()] == ':');
}

} // namespace

bool operator==(const SatelliteEntry &a, const SatelliteEntry &b)
{
    // Names are compared exactly here, unlike in the search for duplicates. The has_value()
    // comparison must come before sameElements: it ensures that b has elements whenever a has
    // them.
    return a.name == b.name && a.longitude == b.longitude && a.note == b.note && a.polarisation == b.polarisation &&
           a.elements.has_value() == b.elements.has_value() && (!a.elements || a.elements->sameElements(*b.elements));
}

std::vector<SatelliteEntry> defaultSatellites()
{
    const auto entry = [](calc::Satellite satellite, std::string note) {
        return SatelliteEntry{std::string(calc::satelliteData(satellite).name), calc::satelliteLongitude(satellite),
                              std::move(note)};
    };
    // The notes are stored in Polish whatever the program's language; noteIn finds them again and
    // gives them in the language wanted.
    const auto note = [](const language::Phrase &phrase) { return std::string(phrase.polish); };
    return {entry(calc::Satellite::AorE, note(words::noteAorE)), entry(calc::Satellite::AorW, note(words::noteAorW)),
            entry(calc::Satellite::Ior, note(words::noteIor)), entry(calc::Satellite::Por, note(words::notePor))};
}

// Translates a note only if it equals one of the four standard notes in either language. Any other
// note comes back as a view of the caller's own text, which must outlive the result.
std::string_view noteIn(std::string_view note, Language language)
{
    for (const language::Phrase *phrase : {&words::noteAorE, &words::noteAorW, &words::noteIor, &words::notePor})
        if (note == phrase->polish || note == phrase->english)
            return phrase->in(language);
    return note;
}

std::optional<calc::Satellite> region(const SatelliteEntry &satellite)
{
    calc::Satellite found{};
    // The name alone decides, not the longitude. An entry with elements has no region, even under
    // a known name.
    if (!satellite.elements && calc::satelliteByName(satellite.name, found))
        return found;
    return std::nullopt;
}

std::optional<std::string> satelliteProblem(const SatelliteEntry &satellite, Language language)
{
    const std::string &name = satellite.name;
    if (name.empty())
        return std::string(words::satelliteNameEmpty.in(language));
    if (auto problem = textProblem(name, satelliteNameWords, maxNameCharacters, language))
        return problem;
    // parseSatelliteList skips a line that starts with '#', so such a satellite would vanish from
    // the list.
    if (name.starts_with('#'))
        return std::string(words::satelliteNameComment.in(language));
    // The first number in a line is read as the longitude. A satellite "East 2" at 30 would be
    // written "East 2 30" and come back as "East" at 2 with the note "30". "East2" is one word and
    // is allowed.
    for (std::string_view word : wordsOf(name))
        if (isNumberWord(word, true))
            return fillIn(words::satelliteNameNumber, language, quoted(name, language), quoted(word, language));
    const double longitude = satellite.longitude;
    if (std::isnan(longitude))
        return fillIn(words::longitudeNotNumber, language, quoted(name, language));
    // Written as a negated "inside" test, with both ends allowed: -180 and 180 pass.
    if (!(longitude >= -180 && longitude <= 180))
        return fillIn(words::longitudeOutOfRange, language, quoted(name, language), degreesText(longitude));
    if (auto problem = textProblem(satellite.note, noteWords, maxNoteCharacters, language, quoted(name, language)))
        return problem;
    const double offset = satellite.polarisation.offset;
    // The negated test also catches NaN. An offset without linear polarisation is refused because
    // satelliteText writes the offset only after "linear", so it would be lost.
    if (!(offset >= -90 && offset <= 90) || (!satellite.polarisation.linear && offset != 0))
        return fillIn(words::offsetOutOfRange, language, quoted(name, language), degreesText(offset));
    return std::nullopt;
}

std::optional<std::string> satelliteListProblem(std::span<const SatelliteEntry> satellites, Language language)
{
    if (satellites.empty())
        return std::string(words::satelliteListEmpty.in(language));
    // Each entry is checked against those before it only, so of two equal names the later one is
    // reported, and the first entry past maxSatellites is the one refused.
    for (std::size_t i = 0; i < satellites.size(); ++i)
        if (auto problem = nextInListProblem(satellites.first(i), satellites[i], language))
            return problem;
    return std::nullopt;
}

// Reads one satellite a line: name, longitude, an optional polarisation word, and the rest as the
// note. It stops at the first bad line and returns its number, with no part of the list.
std::variant<std::vector<SatelliteEntry>, ListError> parseSatelliteList(std::string_view text, Language language)
{
    if (text.starts_with(byteOrderMark))
        text.remove_prefix(byteOrderMark.size());
    std::vector<SatelliteEntry> satellites;
    std::size_t number = 0;
    while (!text.empty()) {
        // Counted before blank and comment lines are skipped, so the number, starting from 1, is
        // the one an editor shows.
        ++number;
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // A newline at the very end leaves nothing behind, so it does not count as one more line.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        line = trimmed(line);
        if (line.empty() || line.starts_with('#'))
            continue;

        const std::vector<std::string_view> lineWords = wordsOf(line);
        // The line is not empty after trimming, so there is a first word. Refusing a number in
        // that place also ensures that a word stands before the longitude, which `longitude - 1`
        // below depends on.
        if (isNumberWord(lineWords.front(), true))
            return ListError{number, std::string(words::listLineStartsWithNumber.in(language))};
        const auto longitude =
            std::ranges::find_if(lineWords, [](std::string_view word) { return isNumberWord(word, true); });
        if (longitude == lineWords.end())
            return ListError{number, std::string(words::listLineWithoutLongitude.in(language))};
        const std::string_view lastNameWord = *(longitude - 1);
        // Offsets are used instead of joining the words, so the spacing inside the name and note
        // is kept. In "East A -15.5 linear:12 spare" the name ends at 6 and the longitude at 12;
        // the polarisation word moves the note's start to 22, which leaves "spare" after trimming.
        const std::size_t nameEnd = static_cast<std::size_t>(lastNameWord.data() + lastNameWord.size() - line.data());
        std::size_t noteStart = static_cast<std::size_t>(longitude->data() + longitude->size() - line.data());
        Polarisation polarisation;
        if (longitude + 1 != lineWords.end() && isPolarisationWord(*(longitude + 1))) {
            const std::string_view word = *(longitude + 1);
            if (word.size() > linearWord.size()) {
                // Skips the colon too. The offset may have a minus, and its range is left to
                // satelliteProblem.
                const std::string_view offset = word.substr(linearWord.size() + 1);
                if (!isNumberWord(offset, true))
                    return ListError{number, fillIn(words::offsetNotDegrees, language, quotedIfPrintable(offset, language))};
                polarisation.offset = numberOf(offset);
            }
            polarisation.linear = true;
            noteStart = static_cast<std::size_t>(word.data() + word.size() - line.data());
        }
        // The elements are not part of a list line, so an entry read from text has none.
        SatelliteEntry satellite{std::string(line.substr(0, nameEnd)), numberOf(*longitude),
                                 std::string(trimmed(line.substr(noteStart))), polarisation};
        if (auto problem = nextInListProblem(satellites, satellite, language))
            return ListError{number, *problem};
        satellites.push_back(std::move(satellite));
    }
    if (satellites.empty())
        return ListError{0, std::string(words::listWithoutSatellite.in(language))};
    return satellites;
}

// Writes the form that parseSatelliteList reads, for an entry that satelliteProblem accepts. The
// elements are not written. An offset of 0 is left out, so "linear:0" is written back as "linear".
std::string satelliteText(const SatelliteEntry &satellite)
{
    std::string text = satellite.name + " " + degreesText(satellite.longitude);
    if (satellite.polarisation.linear) {
        text += ' ';
        text += linearWord;
        if (satellite.polarisation.offset != 0) {
            text += ':';
            text += degreesText(satellite.polarisation.offset);
        }
    }
    if (!satellite.note.empty())
        text += " " + satellite.note;
    return text;
}

// Ends each line with a newline, the last one too. An empty list gives an empty text, which the
// parser refuses.
std::string satelliteListText(std::span<const SatelliteEntry> satellites)
{
    std::string text;
    for (const SatelliteEntry &satellite : satellites)
        text += satelliteText(satellite) + "\n";
    return text;
}

std::optional<std::string> zoneProblem(const Zone &zone, Language language)
{
    if (zone.name.empty())
        return std::string(words::zoneNameEmpty.in(language));
    if (auto problem = textProblem(zone.name, zoneNameWords, maxNameCharacters, language))
        return problem;
    // The sector's messages name the zone by what is passed here, so the name has to be checked
    // before it is quoted.
    return sectorProblem(zone, quoted(zone.name, language), language);
}

// `called` goes into the messages as it is, so the caller does the quoting. The zone's name is not
// looked at, which lets a sector be checked without one.
std::optional<std::string> sectorProblem(const Zone &zone, std::string_view called, Language language)
{
    if (auto problem =
            bearingProblem(zone.from, words::sectorStartNotNumber, words::sectorStartOutOfRange, called, language))
        return problem;
    if (auto problem = bearingProblem(zone.to, words::sectorEndNotNumber, words::sectorEndOutOfRange, called, language))
        return problem;
    // With equal ends inSector would accept that single bearing only. A full circle cannot be
    // written as 0 to 360 either, since 360 is outside the bearings' range.
    if (zone.from == zone.to)
        return fillIn(words::sectorEmpty, language, called, degreesText(zone.from));
    if (std::isnan(zone.elevation))
        return fillIn(words::zoneElevationNotNumber, language, called);
    if (!(zone.elevation >= 0 && zone.elevation <= 90))
        return fillIn(words::zoneElevationOutOfRange, language, called, degreesText(zone.elevation));
    return std::nullopt;
}

std::optional<std::string> zoneListProblem(std::span<const Zone> zones, Language language)
{
    // Having no zones at all is fine, unlike an empty satellite list, and two zones may share a
    // name.
    if (zones.size() > maxZones)
        return fillIn(words::tooManyZones, language, std::to_string(maxZones));
    for (const Zone &zone : zones)
        if (auto problem = zoneProblem(zone, language))
            return problem;
    return std::nullopt;
}

bool inSector(double bearing, double from, double to)
{
    // A sector with `from` above `to` runs through north: from 350 to 10 takes in 355 and 5 but
    // not 180. Both ends belong to the sector. The bearing is not reduced to [0, 360): 370 is not
    // in 0 to 20, although 10 is.
    if (from <= to)
        return bearing >= from && bearing <= to;
    return bearing >= from || bearing <= to;
}

// Reads "from-to", then an optional "@elevation" and an optional ":name". `position` is used only
// to make up a name when there is no colon.
std::variant<Zone, Error> parseZone(std::string_view text, std::size_t position, Language language)
{
    text = trimmed(text);
    if (text.empty())
        return Error{std::string(words::noZone.in(language))};
    const std::string called = quotedIfPrintable(text, language);
    const auto error = [&](const language::Phrase &phrase, const auto &...arguments) {
        return Error{fillIn(phrase, language, called, arguments...)};
    };

    Zone zone;
    // The name is split off at the first colon before anything else, so it may itself contain '-',
    // '@' or more colons. "350-10@5:Mast" gives the head "350-10@5", then the range "350-10" and
    // the elevation 5.
    const auto colon = text.find(':');
    const std::string_view head = text.substr(0, colon);
    if (colon == std::string_view::npos) {
        zone.name = fillIn(words::zoneNumbered, language, std::to_string(position));
    } else {
        zone.name = std::string(trimmed(text.substr(colon + 1)));
        if (zone.name.empty())
            return error(words::zoneWithoutName);
    }
    const auto at = head.find('@');
    const std::string_view range = head.substr(0, at);
    const auto dash = range.find('-');
    if (dash == std::string_view::npos)
        return error(words::zoneWithoutSector);

    // The phrases said when the number is missing and when it is not one.
    const auto number = [&](std::string_view word, const language::Phrase &missing,
                            const language::Phrase &notDegrees, double &value) -> std::optional<Error> {
        word = trimmed(word);
        if (word.empty())
            return error(missing);
        // No minus is allowed, as '-' separates the two bearings: "-5-10" is reported as lacking
        // its start, and in "5--10" the end "-10" is no number.
        const auto degrees = readDegrees(word, false);
        if (!degrees)
            return error(notDegrees, quotedIfPrintable(word, language), words::numberForm.in(language));
        value = *degrees;
        return std::nullopt;
    };
    if (auto problem = number(range.substr(0, dash), words::zoneWithoutStart, words::sectorStartNotDegrees, zone.from))
        return *problem;
    if (auto problem = number(range.substr(dash + 1), words::zoneWithoutEnd, words::sectorEndNotDegrees, zone.to))
        return *problem;
    // Without an '@' the elevation keeps the default that Zone gives it. With one, a number must
    // follow.
    if (at != std::string_view::npos)
        if (auto problem = number(head.substr(at + 1), words::zoneWithoutElevation, words::zoneElevationNotDegrees,
                                  zone.elevation))
            return *problem;
    // The words are known to be numbers by now, but not yet to be in range: "0-400" gets this far
    // and is refused here.
    if (auto problem = zoneProblem(zone, language))
        return Error{*problem};
    return zone;
}

// Writes the elevation and the name even where they were left out of the text read, so reading the
// result needs no default and no made-up name.
std::string zoneText(const Zone &zone)
{
    return degreesText(zone.from) + "-" + degreesText(zone.to) + "@" + degreesText(zone.elevation) + ":" + zone.name;
}

std::optional<std::string> maskProblem(double mask, Language language)
{
    // Both limits are allowed. NaN fails the comparison as well, and only then is the phrase
    // chosen.
    if (!(mask >= lowestMask && mask <= highestMask))
        return fillIn(std::isnan(mask) ? words::maskNotNumber : words::maskOutOfRange, language,
                      degreesText(lowestMask), degreesText(highestMask), degreesText(mask));
    return std::nullopt;
}

std::variant<double, Error> parseMask(std::string_view text, Language language)
{
    const std::string_view word = trimmed(text);
    if (word.empty())
        return Error{fillIn(words::noMask, language, degreesText(lowestMask), degreesText(highestMask))};
    // Read without a sign, so "-5" is reported as not being degrees and not as out of range.
    const auto mask = readDegrees(word, false);
    if (!mask)
        return Error{fillIn(words::maskNotDegrees, language, quotedIfPrintable(word, language),
                            words::numberForm.in(language))};
    if (auto problem = maskProblem(*mask, language))
        return Error{*problem};
    return *mask;
}

std::string degreesText(double degrees)
{
    // Minus zero compares equal to 0, so this replaces it with plain zero.
    if (degrees == 0)
        degrees = 0;  // no "-0"
    char buffer[512];  // the longest shortest form of a double has some 330 characters
    // Gives the shortest digits that read back as the same double, so 15.5 becomes "15.5". The
    // fixed form never uses an exponent, which isNumberWord would refuse. NaN and infinity come
    // out as words, fit for messages but not for reading back.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, degrees, std::chars_format::fixed);
    if (result.ec != std::errc())
        return "?";
    return std::string(buffer, result.ptr);
}

} // namespace pointing
