// The route reader's view of an XML document: a tree of elements, each with
// the line its start tag is on. Read with expat; used only inside voyage/.
//
// - Names are local names (the namespace dropped) in lower case, for
//   elements and attributes alike: route files vary in letter case and in
//   namespace versions, and are read leniently.
// - Nothing is ever fetched: a document with a DOCTYPE declaration is refused
//   outright (route files have none), so that no entity, internal or
//   external, is ever expanded.
// - Elements nested deeper than maxDepth are refused, as are documents over
//   maxBytes: a hostile file cannot exhaust the stack or the memory.
#pragma once

#include "language/language.h"

#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace voyage::xml {

inline constexpr int maxDepth = 64;
inline constexpr std::size_t maxBytes = 64u << 20;

struct Element {
    std::string name;  // local name, lower case
    std::vector<std::pair<std::string, std::string>> attributes;  // local names, lower case
    std::string text;  // the character data directly inside it
    int line = 0;      // the line of its start tag, from 1
    std::vector<Element> children;

    // The attribute's value, or null where it has none.
    const std::string *attribute(std::string_view lowerName) const;
    // The first child of that name, or null.
    const Element *child(std::string_view lowerName) const;
    // Every child of that name, in document order.
    std::vector<const Element *> childrenNamed(std::string_view lowerName) const;
};

struct Error {
    int line = 0;
    language::Both message;  // for the user
};

// The whole document's root element, or what is wrong and where.
std::variant<Element, Error> parse(std::string_view document);

// ASCII lower case, for names and keywords.
std::string lower(std::string_view text);

} // namespace voyage::xml
