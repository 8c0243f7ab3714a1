// The World Magnetic Model 2025 against NOAA's own test values, the
// decimal year, the declination at a time, the poles, the model's text
// read whole or not at all, and the magnetic azimuth.
#include "magnetic/model.h"
#include "wmmtestvalues.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

using language::Language;

constexpr double kDay = 86400.0;

// The smaller angle between two directions, degrees.
double angleGap(double a, double b) { return std::abs(std::remainder(a - b, 360.0)); }

// Seconds since 1970-01-01T00:00Z of a UTC date and time (days from civil,
// the proleptic Gregorian calendar).
double utc(int year, int month, int day, int hour = 0, int minute = 0, int second = 0)
{
    const int y = year - (month <= 2);
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yearOfEra = y - era * 400;
    const int dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    const double days = era * 146097.0 + dayOfEra - 719468.0;
    return days * kDay + hour * 3600.0 + minute * 60.0 + second;
}

const magnetic::Model &model()
{
    const magnetic::Model *built = magnetic::worldMagneticModel();
    if (!built)
        std::abort();  // BuiltInModelIsWhole says why
    return *built;
}

TEST(MagneticModel, BuiltInModelIsWhole)
{
    const magnetic::Model *built = magnetic::worldMagneticModel();
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(built->name(), "WMM2025");
    EXPECT_EQ(built->epoch(), 2025.0);
    EXPECT_EQ(built->validUntil(), 2030.0);
}

// NOAA's test values for 2025 to 2029: date, height above the ellipsoid (km),
// latitude, longitude, then X, Y, Z, H, F (nT), inclination and declination
// (degrees, to two decimals) and the grid variation, which is not used.
TEST(MagneticModel, AgreesWithNoaaTestValues)
{
    const std::string_view csv(reinterpret_cast<const char *>(testdata::kWmmTestValues),
                               testdata::kWmmTestValuesSize);
    std::vector<std::vector<double>> rows;
    std::size_t at = csv.find('\n') + 1;  // past the header
    while (at < csv.size()) {
        const std::size_t end = csv.find('\n', at);
        const std::string line(csv.substr(at, end - at));
        at = end == std::string_view::npos ? csv.size() : end + 1;
        std::vector<double> row;
        for (std::size_t from = 0; from <= line.size();) {
            const std::size_t comma = std::min(line.find(',', from), line.size());
            row.push_back(std::strtod(line.substr(from, comma - from).c_str(), nullptr));
            from = comma + 1;
        }
        ASSERT_EQ(row.size(), 12u) << line;
        rows.push_back(row);
    }
    ASSERT_EQ(rows.size(), 100u);

    for (const std::vector<double> &v : rows) {
        SCOPED_TRACE(testing::Message() << v[0] << ", " << v[1] << " km, " << v[2] << "°, " << v[3] << "°");
        const magnetic::Field field = model().field(v[2], v[3], v[1], v[0]);
        // The components are printed to a millionth of a nT; the model's own
        // uncertainty is about a hundred nT.
        EXPECT_NEAR(field.north, v[4], 1e-3);
        EXPECT_NEAR(field.east, v[5], 1e-3);
        EXPECT_NEAR(field.down, v[6], 1e-3);
        EXPECT_NEAR(field.horizontal, v[7], 1e-3);
        EXPECT_NEAR(field.total, v[8], 1e-3);
        EXPECT_NEAR(field.inclination, v[9], 0.01);
        EXPECT_NEAR(field.declination, v[10], 0.01);
    }
}

