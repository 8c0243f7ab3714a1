#include "pointing/configuration.h"

#include "calculator/exactlookangle.h"
#include "pointing/texts.h"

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

using texts::quoted;
using texts::trimmed;

// The number of characters of a UTF-8 text; nothing when the bytes are not
// UTF-8 (overlong forms, surrogates and code points past U+10FFFF included).
std::optional<std::size_t> utf8Characters(std::string_view text)
{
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
        if (text.size() - at < length)
            return std::nullopt;
        for (std::size_t i = 1; i < length; ++i) {
            if ((byte(at + i) & 0xC0) != 0x80)
                return std::nullopt;
            code = (code << 6) | (byte(at + i) & 0x3F);
        }
        if (code < lowest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return std::nullopt;
        at += length;
    }
    return count;
}

bool hasControl(std::string_view text)
{
    return std::ranges::any_of(text, [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; });
}

// A text the user gave, quoted where it can be shown as it is.
std::string quotedIfPrintable(std::string_view text)
{
    if (utf8Characters(text) && !hasControl(text))
        return quoted(text);
    return "(tekst z niedozwolonymi znakami)";
}

// A name or a note: UTF-8, no control characters, no blank at either end, at
// most `most` characters. `what` starts the message ("Nazwa satelity").
std::optional<std::string> textProblem(std::string_view text, std::string_view what, std::size_t most)
{
    const std::string subject(what);
    const auto characters = utf8Characters(text);
    if (!characters)
        return subject + " nie jest poprawnym tekstem UTF-8.";
    if (hasControl(text))
        return subject + " zawiera znaki sterujące (tabulator, koniec wiersza itp.).";
    if (text.find(byteOrderMark) != std::string_view::npos)
        return subject + " zawiera niewidoczny znak U+FEFF.";
    if (trimmed(text) != text)
        return subject + " " + quoted(text) + " zaczyna się albo kończy spacją.";
    if (*characters > most)
        return subject + " ma za dużo znaków: najwyżej " + std::to_string(most) + ".";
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

constexpr std::string_view numberForm = "z kropką przed ułamkiem, np. 12.5";

// Words of a line: their places, split at spaces and tabs.
std::vector<std::string_view> wordsOf(std::string_view line)
{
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
    const auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
    return std::ranges::equal(a, b, [&](char x, char y) { return upper(x) == upper(y); });
}

// What is wrong with `satellite` as the next one after `before` in a list.
std::optional<std::string> nextInListProblem(std::span<const SatelliteEntry> before, const SatelliteEntry &satellite)
{
    if (auto problem = satelliteProblem(satellite))
        return problem;
    if (before.size() >= maxSatellites)
        return "Na liście może być najwyżej " + std::to_string(maxSatellites) + " satelitów.";
    for (const SatelliteEntry &other : before)
        if (sameNameNoCase(other.name, satellite.name))
            return "Satelita " + quoted(satellite.name) + " jest już na liście.";
    return std::nullopt;
}

std::optional<std::string> bearingProblem(double bearing, std::string_view which, const std::string &zone)
{
    const std::string subject = "Strefa " + zone + ": " + std::string(which);
    if (std::isnan(bearing))
        return subject + " nie jest liczbą.";
    if (!(bearing >= 0 && bearing < 360))
        return subject + " (" + degreesText(bearing) +
               ") leży poza zakresem: namiar od dziobu to od 0 do mniej niż 360 stopni (360 to 0).";
    return std::nullopt;
}

} // namespace

std::vector<SatelliteEntry> defaultSatellites()
{
    const auto entry = [](calc::Satellite satellite, std::string note) {
        return SatelliteEntry{std::string(calc::satelliteData(satellite).name), calc::satelliteLongitude(satellite),
                              std::move(note)};
    };
    return {entry(calc::Satellite::AorE, "Ocean Atlantycki, region wschodni"),
            entry(calc::Satellite::AorW, "Ocean Atlantycki, region zachodni"),
            entry(calc::Satellite::Ior, "Ocean Indyjski"),
            entry(calc::Satellite::Por, "Ocean Spokojny")};
}

std::optional<calc::Satellite> region(const SatelliteEntry &satellite)
{
    calc::Satellite found{};
    if (calc::satelliteByName(satellite.name, found))
        return found;
    return std::nullopt;
}

