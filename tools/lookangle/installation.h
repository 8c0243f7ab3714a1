// The antenna's installation from the command line: the satellites (the four
// regions, or a list from a file), the blockage zones and the mask; and the
// satellite to use, judged on the true angles.
#pragma once

#include "options.h"

#include "pointing/configuration.h"
#include "pointing/judgement.h"

#include <optional>
#include <string>

namespace lookangle {

// A file that cannot be read or a list that is wrong: its words (naming the
// file and the line), exit status 1.
struct ListFileError {
    std::string what;
};

// The installation the options give. Reads --satellite-list (throws
// ListFileError) and checks that each --satellite names a satellite of it
// (throws UsageError).
pointing::Installation installationOf(const Options &options);

// Whether `name` is to be printed (--satellite).
bool wanted(const Options &options, std::string_view name);

// Each satellite judged from where the ship is, and the satellite to use.
struct Pointing {
    const pointing::Installation &installation;
    std::optional<pointing::Judgement> judgement;   // none for a latitude beyond a pole
    pointing::Recommendation recommendation;
};

// "Brak satelity do użycia" for a position that cannot be judged.
pointing::Recommendation offTheGlobe();

} // namespace lookangle
