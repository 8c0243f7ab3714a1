// What the window tests share: a fresh program per test, message boxes that
// are recorded instead of shown, and "end the program" counted instead of
// stopping the event loop.
#pragma once

#include "platform/controls.h"
#include "platform/handlers.h"
#include "platform/messageboxes.h"
#include "shell/program.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <vector>

class RecordedBoxes final : public platform::MessageBoxPresenter {
public:
    void present(const platform::MessageBoxRequest &request) override { boxes.push_back(request); }
    std::vector<platform::MessageBoxRequest> boxes;
};

class ProgramUnderTest {
public:
    ProgramUnderTest()
    {
        platform::setMessageBoxPresenter(&recorded);
        platform::setEndProgramHook([this] { ++endRequests; });
        program = std::make_unique<Program>(*qobject_cast<QApplication *>(QCoreApplication::instance()));
        program->start();
    }
    ~ProgramUnderTest()
    {
        program.reset();
        platform::setEndProgramHook({});
        platform::setMessageBoxPresenter(nullptr);
    }

    RecordedBoxes recorded;
    int endRequests = 0;
    std::unique_ptr<Program> program;
};

// A control of a window, found by the object name that its form gives it.
template <typename Control = QWidget>
Control *control(const QWidget *window, const char *name)
{
    auto *found = window->findChild<Control *>(QLatin1String(name));
    if (!found)
        qFatal("%s has no control %s of that kind", qPrintable(window->objectName()), name);
    return found;
}

// The calculator window's controls that the tests reach, by their names.
struct CalculatorControls {
    explicit CalculatorControls(const QWidget *w)
        : Edit1(control<platform::Edit>(w, "Edit1")), Edit2(control<platform::Edit>(w, "Edit2")),
          Edit3(control<platform::Edit>(w, "Edit3")), Edit4(control<platform::Edit>(w, "Edit4")),
          RadioButton1(control<platform::HemisphereButton>(w, "RadioButton1")),
          RadioButton2(control<platform::HemisphereButton>(w, "RadioButton2")),
          RadioButton3(control<platform::HemisphereButton>(w, "RadioButton3")),
          RadioButton4(control<platform::HemisphereButton>(w, "RadioButton4")),
          aore(control<QCheckBox>(w, "aore")), aorw(control<QCheckBox>(w, "aorw")),
          ior(control<QCheckBox>(w, "ior")), por(control<QCheckBox>(w, "por")),
          Label1(control<QLabel>(w, "Label1")), Label2(control<QLabel>(w, "Label2")),
          elewacjaaore(control<QLabel>(w, "elewacjaaore")), elewacjaaorw(control<QLabel>(w, "elewacjaaorw")),
          elewacjaior(control<QLabel>(w, "elewacjaior")), elewacjapor(control<QLabel>(w, "elewacjapor")),
          azymutaore(control<QLabel>(w, "azymutaore")), azymutaorw(control<QLabel>(w, "azymutaorw")),
          azymutior(control<QLabel>(w, "azymutior")), azymutpor(control<QLabel>(w, "azymutpor")),
          BitBtn1(control<QPushButton>(w, "BitBtn1")), BitBtn2(control<QPushButton>(w, "BitBtn2")),
          BitBtn3(control<QPushButton>(w, "BitBtn3"))
    {
    }
    platform::Edit *Edit1, *Edit2, *Edit3, *Edit4;
    platform::HemisphereButton *RadioButton1, *RadioButton2, *RadioButton3, *RadioButton4;
    QCheckBox *aore, *aorw, *ior, *por;
    QLabel *Label1, *Label2;
    QLabel *elewacjaaore, *elewacjaaorw, *elewacjaior, *elewacjapor;
    QLabel *azymutaore, *azymutaorw, *azymutior, *azymutpor;
    QPushButton *BitBtn1, *BitBtn2, *BitBtn3;
};

// Clicks a widget in its middle.
inline void click(QWidget *widget) { QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center()); }

// Types into whatever has the keyboard focus, one key at a time, as a user does.
inline void typeText(const QString &text)
{
    for (QChar c : text)
        QTest::keyClicks(QApplication::focusWidget(), QString(c));
}

inline void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

// Alt with a letter, through the window system as a user's key press comes,
// so that the access keys (shortcuts) see it. The button then animates its
// press and clicks a moment later: check its effect with QTRY_*.
inline void pressAccessKey(Qt::Key key)
{
    QTest::keyClick(QApplication::activeWindow()->windowHandle(), key, Qt::AltModifier);
}

// The program's settings file in `folder` from now on (on Windows, in Qt's
// folder for tests).
inline void keepSettingsIn(const QTemporaryDir &folder)
{
#ifdef Q_OS_WIN
    Q_UNUSED(folder);
    QStandardPaths::setTestModeEnabled(true);
#else
    qputenv("XDG_CONFIG_HOME", folder.path().toLocal8Bit());
#endif
}

// Runs the test class `Test` with the program's settings file in a folder of
// the test's own, which goes when it ends.
template <typename Test>
int runWithSettingsOfItsOwn(int argc, char *argv[])
{
    QTemporaryDir config;
    keepSettingsIn(config);
    QApplication application(argc, argv);
    Test test;
    return QTest::qExec(&test, argc, argv);
}
