// NMEA sentences for the navigation tests, with their checksums worked out.
#pragma once

#include <charconv>
#include <cstdio>
#include <string>

inline std::string sentence(const std::string &body)
{
    unsigned sum = 0;
    for (unsigned char c : body)
        sum ^= c;
    char tail[8];
    std::snprintf(tail, sizeof tail, "*%02X\r\n", sum & 0xFF);
    return "$" + body + tail;
}

// One epoch of a ship at 54°30,510′ N 18°40,230′ E: RMC then a gyro's HDT.
inline std::string epoch(const std::string &time, double heading = 87.0)
{
    // Not printf: the window tests run with a Polish locale, and its decimal comma.
    char degrees[16];
    const auto end = std::to_chars(degrees, degrees + sizeof degrees, heading, std::chars_format::fixed, 1).ptr;
    return sentence("GPRMC," + time + ",A,5430.510,N,01840.230,E,12.5,86.0,161226,,,A") +
           sentence("HEHDT," + std::string(degrees, end) + ",T");
}

inline constexpr double epochLatitude = 54.0 + 30.510 / 60;
inline constexpr double epochLongitude = 18.0 + 40.230 / 60;
