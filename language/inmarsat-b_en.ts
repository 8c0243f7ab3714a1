<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pl">
<context>
    <name>CommandLine</name>
    <message>
        <source>Nieznana opcja „%1”.</source>
        <translation>Unknown option “%1”.</translation>
    </message>
    <message>
        <source>Za dużo plików: „%1” i „%2”; program otwiera jeden plik trasy.</source>
        <translation>Too many files: “%1” and “%2”; the program opens one route file.</translation>
    </message>
    <message>
        <source>Plik trasy podano dwa razy: w --route i jako „%1”.</source>
        <translation>The route file is given twice: in --route and as “%1”.</translation>
    </message>
    <message>
        <source>Użycie: inmarsat-b [OPCJE] [PLIK-TRASY]

  --nmea ŹRÓDŁO          dane nawigacyjne statku z ŹRÓDŁA, zapamiętanego na następny raz:
                         serial:PORT[@SZYBKOŚĆ], tcp:HOST:PORT, udp:[ADRES:]PORT,
                         gpsd[:HOST[:PORT]], signalk[:HOST[:PORT]] albo file:ŚCIEŻKA
  --nmea-no-checksum     zdania bez sumy kontrolnej też przyjmowane z tego źródła
  --route PLIK           plan podróży z trasą z PLIKU (RTZ albo GPX); sam PLIK-TRASY to samo
  --web [ADRES:]PORT     strona dla mostka (tylko do odczytu) na to uruchomienie, domyślnie
                         na 127.0.0.1; 0.0.0.0 – dla tabletów w sieci statku
  --language pl|en       język okien na to uruchomienie (zapamiętany wybiera menu
                         „Język / Language”)
  --help                 ten opis
  --version              wersja programu
</source>
        <translation>Usage: inmarsat-b [OPTIONS] [ROUTE-FILE]

  --nmea SOURCE          the ship&apos;s navigation data from SOURCE, remembered for the next time:
                         serial:PORT[@BAUD], tcp:HOST:PORT, udp:[ADDRESS:]PORT,
                         gpsd[:HOST[:PORT]], signalk[:HOST[:PORT]] or file:PATH
  --nmea-no-checksum     sentences without a checksum taken from that source too
  --route FILE           the voyage plan with the route in FILE (RTZ or GPX); ROUTE-FILE alone the same
  --web [ADDRESS:]PORT   the bridge page (read only) for this run, on 127.0.0.1 unless
                         given; 0.0.0.0 for tablets on the ship&apos;s network
  --language pl|en       the windows&apos; language for this run (the menu entry &quot;Language&quot;
                         chooses the one kept)
  --help                 this text
  --version              the program&apos;s version
</translation>
    </message>
</context>
<context>
    <name>ConnectionDialog</name>
    <message>
        <source>Połączenie NMEA</source>
        <translation>NMEA connection</translation>
    </message>
    <message>
        <source>Źródło &amp;danych:</source>
        <translation>Data &amp;source:</translation>
    </message>
    <message>
        <source>Przyjmuj zdania &amp;bez sumy kontrolnej (starsze urządzenia)</source>
        <translation>Accept sentences &amp;without a checksum (older devices)</translation>
    </message>
    <message>
        <source>Zdanie bez „*hh” na końcu może mieć przekłamaną cyfrę, której nic nie wykryje. Włącz tylko dla urządzenia, które nie wysyła sum kontrolnych.</source>
        <translation>A sentence without “*hh” at its end may carry a corrupted digit that nothing detects. Turn this on only for a device that sends no checksums.</translation>
    </message>
    <message>
        <source>Postać: serial:PORT[@SZYBKOŚĆ], tcp:HOST:PORT, udp:[ADRES:]PORT,
gpsd[:HOST[:PORT]], signalk[:HOST[:PORT]] albo file:ŚCIEŻKA;
np. serial:/dev/ttyUSB0@4800, serial:COM3, tcp:192.168.1.10:10110.</source>
        <translation>Form: serial:PORT[@BAUD], tcp:HOST:PORT, udp:[ADDRESS:]PORT,
gpsd[:HOST[:PORT]], signalk[:HOST[:PORT]] or file:PATH;
e.g. serial:/dev/ttyUSB0@4800, serial:COM3, tcp:192.168.1.10:10110.</translation>
    </message>
    <message>
        <source>&amp;Połącz</source>
        <translation>Co&amp;nnect</translation>
    </message>
    <message>
        <source>&amp;Rozłącz</source>
        <translation>&amp;Disconnect</translation>
    </message>
    <message>
        <source>Stan połączenia</source>
        <translation>Connection state</translation>
    </message>
    <message>
        <source>Źródło:</source>
        <translation>Source:</translation>
    </message>
    <message>
        <source>Stan:</source>
        <translation>State:</translation>
    </message>
    <message>
        <source>Zdania poprawne:</source>
        <translation>Good sentences:</translation>
    </message>
    <message>
        <source>Zdania odrzucone:</source>
        <translation>Dropped:</translation>
    </message>
    <message>
        <source>Ostatnie dane:</source>
        <translation>Last data:</translation>
    </message>
    <message>
        <source>Ostatnia pozycja:</source>
        <translation>Last position:</translation>
    </message>
    <message>
        <source>&amp;Zamknij</source>
        <translation>&amp;Close</translation>
    </message>
</context>
<context>
    <name>LicencesWindow</name>
    <message>
        <source>Licencje</source>
        <translation>Licences</translation>
    </message>
    <message>
        <source>Program INMARSAT B korzysta z bibliotek i danych innych autorów. Poniżej ich licencje, w oryginale angielskim, i to, w których plikach pakietów się znajdują.</source>
        <translation>INMARSAT B uses libraries and data of other authors. Below are their licences and the files of the packages that hold them.</translation>
    </message>
    <message>
        <source>Licencje wszystkiego, co zawierają pakiety programu</source>
        <translation>Licences of everything in the program&apos;s packages</translation>
    </message>
    <message>
        <source>&amp;Zamknij</source>
        <translation>&amp;Close</translation>
    </message>
</context>
<context>
    <name>PlanPage</name>
    <message>
        <source>Plan podróży: %1</source>
        <translation>Voyage plan: %1</translation>
    </message>
    <message>
        <source>Zdarzenia</source>
        <translation>Events</translation>
    </message>
    <message>
        <source>Brak zdarzeń: cały czas ten sam satelita.</source>
        <translation>No events: the same satellite all the way.</translation>
    </message>
    <message>
        <source>… i jeszcze %1 zdarzenie (wszystkie w oknie programu)</source>
        <translation>… and %1 more event (all of them in the program&apos;s window)</translation>
    </message>
    <message>
        <source>… i jeszcze %1 zdarzenia (wszystkie w oknie programu)</source>
        <translation>… and %1 more events (all of them in the program&apos;s window)</translation>
    </message>
    <message>
        <source>… i jeszcze %1 zdarzeń (wszystkie w oknie programu)</source>
        <translation>… and %1 more events (all of them in the program&apos;s window)</translation>
    </message>
