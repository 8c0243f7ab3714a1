// The NMEA reader alone on standard input, for timing: every fix is taken
// and counted, nothing is written but the counts on standard error.
#include "nmea/reader.h"

#include <cstdio>
#include <vector>

int main()
{
    volatile double last = 0;  // keeps the fixes' figures in use
    nmea::Reader reader([&](const nmea::Fix &fix) { last = fix.latitude + fix.longitude; });
    std::vector<char> buffer(1 << 16);
    while (const std::size_t got = std::fread(buffer.data(), 1, buffer.size(), stdin))
        reader.feed(std::string_view(buffer.data(), got));
    reader.finish();
    const nmea::Counts &c = reader.counts();
    std::fprintf(stderr, "%llu sentences, %llu fixes, %llu dropped\n", static_cast<unsigned long long>(c.sentences),
                 static_cast<unsigned long long>(c.fixes), static_cast<unsigned long long>(c.dropped()));
    return 0;
}
