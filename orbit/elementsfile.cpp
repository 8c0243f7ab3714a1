/*
 * Turns a catalogue's text into a list of element sets, or into one ReadError that says where
 * reading stopped. readElementsFile loads the bytes and hands them to readElements, which checks
 * the size, drops a byte order mark, lets detect choose the format from the content and then
 * checks the encoding. TLE text goes to readTle, which groups lines into sets for parseTle; the
 * OMM formats are first read into records, which omm::toElements converts one by one. The first
 * fault ends the reading, and the sets gathered before it are dropped.
 */
#include "orbit/elementsfile.h"

#include "orbit/omm.h"
#include "orbit/words.h"

#include <cstdint>
#include <filesystem>
#include <fstream>

namespace orbit {

namespace {

// The lead byte gives the number n of continuation bytes and the first bits of the code point;
// each continuation byte adds six more. For C3 A9, n is 1 and cp starts at 3, then becomes (3 <<
// 6) | 0x29 = 0xE9.
bool validUtf8(std::string_view s)
{
    std::size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        std::size_t n = 0;
        std::uint32_t cp = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            n = 1;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            n = 2;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            n = 3;
            cp = c & 0x07;
        } else {
            return false;
        }
        for (std::size_t k = 1; k <= n; ++k) {
            if (i + k >= s.size())
                return false;
            const auto d = static_cast<unsigned char>(s[i + k]);
            if ((d & 0xC0) != 0x80)
                return false;
            cp = (cp << 6) | (d & 0x3F);
        }
        // No overlong forms, no surrogates, nothing past U+10FFFF.
        if ((n == 1 && cp < 0x80) || (n == 2 && cp < 0x800) || (n == 3 && cp < 0x10000) || cp > 0x10FFFF ||
            (cp >= 0xD800 && cp < 0xE000))
            return false;
        i += n + 1;
    }
    return true;
}

// The view points into the text given to splitLines, so a Line must not outlive that text.
struct Line {
    int number;
    std::string_view text;  // without its line end
};

