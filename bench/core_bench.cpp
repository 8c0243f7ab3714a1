// Timings of the calculator: reading a number, one position entry, one look
// angle, and one whole handler through the real window.
#include "calculator/aziel.h"
#include "calculator/calcvalue.h"
#include "calculator/memorywindow.h"
#include "platform/messageboxes.h"
#include "ui_aziel.h"

#include <QApplication>
#include <benchmark/benchmark.h>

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
    Ui::Tazimuth &ui = window.controls();
    ui.Edit1->setText("54");
    ui.Edit2->setText("30");
    ui.RadioButton1->click();
    ui.Edit3->setText("018");
    ui.Edit4->setText("40");
    ui.RadioButton4->click();
    for (auto _ : state) {
        ui.aore->setChecked(false);
        ui.aore->setEnabled(true);
        ui.aore->setChecked(true);
    }
    if (ui.azymutaore->text() != QStringLiteral("214 st."))
        state.SkipWithError("the window computed another azimuth");
}
BENCHMARK(WindowHandler);

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
