#include "help/sections.h"

#include <algorithm>
#include <array>

namespace help {
namespace {

constexpr std::array sections{
    WindowSection{"TForm1", "main-menu"},
    WindowSection{"TForm2", "regions"},
    WindowSection{"TForm5", "regions"},
    WindowSection{"TForm6", "regions"},
    WindowSection{"TForm7", "regions"},
    WindowSection{"TForm3", "directory"},
    WindowSection{"TForm4", "about"},
    WindowSection{"LicencesWindow", "about"},
    WindowSection{"Tazimuth", "calculator"},
    WindowSection{"navigation::ConnectionDialog", "connection"},
    WindowSection{"navigation::TrackingWindow", "tracking"},
    WindowSection{"pointing::ZonesDialog", "zones"},
    WindowSection{"voyage::VoyageWindow", "voyage"},
    WindowSection{"bridgepage::BridgePageDialog", "bridge-page"},
    WindowSection{"help::HelpWindow", contentsSection},
};

} // namespace

std::span<const WindowSection> windowSections() { return sections; }

std::string_view sectionFor(std::string_view windowClass)
{
    const auto found = std::ranges::find(sections, windowClass, &WindowSection::windowClass);
    return found == sections.end() ? contentsSection : found->section;
}

} // namespace help