std::optional<std::string> satelliteProblem(const SatelliteEntry &satellite)
{
    const std::string &name = satellite.name;
    if (name.empty())
        return "Nazwa satelity jest pusta.";
    if (auto problem = textProblem(name, "Nazwa satelity", maxNameCharacters))
        return problem;
    if (name.starts_with('#'))
        return "Nazwa satelity nie może zaczynać się od „#”: tak zaczyna się komentarz na liście satelitów.";
    for (std::string_view word : wordsOf(name))
        if (isNumberWord(word, true))
            return "W nazwie satelity " + quoted(name) + " słowo " + quoted(word) +
                   " jest liczbą, a na liście satelitów liczba po nazwie to długość geograficzna; "
                   "połącz je z sąsiednim słowem, np. „I-4 F1”.";
    const double longitude = satellite.longitude;
    if (std::isnan(longitude))
        return "Długość geograficzna satelity " + quoted(name) + " nie jest liczbą.";
    if (!(longitude >= -180 && longitude <= 180))
        return "Długość geograficzna satelity " + quoted(name) + " (" + degreesText(longitude) +
               ") leży poza zakresem od -180 do 180 stopni (na wschód dodatnia, na zachód ujemna).";
    if (auto problem = textProblem(satellite.note, "Opis satelity " + quoted(name), maxNoteCharacters))
        return problem;
    return std::nullopt;
}

std::optional<std::string> satelliteListProblem(std::span<const SatelliteEntry> satellites)
{
    if (satellites.empty())
        return "Lista satelitów jest pusta.";
    for (std::size_t i = 0; i < satellites.size(); ++i)
        if (auto problem = nextInListProblem(satellites.first(i), satellites[i]))
            return problem;
    return std::nullopt;
}

std::variant<std::vector<SatelliteEntry>, ListError> parseSatelliteList(std::string_view text)
{
    if (text.starts_with(byteOrderMark))
        text.remove_prefix(byteOrderMark.size());
    std::vector<SatelliteEntry> satellites;
    std::size_t number = 0;
    while (!text.empty()) {
        ++number;
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        line = trimmed(line);
        if (line.empty() || line.starts_with('#'))
            continue;

        const std::vector<std::string_view> words = wordsOf(line);
        if (isNumberWord(words.front(), true))
            return ListError{number, "Wiersz zaczyna się od liczby: przed długością geograficzną brak nazwy satelity."};
        const auto longitude =
            std::ranges::find_if(words, [](std::string_view word) { return isNumberWord(word, true); });
        if (longitude == words.end())
            return ListError{number, "Po nazwie satelity brak długości geograficznej (stopnie na wschód, na zachód "
                                     "ujemne, z kropką przed ułamkiem, np. 64.5 albo -54)."};
        const std::string_view lastNameWord = *(longitude - 1);
        const std::size_t nameEnd = static_cast<std::size_t>(lastNameWord.data() + lastNameWord.size() - line.data());
        const std::size_t noteStart = static_cast<std::size_t>(longitude->data() + longitude->size() - line.data());
        SatelliteEntry satellite{std::string(line.substr(0, nameEnd)), numberOf(*longitude),
                                 std::string(trimmed(line.substr(noteStart)))};
        if (auto problem = nextInListProblem(satellites, satellite))
            return ListError{number, *problem};
        satellites.push_back(std::move(satellite));
    }
    if (satellites.empty())
        return ListError{0, "Na liście nie ma żadnego satelity."};
    return satellites;
}

std::string satelliteText(const SatelliteEntry &satellite)
{
    std::string text = satellite.name + " " + degreesText(satellite.longitude);
    if (!satellite.note.empty())
        text += " " + satellite.note;
    return text;
}

std::string satelliteListText(std::span<const SatelliteEntry> satellites)
{
    std::string text;
    for (const SatelliteEntry &satellite : satellites)
        text += satelliteText(satellite) + "\n";
    return text;
}

std::optional<std::string> zoneProblem(const Zone &zone)
{
    if (zone.name.empty())
        return "Nazwa strefy jest pusta.";
    if (auto problem = textProblem(zone.name, "Nazwa strefy", maxNameCharacters))
        return problem;
    const std::string name = quoted(zone.name);
    if (auto problem = bearingProblem(zone.from, "początek sektora", name))
        return problem;
    if (auto problem = bearingProblem(zone.to, "koniec sektora", name))
        return problem;
    if (zone.from == zone.to)
        return "Strefa " + name + ": początek i koniec sektora są równe (" + degreesText(zone.from) +
               "), a sektor nie może być pusty; cały widnokrąg to 0-359.9.";
    if (std::isnan(zone.elevation))
        return "Strefa " + name + ": elewacja nie jest liczbą.";
    if (!(zone.elevation >= 0 && zone.elevation <= 90))
        return "Strefa " + name + ": elewacja " + degreesText(zone.elevation) +
               " leży poza zakresem od 0 do 90 stopni.";
    return std::nullopt;
}

