// Source texts: what reads as a source, how it is written back, and the
// message for each kind of mistake.
#include "navigation/source.h"

#include <gtest/gtest.h>

using navigation::parseSource;
using navigation::Source;
using navigation::SourceError;
using navigation::SourceKind;

namespace {

Source serial(std::string device, int baud)
{
    Source s;
    s.kind = SourceKind::Serial;
    s.device = std::move(device);
    s.baud = baud;
    return s;
}

Source network(SourceKind kind, std::string host, int port)
{
    Source s;
    s.kind = kind;
    s.host = std::move(host);
    s.port = static_cast<std::uint16_t>(port);
    return s;
}

Source file(std::string path)
{
    Source s;
    s.kind = SourceKind::File;
    s.path = std::move(path);
    return s;
}

struct Good {
    const char *text;
    Source source;
    const char *written;  // sourceText of the source
};

struct Bad {
    const char *text;
    const char *messagePart;
};

} // namespace

TEST(SourceText, ReadsEveryFormAndWritesItBack)
{
    const Good cases[] = {
        {"serial:/dev/ttyUSB0", serial("/dev/ttyUSB0", 4800), "serial:/dev/ttyUSB0@4800"},
        {"serial:/dev/ttyUSB0@38400", serial("/dev/ttyUSB0", 38400), "serial:/dev/ttyUSB0@38400"},
        {"serial:COM3@4800", serial("COM3", 4800), "serial:COM3@4800"},
        {"  tcp:192.168.1.10:10110 ", network(SourceKind::Tcp, "192.168.1.10", 10110), "tcp:192.168.1.10:10110"},
        {"tcp:plotter.local:2000", network(SourceKind::Tcp, "plotter.local", 2000), "tcp:plotter.local:2000"},
        {"tcp:[::1]:10110", network(SourceKind::Tcp, "::1", 10110), "tcp:[::1]:10110"},
        {"udp:10110", network(SourceKind::Udp, "", 10110), "udp:10110"},
        {"udp:192.168.1.2:10110", network(SourceKind::Udp, "192.168.1.2", 10110), "udp:192.168.1.2:10110"},
        {"udp:239.192.0.1:10110", network(SourceKind::Udp, "239.192.0.1", 10110), "udp:239.192.0.1:10110"},
        {"udp:[ff02::1]:10110", network(SourceKind::Udp, "ff02::1", 10110), "udp:[ff02::1]:10110"},
        {"gpsd", network(SourceKind::Gpsd, "127.0.0.1", 2947), "gpsd:127.0.0.1:2947"},
        {"gpsd:bridge", network(SourceKind::Gpsd, "bridge", 2947), "gpsd:bridge:2947"},
        {"gpsd:10.0.0.5:3000", network(SourceKind::Gpsd, "10.0.0.5", 3000), "gpsd:10.0.0.5:3000"},
        {"gpsd:[fe80::1%eth0]", network(SourceKind::Gpsd, "fe80::1%eth0", 2947), "gpsd:[fe80::1%eth0]:2947"},
        {"signalk", network(SourceKind::SignalK, "127.0.0.1", 8375), "signalk:127.0.0.1:8375"},
        {" signalk:boat.local", network(SourceKind::SignalK, "boat.local", 8375), "signalk:boat.local:8375"},
        {"signalk:10.10.10.1:3858", network(SourceKind::SignalK, "10.10.10.1", 3858), "signalk:10.10.10.1:3858"},
        {"signalk:[::1]", network(SourceKind::SignalK, "::1", 8375), "signalk:[::1]:8375"},
        {"file:/home/radio/rejs 1.nmea", file("/home/radio/rejs 1.nmea"), "file:/home/radio/rejs 1.nmea"},
        {"file:C:\\logi\\rejs.nmea", file("C:\\logi\\rejs.nmea"), "file:C:\\logi\\rejs.nmea"},
    };
    for (const Good &c : cases) {
        SCOPED_TRACE(c.text);
        const auto parsed = parseSource(c.text);
        ASSERT_TRUE(std::holds_alternative<Source>(parsed)) << std::get<SourceError>(parsed).message;
        EXPECT_EQ(std::get<Source>(parsed), c.source);
        EXPECT_EQ(navigation::sourceText(c.source), c.written);
        const auto again = parseSource(navigation::sourceText(c.source));
        ASSERT_TRUE(std::holds_alternative<Source>(again));
        EXPECT_EQ(std::get<Source>(again), c.source);
    }
}

