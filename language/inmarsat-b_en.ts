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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Źródło &amp;danych:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Przyjmuj zdania &amp;bez sumy kontrolnej (starsze urządzenia)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zdanie bez „*hh” na końcu może mieć przekłamaną cyfrę, której nic nie wykryje. Włącz tylko dla urządzenia, które nie wysyła sum kontrolnych.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Postać: serial:PORT[@SZYBKOŚĆ], tcp:HOST:PORT, udp:[ADRES:]PORT,
gpsd[:HOST[:PORT]], signalk[:HOST[:PORT]] albo file:ŚCIEŻKA;
np. serial:/dev/ttyUSB0@4800, serial:COM3, tcp:192.168.1.10:10110.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Połącz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Rozłącz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stan połączenia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Źródło:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stan:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zdania poprawne:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zdania odrzucone:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ostatnie dane:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ostatnia pozycja:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Zamknij</source>
        <translation type="unfinished"></translation>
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
    <name>TrackingWindow</name>
    <message>
        <source>Śledzenie satelitów</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Połączenie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Źródło:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stan:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odrzucone:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pozycja statku</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Szerokość:</source>
        <translation type="unfinished">Latitude:</translation>
    </message>
    <message>
        <source>Długość:</source>
        <translation type="unfinished">Long.:</translation>
    </message>
    <message>
        <source>Czas UTC:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odebrana:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kurs rzeczywisty:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kurs odebrany:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dane aktualne.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Niebo wokół statku</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kąty anteny</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Satelita</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elewacja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Azymut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Od dziobu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nad horyzontem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kalkulator:
elewacja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kalkulator:
azymut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elewacja i azymut: kąty rzeczywiste na elipsoidzie WGS-84; od dziobu: w prawo od kursu rzeczywistego. Stan: czy antena może używać satelity (maska elewacji, strefy zasłonięte). Kalkulator: to, co pokazuje okno kalkulatora dla tej samej pozycji.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strefy za&amp;słonięte…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Połączenie &amp;NMEA…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Zamknij</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VoyageWindow</name>
    <message>
        <source>Plan podróży</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Otwórz trasę…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plik trasy RTZ (1.0–1.2) albo GPX z planu podróży.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trasa:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nie wybrano pliku</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Własny czas wyjścia i prędkość</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zamiast czasów z pliku: statek wychodzi z pierwszego punktu o podanym czasie i płynie całą trasę z podaną prędkością. Trasa bez czasów w pliku wymaga ich zawsze.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wy&amp;jście (UTC):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Czas wyjścia z pierwszego punktu, UTC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P&amp;rędkość (w):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prędkość w węzłach</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Krok (min):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Krok w minutach</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Co ile minut sprawdzać satelity; krótszy krok dokładniej umieszcza zdarzenia.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Przelicz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Komunikat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Zdarzenia:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zdarzenia podróży</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Czas UTC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pozycja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zdarzenie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elewacja satelitów; oś poz&amp;ioma:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oś pozioma wykresu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>czas UTC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>droga od wyjścia (Mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Podsumowanie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eksport P&amp;DF…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plan na jednej stronie A4: mapa, wykres i zdarzenia.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eksport &amp;CSV…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wszystkie próbki planu: czas, pozycja i kąty do każdego satelity, dla arkusza kalkulacyjnego.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Postęp obliczeń</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Anuluj</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Przerywa obliczenia; zostaje poprzedni plan.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Za&amp;mknij</source>
        <translation type="unfinished"></translation>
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
        <source>Kolumny: nazwa satelity, długość geograficzna w stopniach (na wschód dodatnia, na zachód ujemna), opis.</source>
        <translation>Columns: satellite name, longitude in degrees (east positive, west negative), note.</translation>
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