</context>
<context>
    <name>PlanTexts</name>
    <message>
        <source>sty</source>
        <translation>Jan</translation>
    </message>
    <message>
        <source>lut</source>
        <translation>Feb</translation>
    </message>
    <message>
        <source>mar</source>
        <translation>Mar</translation>
    </message>
    <message>
        <source>kwi</source>
        <translation>Apr</translation>
    </message>
    <message>
        <source>maj</source>
        <translation>May</translation>
    </message>
    <message>
        <source>cze</source>
        <translation>Jun</translation>
    </message>
    <message>
        <source>lip</source>
        <translation>Jul</translation>
    </message>
    <message>
        <source>sie</source>
        <translation>Aug</translation>
    </message>
    <message>
        <source>wrz</source>
        <translation>Sep</translation>
    </message>
    <message>
        <source>paź</source>
        <translation>Oct</translation>
    </message>
    <message>
        <source>lis</source>
        <translation>Nov</translation>
    </message>
    <message>
        <source>gru</source>
        <translation>Dec</translation>
    </message>
    <message>
        <source>bez nazwy</source>
        <translation>unnamed</translation>
    </message>
    <message>
        <source>„%1”</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>brak</source>
        <comment>no satellite</comment>
        <translation>none</translation>
    </message>
    <message>
        <source>zmiana satelity %1 → %2</source>
        <translation>hand-over %1 → %2</translation>
    </message>
    <message>
        <source>brak satelity od %1 do końca podróży (%2)</source>
        <translation>no satellite from %1 to the end of the voyage (%2)</translation>
    </message>
    <message>
        <source>brak satelity od %1 do %2 (%3)</source>
        <translation>no satellite from %1 to %2 (%3)</translation>
    </message>
    <message>
        <source>%1; potem: %2</source>
        <translation>%1; then: %2</translation>
    </message>
    <message>
        <source>kalkulator zaczyna podawać %1</source>
        <translation>calculator starts showing %1</translation>
    </message>
    <message>
        <source>kalkulator przestaje podawać %1</source>
        <translation>calculator stops showing %1</translation>
    </message>
    <message>
        <source>Plik %1 (%2 %3), %4 punkt, %5 Mm; </source>
        <translation>File %1 (%2 %3), %4 waypoint, %5 NM; </translation>
    </message>
    <message>
        <source>Plik %1 (%2 %3), %4 punkty, %5 Mm; </source>
        <translation>File %1 (%2 %3), %4 waypoints, %5 NM; </translation>
    </message>
    <message>
        <source>Plik %1 (%2 %3), %4 punktów, %5 Mm; </source>
        <translation>File %1 (%2 %3), %4 waypoints, %5 NM; </translation>
    </message>
    <message>
        <source>wyjście %1 UTC z prędkością %2 w zamiast czasów z pliku; </source>
        <translation>departure %1 UTC at %2 kn in place of the file&apos;s times; </translation>
    </message>
    <message>
        <source>wyjście %1 UTC z prędkością %2 w; </source>
        <translation>departure %1 UTC at %2 kn; </translation>
    </message>
    <message>
        <source>czasy z pliku; </source>
        <translation>times from the file; </translation>
    </message>
    <message>
        <source>krok %1 min.</source>
        <translation>step %1 min.</translation>
    </message>
    <message>
        <source>Maska elewacji %1; </source>
        <translation>Elevation mask %1; </translation>
    </message>
    <message>
        <source>bez stref zasłoniętych; </source>
        <translation>no blockage zones; </translation>
    </message>
    <message>
        <source>%1 %2–%3 poniżej %4</source>
        <translation>%1 %2–%3 below %4</translation>
    </message>
    <message>
        <source>strefy zasłonięte (od dziobu): %1; </source>
        <translation>blockage zones (from bow): %1; </translation>
    </message>
    <message>
        <source>satelity: %1.</source>
        <translation>satellites: %1.</translation>
    </message>
    <message>
        <source>Od %1 do %2 UTC (%3), %4 próbka co %5 min; </source>
        <translation>From %1 to %2 UTC (%3), %4 sample every %5 min; </translation>
    </message>
    <message>
        <source>Od %1 do %2 UTC (%3), %4 próbki co %5 min; </source>
        <translation>From %1 to %2 UTC (%3), %4 samples every %5 min; </translation>
    </message>
    <message>
        <source>Od %1 do %2 UTC (%3), %4 próbek co %5 min; </source>
        <translation>From %1 to %2 UTC (%3), %4 samples every %5 min; </translation>
    </message>
    <message>
        <source>zmian satelity: %1; </source>
        <translation>hand-overs: %1; </translation>
    </message>
    <message>
        <source>bez satelity: %1 raz, razem %2; </source>
        <translation>no satellite: %1 time, %2 in all; </translation>
    </message>
    <message>
        <source>bez satelity: %1 razy, razem %2; </source>
        <translation>no satellite: %1 times, %2 in all; </translation>
    </message>
    <message>
        <source>zawsze jest satelita do użycia; </source>
        <translation>always a satellite to use; </translation>
    </message>
    <message>
        <source>na początku %1, na końcu %2.</source>
        <translation>at the start %1, at the end %2.</translation>
    </message>
</context>
<context>
    <name>RegionScreen</name>
    <message>
        <source>Numery kierunkowe:</source>
        <translation>Access codes:</translation>
    </message>
    <message>
        <source>Lista stacji brzegowych i odpowiadające im kody:</source>
        <translation>Land earth stations and their codes:</translation>
    </message>
    <message>
        <source>Lista stacji brzegowych</source>
        <translation>Land earth stations</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Powrót do początku</source>
        <translation>Back to the start</translation>
    </message>
    <message>
        <source>&amp;Koniec</source>
        <translation>&amp;Exit</translation>
    </message>
    <message>
        <source>Wyjście z programu</source>
        <translation>Leave the program</translation>
    </message>
    <message>
        <source>Nazwa satelity: %1</source>
        <translation>Satellite name: %1</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Wybierz satelitę</source>
        <translation>Choose a satellite</translation>
    </message>
    <message>
        <source>Spis numerów kierunkowych</source>
        <translation>Dialling codes</translation>
    </message>
    <message>
        <source>Obliczanie azymutu i elewacji anteny</source>
        <translation>Antenna azimuth and elevation</translation>
    </message>
    <message>
        <source>O mnie</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Informacje o programie</source>
        <translation>About the program</translation>
    </message>
    <message>
        <source>Koniec</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Wyjście z programu</source>
        <translation>Leave the program</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>Spis numerów kierunkowych wybranych państw świata ( wersja angielska )</source>
        <translation>Dialling codes of selected countries of the world ( English version )</translation>
    </message>
    <message>
        <source>Spis numerów kierunkowych</source>
        <translation>Dialling codes</translation>
    </message>
    <message>
        <source>Koniec</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Wyjście z programu</source>
        <translation>Leave the program</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Powrót do początku</source>
        <translation>Back to the start</translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <source>O mnie !!!</source>
        <translation>About !!!</translation>
    </message>
    <message>
        <source>Program pomocny w korzystaniu z</source>
        <translation>A program to help you use</translation>
    </message>
    <message>
        <source>terminala INMARSAT B.</source>
        <translation>the INMARSAT B terminal.</translation>
    </message>
    <message>
        <source>Terminal INMARSAT B</source>
        <translation>INMARSAT B terminal</translation>
    </message>
    <message>
        <source>INMARSAT B, wersja 1.0, 2026</source>
        <translation>INMARSAT B, version 1.0, 2026</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Tazimuth</name>
    <message>
        <source>Obliczanie azymutu i elewacji anteny </source>
        <translation>Antenna azimuth and elevation </translation>
    </message>
    <message>
        <source>Wpisz pozycję :</source>
        <translation>Enter position :</translation>
    </message>
    <message>
        <source>Szerokość:</source>
        <translation>Latitude:</translation>
    </message>
    <message>
        <source>Szerokość – stopnie</source>
        <translation>Latitude – degrees</translation>
    </message>
    <message>
        <source>st.</source>
        <translation>°</translation>
    </message>
    <message>
        <source>Szerokość – minuty</source>
        <translation>Latitude – minutes</translation>
    </message>
    <message>
        <source>min.</source>
        <translation>min.</translation>
    </message>
    <message>
        <source>Długość:</source>
        <translation>Long.:</translation>
    </message>
    <message>
        <source>Długość – stopnie</source>
        <translation>Longitude – degrees</translation>
    </message>
    <message>
        <source>Długość – minuty</source>
        <translation>Longitude – minutes</translation>
    </message>
    <message>
        <source>POZYCJA:</source>
        <translation>POSITION:</translation>
    </message>
    <message>
        <source>Dostępne satelity:</source>
        <translation>Available satellites:</translation>
    </message>
    <message>
        <source>Elewacja :</source>
        <translation>Elevation :</translation>
    </message>
    <message>
        <source>Azymut :</source>
        <translation>Azimuth :</translation>
    </message>
    <message>
        <source>&amp;Nowa pozycja</source>
        <translation>&amp;New position</translation>
    </message>
    <message>
        <source>Pozwala wpisać inną pozycję</source>
        <translation>Lets you enter another position</translation>
    </message>
    <message>
        <source>&amp;Koniec</source>
        <translation>&amp;Exit</translation>
    </message>
    <message>
        <source>Wyjście z programu</source>
        <translation>Leave the program</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Powrót do początku</source>
        <translation>Back to the start</translation>
    </message>
