/*
 * Checks that calc::words::shown() keeps the logic's results as they are for Polish and rewrites
 * them for English, and that both error texts come out worded in the language asked for.
 */
#include "calculator/calculatorlogic.h"
#include "calculator/words.h"

#include <gtest/gtest.h>

using language::Language;

// What the calculator's logic writes, as its window shows it in each language.
TEST(CalculatorWords, EachTextOfTheLogicInBothLanguages)
{
    struct Case {
        std::string text, polish, english;
    };
    // In English " st." becomes "°" and takes the blank before it along, while a leading blank, a
    // minus sign, the decimal comma and the hemisphere stay: " 5 st. 0 min. South" gives " 5° 0
    // min. South". Dashes and the empty text pass unchanged.
    const Case cases[] = {
        {std::string(calc::texts::entryError), "Wystąpił błąd podczas wprowadzania pozycji !!!",
         "Error while entering the position !!!"},
        {std::string(calc::texts::lowElevation), "Za mały kąt elewacji. Proponuję wybrać innego satelitę !!!",
         "Elevation too low. Better choose another satellite !!!"},
        {"21 st.", "21 st.", "21°"},
        {"-5 st.", "-5 st.", "-5°"},
        {"54 st. 30,0 min. North", "54 st. 30,0 min. North", "54° 30,0 min. North"},
        {"180 st. 59,9 min. West", "180 st. 59,9 min. West", "180° 59,9 min. West"},
        {" 5 st. 0 min. South", " 5 st. 0 min. South", " 5° 0 min. South"},
        {"----", "----", "----"},
        {"-----", "-----", "-----"},
        {"", "", ""},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(calc::words::shown(c.text, Language::Polish), c.polish) << c.text;
        EXPECT_EQ(calc::words::shown(c.text, Language::English), c.english) << c.text;
    }
}