std::optional<std::string> zoneListProblem(std::span<const Zone> zones)
{
    if (zones.size() > maxZones)
        return "Stref blokady może być najwyżej " + std::to_string(maxZones) + ".";
    for (const Zone &zone : zones)
        if (auto problem = zoneProblem(zone))
            return problem;
    return std::nullopt;
}

bool inSector(double bearing, double from, double to)
{
    if (from <= to)
        return bearing >= from && bearing <= to;
    return bearing >= from || bearing <= to;
}

std::variant<Zone, Error> parseZone(std::string_view text, std::size_t position)
{
    text = trimmed(text);
    const std::string form = "OD-DO[@ELEWACJA][:NAZWA], np. 350-10@25:Maszt";
    if (text.empty())
        return Error{"Nie podano strefy: " + form + "."};
    const std::string subject = "Strefa " + quotedIfPrintable(text) + ": ";

    Zone zone;
    const auto colon = text.find(':');
    const std::string_view head = text.substr(0, colon);
    if (colon == std::string_view::npos) {
        zone.name = "strefa " + std::to_string(position);
    } else {
        zone.name = std::string(trimmed(text.substr(colon + 1)));
        if (zone.name.empty())
            return Error{subject + "po „:” brak nazwy strefy."};
    }
    const auto at = head.find('@');
    const std::string_view range = head.substr(0, at);
    const auto dash = range.find('-');
    if (dash == std::string_view::npos)
        return Error{subject + "brak sektora OD-DO (namiary od dziobu w stopniach); strefę zapisuje się " + form + "."};

    // `what`: the number's name, then the same after "brak" (genitive).
    const auto number = [&](std::string_view word, std::string_view what, std::string_view whatMissing,
                            double &value) -> std::optional<Error> {
        word = trimmed(word);
        if (word.empty())
            return Error{subject + "brak " + std::string(whatMissing) + "."};
        const auto degrees = readDegrees(word, false);
        if (!degrees)
            return Error{subject + std::string(what) + " " + quotedIfPrintable(word) + " nie jest liczbą stopni (" +
                         std::string(numberForm) + ")."};
        value = *degrees;
        return std::nullopt;
    };
    if (auto error = number(range.substr(0, dash), "początek sektora", "początku sektora", zone.from))
        return *error;
    if (auto error = number(range.substr(dash + 1), "koniec sektora", "końca sektora", zone.to))
        return *error;
    if (at != std::string_view::npos)
        if (auto error = number(head.substr(at + 1), "elewacja", "elewacji po „@”", zone.elevation))
            return *error;
    if (auto problem = zoneProblem(zone))
        return Error{*problem};
    return zone;
}

std::string zoneText(const Zone &zone)
{
    return degreesText(zone.from) + "-" + degreesText(zone.to) + "@" + degreesText(zone.elevation) + ":" + zone.name;
}

std::optional<std::string> maskProblem(double mask)
{
    if (!(mask >= lowestMask && mask <= highestMask))
        return "Maska elewacji musi leżeć w zakresie od " + degreesText(lowestMask) + " do " + degreesText(highestMask) +
               " stopni" + (std::isnan(mask) ? "." : ", a nie " + degreesText(mask) + ".");
    return std::nullopt;
}

std::variant<double, Error> parseMask(std::string_view text)
{
    const std::string_view word = trimmed(text);
    if (word.empty())
        return Error{"Nie podano maski elewacji (stopnie od " + degreesText(lowestMask) + " do " +
                     degreesText(highestMask) + ")."};
    const auto mask = readDegrees(word, false);
    if (!mask)
        return Error{"Maska elewacji " + quotedIfPrintable(word) + " nie jest liczbą stopni (" + std::string(numberForm) + ")."};
    if (auto problem = maskProblem(*mask))
        return Error{*problem};
    return *mask;
}

std::string degreesText(double degrees)
{
    if (degrees == 0)
        degrees = 0;  // no "-0"
    char buffer[512];  // the longest shortest form of a double has some 330 characters
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, degrees, std::chars_format::fixed);
    if (result.ec != std::errc())
        return "?";
    return std::string(buffer, result.ptr);
}

} // namespace pointing
