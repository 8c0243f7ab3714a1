/*
 * Turns an XML document held in memory into a tree of Element values, or into one Error with a
 * line and a message in both languages. parse hands the whole text to expat in a single call, and
 * expat calls back into Builder, which keeps a stack of open elements and moves each finished one
 * into its parent. Names lose their namespace and are lower-cased on the way in, so the lookups on
 * Element compare exactly.
 */
#include "xml.h"

#include "voyage/words.h"

#include <expat.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <optional>

namespace voyage::xml {

// Changes ASCII letters only, whatever the locale, so the bytes of multi-byte UTF-8 characters
// pass through untouched.
std::string lower(std::string_view text)
{
    std::string result(text);
    for (char &c : result) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return result;
}

// The name must already be lower case, or nothing matches. The pointer leads into this element and
// lasts only while its attributes stay in place.
const std::string *Element::attribute(std::string_view lowerName) const
{
    for (const auto &[name, value] : attributes) {
        if (name == lowerName)
            return &value;
    }
    return nullptr;
}

const Element *Element::child(std::string_view lowerName) const
{
    for (const Element &c : children) {
        if (c.name == lowerName)
            return &c;
    }
    return nullptr;
}

// Direct children only, in document order; the pointers dangle once the children vector changes or
// is destroyed.
std::vector<const Element *> Element::childrenNamed(std::string_view lowerName) const
{
    std::vector<const Element *> result;
    for (const Element &c : children) {
        if (c.name == lowerName)
            result.push_back(&c);
    }
    return result;
}

namespace {

// Expat gives a namespaced name as "URI local" (the separator is a space,
// which neither may contain).
constexpr char namespaceSeparator = ' ';

// "urn:a WayPoint" is cut at index 5 and gives "waypoint"; a name without a namespace has no
// separator and is kept whole.
std::string localName(const XML_Char *name)
{
    std::string_view full(name);
    const auto cut = full.rfind(namespaceSeparator);
    return lower(cut == std::string_view::npos ? full : full.substr(cut + 1));
}

language::Both describe(XML_Error code)
{
    const auto said = [](const language::Phrase &phrase) { return words::both(phrase); };
    switch (code) {
    case XML_ERROR_NO_MEMORY: return said(words::noMemory);
    case XML_ERROR_SYNTAX: return said(words::syntaxError);
    case XML_ERROR_NO_ELEMENTS: return said(words::noElement);
    case XML_ERROR_INVALID_TOKEN: return said(words::invalidCharacter);
    case XML_ERROR_UNCLOSED_TOKEN: return said(words::unfinishedTag);
    case XML_ERROR_PARTIAL_CHAR: return said(words::partialCharacter);
    case XML_ERROR_TAG_MISMATCH: return said(words::tagMismatch);
    case XML_ERROR_DUPLICATE_ATTRIBUTE: return said(words::duplicateAttribute);
    case XML_ERROR_JUNK_AFTER_DOC_ELEMENT: return said(words::contentAfterRoot);
    case XML_ERROR_UNDEFINED_ENTITY: return said(words::unknownEntity);
    case XML_ERROR_RECURSIVE_ENTITY_REF: return said(words::recursiveEntity);
    case XML_ERROR_BAD_CHAR_REF: return said(words::badCharacterReference);
    case XML_ERROR_MISPLACED_XML_PI: return said(words::misplacedDeclaration);
    case XML_ERROR_UNKNOWN_ENCODING: return said(words::unknownEncoding);
    case XML_ERROR_INCORRECT_ENCODING: return said(words::wrongEncoding);
    case XML_ERROR_UNCLOSED_CDATA_SECTION: return said(words::unclosedCdata);
    case XML_ERROR_UNBOUND_PREFIX: return said(words::unboundPrefix);
    case XML_ERROR_XML_DECL: return said(words::badDeclaration);
    case XML_ERROR_AMPLIFICATION_LIMIT_BREACH: return said(words::entitiesTooLong);
    default: break;
    }
    // Expat's own words for the others, its number where it has none.
    const XML_LChar *what = XML_ErrorString(code);
    return words::both(words::otherXmlError, what ? std::string(what) : std::to_string(static_cast<int>(code)));
}

// Expat's line count is an unsigned type that can be wider than int, so it is capped rather than
// left to wrap negative.
int lineOf(XML_Parser parser)
{
    const XML_Size line = XML_GetCurrentLineNumber(parser);
    return line > static_cast<XML_Size>(INT_MAX) ? INT_MAX : static_cast<int>(line);
}

struct Builder {
    XML_Parser parser = nullptr;
    std::vector<Element> open;  // the open elements, outermost first
    std::optional<Element> root;
    std::optional<Error> error;

