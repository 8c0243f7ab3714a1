// Timings of the calculator: reading a number, one position entry, one look
// angle, and one whole handler through the real window.
#include "calculator/aziel.h"
#include "calculator/calcvalue.h"
#include "calculator/memorywindow.h"
#include "platform/messageboxes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <benchmark/benchmark.h>

#include "offscreenmain.h"  // main()

namespace {

void TextToNumber(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(calc::textToNumber("59,9", ","));
}
BENCHMARK(TextToNumber);

void HemisphereEntry(benchmark::State &state)
{
    calc::CalculatorState calculator;
    calc::MemoryWindow window(calculator);
    window.type(calc::Edit::LonDegrees, "018");
    window.type(calc::Edit::LonMinutes, "40");
    for (auto _ : state) {
        window.uncheckHemispheres();
        window.clickHemisphere(calc::Hemisphere::East);
    }
}
BENCHMARK(HemisphereEntry);

void LookAngle(benchmark::State &state)
{
    calc::CalculatorState calculator;
    calc::MemoryWindow window(calculator);
    window.type(calc::Edit::LatDegrees, "54");
    window.type(calc::Edit::LatMinutes, "30");
    window.clickHemisphere(calc::Hemisphere::North);
    window.type(calc::Edit::LonDegrees, "018");
    window.type(calc::Edit::LonMinutes, "40");
    window.clickHemisphere(calc::Hemisphere::East);
    for (auto _ : state) {
        window.setSatelliteChecked(calc::Satellite::AorE, false);
        window.setSatelliteEnabled(calc::Satellite::AorE, true);
        window.clickSatellite(calc::Satellite::AorE);
    }
}
BENCHMARK(LookAngle);

// Ticking AOR-E in the real calculator window: the guarded handler, the
// computation and the two result labels.
void WindowHandler(benchmark::State &state)
{
    Tazimuth window;
    const auto edit = [&window](const char *name) { return window.findChild<QLineEdit *>(QLatin1String(name)); };
    const auto button = [&window](const char *name) { return window.findChild<QAbstractButton *>(QLatin1String(name)); };
    edit("Edit1")->setText("54");
    edit("Edit2")->setText("30");
    button("RadioButton1")->click();
    edit("Edit3")->setText("018");
    edit("Edit4")->setText("40");
    button("RadioButton4")->click();
    QAbstractButton *aore = button("aore");
    for (auto _ : state) {
        aore->setChecked(false);
        aore->setEnabled(true);
        aore->setChecked(true);
    }
    if (window.findChild<QLabel *>(QStringLiteral("azymutaore"))->text() != QStringLiteral("214 st."))
        state.SkipWithError("the window computed another azimuth");
}
BENCHMARK(WindowHandler);

} // namespace