</context>
<context>
    <name>Timeline</name>
    <message>
        <source>droga od wyjścia, Mm</source>
        <translation>distance run, NM</translation>
    </message>
    <message>
        <source>maska %1°</source>
        <translation>mask %1°</translation>
    </message>
    <message>
        <source>zasłonięty</source>
        <translation>blocked</translation>
    </message>
    <message>
        <source>brak satelity</source>
        <translation>no satellite</translation>
    </message>
    <message>
        <source>teraz</source>
        <translation>now</translation>
    </message>
    <message>
        <source>Wykres elewacji satelitów: brak planu podróży.</source>
        <translation>Satellite elevation chart: no voyage plan.</translation>
    </message>
    <message>
        <source>Wykres elewacji satelitów od %1 do %2 UTC (%3); oś pozioma: czas UTC.</source>
        <translation>Satellite elevation chart from %1 to %2 UTC (%3); horizontal axis: UTC time.</translation>
    </message>
    <message>
        <source>Wykres elewacji satelitów od %1 do %2 UTC (%3); oś pozioma: droga od wyjścia, od 0 do %4 Mm.</source>
        <translation>Satellite elevation chart from %1 to %2 UTC (%3); horizontal axis: distance run, from 0 to %4 NM.</translation>
    </message>
    <message>
        <source>Maska elewacji %1°.</source>
        <translation>Elevation mask %1°.</translation>
    </message>
    <message>
        <source>%1: cały czas pod horyzontem.</source>
        <translation>%1: below the horizon all the time.</translation>
    </message>
    <message>
        <source>%1: najwyżej %2° (%3), ponad maską przez %4% czasu.</source>
        <translation>%1: highest %2° (%3), above the mask %4% of the time.</translation>
    </message>
    <message>
        <source>%1: najwyżej %2° (%3), ponad maską przez %4% czasu, zasłonięty %5 raz, razem %6.</source>
        <translation>%1: highest %2° (%3), above the mask %4% of the time, blocked %5 time, %6 in all.</translation>
    </message>
    <message>
        <source>%1: najwyżej %2° (%3), ponad maską przez %4% czasu, zasłonięty %5 razy, razem %6.</source>
        <translation>%1: highest %2° (%3), above the mask %4% of the time, blocked %5 times, %6 in all.</translation>
    </message>
    <message>
        <source>Bez zmian satelity.</source>
        <translation>No hand-overs.</translation>
    </message>
    <message>
        <source>Zmiany satelity: %1.</source>
        <translation>Hand-overs: %1.</translation>
    </message>
    <message>
        <source>Zmiany satelity: %1; … i jeszcze %2.</source>
        <translation>Hand-overs: %1; … and %2 more.</translation>
    </message>
    <message>
        <source>od %1 do %2 (%3)</source>
        <translation>from %1 to %2 (%3)</translation>
    </message>
    <message>
        <source>Bez satelity do użycia: %1.</source>
        <translation>No satellite to use: %1.</translation>
    </message>
    <message>
        <source>Bez satelity do użycia: %1; … i jeszcze %2.</source>
        <translation>No satellite to use: %1; … and %2 more.</translation>
    </message>
    <message>
        <source>Statek teraz na trasie: %1 UTC, %2 Mm od wyjścia.</source>
        <translation>Ship on the route now: %1 UTC, %2 NM from departure.</translation>
    </message>
</context>
<context>
    <name>TrackingWindow</name>
    <message>
        <source>Śledzenie satelitów</source>
        <translation>Satellite tracking</translation>
    </message>
    <message>
        <source>Połączenie</source>
        <translation>Connection</translation>
    </message>
    <message>
        <source>Źródło:</source>
        <translation>Source:</translation>
    </message>
    <message>
        <source>Stan:</source>
        <translation>State:</translation>
    </message>
    <message>
        <source>Odrzucone:</source>
        <translation>Dropped:</translation>
    </message>
    <message>
        <source>Pozycja statku</source>
        <translation>Ship&apos;s position</translation>
    </message>
    <message>
        <source>Szerokość:</source>
        <translation>Latitude:</translation>
    </message>
    <message>
        <source>Długość:</source>
        <translation>Longitude:</translation>
    </message>
    <message>
        <source>Czas UTC:</source>
        <translation>UTC time:</translation>
    </message>
    <message>
        <source>Odebrana:</source>
        <translation>Received:</translation>
    </message>
    <message>
        <source>Kurs rzeczywisty:</source>
        <translation>True heading:</translation>
    </message>
    <message>
        <source>Kurs odebrany:</source>
        <translation>Heading received:</translation>
    </message>
    <message>
        <source>Niebo wokół statku</source>
        <translation>Sky around the ship</translation>
    </message>
    <message>
        <source>Satelita</source>
        <translation>Satellite</translation>
    </message>
    <message>
        <source>Elewacja</source>
        <translation>Elevation</translation>
    </message>
    <message>
        <source>Azymut</source>
        <translation>Azimuth</translation>
    </message>
    <message>
        <source>Od dziobu</source>
        <translation>From bow</translation>
    </message>
    <message>
        <source>Nad horyzontem</source>
        <translation>Above horizon</translation>
    </message>
    <message>
        <source>Stan</source>
        <translation>State</translation>
    </message>
    <message>
        <source>Kalkulator:
elewacja</source>
        <translation>Calculator:
elevation</translation>
    </message>
    <message>
        <source>Kalkulator:
azymut</source>
        <translation>Calculator:
azimuth</translation>
    </message>
    <message>
        <source>Strefy za&amp;słonięte…</source>
        <translation>&amp;Blockage zones…</translation>
    </message>
    <message>
        <source>Połączenie &amp;NMEA…</source>
        <translation>&amp;NMEA connection…</translation>
    </message>
    <message>
        <source>&amp;Zamknij</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Deklinacja magn.:</source>
        <translation>Declination:</translation>
    </message>
    <message>
        <source>Azymut
magnetyczny</source>
        <translation>Magnetic
azimuth</translation>
    </message>
    <message>
        <source>Skręcenie
polaryzacji</source>
        <translation>Polarisation
skew</translation>
    </message>
    <message>
        <source>Elewacja i azymut: kąty rzeczywiste na elipsoidzie WGS-84; od dziobu: w prawo od kursu rzeczywistego. Stan: czy antena może używać satelity (maska elewacji, strefy zasłonięte). Kalkulator: to, co pokazuje okno kalkulatora dla tej samej pozycji. Azymut magnetyczny: rzeczywisty minus deklinacja magnetyczna (model WMM2025). Skręcenie polaryzacji: o ile obrócić liniowo spolaryzowany feed od pionu, w prawo patrząc zza anteny na satelitę.</source>
        <translation>Elevation and azimuth: true angles on the WGS-84 ellipsoid; from bow: clockwise from the true heading. State: whether the antenna can use the satellite (elevation mask, blockage zones). Calculator: what the calculator window shows for the same position. Magnetic azimuth: the true one less the magnetic declination (the WMM2025 model). Polarisation skew: how far to turn a linearly polarised feed from upright, clockwise seen from behind the antenna towards the satellite.</translation>
    </message>
</context>
<context>
    <name>VoyagePlan</name>
    <message>
        <source>brak satelity (%1)</source>
        <translation>no satellite (%1)</translation>
    </message>