TEST(MagneticModel, DecimalYearCountsTheYearsOwnLength)
{
    struct Case {
        const char *what;
        double seconds;
        double year;
    };
    const Case cases[] = {
        {"the epoch", utc(2025, 1, 1), 2025.0},
        {"the start of 1970", 0.0, 1970.0},
        {"midsummer of a leap year", utc(2028, 7, 1), 2028.0 + 182.0 / 366.0},
        {"noon of 2 July, mid-2027", utc(2027, 7, 2, 12), 2027.5},
        {"the last second of 2029", utc(2029, 12, 31, 23, 59, 59), 2030.0 - 1.0 / (365.0 * kDay)},
        {"before 1970", utc(1969, 12, 31, 12), 1969.0 + 364.5 / 365.0},
        {"1 March 2000, a leap century", utc(2000, 3, 1), 2000.0 + 60.0 / 366.0},
        {"1 March 2100, no leap year", utc(2100, 3, 1), 2100.0 + 59.0 / 365.0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(magnetic::decimalYear(c.seconds), c.year, 1e-11);
    }
    EXPECT_LT(magnetic::decimalYear(utc(2029, 12, 31, 23, 59, 59)), 2030.0);
}

TEST(MagneticModel, DeclinationAtATimeAndWhetherTheModelHasExpired)
{
    // NOAA's test value at sea level: 2027.5, 13° S 59° W, D = −17.49°.
    const std::optional<magnetic::Declination> midway = magnetic::declinationAt(-13, -59, utc(2027, 7, 2, 12));
    ASSERT_TRUE(midway);
    EXPECT_NEAR(midway->degrees, -17.49, 0.01);
    EXPECT_FALSE(midway->expired);
    EXPECT_EQ(midway->model, "WMM2025");

    const std::optional<magnetic::Declination> lastSecond = magnetic::declinationAt(54.5, 18.7, utc(2029, 12, 31, 23, 59, 59));
    const std::optional<magnetic::Declination> expired = magnetic::declinationAt(54.5, 18.7, utc(2030, 1, 1));
    const std::optional<magnetic::Declination> later = magnetic::declinationAt(54.5, 18.7, utc(2032, 6, 1));
    ASSERT_TRUE(lastSecond && expired && later);
    EXPECT_FALSE(lastSecond->expired);
    EXPECT_TRUE(expired->expired);
    EXPECT_TRUE(later->expired);
    // Still given, carried on by the secular variation: Gdańsk's declination
    // grows by about a tenth of a degree a year.
    EXPECT_NEAR(expired->degrees, lastSecond->degrees, 1e-6);
    EXPECT_NEAR(expired->degrees, model().field(54.5, 18.7, 0, 2030.0).declination, 1e-12);
    EXPECT_GT(later->degrees, expired->degrees);
    EXPECT_LT(later->degrees - expired->degrees, 1.0);
}

TEST(MagneticModel, AtThePolesTheDeclinationTurnsWithTheMeridian)
{
    // At a pole the horizontal field is one vector, and "north" is the
    // direction along the meridian of the longitude given: the declination
    // turns with the longitude, one way at the North Pole and the other at
    // the South Pole, and runs on into its values close to the pole.
    for (const double pole : {90.0, -90.0}) {
        SCOPED_TRACE(pole > 0 ? "North Pole" : "South Pole");
        const magnetic::Field atZero = model().field(pole, 0, 0, 2026.0);
        for (const double longitude : {-150.0, -45.0, 0.0, 30.0, 90.0, 179.0}) {
            SCOPED_TRACE(longitude);
            const magnetic::Field at = model().field(pole, longitude, 0, 2026.0);
            EXPECT_TRUE(std::isfinite(at.declination));
            EXPECT_LT(angleGap(at.declination, atZero.declination + (pole > 0 ? longitude : -longitude)), 1e-9);
            EXPECT_NEAR(at.horizontal, atZero.horizontal, 1e-6);
            EXPECT_NEAR(at.down, atZero.down, 1e-6);
            const magnetic::Field near = model().field(pole > 0 ? pole - 1e-7 : pole + 1e-7, longitude, 0, 2026.0);
            EXPECT_LT(angleGap(at.declination, near.declination), 1e-3);
        }
    }
}

TEST(MagneticModel, RejectsALatitudeOffTheGlobe)
{
    EXPECT_THROW(model().field(90.5, 0, 0, 2026), std::domain_error);
    EXPECT_THROW(model().field(std::nan(""), 0, 0, 2026), std::domain_error);
}

// A model text of the right form, with made-up coefficients, which the
// cases below damage one line at a time.
std::string assetText()
{
    std::string text = "# a comment\nmodel WMM2025 2025.0 2030.0\n";
    for (int n = 1; n <= 12; ++n) {
        for (int m = 0; m <= n; ++m)
            text += std::to_string(n) + " " + std::to_string(m) + " 1.5 " + (m ? "-2.0" : "0.0") + " 0.1 " +
                    (m ? "0.2" : "0.0") + "\n";
    }
    return text;
}

std::string replaced(std::string text, std::string_view from, std::string_view to)
{
    const std::size_t at = text.find(from);
    if (at == std::string::npos)
        std::abort();
    return text.replace(at, from.size(), to);
}

TEST(MagneticModel, ReadsAModelWholeOrSaysWhereItIsDamaged)
{
    const std::string good = assetText();
    const magnetic::ModelReading read = magnetic::readModel(good, "model.txt");
    ASSERT_TRUE(read.model) << read.problem;
    EXPECT_EQ(read.problem, "");
    // Windows line ends and blank lines read the same.
    std::string crlf;
    for (const char c : good)
        crlf += c == '\n' ? std::string("\r\n\r\n") : std::string(1, c);
    const magnetic::ModelReading readCrlf = magnetic::readModel(crlf, "model.txt");
    ASSERT_TRUE(readCrlf.model) << readCrlf.problem;
    EXPECT_EQ(readCrlf.model->field(10, 20, 0, 2027).total, read.model->field(10, 20, 0, 2027).total);

    struct Case {
        const char *what;
        std::string text;
        const char *polish;
    };
    const Case cases[] = {
        {"nothing", "", "model.txt: brak wiersza „model” z nazwą modelu, jego epoką i końcem ważności."},
        {"comments only", "# model\n\n", "model.txt: brak wiersza „model” z nazwą modelu, jego epoką i końcem ważności."},
        {"coefficients before the model line", "1 0 1.5 0.0 0.1 0.0\n" + good,
         "model.txt, wiersz 1: oczekiwano wiersza „model”, a jest „1 0 1.5 0.0 0.1 0.0”."},
        {"no end of validity", replaced(good, " 2030.0", ""), "model.txt, wiersz 2: brak pola „koniec ważności”."},
        {"an epoch with a comma", replaced(good, "2025.0", "2025,0"),
         "model.txt, wiersz 2: pole „epoka” nie jest liczbą: „2025,0”."},
        {"valid before the epoch", replaced(good, "2030.0", "2020.0"),
         "model.txt, wiersz 2: koniec ważności 2020.0 nie jest późniejszy niż epoka 2025.0."},
        {"a field too many", replaced(good, "2030.0", "2030.0 x"),
         "model.txt, wiersz 2: zbędne pole „x” na końcu wiersza."},
        {"a coefficient cut short", replaced(good, "\n12 12 1.5 -2.0 0.1 0.2", "\n12 12 1.5 -2.0 0.1"),
         "model.txt, wiersz 92: brak pola „dh/dt”."},
        {"a coefficient not a number", replaced(good, "\n3 1 1.5", "\n3 1 1.5e"),
         "model.txt, wiersz 9: pole „g” nie jest liczbą: „1.5e”."},
        {"an infinite coefficient", replaced(good, "\n3 1 1.5 -2.0", "\n3 1 1.5 inf"),
         "model.txt, wiersz 9: pole „h” nie jest liczbą: „inf”."},
        {"a degree that is no number", replaced(good, "\n3 1 ", "\nthree 1 "),
         "model.txt, wiersz 9: pole „stopień” nie jest liczbą: „three”."},
        {"degree 13", replaced(good, "\n12 12 ", "\n13 12 "),
         "model.txt, wiersz 92: stopnia 13 i rzędu 12 nie ma w modelu (stopień od 1 do 12, rząd od 0 do stopnia)."},
        {"an order above the degree", replaced(good, "\n3 3 ", "\n3 4 "),
         "model.txt, wiersz 11: stopnia 3 i rzędu 4 nie ma w modelu (stopień od 1 do 12, rząd od 0 do stopnia)."},
        {"a coefficient given twice", replaced(good, "\n3 3 ", "\n3 2 "),
         "model.txt, wiersz 11: współczynniki stopnia 3 i rzędu 2 są podane drugi raz."},
        {"h of order 0", replaced(good, "\n5 0 1.5 0.0", "\n5 0 1.5 0.5"),
         "model.txt, wiersz 17: pole „h” musi być zerem dla rzędu 0."},
        {"a coefficient missing", replaced(good, "\n7 4 1.5 -2.0 0.1 0.2", ""),
         "model.txt: brak współczynników stopnia 7 i rzędu 4."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const magnetic::ModelReading damaged = magnetic::readModel(c.text, "model.txt");
        EXPECT_FALSE(damaged.model);
        EXPECT_EQ(damaged.problem, c.polish);
    }

    // The same in English.
    EXPECT_EQ(magnetic::readModel(replaced(good, "\n3 1 1.5", "\n3 1 1.5e"), "model.txt", Language::English).problem,
              "model.txt, line 9: the field “g” is not a number: “1.5e”.");
    EXPECT_EQ(magnetic::readModel(replaced(good, "\n7 4 1.5 -2.0 0.1 0.2", ""), "model.txt", Language::English).problem,
              "model.txt: the coefficients of degree 7 and order 4 are missing.");
}

TEST(MagneticModel, MagneticAzimuthIsTheTrueOneLessTheDeclination)
{
    struct Case {
        double azimuth, declination, magnetic;
    };
    const Case cases[] = {
        {214.0, 5.5, 208.5},
        {2.0, 5.0, 357.0},     // across north, declination east
        {358.0, -5.0, 3.0},    // across north, declination west
        {0.0, 0.0, 0.0},
        {360.0, 0.0, 0.0},     // the calculator's 360 is north
        {10.0, 10.0, 0.0},
        {180.0, -179.0, 359.0},
        {0.0, 1e-14, 0.0},     // just below zero: 0, never 360
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.azimuth << " less " << c.declination);
        const double magnetic = magnetic::magneticAzimuth(c.azimuth, c.declination);
        EXPECT_NEAR(magnetic, c.magnetic, 1e-9);
        EXPECT_GE(magnetic, 0.0);
        EXPECT_LT(magnetic, 360.0);
    }
}

} // namespace