std::vector<Line> splitLines(std::string_view text)
{
    std::vector<Line> lines;
    int number = 1;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.push_back({number++, line});
        // Without this exit end + 1 would wrap to 0, remove_prefix would drop nothing and the loop
        // would not end.
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

bool blank(std::string_view line) { return line.find_first_not_of(" \t\r") == std::string_view::npos; }

std::string_view trimEnd(std::string_view text)
{
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

// An element line rather than a name: it starts with its line number and a
// blank, or it is as long as one (60 characters and more).
bool elementLine(std::string_view line)
{
    line = trimEnd(line);
    return line.size() >= 60 || ((line.size() >= 2) && (line[0] == '1' || line[0] == '2') && line[1] == ' ');
}

bool startsElementLine(std::string_view line, char number)
{
    return elementLine(line) && !line.empty() && line[0] == number;
}

ReadError at(const std::string &file, int line, const language::Phrase &fault,
             std::vector<ReadError::Argument> arguments = {})
{
    return ReadError{file, line, 0, fault, std::move(arguments)};
}

Result<std::vector<Elements>> readTle(std::string_view text, const std::string &file)
{
    std::vector<Line> lines;
    for (const Line &l : splitLines(text))
        if (!blank(l.text))
            lines.push_back(l);
    std::vector<Elements> sets;
    std::size_t i = 0;
    while (i < lines.size()) {
        std::string_view name;
        int nameLine = 0;
        if (!elementLine(lines[i].text)) {
            name = trimEnd(lines[i].text);
            if (name.size() >= 2 && name[0] == '0' && name[1] == ' ')
                name.remove_prefix(2);
            nameLine = lines[i].number;
            ++i;
            if (i == lines.size() || !elementLine(lines[i].text))
                return at(file, nameLine, words::nameWithoutSet, {std::string(name)});
        }
        const Line &first = lines[i];
        if (startsElementLine(first.text, '2'))
            return at(file, first.number, words::missingLine1);
        if (i + 1 == lines.size() || startsElementLine(lines[i + 1].text, '1') || !elementLine(lines[i + 1].text))
            return at(file, i + 1 == lines.size() ? first.number : lines[i + 1].number, words::missingLine2);
        const Line &second = lines[i + 1];
        if (sets.size() >= maxSets)
            return at(file, first.number, words::tooManySets, {std::to_string(maxSets)});
        auto set = parseTle(first.text, second.text, name);
        if (!set) {
            ReadError e = set.error();
            e.file = file;
            e.line = e.line == 1 ? first.number : second.number;
            return e;
        }
        sets.push_back(std::move(set.value()));
        i += 2;
    }
    return sets;
}

std::optional<Format> detect(std::string_view text)
{
    const std::size_t start = text.find_first_not_of(" \t\r\n");
    if (start == std::string_view::npos)
        return std::nullopt;
    const char c = text[start];
    if (c == '<')
        return Format::OmmXml;
    if (c == '[' || c == '{')
        return Format::OmmJson;
    std::vector<std::string_view> first;
    for (const Line &l : splitLines(text.substr(start))) {
        if (!blank(l.text))
            first.push_back(l.text);
        if (first.size() == 2)
            break;
    }
    // first[0] exists because the text was cut to start at a character that is not blank, so its
    // first line was kept.
    const std::string_view head = first[0];
    // CSV is tested before TLE because a header row of 60 characters or more would also pass
    // elementLine.
    if (head.find(',') != std::string_view::npos &&
        (head.find("EPOCH") != std::string_view::npos || head.find("MEAN_MOTION") != std::string_view::npos ||
         head.find("OBJECT_NAME") != std::string_view::npos))
        return Format::OmmCsv;
    // Either the first line is an element line or a name marked with "0 ", or an unmarked name is
    // recognised by the element line under it.
    if (elementLine(head) || (head.size() >= 2 && head[0] == '0' && head[1] == ' ') ||
        (first.size() == 2 && elementLine(first[1])))
        return Format::Tle;
    return std::nullopt;
}

} // namespace

std::string ReadError::text(language::Language language) const
{
    std::vector<std::string> filled;
    filled.reserve(arguments.size());
    for (const Argument &a : arguments)
        filled.push_back(std::holds_alternative<std::string>(a) ? std::get<std::string>(a)
                                                                : std::string(std::get<language::Phrase>(a).in(language)));
    std::string what;
    switch (filled.size()) {
    case 0: what = std::string(fault.in(language)); break;
    case 1: what = language::fillIn(fault, language, filled[0]); break;
    case 2: what = language::fillIn(fault, language, filled[0], filled[1]); break;
    case 3: what = language::fillIn(fault, language, filled[0], filled[1], filled[2]); break;
    default: what = language::fillIn(fault, language, filled[0], filled[1], filled[2], filled[3]); break;
    }
    // Zero stands for no known place in both numbers. The test for both must come before the tests
    // for one, or the line would be lost from the message.
    if (record > 0 && line > 0)
        return language::fillIn(words::atRecordLine, language, file, std::to_string(record), std::to_string(line), what);
    if (record > 0)
        return language::fillIn(words::atRecord, language, file, std::to_string(record), what);
    if (line > 0)
        return language::fillIn(words::atLine, language, file, std::to_string(line), what);
    return language::fillIn(words::inFile, language, file, what);
}

Result<ElementsFile> readElements(std::string_view text, const std::string &displayName)
{
    if (text.size() > maxBytes)
        return at(displayName, 0, words::tooLarge, {std::to_string(maxBytes >> 20)});
    // The mark must go before detect runs, which would otherwise see the byte EF as the first
    // character instead of a '<' or '['.
    if (text.substr(0, 3) == "\xEF\xBB\xBF")
        text.remove_prefix(3);
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos)
        return at(displayName, 0, words::emptyFile);
    const auto format = detect(text);
    if (!format)
        return at(displayName, 0, words::notElements);
    // XML declares its own encoding; the rest must be UTF-8.
    if (*format != Format::OmmXml && !validUtf8(text))
        return at(displayName, 0, words::notUtf8);

    ElementsFile out;
    out.format = *format;
    if (*format == Format::Tle) {
        auto sets = readTle(text, displayName);
        if (!sets)
            return sets.error();
        out.sets = std::move(sets.value());
    } else {
        auto records = *format == Format::OmmXml ? omm::readXml(text, displayName)
                       : *format == Format::OmmCsv ? omm::readCsv(text, displayName)
                                                   : omm::readJson(text, displayName);
        if (!records)
            return records.error();
        for (const omm::Record &r : *records) {
            auto set = omm::toElements(r, displayName);
            if (!set)
                return set.error();
            out.sets.push_back(std::move(set.value()));
        }
    }
    if (out.sets.empty())
        return at(displayName, 0, words::noSets);
    return out;
}

Result<ElementsFile> readElementsFile(const std::string &path)
{
    // The u8string makes std::filesystem::path read the bytes as UTF-8; a plain std::string would
    // be taken in the platform's narrow encoding.
    const std::u8string utf8(path.begin(), path.end());
    std::ifstream in(std::filesystem::path(utf8), std::ios::binary);
    if (!in)
        return at(path, 0, words::cannotOpen);
    // No more than the reader takes, and a piece over to tell it so.
    std::string text;
    char piece[1 << 16];
    // A short last read sets the stream's fail state but still has a gcount, so its bytes are
    // appended; the next read gives 0 and ends the loop. maxBytes is 64 pieces: a file of exactly
    // that size passes, while a longer one adds a 65th piece and readElements refuses it.
    while (text.size() <= maxBytes && in.read(piece, sizeof piece).gcount() > 0)
        text.append(piece, static_cast<std::size_t>(in.gcount()));
    if (in.bad())
        return at(path, 0, words::cannotRead);
    return readElements(text, path);
}

} // namespace orbit