</context>
<context>
    <name>VoyageWindow</name>
    <message>
        <source>Plan podróży</source>
        <translation>Voyage plan</translation>
    </message>
    <message>
        <source>&amp;Otwórz trasę…</source>
        <translation>&amp;Open route…</translation>
    </message>
    <message>
        <source>Plik trasy RTZ (1.0–1.2) albo GPX z planu podróży.</source>
        <translation>An RTZ (1.0–1.2) or GPX route file from the voyage plan.</translation>
    </message>
    <message>
        <source>Trasa:</source>
        <translation>Route:</translation>
    </message>
    <message>
        <source>&amp;Własny czas wyjścia i prędkość</source>
        <translation>O&amp;wn departure and speed</translation>
    </message>
    <message>
        <source>Zamiast czasów z pliku: statek wychodzi z pierwszego punktu o podanym czasie i płynie całą trasę z podaną prędkością. Trasa bez czasów w pliku wymaga ich zawsze.</source>
        <translation>In place of the file&apos;s times: the ship leaves the first waypoint at the time given and sails the whole route at the speed given. A route without times in its file always needs them.</translation>
    </message>
    <message>
        <source>Wy&amp;jście (UTC):</source>
        <translation>&amp;Departure (UTC):</translation>
    </message>
    <message>
        <source>Czas wyjścia z pierwszego punktu, UTC</source>
        <translation>Departure from the first waypoint, UTC</translation>
    </message>
    <message>
        <source>P&amp;rędkość (w):</source>
        <translation>&amp;Speed (kn):</translation>
    </message>
    <message>
        <source>Prędkość w węzłach</source>
        <translation>Speed in knots</translation>
    </message>
    <message>
        <source>&amp;Krok (min):</source>
        <translation>S&amp;tep (min):</translation>
    </message>
    <message>
        <source>Krok w minutach</source>
        <translation>Step in minutes</translation>
    </message>
    <message>
        <source>Co ile minut sprawdzać satelity; krótszy krok dokładniej umieszcza zdarzenia.</source>
        <translation>How many minutes apart to check the satellites; a shorter step places the events more closely.</translation>
    </message>
    <message>
        <source>&amp;Przelicz</source>
        <translation>&amp;Recalculate</translation>
    </message>
    <message>
        <source>&amp;Zdarzenia:</source>
        <translation>&amp;Events:</translation>
    </message>
    <message>
        <source>Zdarzenia podróży</source>
        <translation>Voyage events</translation>
    </message>
    <message>
        <source>Czas UTC</source>
        <translation>UTC time</translation>
    </message>
    <message>
        <source>Pozycja</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Zdarzenie</source>
        <translation>Event</translation>
    </message>
    <message>
        <source>Elewacja satelitów; oś poz&amp;ioma:</source>
        <translation>Satellite elevation; &amp;horizontal axis:</translation>
    </message>
    <message>
        <source>Oś pozioma wykresu</source>
        <translation>Horizontal axis of the chart</translation>
    </message>
    <message>
        <source>czas UTC</source>
        <translation>UTC time</translation>
    </message>
    <message>
        <source>droga od wyjścia (Mm)</source>
        <translation>distance run (NM)</translation>
    </message>
    <message>
        <source>Podsumowanie</source>
        <translation>Summary</translation>
    </message>
    <message>
        <source>Eksport P&amp;DF…</source>
        <translation>Export &amp;PDF…</translation>
    </message>
    <message>
        <source>Plan na jednej stronie A4: mapa, wykres i zdarzenia.</source>
        <translation>The plan on one A4 page: map, chart and events.</translation>
    </message>
    <message>
        <source>Eksport &amp;CSV…</source>
        <translation>Export CS&amp;V…</translation>
    </message>
    <message>
        <source>Wszystkie próbki planu: czas, pozycja i kąty do każdego satelity, dla arkusza kalkulacyjnego.</source>
        <translation>Every sample of the plan: time, position and angles to each satellite, for a spreadsheet.</translation>
    </message>
    <message>
        <source>Postęp obliczeń</source>
        <translation>Calculation progress</translation>
    </message>
    <message>
        <source>&amp;Anuluj</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Przerywa obliczenia; zostaje poprzedni plan.</source>
        <translation>Stops the calculation; the previous plan stays.</translation>
    </message>
    <message>
        <source>Za&amp;mknij</source>
        <translation>C&amp;lose</translation>
    </message>
</context>
<context>
    <name>ZonesDialog</name>
    <message>
        <source>Strefy zasłonięte</source>
        <translation>Blockage zones</translation>
    </message>
    <message>
        <source>Plik ustawień</source>
        <translation>Settings file</translation>
    </message>
    <message>
        <source>&amp;Strefy zasłonięte: sektory od dziobu (w prawo), zasłonięte poniżej elewacji</source>
        <translation>&amp;Blockage zones: sectors from bow (clockwise), blocked below elevation</translation>
    </message>
    <message>
        <source>Kolumny: nazwa strefy, początek i koniec sektora w stopniach od dziobu, elewacja, poniżej której sektor zasłania satelitę (puste: 90, cały sektor).</source>
        <translation>Columns: zone name, sector start and end in degrees from the bow, elevation below which the sector blocks a satellite (empty: 90, the whole sector).</translation>
    </message>
    <message>
        <source>Nazwa</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Od (°)</source>
        <translation>From (°)</translation>
    </message>
    <message>
        <source>Do (°)</source>
        <translation>To (°)</translation>
    </message>
    <message>
        <source>Elewacja (°)</source>
        <translation>Elevation (°)</translation>
    </message>
    <message>
        <source>&amp;Dodaj strefę</source>
        <translation>&amp;Add zone</translation>
    </message>
    <message>
        <source>&amp;Usuń strefę</source>
        <translation>&amp;Remove zone</translation>
    </message>
    <message>
        <source>&amp;Maska elewacji (°):</source>
        <translation>Elevation &amp;mask (°):</translation>
    </message>
    <message>
        <source>Maska elewacji w stopniach</source>
        <translation>Elevation mask in degrees</translation>
    </message>
    <message>
        <source>Od 0 do 30 stopni: satelita niżej nie jest używany.</source>
        <translation>From 0 to 30 degrees: a satellite lower down is not used.</translation>
    </message>
    <message>
        <source>od 0 do 30; niżej satelita nie jest używany</source>
        <translation>0 to 30; a lower satellite is not used</translation>
    </message>
    <message>
        <source>S&amp;atelity do wyboru:</source>
        <translation>Satellites to c&amp;hoose from:</translation>
    </message>
    <message>
        <source>Satelity do wyboru</source>
        <translation>Satellites to choose from</translation>
    </message>
    <message>
        <source>Długość (°E)</source>
        <translation>Longitude (°E)</translation>
    </message>
    <message>
        <source>Opis</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Dodaj sa&amp;telitę</source>
        <translation>Add sa&amp;tellite</translation>
    </message>
    <message>
        <source>Usuń sate&amp;litę</source>
        <translation>Remove satell&amp;ite</translation>
    </message>
    <message>
        <source>&amp;Cztery regiony</source>
        <translation>&amp;Four regions</translation>
    </message>
    <message>
        <source>Przywraca listę: AOR-E, AOR-W, IOR i POR.</source>
        <translation>Restores the list: AOR-E, AOR-W, IOR and POR.</translation>
    </message>
    <message>
        <source>&amp;Zapisz</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Zam&amp;knij</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Zamyka okno bez zapisywania zmian.</source>
        <translation>Closes the window without saving the changes.</translation>
    </message>
    <message>
        <source>Polaryzacja</source>
        <translation>Polarisation</translation>
    </message>
    <message>
        <source>Elementy</source>
        <translation>Elements</translation>
    </message>
    <message>
        <source>&amp;Importuj elementy orbitalne…</source>
        <translation>Im&amp;port orbital elements…</translation>
    </message>
    <message>
        <source>Elementy orbitalne z pliku TLE albo OMM (XML, CSV, JSON): łączone z satelitą o tej samej nazwie albo numerze katalogowym; inne dodane jako nowe satelity.</source>
        <translation>Orbital elements from a TLE or OMM file (XML, CSV, JSON): joined to the satellite of the same name or catalogue number; others added as new satellites.</translation>
    </message>
    <message>
        <source>Kolumny: nazwa satelity, długość geograficzna w stopniach (na wschód dodatnia, na zachód ujemna), opis, polaryzacja, wiek elementów orbitalnych, punkt pod satelitą teraz według elementów.</source>
        <translation>Columns: the satellite&apos;s name, its longitude in degrees (east positive, west negative), a note, the polarisation, the age of its orbital elements, the point below the satellite now from its elements.</translation>
    </message>
    <message>
        <source>Pozycja teraz</source>
        <translation>Position now</translation>
    </message>
</context>
<context>
    <name>bridgepage::BridgePageDialog</name>
    <message>
        <source>Strona dla mostka</source>
        <translation>Bridge page</translation>
    </message>
    <message>
        <source>&amp;Udostępniaj stronę dla mostka (tylko do odczytu)</source>
        <translation>&amp;Serve the bridge page (read only)</translation>
    </message>
    <message>
        <source>&amp;Adres i port:</source>
        <translation>Add&amp;ress and port:</translation>
    </message>
    <message>
        <source>127.0.0.1:PORT – tylko ten komputer; 0.0.0.0:PORT – każdy adres komputera (tablet w sieci statku); albo adres jednej karty sieciowej.</source>
        <translation>127.0.0.1:PORT – this computer only; 0.0.0.0:PORT – every address of the computer (a tablet on the ship&apos;s network); or the address of one network card.</translation>
    </message>
    <message>
        <source>Kod &amp;dostępu:</source>
        <translation>Access co&amp;de:</translation>
    </message>
    <message>
        <source>&amp;Nowy kod</source>
        <translation>&amp;New code</translation>
    </message>
    <message>
        <source>Na tablecie: połącz go z tą samą siecią co ten komputer i wpisz w przeglądarce jeden z adresów powyżej. Gdy Windows zapyta o zaporę, zezwól tylko dla sieci prywatnych.</source>
        <translation>On a tablet: connect it to the same network as this computer and type one of the addresses above in its browser. When Windows asks about the firewall, allow private networks only.</translation>
    </message>
    <message>
        <source>&amp;Zastosuj</source>
        <translation>&amp;Apply</translation>
    </message>
    <message>
        <source>Zam&amp;knij</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Strona działa, ale komputer nie ma teraz adresu IPv4 w sieci.</source>
        <translation>The page is on, but the computer has no IPv4 address on a network now.</translation>
    </message>
    <message>
        <source>Strona działa. Adresy do wpisania w przeglądarce:</source>
        <translation>The page is on. Addresses to type in a browser:</translation>
    </message>
    <message>
        <source>Strona wyłączona.</source>
        <translation>The page is off.</translation>
    </message>
