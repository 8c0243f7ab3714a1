// The antenna's installation from the command line: the satellites (the four
// regions, or a list from a file, with the orbital elements of the element
// files), the blockage zones and the mask; and the satellite to use, judged
// on the true angles, on the ring or at a moment.
#pragma once

#include "options.h"

#include "pointing/configuration.h"
#include "pointing/ephemeris.h"
#include "pointing/judgement.h"
#include "pointing/satellitefacts.h"

#include <optional>
#include <string>
#include <vector>

namespace lookangle {

// A file that cannot be read or a list that is wrong: its words (naming the
// file and the line), exit status 1.
struct ListFileError {
    std::string what;
};

// The installation the options give. Reads --satellite-list and --elements
// (throws ListFileError) and checks that each --satellite names a satellite
// of it (throws UsageError).
//
// Each element set read is joined to the satellite of the same name
// (letters compared without case) or, where an earlier set came to it, the
// same catalogue number; of two sets for one satellite the one with the
// later epoch is kept. A set that matches no satellite adds one, named as
// the set is (or "NORAD N" where it has no name), above the point below it
// at `moment` (UTC seconds).
pointing::Installation installationOf(const Options &options, double moment);

// Whether `name` is to be printed (--satellite).
bool wanted(const Options &options, std::string_view name);

// The computer's clock, UTC seconds since 1970.
double clockNow();

// Each satellite judged from where the ship is, and the satellite to use.
struct Pointing {
    const pointing::Installation &installation;
    std::optional<pointing::Judgement> judgement;   // none for a latitude beyond a pole
    pointing::Recommendation recommendation;
    // Judged at a moment (Options::atMoment): the moment (UTC seconds), what
    // goes beside the angles (none beyond a pole) and, with --day, the day's
    // swing of each satellite printed (by its place in the list).
    std::optional<double> time = {};
    std::optional<pointing::Facts> facts = {};
    std::vector<std::optional<pointing::DaySwing>> days = {};
};

// Judges the installation's satellites from a position: each on the ring
// above its longitude or, where the options ask for a moment, where it is
// then (through an ephemeris, which the judge keeps from one position to
// the next), with what goes beside the angles.
class Judge {
public:
    Judge(const Options &options, const pointing::Installation &installation);

    // The judgement of `pointing` (its satellites, and at a moment its time,
    // facts and day's swing); the latitude in −90..90, `time` (UTC seconds)
    // looked at only where the options ask for a moment.
    void judge(Pointing &pointing, double latitude, double longitude, std::optional<double> heading, double time);

private:
    const Options &options_;
    const pointing::Installation &installation_;
    std::optional<pointing::Ephemeris> ephemeris_;
};

// "Brak satelity do użycia" for a position that cannot be judged.
pointing::Recommendation offTheGlobe(language::Language language);

} // namespace lookangle
