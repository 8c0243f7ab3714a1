// The voyage plan in words, in the windows' language (Polish or English,
// language::current(), as Qt's translators have it when called): times in
// UTC, durations, numbers, the events of the look-ahead and its summary, as
// the window, its pictures and its PDF page show them. Numbers keep the
// regional decimal separator in either language.
#pragma once

#include "pointing/configuration.h"
#include "voyage/lookahead.h"
#include "voyage/timing.h"

#include <QString>

#include <cstddef>
#include <optional>

namespace voyage {

// "05.09.2027 14:00": UTC, to the nearest minute.
QString utcMinuteText(double utcSeconds);
// "5 wrz" and, with the year, "5 wrz 2027" ("5 Sep 2027"): the UTC date.
QString dayText(double utcSeconds, bool withYear = false);
// "14:00": the UTC time of day, to the nearest minute.
QString clockText(double utcSeconds);
// "45 min", "4 h 20 min", "3 d 4 h 05 min": whole minutes.
QString durationText(double seconds);
// "42,1" with the given decimal separator; "-0,0" is "0,0".
QString tenthsText(double value, const QString &separator);
// "5" or "7,5": whole numbers without a fraction, others to a tenth.
QString shortText(double value, const QString &separator);
// "38 504": a count with its thousands apart.
QString countText(std::size_t count);
// Of three whole phrases, the one a count takes in Polish: 1 `one`, 2–4 (not
// 12–14) `few`, else `many`. Their English has the singular in `one` and
// the plural in the others.
QString counted(std::size_t count, const QString &one, const QString &few, const QString &many);

// "„Kanał La Manche – Singapur”" (in English “…”), or "bez nazwy" for a
// route without one.
QString routeName(const Route &route);

// A satellite of the result's installation by its place; "brak" for none.
QString satelliteName(const AheadResult &result, std::optional<std::size_t> index);

// What happens, without the time and the place: "zmiana satelity AOR-E →
// IOR", "brak satelity od 05.09.2027 14:00 do 05.09.2027 18:20 (4 h 20 min):
// IOR w strefie „Maszt”", "kalkulator przestaje podawać AOR-W".
QString eventText(const AheadResult &result, const AheadEvent &event);

// The route's file, format, waypoints and length, where its times come
// from and the step: "Plik trasa.rtz (RTZ 1.2), 14 punktów, 6 512 Mm; czasy
// z pliku; krok 10 min."
QString routeText(const TimedRoute &route, const std::optional<Departure> &departure, double stepMinutes,
                  const QString &separator);

// The mask, the zones and the satellites: "Maska elewacji 5°; strefy
// zasłonięte: Maszt 350°–10° poniżej 90°; satelity: AOR-E 15,5° W, …".
QString installationText(const pointing::Installation &installation, const QString &separator);

// One line: from when to when, the samples and their step, the hand-overs,
// the stretches without a satellite and the satellite at either end.
QString summaryText(const AheadResult &result, const QString &separator);

} // namespace voyage