</context>
<context>
    <name>bridgepage::StateFeed</name>
    <message>
        <source>Brak pozycji z GPS: satelita do użycia nieznany.</source>
        <translation>No GPS position: the satellite to use is not known.</translation>
    </message>
</context>
<context>
    <name>help::HelpWindow</name>
    <message>
        <source>Przewodnik nie ma strony „%1”; oto jego spis treści.</source>
        <translation>The guide has no page “%1”; here are its contents.</translation>
    </message>
    <message>
        <source>Pomoc – INMARSAT B</source>
        <translation>Help – INMARSAT B</translation>
    </message>
    <message>
        <source>◀ Wstecz</source>
        <translation>◀ Back</translation>
    </message>
    <message>
        <source>Dalej ▶</source>
        <translation>Forward ▶</translation>
    </message>
    <message>
        <source>Spis &amp;treści</source>
        <translation>&amp;Contents</translation>
    </message>
    <message>
        <source>&amp;Szukaj:</source>
        <translation>&amp;Find:</translation>
    </message>
    <message>
        <source>&amp;Następne</source>
        <translation>&amp;Next</translation>
    </message>
    <message>
        <source>&amp;Poprzednie</source>
        <translation>&amp;Previous</translation>
    </message>
    <message>
        <source>Nie znaleziono</source>
        <translation>Not found</translation>
    </message>
</context>
<context>
    <name>navigation::CalculatorGps</name>
    <message>
        <source>Pozycja z &amp;GPS</source>
        <translation>Position from &amp;GPS</translation>
    </message>
    <message>
        <source>Śledzenie &amp;satelitów…</source>
        <translation>&amp;Satellite tracking…</translation>
    </message>
    <message>
        <source>Połączenie &amp;NMEA…</source>
        <translation>&amp;NMEA connection…</translation>
    </message>
    <message>
        <source>Strefy &amp;zasłonięte…</source>
        <translation>&amp;Blockage zones…</translation>
    </message>
    <message>
        <source>Plan &amp;podróży…</source>
        <translation>&amp;Voyage plan…</translation>
    </message>
    <message>
        <source>Brak aktualnej pozycji z GPS: nie wybrano źródła danych nawigacyjnych (menu pod prawym przyciskiem myszy, „Połączenie NMEA…”).
Pozycja w kalkulatorze nie została zmieniona.</source>
        <translation>No current GPS position: no navigation data source is chosen (the right-click menu, “NMEA connection…”).
The calculator&apos;s position is unchanged.</translation>
    </message>
    <message>
        <source>Brak aktualnej pozycji z GPS: ostatnia pozycja jest nieaktualna (odebrana %1).
Pozycja w kalkulatorze nie została zmieniona.</source>
        <translation>No current GPS position: the last position is stale (received %1).
The calculator&apos;s position is unchanged.</translation>
    </message>
    <message>
        <source>Brak aktualnej pozycji z GPS: nie odebrano jeszcze żadnej pozycji (%1).
Pozycja w kalkulatorze nie została zmieniona.</source>
        <translation>No current GPS position: no position received yet (%1).
The calculator&apos;s position is unchanged.</translation>
    </message>
    <message>
        <source>Nie można wpisać pozycji z GPS: w oknie kalkulatora brak pól %1.
Pozycja w kalkulatorze nie została zmieniona.</source>
        <translation>Cannot enter the GPS position: the calculator window lacks the fields %1.
The calculator&apos;s position is unchanged.</translation>
    </message>
    <message>
        <source>%1, kąty rzeczywiste (elipsoida WGS-84) dla pozycji zapisanej w kalkulatorze:
elewacja %2, azymut %3</source>
        <translation>%1, true angles (WGS-84 ellipsoid) for the position stored in the calculator:
elevation %2, azimuth %3</translation>
    </message>
    <message>
        <source>%1, kąty rzeczywiste (elipsoida WGS-84) dla pozycji zapisanej w kalkulatorze:
elewacja %2, azymut %3
satelita pod horyzontem</source>
        <translation>%1, true angles (WGS-84 ellipsoid) for the position stored in the calculator:
elevation %2, azimuth %3
satellite below the horizon</translation>
    </message>
    <message>
        <source>Strona dla &amp;mostka…</source>
        <translation>Bridge &amp;page…</translation>
    </message>
    <message>
        <source>Pomo&amp;c</source>
        <translation>&amp;Help</translation>
    </message>
</context>
<context>
    <name>navigation::ConnectionDialog</name>
    <message>
        <source>np. tcp:192.168.1.10:10110</source>
        <translation>e.g. tcp:192.168.1.10:10110</translation>
    </message>
    <message>
        <source>Błąd: %1</source>
        <translation>Error: %1</translation>
    </message>
    <message>
        <source>nie wybrano</source>
        <comment>no source</comment>
        <translation>none chosen</translation>
    </message>
    <message>
        <source>Źródło danych</source>
        <translation>Data source</translation>
    </message>
    <message>
        <source>Stan połączenia</source>
        <translation>Connection state</translation>
    </message>
    <message>
        <source>Zdania poprawne</source>
        <translation>Good sentences</translation>
    </message>
    <message>
        <source>Zdania odrzucone</source>
        <translation>Dropped sentences</translation>
    </message>
    <message>
        <source>brak danych</source>
        <translation>no data</translation>
    </message>
    <message>
        <source>Ostatnie dane</source>
        <translation>Last data</translation>
    </message>
    <message>
        <source>brak</source>
        <comment>no position</comment>
        <translation>none</translation>
    </message>
    <message>
        <source>%1 — NIEAKTUALNA</source>
        <comment>the position&apos;s age</comment>
        <translation>%1 — STALE</translation>
    </message>
    <message>
        <source>Ostatnia pozycja</source>
        <translation>Last position</translation>
    </message>
</context>
<context>
    <name>navigation::FileReplay</name>
    <message>
        <source>nie można otworzyć pliku %1</source>
        <translation>cannot open the file %1</translation>
    </message>
    <message>
        <source>odtwarzanie pliku %1</source>
        <translation>replaying the file %1</translation>
    </message>
</context>
<context>
    <name>navigation::Link</name>
    <message>
        <source>nie wybrano źródła danych</source>
        <translation>no data source chosen</translation>
    </message>
    <message>
        <source>przekroczony czas łączenia</source>
        <translation>connecting timed out</translation>
    </message>
    <message>
        <source>nie połączono</source>
        <translation>not connected</translation>
    </message>
    <message>
        <source>łączenie z %1…</source>
        <translation>connecting to %1…</translation>
    </message>
    <message>
        <source>%1; ponowna próba za %2 s</source>
        <translation>%1; next try in %2 s</translation>
    </message>
    <message>
        <source>plik odtworzony do końca</source>
        <translation>file replayed to its end</translation>
    </message>
    <message>
        <source>brak danych od %1 s</source>
        <translation>no data for %1 s</translation>
    </message>
</context>
<context>
    <name>navigation::Navigation</name>
    <message>
        <source>Śledzenie &amp;satelitów…</source>
        <translation>&amp;Satellite tracking…</translation>
    </message>
    <message>
        <source>Połączenie &amp;NMEA…</source>
        <translation>&amp;NMEA connection…</translation>
    </message>
    <message>
        <source>Strefy &amp;zasłonięte…</source>
        <translation>&amp;Blockage zones…</translation>
    </message>
    <message>
        <source>Plan &amp;podróży…</source>
        <translation>&amp;Voyage plan…</translation>
    </message>
    <message>
        <source>%1