    void fail(language::Both message)
    {
        // The first error wins: expat may still make some callbacks after XML_StopParser, such as
        // the end of an empty element.
        if (!error)
            error = Error{lineOf(parser), std::move(message)};
        XML_StopParser(parser, XML_FALSE);
    }

    static void start(void *data, const XML_Char *name, const XML_Char **attributes)
    {
        auto &b = *static_cast<Builder *>(data);
        // Checked before the push, so the stack never exceeds maxDepth; this also bounds the
        // recursion when the nested tree is destroyed.
        if (static_cast<int>(b.open.size()) >= maxDepth)
            return b.fail(words::both(words::nestedTooDeep, std::to_string(maxDepth)));
        Element e;
        e.name = localName(name);
        e.line = lineOf(b.parser);
        // Expat passes name, value, name, value and then a null pointer, hence the step of two.
        for (const XML_Char **a = attributes; *a; a += 2)
            e.attributes.emplace_back(localName(a[0]), a[1]);
        b.open.push_back(std::move(e));
    }

    static void end(void *data, const XML_Char *)
    {
        auto &b = *static_cast<Builder *>(data);
        // Moved out before pop_back, which destroys the slot; the element left when the stack
        // empties is the root.
        Element done = std::move(b.open.back());
        b.open.pop_back();
        if (b.open.empty())
            b.root = std::move(done);
        else
            b.open.back().children.push_back(std::move(done));
    }

    static void text(void *data, const XML_Char *s, int length)
    {
        auto &b = *static_cast<Builder *>(data);
        // Expat may deliver one run of text in several pieces, without a terminating null, so they
        // are appended by length.
        if (!b.open.empty())
            b.open.back().text.append(s, static_cast<std::size_t>(length));
    }

    static void doctype(void *data, const XML_Char *, const XML_Char *, const XML_Char *, int)
    {
        static_cast<Builder *>(data)->fail(words::both(words::doctype));
    }
};

} // namespace

std::variant<Element, Error> parse(std::string_view document)
{
    if (document.size() > maxBytes)
        return Error{0, words::both(words::tooLarge, std::to_string(maxBytes >> 20))};
    std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> parser(
        XML_ParserCreateNS(nullptr, namespaceSeparator), &XML_ParserFree);
    if (!parser)
        return Error{0, describe(XML_ERROR_NO_MEMORY)};
    Builder builder;
    builder.parser = parser.get();
    XML_SetUserData(parser.get(), &builder);
    XML_SetElementHandler(parser.get(), &Builder::start, &Builder::end);
    XML_SetCharacterDataHandler(parser.get(), &Builder::text);
    XML_SetStartDoctypeDeclHandler(parser.get(), &Builder::doctype);
    // Never read anything from outside (this is expat's default; said here).
    XML_SetParamEntityParsing(parser.get(), XML_PARAM_ENTITY_PARSING_NEVER);

    // XML_TRUE marks this as the final piece, so an empty document or an unclosed element is
    // reported as an error here.
    const auto status = XML_Parse(parser.get(), document.data(), static_cast<int>(document.size()), XML_TRUE);
    // Must come before the status check: a stop from a handler also makes XML_Parse fail, but only
    // with a general "aborted" code.
    if (builder.error)
        return *builder.error;
    if (status != XML_STATUS_OK)
        return Error{lineOf(parser.get()), describe(XML_GetErrorCode(parser.get()))};
    // Success means expat saw exactly one root element closed, so root holds a value.
    return std::move(*builder.root);
}

} // namespace voyage::xml
