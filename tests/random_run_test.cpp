// A random run through the windows: tens of thousands of random clicks,
// texts and keys sent to whatever windows are visible, with the program's
// rules checked after every single event.
//
// INMARSAT_RANDOM_SEED chooses the seed and INMARSAT_RANDOM_EVENTS the
// number of events. A failure (a broken rule, or a sanitizer's report) names
// both, the event at which it happened and the events that led to it, so
// that the run can be replayed up to it. The events follow from the seed
// alone; only which window the platform activates when another one hides
// may differ between runs, and each event first brings its own window to
// the front, so that a replay rarely strays from the course of the run.
// "End the program" ends one round; the next round starts a fresh program.
#include "calculator/aziel.h"
#include "calculator/calculatorlogic.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/regionalseparator.h"
#include "shell/unit1.h"
#include "shell/unit2.h"
#include "shell/unit3.h"
#include "shell/unit4.h"
#include "shell/unit5.h"
#include "shell/unit6.h"
#include "shell/unit7.h"
#include "windowtest.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>

#include <cstdio>
#include <deque>
#include <cstdlib>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>

// Set when the run dies in a sanitizer report, to tell where it was.
extern "C" void __sanitizer_set_death_callback(void (*callback)(void)) __attribute__((weak));

namespace {

constexpr std::uint64_t kDefaultSeed = 20240611;
constexpr long kDefaultEvents = 30000;

std::uint64_t theSeed = kDefaultSeed;
long theEvent = -1;

// The last events, shown with a failure.
constexpr std::size_t kTrailLength = 40;
std::deque<std::string> &trail()
{
    static std::deque<std::string> events;
    return events;
}

void tellWhere()
{
    std::fprintf(stderr, "random run: the last events:\n");
    for (const std::string &event : trail())
        std::fprintf(stderr, "  %s\n", event.c_str());
    std::fprintf(stderr, "random run: seed %llu, event %ld (replay: INMARSAT_RANDOM_SEED=%llu INMARSAT_RANDOM_EVENTS=%ld)\n",
                 static_cast<unsigned long long>(theSeed), theEvent, static_cast<unsigned long long>(theSeed),
                 theEvent + 1);
}

template <typename Number>
Number fromEnvironment(const char *name, Number fallback)
{
    const QByteArray value = qgetenv(name);
    if (value.isEmpty())
        return fallback;
    bool ok = false;
    const qulonglong n = value.toULongLong(&ok);
    return ok ? static_cast<Number>(n) : fallback;
}

QString fromUtf8(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// Pieces of typed text: digits and separators most of all, then what a
// user should never type.
const QString kPieces[] = {
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "1", "5", "9", ",", ",", ".", "-", "+", "e", "E", " ",
    "ą", "ż", "Ł", "€", "😀", "\u00a0", "\u066b", "\t", QString(QChar(1)), QString(QChar(0x7f)), "\n", "x", "1e99999",
    "-9e9", "60,5", "180", "54", "030", "9e9999999999",
};

// Numbers as a user types them, at and around the limits and the edges of
// the satellites' ranges and windows.
const QString kNumbers[] = {
    "54", "30", "018", "40", "0", "00", "5", "9", "10", "15", "35", "70", "80", "81", "95", "-5", "-9", "60", "59,9",
    "60,5", "30,5", "9,5", "16", "17", "26", "27", "64", "30,1", "95", "96", "98", "102", "104", "124", "125", "134",
    "144", "146", "150", "151", "178", "180", "181", "999", "-9e9", "9e99", "1e2", ",", "-,", "5e", "1e-9",
};

struct KeyPress {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

// Escape, Alt+K and K end the program in most windows; each ends a round.
const KeyPress kKeys[] = {
    {Qt::Key_Tab, {}}, {Qt::Key_Tab, {}}, {Qt::Key_Backtab, Qt::ShiftModifier}, {Qt::Key_Return, {}},
    {Qt::Key_Enter, Qt::KeypadModifier}, {Qt::Key_Escape, {}}, {Qt::Key_Space, {}}, {Qt::Key_Space, {}},
    {Qt::Key_Up, {}}, {Qt::Key_Down, {}}, {Qt::Key_Left, {}}, {Qt::Key_Right, {}}, {Qt::Key_Backspace, {}},
    {Qt::Key_Delete, {}}, {Qt::Key_Home, {}}, {Qt::Key_End, {}}, {Qt::Key_PageDown, {}},
    {Qt::Key_N, Qt::AltModifier}, {Qt::Key_O, Qt::AltModifier}, {Qt::Key_K, Qt::AltModifier},
    {Qt::Key_N, {}}, {Qt::Key_O, {}}, {Qt::Key_K, {}}, {Qt::Key_A, {}}, {Qt::Key_S, Qt::AltModifier},
    {Qt::Key_5, {}}, {Qt::Key_Comma, {}}, {Qt::Key_Minus, {}},
};

class RandomRun {
public:
    explicit RandomRun(std::uint64_t seed) : random_(seed) {}

    // Runs `events` events; returns the failure, or an empty string.
    QString run(long events)
    {
        for (theEvent = 0; theEvent < events; ++theEvent) {
            if (!p_)
                startRound();
            const QString failure = step();
            if (!failure.isEmpty())
                return failure;
            if (p_->endRequests > 0) {
                ++rounds_;
                p_.reset();
            }
        }
        p_.reset();
        return {};
    }

    long rounds() const { return rounds_; }
    const std::map<QString, long> &tally() const { return tally_; }

private:
    // --- the program and its observers ------------------------------------
    void startRound()
    {
        p_ = std::make_unique<ProgramUnderTest>();
        QCoreApplication::processEvents();
        ui_ = std::make_unique<CalculatorControls>(azimuth);
        boxesSeen_ = 0;
        staticLabels_.clear();
        for (QLabel *label : azimuth->findChildren<QLabel *>())
            if (!isDynamic(label))
                staticLabels_[label] = label->text();
        for (auto *button : {ui_->RadioButton1, ui_->RadioButton2, ui_->RadioButton3, ui_->RadioButton4})
            QObject::connect(button, &platform::HemisphereButton::checkedOn, button, [this] { hemisphereClicked_ = true; });
        for (QCheckBox *box : satelliteBoxes())
            QObject::connect(box, &QCheckBox::toggled, box, [this, box](bool on) {
                if (on)
                    ticked_.insert(box);
            });
    }

    std::vector<QCheckBox *> satelliteBoxes() const { return {ui_->aore, ui_->aorw, ui_->ior, ui_->por}; }

    bool isDynamic(QLabel *label) const
    {
        return label == ui_->Label1 || label == ui_->Label2 || resultLabels().count(label);
    }

    std::map<QLabel *, std::pair<int, int>> resultLabels() const
    {
        // The whole degrees each label can show.
        const std::pair<int, int> elevations{3, 90}, azimuths{0, 360};
        return {{ui_->elewacjaaore, elevations}, {ui_->elewacjaaorw, elevations}, {ui_->elewacjaior, elevations},
                {ui_->elewacjapor, elevations},  {ui_->azymutaore, azimuths},     {ui_->azymutaorw, azimuths},
                {ui_->azymutior, azimuths},      {ui_->azymutpor, azimuths}};
    }

    // --- random choices ------------------------------------------------------
    std::size_t below(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random_); }
    template <typename T>
    T pick(const std::vector<T> &v) { return v[below(v.size())]; }

    QString randomText()
    {
        QString text;
        for (std::size_t n = below(9); n > 0; --n)
            text += kPieces[below(std::size(kPieces))];
        return text;
    }

    // In the order of their creation, the same in every run.
    static std::vector<QWidget *> visibleWindows()
    {
        std::vector<QWidget *> windows;
        for (QWidget *w : std::initializer_list<QWidget *>{Form1, Form2, Form3, Form5, Form6, Form7, azimuth, Form4})
            if (w->isVisible())
                windows.push_back(w);
        return windows;
    }

    template <typename Widget>
    static std::vector<Widget *> usable(QWidget *window)
    {
        std::vector<Widget *> found;
        for (Widget *w : window->findChildren<Widget *>())
            if (w->isVisible() && w->isEnabled())
                found.push_back(w);
        return found;
    }

    // Key by key, as a keyboard sends it: a control character or one beyond
    // ASCII comes as a key event that carries only its text.
    static void typeInto(QWidget *widget, const QString &text)
    {
        for (char32_t c : text.toUcs4()) {
            if (c == '\t')
                QTest::keyClick(widget, Qt::Key_Tab);
            else if (c == '\n')
                QTest::keyClick(widget, Qt::Key_Return);
            else if (c >= 0x20 && c < 0x7f)
                QTest::keyClick(widget, static_cast<char>(c));
            else
                QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString::fromUcs4(&c, 1), {});
        }
    }

    // A user clicks or types into the window in front. Which window the
    // platform activates when another one hides may differ from run to run,
    // so the run brings the window of each event to the front itself.
    static void activate(QWidget *window)
    {
        if (QApplication::activeWindow() == window)
            return;
        window->activateWindow();
        QCoreApplication::processEvents();
    }

    // Into an edit as a user gets there: Tab selects the whole text, a click
    // puts the cursor at the end of it.
    static void focusForTyping(QLineEdit *edit, Qt::FocusReason reason)
    {
        edit->setFocus(reason);
        if (reason == Qt::TabFocusReason)
            edit->selectAll();
        else
            edit->end(false);
    }

    static QWidget *keyTarget(QWidget *window)
    {
        return window->focusWidget() ? window->focusWidget() : window;
    }

    // Whatever ends the program ends the round, and a round should see a
    // good many events (a fresh program takes long to build): such a choice
    // is mostly made again, up to three times.
    bool endsTheProgram(QWidget *control) const
    {
        const auto *button = qobject_cast<QAbstractButton *>(control);
        return button && button->text().contains(QStringLiteral("Koniec"));
    }
    bool endsTheProgram(const KeyPress &k, QWidget *target) const
    {
        const bool press = k.key == Qt::Key_Space || k.key == Qt::Key_Return || k.key == Qt::Key_Enter;
        return k.key == Qt::Key_Escape || k.key == Qt::Key_K || (press && endsTheProgram(target));
    }
    template <typename T, typename Ends>
    T pickRarelyEnding(const std::vector<T> &v, Ends ends)
    {
        T chosen = pick(v);
        for (int again = 0; again < 3 && ends(chosen) && below(8) != 0; ++again)
            chosen = pick(v);
        return chosen;
    }

    // --- one event ------------------------------------------------------------
    // Sends one random event; returns what it did, for the failure report.
    QString sendEvent()
    {
        const std::vector<QWidget *> windows = visibleWindows();
        if (windows.empty())
            return {};
        // The calculator gets the most: it is opened often, and when it is
        // open it gets half of the events.
        if (!azimuth->isVisible() && Form1->isVisible() && below(8) == 0) {
            activate(Form1);
            QTest::mouseClick(control(Form1, "Label7"), Qt::LeftButton);
            return "TForm1: click Label7";
        }
        QWidget *window = azimuth->isVisible() && below(2) == 0 ? azimuth : pick(windows);
        activate(window);
        const QString where = window->objectName() + ": ";
        if (window == azimuth) {
            const std::size_t kind = below(100);
            if (kind < 35) {  // a click on what computes
                std::vector<QAbstractButton *> buttons{ui_->RadioButton1, ui_->RadioButton2, ui_->RadioButton3,
                                                       ui_->RadioButton4, ui_->aore, ui_->aorw, ui_->ior, ui_->por,
                                                       ui_->aore, ui_->aorw, ui_->ior, ui_->por, ui_->BitBtn2};
                QAbstractButton *button = pick(buttons);
                QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
                return where + "click " + button->objectName();
            }
            if (kind < 60) {  // a number of the kind a user types, in place of the text
                std::vector<QLineEdit *> edits{ui_->Edit1, ui_->Edit2, ui_->Edit3, ui_->Edit4};
                QLineEdit *edit = pick(edits);
                focusForTyping(edit, Qt::TabFocusReason);
                const QString text = kNumbers[below(std::size(kNumbers))];
                typeInto(edit, text);
                return where + "type \"" + text + "\" into " + edit->objectName();
            }
        }
        const std::size_t kind = below(100);

        if (kind < 30) {  // a click on any control
            std::vector<QWidget *> controls;
            for (QWidget *w : usable<QWidget>(window))
                if (qobject_cast<QAbstractButton *>(w) || qobject_cast<QLineEdit *>(w) || qobject_cast<QLabel *>(w) ||
                    (w->parentWidget() && qobject_cast<QAbstractScrollArea *>(w->parentWidget())))
                    controls.push_back(w);
            if (controls.empty())
                return where + "nothing to click";
            QWidget *control = pickRarelyEnding(controls, [this](QWidget *w) { return endsTheProgram(w); });
            const QPoint at = below(2) == 0 ? control->rect().center()
                                            : QPoint(static_cast<int>(below(std::max(1, control->width()))),
                                                     static_cast<int>(below(std::max(1, control->height()))));
            QTest::mouseClick(control, Qt::LeftButton, {}, at);
            return where + "click " + control->objectName();
        }
        const std::vector<QLineEdit *> edits = usable<QLineEdit>(window);
        if (kind < 65 && !edits.empty()) {  // a text typed into an edit, key by key
            QLineEdit *edit = pick(edits);
            focusForTyping(edit, below(2) ? Qt::TabFocusReason : Qt::MouseFocusReason);
            const QString text = randomText();
            typeInto(edit, text);
            return where + "type \"" + text + "\" into " + edit->objectName();
        }
        if (kind < 70 && !edits.empty()) {  // a text pasted: control characters get in this way
            QLineEdit *edit = pick(edits);
            focusForTyping(edit, Qt::TabFocusReason);
            const QString text = randomText();
            QGuiApplication::clipboard()->setText(text);
            QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
            return where + "paste \"" + text + "\" into " + edit->objectName();
        }
        if (kind < 97 || (window == platform::Form::mainWindow() && below(4) != 0)) {  // a key
            static const std::vector<KeyPress> keys(std::begin(kKeys), std::end(kKeys));
            QWidget *target = keyTarget(window);
            const KeyPress k = pickRarelyEnding(keys, [&](const KeyPress &k) { return endsTheProgram(k, target); });
            QTest::keyClick(target, k.key, k.modifiers);
            return where + QStringLiteral("key %1 (modifiers %2) to ").arg(k.key).arg(k.modifiers.toInt()) +
                   target->objectName();
        }
        // The close box.
        static_cast<platform::Form *>(window)->closeWindow();
        return where + "close box";
    }

    QString step()
    {
        const calc::CalculatorState before = calculatorState;
        hemisphereClicked_ = false;
        ticked_.clear();
        QString did;
        try {
            did = sendEvent();
            QCoreApplication::processEvents();
        } catch (const std::exception &e) {
            return QStringLiteral("an exception reached the event loop: %1").arg(QString::fromUtf8(e.what()));
        } catch (...) {
            return QStringLiteral("an exception reached the event loop");
        }
        trail().push_back(QStringLiteral("%1 %2").arg(theEvent).arg(did).toStdString());
        if (trail().size() > kTrailLength)
            trail().pop_front();
        ++tally_[did.section(QLatin1Char(' '), 1, 1)];
        ++tally_["[" + did.section(QLatin1Char(':'), 0, 0) + "]"];
        if (hemisphereClicked_)
            ++tally_[QStringLiteral("(position clicks)")];
        if (!ticked_.empty())
            ++tally_[QStringLiteral("(satellite ticks)")];
        const std::size_t boxesBefore = boxesSeen_;
        const QString failure = check(before);
        for (std::size_t i = boxesBefore; i < boxesSeen_; ++i)
            ++tally_["(" + p_->recorded.boxes[i].caption + " boxes)"];
        return failure.isEmpty() ? QString() : failure + "\n  after: " + did;
    }

    // --- the rules ------------------------------------------------------------
    QString check(const calc::CalculatorState &before)
    {
        if (visibleWindows().empty() && p_->endRequests == 0)
            return "no window is visible, and the program goes on";

        // Message boxes: only the program's own.
        const auto &boxes = p_->recorded.boxes;
        bool entryFailed = false;
        for (; boxesSeen_ < boxes.size(); ++boxesSeen_) {
            const platform::MessageBoxRequest &box = boxes[boxesSeen_];
            const bool entryError = box.icon == platform::BoxIcon::Error && box.caption == "Error" &&
                                    box.text == fromUtf8(calc::texts::entryError);
            const bool lowElevation = box.icon == platform::BoxIcon::Warning && box.caption == "Warning" &&
                                      box.text == fromUtf8(calc::texts::lowElevation);
            bool report = false;
            for (std::string_view m : {calc::messages::invalidVariantOperation, calc::messages::divisionByZero,
                                       calc::messages::floatDivisionByZero, calc::messages::floatOverflow,
                                       calc::messages::invalidFloatOperation})
                report = report || (box.icon == platform::BoxIcon::Error && box.caption == platform::applicationTitle &&
                                    box.text == fromUtf8(m) + ".");
            if (!entryError && !lowElevation && !report)
                return QStringLiteral("a message box the program does not show: [%1] %2").arg(box.caption, box.text);
            entryFailed = entryFailed || entryError;
        }

        // The calculator state: only a hemisphere click or a satellite tick
        // changes it, a failed entry does not, and each coordinate is whole.
        const calc::CalculatorState &now = calculatorState;
        if (!hemisphereClicked_ && ticked_.empty() && !(now == before))
            return "the calculator state changed without a position click or a satellite tick";
        if (entryFailed && ticked_.empty() && !(now == before))
            return "a failed entry changed the calculator state";
        if (const QString c = checkCoordinate(now.nsLetter, "ns", now.latDeg, now.latMin, now.latTotal, 80, true);
            !c.isEmpty())
            return "latitude: " + c;
        if (const QString c = checkCoordinate(now.ewLetter, "we", now.lonDeg, now.lonMin, now.lonTotal, 180, false);
            !c.isEmpty())
            return "longitude: " + c;

        // The calculator window.
        int checked = 0;
        for (auto *button : {ui_->RadioButton1, ui_->RadioButton2, ui_->RadioButton3, ui_->RadioButton4})
            checked += button->isChecked() ? 1 : 0;
        if (checked > 1)
            return "more than one hemisphere button is checked";
        for (QCheckBox *box : ticked_)
            if (box->isChecked() && box->isEnabled())
                return box->objectName() + " has computed and is still enabled";
        for (QLineEdit *edit : {ui_->Edit1, ui_->Edit2, ui_->Edit3, ui_->Edit4})
            if (edit->text().size() > edit->maxLength())
                return edit->objectName() + " holds more than its length: " + edit->text();
        if (const QString c = checkPositionLine(ui_->Label1, {"North", "South"}, ui_->Edit1->maxLength()); !c.isEmpty())
            return c;
        if (const QString c = checkPositionLine(ui_->Label2, {"West", "East"}, ui_->Edit3->maxLength()); !c.isEmpty())
            return c;
        static const QRegularExpression result(QStringLiteral("^(0|[1-9][0-9]*) st\\.$"));
        for (const auto &[label, range] : resultLabels()) {
            const QString text = label->text();
            if (text.isEmpty())
                continue;
            const auto match = result.match(text);
            const int value = match.hasMatch() ? match.captured(1).toInt() : -1;
            if (!match.hasMatch() || value < range.first || value > range.second)
                return QStringLiteral("%1 shows \"%2\"").arg(label->objectName(), text);
        }
        for (const auto &[label, text] : staticLabels_)
            if (label->text() != text)
                return QStringLiteral("%1 changed to \"%2\"").arg(label->objectName(), label->text());
        return {};
    }

    // Nothing stored and no letter, or a letter with all three values, the
    // total being the one the two values give.
    static QString checkCoordinate(char letter, const char *letters, const calc::CalcValue &degrees,
                                   const calc::CalcValue &minutes, const calc::CalcValue &total,
                                   std::int32_t degreesLimit, bool latitude)
    {
        if (letter == '\0')
            return degrees.isUnset() && minutes.isUnset() && total.isUnset() ? QString() : "values without a letter";
        if (letter != letters[0] && letter != letters[1])
            return QStringLiteral("letter %1").arg(letter);
        if (degrees.isUnset() || minutes.isUnset() || total.isUnset())
            return "a letter without all its values";
        calc::CalcValue expected = degrees;
        expected *= calc::CalcValue::makeInteger(60);
        expected += minutes;
        if (latitude)
            expected *= calc::CalcValue::fixedFromCount(11000);
        if (!(expected == total))
            return "the total is not the one of the degrees and minutes stored with it";
        if (degrees.compare(calc::CalcValue::makeInteger(degreesLimit)) > 0 ||
            minutes.compare(calc::CalcValue::makeInteger(60)) > 0)
            return "a value beyond its limit";
        return {};
    }

    // The layout or reset dashes, or "<degrees> st. <minutes> min. <hemisphere>"
    // built from two texts that read as numbers.
    QString checkPositionLine(QLabel *label, const QStringList &hemispheres, int degreesLength) const
    {
        const QString text = label->text();
        if (text == fromUtf8(calc::texts::layoutPositionLine) || text == fromUtf8(calc::texts::resetPositionLine))
            return {};
        const std::string separator = platform::regionalDecimalSeparator();
        for (const QString &h : hemispheres) {
            const QString suffix = " min. " + h;
            if (!text.endsWith(suffix))
                continue;
            const QString body = text.chopped(suffix.size());
            // Try every split at " st. ": the degrees are at most degreesLength long.
            for (qsizetype at = body.indexOf(" st. "); at >= 0; at = body.indexOf(" st. ", at + 1)) {
                const QString degrees = body.left(at);
                const QString minutes = body.mid(at + 5);
                if (degrees.size() <= degreesLength && minutes.size() <= 4 && readable(degrees, separator) &&
                    readable(minutes, separator))
                    return {};
            }
        }
        return QStringLiteral("%1 shows \"%2\"").arg(label->objectName(), text);
    }

    static bool readable(const QString &text, const std::string &separator)
    {
        try {
            (void)calc::readReal(text.toStdString(), separator);
            return true;
        } catch (const calc::CalcError &) {
            return false;
        }
    }

    std::mt19937_64 random_;
    std::unique_ptr<ProgramUnderTest> p_;
    std::unique_ptr<CalculatorControls> ui_;
    std::size_t boxesSeen_ = 0;
    std::map<QLabel *, QString> staticLabels_;
    bool hemisphereClicked_ = false;
    std::set<QCheckBox *> ticked_;
    long rounds_ = 0;
    std::map<QString, long> tally_;
};

} // namespace