Ustawienia obowiązują do końca pracy programu.</source>
        <translation>%1
The settings hold until the program closes.</translation>
    </message>
    <message>
        <source>&amp;Licencje…</source>
        <translation>&amp;Licences…</translation>
    </message>
    <message>
        <source>Strona dla &amp;mostka…</source>
        <translation>Bridge &amp;page…</translation>
    </message>
    <message>
        <source>Pomo&amp;c</source>
        <translation>&amp;Help</translation>
    </message>
</context>
<context>
    <name>navigation::SerialTransport</name>
    <message>
        <source>nie ma portu %1</source>
        <translation>no port %1</translation>
    </message>
    <message>
        <source>brak dostępu do portu %1</source>
        <translation>no access to port %1</translation>
    </message>
    <message>
        <source>port %1 jest już otwarty</source>
        <translation>port %1 is already open</translation>
    </message>
    <message>
        <source>port %1 został odłączony</source>
        <translation>port %1 was disconnected</translation>
    </message>
    <message>
        <source>błąd portu %1</source>
        <translation>port %1 error</translation>
    </message>
    <message>
        <source>port %1 otwarty, %2 bit/s</source>
        <translation>port %1 open, %2 bit/s</translation>
    </message>
</context>
<context>
    <name>navigation::Settings</name>
    <message>
        <source>Nie można zapisać ustawień w pliku %1: %2</source>
        <translation>Cannot save the settings in the file %1: %2</translation>
    </message>
</context>
<context>
    <name>navigation::TcpTransport</name>
    <message>
        <source>połączono z gpsd %1</source>
        <translation>connected to gpsd %1</translation>
    </message>
    <message>
        <source>połączono z serwerem Signal K %1</source>
        <translation>connected to Signal K server %1</translation>
    </message>
    <message>
        <source>połączono z %1</source>
        <translation>connected to %1</translation>
    </message>
</context>
<context>
    <name>navigation::Texts</name>
    <message>
        <source>%1 st.</source>
        <translation>%1°</translation>
    </message>
    <message>
        <source>%1.%2.%3</source>
        <translation>%1/%2/%3</translation>
    </message>
    <message>
        <source>%1 s temu</source>
        <translation>%1 s ago</translation>
    </message>
    <message>
        <source>%1 min temu</source>
        <translation>%1 min ago</translation>
    </message>
    <message>
        <source>%1 h temu</source>
        <translation>%1 h ago</translation>
    </message>
    <message>
        <source>%1 (%2, deklinacja %3 %4)</source>
        <translation>%1 (%2, variation %3 %4)</translation>
    </message>
</context>
<context>
    <name>navigation::TrackingWindow</name>
    <message>
        <source>błąd</source>
        <translation>error</translation>
    </message>
    <message>
        <source>niedostępny</source>
        <translation>unavailable</translation>
    </message>
    <message>
        <source>brak</source>
        <comment>no figure</comment>
        <translation>none</translation>
    </message>
    <message>
        <source>%1: %2 (nieaktualne)</source>
        <translation>%1: %2 (stale)</translation>
    </message>
    <message>
        <source>nie wybrano</source>
        <comment>no source</comment>
        <translation>none chosen</translation>
    </message>
    <message>
        <source>Źródło danych</source>
        <translation>Data source</translation>
    </message>
    <message>
        <source>Stan połączenia</source>
        <translation>Connection state</translation>
    </message>
    <message>
        <source>Zdania odrzucone</source>
        <translation>Dropped sentences</translation>
    </message>
    <message>
        <source>Szerokość geograficzna</source>
        <translation>Latitude</translation>
    </message>
    <message>
        <source>Długość geograficzna</source>
        <translation>Longitude</translation>
    </message>
    <message>
        <source>Czas UTC pozycji</source>
        <translation>UTC time of the position</translation>
    </message>
    <message>
        <source>brak pozycji</source>
        <translation>no position</translation>
    </message>
    <message>
        <source>Pozycja odebrana</source>
        <translation>Position received</translation>
    </message>
    <message>
        <source>Brak pozycji z GPS: kąty anteny nie są obliczane.</source>
        <translation>No GPS position: the antenna angles are not worked out.</translation>
    </message>
    <message>
        <source>Uwaga</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>, pozycja szacowana (zliczeniowa)</source>
        <translation>, estimated position (dead reckoning)</translation>
    </message>
    <message>
        <source>%1 — NIEAKTUALNA</source>
        <comment>the position&apos;s age</comment>
        <translation>%1 — STALE</translation>
    </message>
    <message>
        <source>UWAGA: pozycja nieaktualna (odebrana %1). Kąty poniżej dotyczą ostatniej odebranej pozycji.</source>
        <translation>WARNING: position STALE (received %1). The angles below are for the last position received.</translation>
    </message>
    <message>
        <source>Pozycja aktualna.</source>
        <translation>Position up to date.</translation>
    </message>
    <message>
        <source>brak</source>
        <comment>no heading</comment>
        <translation>none</translation>
    </message>
    <message>
        <source>Kurs rzeczywisty</source>
        <translation>True heading</translation>
    </message>
    <message>
        <source>Kurs odebrany</source>
        <translation>Heading received</translation>
    </message>
    <message>
        <source>%1 — NIEAKTUALNY, kąty od dziobu nie są podawane</source>
        <comment>the heading&apos;s age</comment>
        <translation>%1 — STALE, no bearings from the bow given</translation>
    </message>
    <message>
        <source>%1, elewacja rzeczywista</source>
        <translation>%1, true elevation</translation>
    </message>
    <message>
        <source>%1, azymut rzeczywisty</source>
        <translation>%1, true azimuth</translation>
    </message>
    <message>
        <source>%1, kąt od dziobu</source>
        <translation>%1, bearing from the bow</translation>
    </message>
    <message>
        <source>%1, nad horyzontem</source>
        <translation>%1, above the horizon</translation>
    </message>
    <message>
        <source>%1, stan</source>
        <translation>%1, state</translation>
    </message>
    <message>
        <source>%1, elewacja według kalkulatora</source>
        <translation>%1, elevation by the calculator</translation>
    </message>
    <message>
        <source>%1, azymut według kalkulatora</source>
        <translation>%1, azimuth by the calculator</translation>
    </message>
    <message>
        <source>Kąty anteny — dla NIEAKTUALNEJ pozycji</source>
        <translation>Antenna angles — for a STALE position</translation>
    </message>
    <message>
        <source>Kąty anteny</source>
        <translation>Antenna angles</translation>
    </message>
    <message>
        <source>Satelita do użycia: nie wiadomo, brak pozycji z GPS.</source>
        <translation>Satellite to use: unknown, no GPS position.</translation>
    </message>
    <message>
        <source>Satelita do użycia</source>
        <translation>Satellite to use</translation>
    </message>
    <message>
        <source>NIEAKTUALNE: %1</source>
        <comment>the satellite to use</comment>
        <translation>STALE: %1</translation>
    </message>
    <message>
        <source>tak</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>nie</source>
        <translation>no</translation>
    </message>
    <message>
        <source>nie dotyczy</source>
        <translation>n/a</translation>
    </message>
    <message>
        <source>%1, azymut magnetyczny</source>
        <translation>%1, magnetic azimuth</translation>
    </message>
    <message>
        <source>%1, skręcenie polaryzacji</source>
        <translation>%1, polarisation skew</translation>
    </message>
    <message>
        <source>Deklinacja magnetyczna</source>
        <translation>Magnetic declination</translation>
    </message>
    <message>
        <source>kołowa</source>
        <comment>polarisation</comment>
        <translation>circular</translation>
    </message>
    <message>
        <source>%1, model poza okresem ważności</source>
        <translation>%1, model out of date</translation>
    </message>
    <message>
        <source>%1: elementy orbitalne z %2</source>
        <translation>%1: orbital elements of %2</translation>
    </message>
    <message>
        <source>; w ciągu doby elewacja od %1 do %2, %3 h poniżej maski</source>
        <translation>; over the day elevation %1 to %2, %3 h below the mask</translation>
    </message>
    <message>
        <source>Satelity z elementów orbitalnych</source>
        <translation>Satellites from orbital elements</translation>
    </message>
    <message>
        <source>; teraz nad %1</source>
        <comment>the point below the satellite</comment>
        <translation>; now above %1</translation>
    </message>