TEST(SourceText, SaysWhatIsWrong)
{
    const Bad cases[] = {
        {"", "Nie podano źródła"},
        {"   ", "Nie podano źródła"},
        {"com3", "Nieznane źródło danych NMEA „com3”"},
        {"TCP:host:1", "Nieznane źródło"},
        {"http://plotter:80", "Możliwe postacie: serial:PORT[@SZYBKOŚĆ], tcp:HOST:PORT, udp:[ADRES:]PORT"},
        {"serial:", "Brak nazwy portu szeregowego"},
        {"serial:@4800", "Brak nazwy portu szeregowego"},
        {"serial:/dev/ttyS0@fast", "Szybkość portu szeregowego musi być liczbą od 300 do 4000000, a nie „fast”"},
        {"serial:/dev/ttyS0@0", "Szybkość portu szeregowego"},
        {"serial:/dev/ttyS0@99999999999", "Szybkość portu szeregowego"},
        {"serial:my port", "Nieprawidłowa nazwa portu"},
        {"tcp", "Brak adresu"},
        {"tcp:10.0.0.1", "Brak numeru portu"},
        {"tcp:10.0.0.1:", "Brak numeru portu"},
        {"tcp::10110", "Brak nazwy lub adresu komputera"},
        {"tcp:10.0.0.1:0", "od 1 do 65535, a nie „0”"},
        {"tcp:10.0.0.1:65536", "od 1 do 65535"},
        {"tcp:10.0.0.1:-5", "od 1 do 65535"},
        {"tcp:::1:10110", "nawiasy kwadratowe"},
        {"tcp:[::1:10110", "Brak nawiasu"},
        {"tcp:[::1]x", "Po adresie IPv6"},
        {"tcp:[host]:1", "tylko adres IPv6"},
        {"tcp:bad host:1", "Nieprawidłowa nazwa lub adres komputera"},
        {"udp", "Brak numeru portu"},
        {"udp:abc", "a nie „abc”"},
        {"udp:plotter:10110", "na adresie IP tego komputera albo grupy multicast"},
        {"udp:192.168.1:10110", "a nie na „192.168.1”"},
        {"udp:192.168.1.256:10110", "a nie na „192.168.1.256”"},
        {"udp:1.2.3.4.5:10110", "a nie na „1.2.3.4.5”"},
        {"udp:192.168.1.2:", "Brak numeru portu"},
        {"gpsd:host:port", "a nie „port”"},
        {"signalk:", "Brak nazwy lub adresu komputera"},
        {"signalk:boat:70000", "od 1 do 65535, a nie „70000”"},
        {"signalk:::1", "nawiasy kwadratowe"},
        {"SignalK", "gpsd[:HOST[:PORT]], signalk[:HOST[:PORT]], file:ŚCIEŻKA."},
        {"file:", "Brak ścieżki"},
        {"file:a\x01" "b", "znaki sterujące"},
    };
    for (const Bad &c : cases) {
        SCOPED_TRACE(c.text);
        const auto parsed = parseSource(c.text);
        ASSERT_TRUE(std::holds_alternative<SourceError>(parsed));
        EXPECT_NE(std::get<SourceError>(parsed).message.find(c.messagePart), std::string::npos)
            << std::get<SourceError>(parsed).message;
    }
}
