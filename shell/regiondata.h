// Built-in contents of the four ocean region screens (AOR-E, AOR-W, IOR, POR):
// captions, texts, the positions that differ between the screens, and the
// stored lines of each land earth station list. Plain C++, no Qt.
#pragma once

#include <array>
#include <span>

namespace shell {

struct Rect {
    int x, y, width, height;
};

struct Point {
    int x, y;
};

enum class RegionId { AorE, AorW, Ior, Por };

struct RegionScreenData {
    RegionId id;
    const char *caption;          // window caption, kept as written ("Ragion" on AOR-W)
    int outerWidth, outerHeight;  // outer window size
    const char *satelliteName;    // Label1 shows "Nazwa satelity: " and this name
    const char *accessCodes;      // Label3 text: telephone and telex access codes
    Rect memo;                    // Memo1 position and size
    Point okButton;               // BitBtn1 ("&OK") position
    Point endButton;              // BitBtn2 ("&Koniec") position
    bool memoFirstInTabOrder;     // true: Memo1, BitBtn1, BitBtn2; false: BitBtn1, BitBtn2, Memo1
    bool closeBringsMenuBack;     // closing the window shows the main menu again (AOR-E only)
    std::span<const char *const> lines; // stored station list lines, header and ruler first, tabs included
};

// The four screens in the order AOR-E, AOR-W, IOR, POR (the order of RegionId).
const std::array<RegionScreenData, 4> &regionScreens();

const RegionScreenData &regionScreen(RegionId id);

} // namespace shell