</context>
<context>
    <name>navigation::Transport</name>
    <message>
        <source>połączenie odrzucone</source>
        <translation>connection refused</translation>
    </message>
    <message>
        <source>połączenie zamknięte przez drugą stronę</source>
        <translation>connection closed by the other side</translation>
    </message>
    <message>
        <source>nie znaleziono komputera %1</source>
        <translation>host %1 not found</translation>
    </message>
    <message>
        <source>przekroczony czas oczekiwania</source>
        <translation>timed out</translation>
    </message>
    <message>
        <source>błąd sieci</source>
        <translation>network error</translation>
    </message>
    <message>
        <source>port UDP %1 jest zajęty</source>
        <translation>UDP port %1 is in use</translation>
    </message>
    <message>
        <source>ten komputer nie ma adresu %1</source>
        <translation>this computer has no address %1</translation>
    </message>
    <message>
        <source>brak uprawnień do portu</source>
        <translation>no permission for the port</translation>
    </message>
    <message>
        <source>błąd połączenia</source>
        <translation>connection error</translation>
    </message>
    <message>
        <source>nie można wczytać modułu połączeń programu (%1)</source>
        <translation>cannot load the program&apos;s connections module (%1)</translation>
    </message>
    <message>
        <source>ten program nie ma połączeń szeregowych ani sieciowych</source>
        <translation>this program has no serial or network connections</translation>
    </message>
</context>
<context>
    <name>navigation::UdpTransport</name>
    <message>
        <source>nie można dołączyć do grupy %1</source>
        <translation>cannot join the group %1</translation>
    </message>
    <message>
        <source>nasłuch UDP: grupa %1, port %2</source>
        <translation>UDP listening: group %1, port %2</translation>
    </message>
    <message>
        <source>nasłuch UDP na adresie %1, porcie %2</source>
        <translation>UDP listening on address %1, port %2</translation>
    </message>
    <message>
        <source>nasłuch UDP na porcie %1</source>
        <translation>UDP listening on port %1</translation>
    </message>
</context>
<context>
    <name>pointing::SkyView</name>
    <message>
        <source>Widok nieba</source>
        <translation>Sky view</translation>
    </message>
    <message>
        <source>można używać</source>
        <translation>usable</translation>
    </message>
    <message>
        <source>zasłonięty: strefa „%1”</source>
        <translation>blocked: zone “%1”</translation>
    </message>
    <message>
        <source>poniżej maski elewacji</source>
        <translation>below the elevation mask</translation>
    </message>
    <message>
        <source>pod horyzontem</source>
        <translation>below the horizon</translation>
    </message>
    <message>
        <source>satelita do użycia</source>
        <translation>satellite to use</translation>
    </message>
    <message>
        <source>maska %1</source>
        <translation>mask %1</translation>
    </message>
    <message>
        <source>dziób</source>
        <translation>bow</translation>
    </message>
    <message>
        <source>brak kursu</source>
        <translation>no heading</translation>
    </message>
</context>
<context>
    <name>pointing::ZonesDialog</name>
    <message>
        <source>Nie wszystko w pliku ustawień dało się odczytać; pominięto:</source>
        <translation>Not all of the settings file could be read; left out:</translation>
    </message>
    <message>
        <source>… i jeszcze %1.</source>
        <translation>… and %1 more.</translation>
    </message>
    <message>
        <source>Przy zapisie ustawień plik zostanie zapisany na nowo, już bez tych wierszy.</source>
        <translation>When the settings are saved, the file is written anew without these lines.</translation>
    </message>
    <message>
        <source>Plik ustawień: %1</source>
        <translation>Settings file: %1</translation>
    </message>
    <message>
        <source>Nazwa strefy, np. Maszt albo Komin.</source>
        <translation>Zone name, e.g. Mast or Funnel.</translation>
    </message>
    <message>
        <source>Początek sektora: namiar od dziobu w stopniach, w prawo (zgodnie z ruchem wskazówek zegara), od 0 do mniej niż 360.</source>
        <translation>Sector start: bearing from the bow in degrees, clockwise, from 0 to less than 360.</translation>
    </message>
    <message>
        <source>Koniec sektora: sektor biegnie od początku w prawo do końca; od 350 do 10 obejmuje dziób.</source>
        <translation>Sector end: the sector runs clockwise from its start to its end; 350 to 10 takes in the bow.</translation>
    </message>
    <message>
        <source>Satelita w sektorze jest zasłonięty, gdy stoi niżej niż ta elewacja (od 0 do 90 stopni); puste: 90, cały sektor.</source>
        <translation>A satellite in the sector is blocked when it stands lower than this elevation (0 to 90 degrees); empty: 90, the whole sector.</translation>
    </message>
    <message>
        <source>Nazwa satelity, np. IOR albo I-4 F1; żadne jej słowo nie może być liczbą.</source>
        <translation>Satellite name, e.g. IOR or I-4 F1; no word of it may be a number.</translation>
    </message>
    <message>
        <source>Długość geograficzna satelity w stopniach: na wschód dodatnia, na zachód ujemna (np. -54 to 54° W), od -180 do 180.</source>
        <translation>The satellite&apos;s longitude in degrees: east positive, west negative (e.g. -54 is 54° W), from -180 to 180.</translation>
    </message>
    <message>
        <source>Dowolny opis, np. od kiedy satelita zajmuje tę pozycję; może być pusty.</source>
        <translation>Any note, e.g. since when the satellite has held this slot; may be empty.</translation>
    </message>
    <message>
        <source>Wpisy są poprawne.</source>
        <translation>The entries are correct.</translation>
    </message>
    <message>
        <source>Błędy: brak</source>
        <translation>Errors: none</translation>
    </message>
    <message>
        <source>Błędy: %1</source>
        <translation>Errors: %1</translation>
    </message>
    <message>
        <source>Brak aktualnego kursu statku: widać same strefy. Satelity pojawią się, gdy nadejdzie kurs.</source>
        <translation>No current heading: the zones alone are shown. The satellites will appear when a heading arrives.</translation>
    </message>
    <message>
        <source>Brak aktualnej pozycji i kursu statku: widać same strefy. Satelity pojawią się, gdy nadejdą pozycja i kurs.</source>
        <translation>No current position and heading: the zones alone are shown. The satellites will appear when a position and heading arrive.</translation>
    </message>
    <message>
        <source>Satelity dla bieżącej pozycji i kursu %1°, ze strefami i maską jak wpisane: zielony do użycia, czerwony zasłonięty, pomarańczowy poniżej maski, pusty pod horyzontem.</source>
        <translation>Satellites for the current position and heading %1°, with the zones and mask as typed: green usable, red blocked, orange below the mask, hollow below the horizon.</translation>
    </message>
    <message>
        <source>brak</source>
        <comment>no elements</comment>
        <translation>none</translation>
    </message>
    <message>
        <source>Satelita stoi na swojej długości geograficznej na orbicie geostacjonarnej.</source>
        <translation>The satellite stands on its longitude on the geostationary orbit.</translation>
    </message>
    <message>
        <source>Elementy orbitalne z %1, numer katalogowy %2.</source>
        <translation>Orbital elements of %1, catalogue number %2.</translation>
    </message>
    <message>
        <source>Puste: kołowa (satelity pasma L). Dla polaryzacji liniowej (pasmo Ku): liniowa, z własnym przesunięciem satelity w stopniach, np. liniowa 3,5.</source>
        <translation>Empty: circular (L-band satellites). For linear polarisation (Ku band): linear, with the satellite&apos;s own offset in degrees, e.g. linear 3,5.</translation>
    </message>
    <message>
        <source>Wiek elementów orbitalnych satelity, które podaje import; bez nich satelita stoi na swojej długości geograficznej. Starsze niż 30 dni są oznaczone.</source>
        <translation>The age of the satellite&apos;s orbital elements, which an import gives; without them the satellite stands on its longitude. Those over 30 days old are marked.</translation>
    </message>
    <message>
        <source>Importuj elementy orbitalne</source>
        <translation>Import orbital elements</translation>
    </message>
    <message>
        <source>Elementy orbitalne (*.tle *.txt *.2le *.3le *.xml *.csv *.json);;Wszystkie pliki (*)</source>
        <translation>Orbital elements (*.tle *.txt *.2le *.3le *.xml *.csv *.json);;All files (*)</translation>
    </message>
    <message>
        <source>brak pozycji</source>
        <comment>the elements give none</comment>
        <translation>no position</translation>
    </message>
    <message>
        <source>Gdzie elementy orbitalne stawiają satelitę teraz: długość geograficzna punktu pod nim, a przy orbicie nachylonej także, do jakiej szerokości geograficznej odchodzi na północ i południe w ciągu doby. Ocenia się go tam, a nie na długości z listy.</source>
        <translation>Where the orbital elements put the satellite now: the longitude of the point below it and, for an inclined orbit, the latitude it reaches north and south over the day. It is judged there, not at the longitude on the list.</translation>
    </message>
