// Which section of the user's guide tells of which window: one table, by
// the window's class. The guide has the same sections in each language, a
// page each (docs/guide/pl/calculator.md and docs/guide/en/calculator.md).
#pragma once

#include <span>
#include <string_view>

namespace help {

// The guide's contents, where a window without a section of its own leads.
inline constexpr std::string_view contentsSection = "index";

struct WindowSection {
    std::string_view windowClass;  // as Qt's meta-object names it, namespace included
    std::string_view section;
};

// Every window of the program with the section that tells of it.
std::span<const WindowSection> windowSections();

// The section for a window of that class; the contents for any other.
std::string_view sectionFor(std::string_view windowClass);

} // namespace help
