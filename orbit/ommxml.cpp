// OMM in XML (an `ndm` of `omm`s, or one `omm`), read with expat as it
// streams: every element inside an `omm` that holds only text is one of its
// fields, under its local name. Nothing is fetched and no entity expanded:
// a document with a DOCTYPE is refused outright.
#include "orbit/omm.h"
#include "orbit/words.h"

#include <expat.h>

#include <climits>
#include <cstring>

namespace orbit::omm {

namespace {

constexpr int maxDepth = 32;
constexpr std::size_t maxText = 4096;  // of one field's text

// The parser is created without namespace handling, so a prefix arrives as part of the name:
// ndm:omm becomes omm. A name without a colon is returned whole.
std::string localName(const XML_Char *name)
{
    const char *colon = std::strrchr(name, ':');
    return colon ? std::string(colon + 1) : std::string(name);
}

std::string trim(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return std::string(text);
}

// Expat's line type can be wider than int, so larger values are held at INT_MAX before the cast.
int clampLine(XML_Size line) { return line > static_cast<XML_Size>(INT_MAX) ? INT_MAX : static_cast<int>(line); }

// What expat's callbacks share during one parse. start() opens a record at an omm and begins a
// text, characters() gathers it, and end() stores it as a field if the element had no child.
struct State {
    XML_Parser parser = nullptr;
    const std::string *file = nullptr;
    std::vector<Record> records;
    std::optional<ReadError> error;
    int depth = 0;
    int ommDepth = 0;  // the depth of the open `omm`, 0 where none
    bool leaf = false;     // the innermost open element has no child yet
    std::string text;
    int textLine = 0;

    int line() const { return clampLine(XML_GetCurrentLineNumber(parser)); }

    void stop(ReadError e)
    {
        // Expat may still deliver a callback after the stop, so the first error is kept. XML_FALSE
        // makes the stop final, and XML_Parse then returns an error status.
        if (!error)
            error = std::move(e);
        XML_StopParser(parser, XML_FALSE);
    }

    static void start(void *data, const XML_Char *name, const XML_Char **)
    {
        auto &s = *static_cast<State *>(data);
        // Counted before any early return, so that an end callback that still follows a stop finds
        // the depth it expects.
        ++s.depth;
        const std::string local = localName(name);
        if (s.depth > maxDepth)
            return s.stop(ReadError{*s.file, s.line(), 0, words::xmlTooDeep, {}});
        if (s.depth == 1 && local != "ndm" && local != "omm")
            return s.stop(ReadError{*s.file, s.line(), 0, words::notOmmXml, {local}});
        // Only an omm outside any other opens a record; one nested inside is treated like an
        // ordinary element.
        if (local == "omm" && s.ommDepth == 0) {
            if (s.records.size() >= maxSets)
                return s.stop(ReadError{*s.file, s.line(), 0, words::tooManySets, {std::to_string(maxSets)}});
            s.ommDepth = s.depth;
            Record r;
            r.number = static_cast<int>(s.records.size()) + 1;
            r.line = s.line();
            s.records.push_back(std::move(r));
        }
        s.leaf = true;
        s.text.clear();
        s.textLine = s.line();
    }

    static void end(void *data, const XML_Char *name)
    {
        auto &s = *static_cast<State *>(data);
        // In <a><b>1</b></a> inside an omm, b is stored; closing it clears leaf, so a is not. The
        // depth test keeps the omm itself from becoming a field.
        if (s.ommDepth != 0 && s.depth > s.ommDepth && s.leaf)
            s.records.back().fields.push_back({localName(name), trim(s.text), s.textLine});
        if (s.depth == s.ommDepth)
            s.ommDepth = 0;
        s.leaf = false;
        s.text.clear();
        --s.depth;
    }

    static void characters(void *data, const XML_Char *chars, int length)
    {
        auto &s = *static_cast<State *>(data);
        // Expat may hand over one element's text in several pieces, so they are joined here.
        if (s.leaf && s.text.size() + static_cast<std::size_t>(length) <= maxText)
            s.text.append(chars, static_cast<std::size_t>(length));
    }

    static void doctype(void *data, const XML_Char *, const XML_Char *, const XML_Char *, int)
    {
        auto &s = *static_cast<State *>(data);
        s.stop(ReadError{*s.file, s.line(), 0, words::xmlDoctype, {}});
    }
};

} // namespace

Result<std::vector<Record>> readXml(std::string_view text, const std::string &file)
{
    State s;
    s.file = &file;
    s.parser = XML_ParserCreate(nullptr);
    if (!s.parser)
        return ReadError{file, 0, 0, words::cannotRead, {}};
    XML_SetUserData(s.parser, &s);
    XML_SetElementHandler(s.parser, &State::start, &State::end);
    XML_SetCharacterDataHandler(s.parser, &State::characters);
    XML_SetStartDoctypeDeclHandler(s.parser, &State::doctype);
    const XML_Status status = XML_Parse(s.parser, text.data(), static_cast<int>(text.size()), XML_TRUE);
    // A stop from a callback also gives an error status; its own message must not be replaced by
    // the general one. Line and column are read before the parser is freed, and expat counts
    // columns from 0.
    if (status == XML_STATUS_ERROR && !s.error) {
        const int column = clampLine(XML_GetCurrentColumnNumber(s.parser)) + 1;
        s.error = ReadError{file, s.line(), 0, words::xmlBroken, {std::to_string(column)}};
    }
    XML_ParserFree(s.parser);
    if (s.error)
        return *s.error;
    return std::move(s.records);
}

} // namespace orbit::omm
