// What the window tests share: a fresh program per test, message boxes that
// are recorded instead of shown, and "end the program" counted instead of
// stopping the event loop.
#pragma once

#include "platform/handlers.h"
#include "platform/messageboxes.h"
#include "shell/program.h"

#include <QApplication>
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