</context>
<context>
    <name>voyage::TimelineView</name>
    <message>
        <source>Wykres elewacji satelitów</source>
        <translation>Satellite elevation chart</translation>
    </message>
</context>
<context>
    <name>voyage::VoyageWindow</name>
    <message>
        <source>Otwórz plik trasy RTZ albo GPX („Otwórz trasę…”): okno pokaże, którego satelity antena może używać na każdym odcinku podróży.</source>
        <translation>Open an RTZ or GPX route file (“Open route…”): the window will show which satellite the antenna can use on each leg of the voyage.</translation>
    </message>
    <message>
        <source>Wczytywanie pliku %1…</source>
        <translation>Reading the file %1…</translation>
    </message>
    <message>
        <source>Najpierw otwórz plik trasy („Otwórz trasę…”).</source>
        <translation>First open a route file (“Open route…”).</translation>
    </message>
    <message>
        <source>Obliczanie planu…</source>
        <translation>Working out the plan…</translation>
    </message>
    <message>
        <source>Ustawienia anteny się zmieniły: obliczanie na nowo…</source>
        <translation>The antenna settings have changed: working it out again…</translation>
    </message>
    <message>
        <source>Ustawienia anteny się zmieniły: obliczanie planu na nowo…</source>
        <translation>The antenna settings have changed: working out the plan again…</translation>
    </message>
    <message>
        <source>Obliczenia przerwane; widać poprzedni plan.</source>
        <translation>Calculation cancelled; the previous plan is shown.</translation>
    </message>
    <message>
        <source>Obliczenia przerwane.</source>
        <translation>Calculation cancelled.</translation>
    </message>
    <message>
        <source>%1 Wpisz czas wyjścia z pierwszego punktu (UTC) i prędkość w węzłach, a potem kliknij „Przelicz”.</source>
        <translation>%1 Enter the departure from the first waypoint (UTC) and the speed in knots, then click “Recalculate”.</translation>
    </message>
    <message>
        <source>%1 Widać poprzedni plan, bez zmian.</source>
        <translation>%1 The previous plan is shown, unchanged.</translation>
    </message>
    <message>
        <source>Trasa nie ma czasów w pliku: plan liczony od wyjścia %1 UTC z prędkością %2 w.</source>
        <translation>The route file has no times: plan worked out from departure %1 UTC at %2 kn.</translation>
    </message>
    <message>
        <source>brak zdarzeń: cały czas ten sam satelita</source>
        <translation>no events: the same satellite all the way</translation>
    </message>
    <message>
        <source>Plan trasy %1: %2</source>
        <translation>Plan of route %1: %2</translation>
    </message>
    <message>
        <source>nie wybrano pliku</source>
        <translation>no file chosen</translation>
    </message>
    <message>
        <source>%1 — %2 punkt, plik %3 (%4)</source>
        <translation>%1 — %2 waypoint, file %3 (%4)</translation>
    </message>
    <message>
        <source>%1 — %2 punkty, plik %3 (%4)</source>
        <translation>%1 — %2 waypoints, file %3 (%4)</translation>
    </message>
    <message>
        <source>%1 — %2 punktów, plik %3 (%4)</source>
        <translation>%1 — %2 waypoints, file %3 (%4)</translation>
    </message>
    <message>
        <source>z czasami przejścia</source>
        <translation>with passage times</translation>
    </message>
    <message>
        <source>bez czasów przejścia</source>
        <translation>without passage times</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problem</translation>
    </message>
    <message>
        <source>Komunikat</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>%1 UTC, %2 Mm od wyjścia</source>
        <translation>%1 UTC, %2 NM from departure</translation>
    </message>
    <message>
        <source>%1, kurs nad dnem %2°</source>
        <translation>%1, course over ground %2°</translation>
    </message>
    <message>
        <source>%1: elewacja %2°, azymut %3°, od dziobu %4° — %5</source>
        <translation>%1: elevation %2°, azimuth %3°, from bow %4° — %5</translation>
    </message>
    <message>
        <source>Satelita do użycia: %1</source>
        <translation>Satellite to use: %1</translation>
    </message>
    <message>
        <source>Otwórz trasę</source>
        <translation>Open route</translation>
    </message>
    <message>
        <source>Trasy RTZ i GPX (*.rtz *.RTZ *.gpx *.GPX);;RTZ (*.rtz *.RTZ);;GPX (*.gpx *.GPX);;Wszystkie pliki (*)</source>
        <translation>RTZ and GPX routes (*.rtz *.RTZ *.gpx *.GPX);;RTZ (*.rtz *.RTZ);;GPX (*.gpx *.GPX);;All files (*)</translation>
    </message>
    <message>
        <source>Eksport %1</source>
        <translation>Export %1</translation>
    </message>
    <message>
        <source>Nie ma planu do zapisania: najpierw otwórz trasę.</source>
        <translation>No plan to save: open a route first.</translation>
    </message>
    <message>
        <source>Nie udało się utworzyć dokumentu PDF.</source>
        <translation>The PDF document could not be made.</translation>
    </message>
    <message>
        <source>Nie udało się zapisać pliku %1: %2.</source>
        <translation>The file %1 could not be written: %2.</translation>
    </message>
    <message>
        <source>Zapisano plan w pliku %1.</source>
        <translation>Plan saved in the file %1.</translation>
    </message>
    <message>
        <source>Zapisano %1 próbkę w pliku %2.</source>
        <translation>%1 sample saved in the file %2.</translation>
    </message>
    <message>
        <source>Zapisano %1 próbki w pliku %2.</source>
        <translation>%1 samples saved in the file %2.</translation>
    </message>
    <message>
        <source>Zapisano %1 próbek w pliku %2.</source>
        <translation>%1 samples saved in the file %2.</translation>
    </message>
</context>
<context>
    <name>worldmap::WorldMapView</name>
    <message>
        <source>Statek</source>
        <translation>Ship</translation>
    </message>
    <message>
        <source>Mapa świata</source>
        <translation>World map</translation>
    </message>
    <message>
        <source>Bez podpisu na mapie (zabrakło miejsca): %1.</source>
        <translation>Not labelled on the map (no room): %1.</translation>
    </message>
    <message>
        <source>%1 punkt</source>
        <translation>%1 point</translation>
    </message>
    <message>
        <source>%1 punkty</source>
        <translation>%1 points</translation>
    </message>
    <message>
        <source>%1 punktów</source>
        <translation>%1 points</translation>
    </message>
    <message>
        <source>%1 i %2</source>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <source>Mapa całego świata.</source>
        <translation>Map of the whole world.</translation>
    </message>
    <message>
        <source>Mapa od %1 do %2 i od %3 do %4.</source>
        <translation>Map from %1 to %2 and from %3 to %4.</translation>
    </message>
    <message>
        <source>Trasa z %1 do %2 (%3).</source>
        <translation>Route from %1 to %2 (%3).</translation>
    </message>
    <message>
        <source>Trasa „%1” z %2 do %3 (%4).</source>
        <translation>Route “%1” from %2 to %3 (%4).</translation>
    </message>
    <message>
        <source>%1 nad %2</source>
        <translation>%1 above %2</translation>
    </message>
    <message>
        <source>Satelity, każdy nad punktem na równiku: %1.</source>
        <translation>Satellites, each above a point on the equator: %1.</translation>
    </message>
    <message>
        <source>Kontury zasięgu przy elewacji %1.</source>
        <translation>Coverage contours at elevation %1.</translation>
    </message>
    <message>
        <source>Statek: %1.</source>
        <translation>Ship: %1.</translation>
    </message>
    <message>
        <source>Statek: %1, poza widokiem.</source>
        <translation>Ship: %1, out of view.</translation>
    </message>
    <message>
        <source>Znaczniki: %1.</source>
        <translation>Markers: %1.</translation>
    </message>
</context>
</TS>