// The offscreen platform cannot raise a window and says so each time;
// everything else Qt reports goes through.
QtMessageHandler qtHandler = nullptr;
void quietHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg && message == QStringLiteral("This plugin does not support raise()"))
        return;
    qtHandler(type, context, message);
}

class RandomRunTest : public QObject {
    Q_OBJECT

private slots:
    void randomEventsKeepTheRules()
    {
        theSeed = fromEnvironment<std::uint64_t>("INMARSAT_RANDOM_SEED", kDefaultSeed);
        const long events = fromEnvironment<long>("INMARSAT_RANDOM_EVENTS", kDefaultEvents);
        if (__sanitizer_set_death_callback)
            __sanitizer_set_death_callback(tellWhere);
        std::set_terminate([] {
            tellWhere();
            std::abort();
        });

        qtHandler = qInstallMessageHandler(quietHandler);
        RandomRun run(theSeed);
        const QString failure = run.run(events);
        if (!failure.isEmpty()) {
            tellWhere();
            QFAIL(qPrintable(QStringLiteral("seed %1, event %2: %3").arg(theSeed).arg(theEvent).arg(failure)));
        }
        QString tally;
        for (const auto &[what, count] : run.tally())
            tally += QStringLiteral(" %1 %2,").arg(what).arg(count);
        qInfo("seed %llu: %ld events in %ld rounds;%s", static_cast<unsigned long long>(theSeed), events,
              run.rounds() + 1, qPrintable(tally.chopped(1)));
    }
};

#include "random_run_test.moc"
QTEST_MAIN(RandomRunTest)
