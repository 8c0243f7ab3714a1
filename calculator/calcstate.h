// What the calculator knows of the ship's position and of the last look
// angles it computed. One set exists for the whole program; every value
// keeps what it held until a handler stores a new one.
#pragma once

#include "calculator/calcvalue.h"

#include <cstdint>

namespace calc {

struct CalculatorState {
    char nsLetter = '\0';  // 'n' or 's' after an accepted N or S click
    char ewLetter = '\0';  // 'w' or 'e' after an accepted W or E click
    CalcValue latDeg;      // latitude degrees as typed (80 when clamped)
    CalcValue latMin;      // latitude minutes as typed (59.9 when clamped)
    CalcValue lonDeg;      // longitude degrees as typed (180 when clamped)
    CalcValue lonMin;      // longitude minutes as typed (59.9 when clamped)
    CalcValue latTotal;    // (latDeg × 60 + latMin) × 1.1: scaled latitude in minutes of arc
    CalcValue lonTotal;    // lonDeg × 60 + lonMin: longitude in minutes of arc
    CalcValue lonDiff;     // longitude distance to the last computed satellite, minutes
    CalcValue arcDistance; // hypotenuse of lonDiff and latTotal, minutes
    CalcValue azimuthDeg;  // azimuth of the last computed satellite, degrees
    std::int32_t elevationDeg = 0;  // elevation of the last computed satellite, degrees

    friend bool operator==(const CalculatorState &, const CalculatorState &) = default;
};

} // namespace calc
