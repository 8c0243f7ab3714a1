/*
 * Holds the fixed contents of the four ocean region screens and hands them out by RegionId. The
 * station lines are arrays of strings with a generated ruler as second entry; each row of screens
 * joins one of them, as a span, with its screen's texts and positions. The tables are constants
 * with static storage, so the pointers, spans and references handed out stay valid for the whole
 * run, and RegionScreen keeps such a reference. The order of the rows matters, since regionScreen
 * uses the id as an index.
 */
#include "shell/regiondata.h"

#include <cstddef>

namespace shell {
namespace {

// The hyphen ruler under a station list header, built from its length so the
// count of hyphens is plain to see.
template <std::size_t Length>
struct Ruler {
    // One char longer than the ruler. The braces zero the whole array and the loop stops before
    // the last char, so text is a terminated C string: Ruler<3> holds three hyphens and a zero.
    char text[Length + 1]{};
    // constexpr, so that the ruler is a constant the line tables can point at.
    constexpr Ruler()
    {
        for (std::size_t i = 0; i < Length; ++i)
            text[i] = '-';
    }
};

// A named object at namespace scope, because the tables store only a pointer to text. The ruler is
// the second line of each table, and RegionScreen measures rows from index 2 on, so a table must
// keep exactly a header and a ruler in front of its stations.
constexpr Ruler<103> atlanticRuler;    // AOR-E and AOR-W
constexpr Ruler<102> indoPacificRuler; // IOR and POR

// Stored station list lines, every tab and run of spaces kept. A row is
// station, bar, operator, bar, code; the AOR-E rows put three spaces after each
// bar, the other screens two.

// AOR-E: Atlantic Ocean Region East.
constexpr const char *const aorELines[] = {
    "NAZWA STACJI\t|          OPERATOR               \t| KOD STACJI",
    atlanticRuler.text,
    "Aussaguel\t|   France Telecom     \t|   011",
    "Aussaguel\t|   Singapore Telecom\t|   210",
    "Burum\t\t|   KDD(Japonia)\t\t|   003",
    "Burum\t\t|   Station 12(Holandia)\t|   012",
    "Elk\t\t|   Telenor(Norwegia)  \t|   004",
    "Fucino\t\t|   Telecom Italy\t\t|   555",
    "Goonhilly  \t|   BT(Wielka Brytania)   \t|   002",
    "Laurentides\t|   Stratos(USA)\t\t|   013",
    "Laurentides\t|   Morsviasputnik(Rosja)\t|   015",
    "Laurentides\t|   Hong Kong Telecom\t|   118",
    "Laurentides\t|   Telstra(Australia)     \t|   222",
    "Raisting\t                |   T-Mobil(Niemcy)                   |   111",
    "Southbury\t|   Comsat(USA)\t\t|   001",
    "Southbury\t|   OTE(Grecja)\t\t|   005",
    "Southbury\t|   VSNL(Indie)\t\t|   306",
};

// AOR-W: Atlantic Ocean Region West.
constexpr const char *const aorWLines[] = {
    "NAZWA STACJI     \t|         OPERATOR        \t| KOD STACJI",
    atlanticRuler.text,
    "Aussaguel              \t|  Singapore Telecom\t|  210",
    "Burum       \t|  KDD(Japonia)\t\t|  003",
    "Burum     \t\t|  Station 12(Holandia)\t|  012",
    "Elk                           |  Telenor(Norwegia)  \t|  004",
    "Fucino       \t|  Telecom Italy\t\t|  555",
    "Goonhilly                 \t|  BT(Wielka Brytania)\t|  002",
    "Laurentides             \t|  France Telecom     \t|  011",
    "Laurentides             \t|  Stratos(USA)\t\t|  013",
    "Laurentides             \t|  Morsviasputnik(Rosja)\t|  015",
    "Laurentides             \t|  T-Mobil(Niemcy)     \t|  111",
    "Laurentides             \t|  Hong Kong Telecom\t|  118",
    "Laurentides             \t|  Telstra(Australia)     \t|  222",
    "Southbury               \t|  Comsat(USA)\t\t|  001",
    "Southbury               \t|  OTE(Grecja)\t\t|  005",
    "Southbury               \t|  VSNL(Indie)\t\t|  306",
};

// IOR: Indian Ocean Region.
constexpr const char *const iorLines[] = {
    "NAZWA STACJI\t|          OPERATOR                \t| KOD STACJI",
    indoPacificRuler.text,
    "Arvi\t\t|  VSNL(Indie)\t\t|  306",
    "Aussaguel\t|  France Telecom     \t|  011",
    "Burum\t\t|  Station 12(Holandia)\t|  012",
    "Cape d'Aguilar\t|  Hong Kong Telecom\t|  118",
    "Eik\t\t|  BT(wielka Brytania)\t|  002",
    "Eik\t\t|  Telenor(Norwegia)  \t|  004",
    "Eurasia\t\t|  Comsat(USA)\t\t|  001",
    "Fucino\t\t|  Telecom Italy\t\t|  555",
    "Jabaton\t\t|  Datastream(Brunea)\t|  888",
    "Jatiluhur   \t|  Indosat(Indonezja)  \t|  007",
    "Kautan\t\t|  Malaysia Telecom  \t|  060",
    "Kumsan\t\t|  Korea Telecom\t\t|  006",
    "Nonthaburi\t|  CAT(Tajlandia)       \t|  333",
    "Perth\t\t|  Stratos(USA)\t\t|  013",
    "Perth\t\t|  Morsviasputnik(Rosja)\t|  015",
    "Perth\t\t|  Telstra(Australia)     \t|  222",
    "Raisting    \t|  T-Mobil(Niemcy)     \t|  111",
    "Sentosa\t\t|  Singapore Telecom\t|  210",
    "Towi Al Saman\t|  Etisalat(ZEA)\t\t|  123",
    "Yamaguchi\t|  KDD(Japonia)\t\t|  003",
};

// POR: Pacific Ocean Region.
constexpr const char *const porLines[] = {
    "NAZWA STACJI\t|          OPERATOR                \t| KOD STACJI",
    indoPacificRuler.text,
    "Bejing\t\t|  Beijing Marine(Chiny)\t|  868",
    "Cape d'Aguilar\t|  Hong Kong Telecom\t|  118",
    "Jabaton\t\t|  Datastream(Brunea)\t|  888",
    "Kumsan\t\t|  Korea Telecom\t\t|  006",
    "Netley\t\t|  BT(Wielka Brytania)\t|  002",
    "Netley\t\t|  Telenor(Norwegia)  \t|  004",
    "Perth\t\t|  Indosat(Indonezja)  \t|  007",
    "Perth\t\t|  France Telecom     \t|  011",
    "Perth\t\t|  Stratos(USA)\t\t|  013",
    "Perth\t\t|  Morsviasputnik(Rosja)\t|  015",
    "Perth\t\t|  T-Mobil(Niemcy)     \t|  111",
    "Perth\t\t|  Telstra(Australia)     \t|  222",
    "Santa Paula\t|  Comsat(USA)\t\t|  001",
    "Santa Paula\t|  OTE(Grecja)\t\t|  005",
    "Santa Paula\t|  VSNL(Indie)\t\t|  306",
    "Santa Paula \t|  Telecom Italy\t\t|  555",
    "Sentosa\t\t|  Singapore Telecom\t|  210",
    "Yamaguchi\t|  KDD(Japonia)\t\t|  003",
    "Yamaguchi\t|  Station 12(Holandia)\t|  012",
};

// Designated fields must stay in the order RegionScreenData declares them. Each span takes its
// length from its table: porLines has 21 entries, so 19 stations, and one more needs no count
// changed. RegionScreen applies the positions as they are; every memo ends at x 345, as 16 + 329
// for AOR-E and 8 + 337 for the others, left of the buttons at 384 or 360. closeBringsMenuBack
// decides both how &OK brings back the menu and whether FormClose is installed.
constexpr std::array<RegionScreenData, 4> screens{{
    {
        .id = RegionId::AorE,
        .caption = "Atlantic Ocean Region - East (AOR-E)",
        .outerWidth = 475,
        .outerHeight = 397,
        .satelliteName = "ATLANTIC OCEAN REGION EAST (AOR-E)",
        .accessCodes = "tel : 871    tlx : 581",
        .memo = {16, 120, 329, 233},
        .okButton = {384, 296},
        .endButton = {384, 336},
        .memoFirstInTabOrder = true,
        .closeBringsMenuBack = true,
        .lines = aorELines,
    },
    {
        .id = RegionId::AorW,
        .caption = "Atlantic Ocean Ragion - West (AOR-W)",
        .outerWidth = 478,
        .outerHeight = 395,
        .satelliteName = "ATLANTIC OCEAN REGION WEST (AOR-W)",
        .accessCodes = "tel : 874    tlx : 584",
        .memo = {8, 120, 337, 241},
        .okButton = {384, 288},
        .endButton = {384, 323},
        .memoFirstInTabOrder = false,
        .closeBringsMenuBack = false,
        .lines = aorWLines,
    },
    {
        .id = RegionId::Ior,
        .caption = "Indian Ocean Region (IOR)",
        .outerWidth = 454,
        .outerHeight = 452,
        .satelliteName = "INDIAN OCEAN REGION (IOR)",
        .accessCodes = "tel : 873    tlx : 583",
        .memo = {8, 117, 337, 300},
        .okButton = {360, 360},
        .endButton = {360, 395},
        .memoFirstInTabOrder = false,
        .closeBringsMenuBack = false,
        .lines = iorLines,
    },
    {
        .id = RegionId::Por,
        .caption = "Pacific Ocean Region (POR)",
        .outerWidth = 455,
        .outerHeight = 435,
        .satelliteName = "PACIFIC OCEAN REGION (POR)",
        .accessCodes = "tel : 872    tlx : 582",
        .memo = {8, 117, 337, 284},
        .okButton = {360, 336},
        .endButton = {360, 371},
        .memoFirstInTabOrder = false,
        .closeBringsMenuBack = false,
        .lines = porLines,
    },
}};

// Looks for a row whose id differs from its index. With IOR and POR swapped, index 2 would hold
// Por, which is 3, and the result would be false.
constexpr bool screensFollowRegionIdOrder()
{
    for (std::size_t i = 0; i < screens.size(); ++i) {
        if (static_cast<std::size_t>(screens[i].id) != i)
            return false;
    }
    return true;
}
// Stops the build on a misplaced row. With the array size raised to 5 but no fifth row, that row's
// id would be 0, AorE, and not 4, so this would fail too. The enumerators are not counted: a new
// RegionId needs its row added by hand.
static_assert(screensFollowRegionIdOrder(), "regionScreen() indexes the table by RegionId");

} // namespace

const std::array<RegionScreenData, 4> &regionScreens()
{
    return screens;
}

// id must be one of the four named values, as operator[] is not required to check the range. Por
// is 3 and gives the fourth row. The result refers into the table and may be kept.
const RegionScreenData &regionScreen(RegionId id)
{
    return screens[static_cast<std::size_t>(id)];
}

} // namespace shell
