// Controls with the behaviour the windows rely on.
#pragma once

#include <QAbstractItemView>
#include <QColor>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

#include <initializer_list>

namespace platform {

// An edit that selects its whole text whenever it gets the focus other than
// by a mouse click, also when a handler moves the focus to it, so that
// typing replaces the text.
class Edit : public QLineEdit {
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;

protected:
    void focusInEvent(QFocusEvent *event) override;
};

// A radio button whose `checkedOn` comes only when it goes from unchecked to
// checked, by the mouse or the keyboard. Only the checked button of a group
// is a Tab stop.
class HemisphereButton : public QRadioButton {
    Q_OBJECT
public:
    explicit HemisphereButton(QWidget *parent = nullptr);

    // Unchecks every button of the group, raising no `checkedOn`.
    static void clearGroup(std::initializer_list<HemisphereButton *> group);

signals:
    void checkedOn();
};

// A label that answers a click, with its own cursor and colour.
class ClickableLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
    void setTextColour(const QColor &colour);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool pressed_ = false;
};

// A read-only text box that keeps Enter, Escape and plain letters to itself
// (where they do nothing), while selecting and copying still work.
class ReadOnlyMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit ReadOnlyMemo(QWidget *parent = nullptr);

    // Chooses the tab distance at which the column bars of `rows` line up
    // best and, where the font in use is wider than the one the lines were
    // written for, narrows the letter spacing of each line that would wrap
    // until it fits on one line of the box; the text stays as it is.
    void fitLinesToWidth(const QStringList &rows, QChar bar = u'|');

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

// The tab distance, in pixels, at which the column bars of the lines line
// up best in the given font: the stored lines mix runs of tabs and spaces.
qreal bestTabDistance(const QFont &font, const QStringList &lines, QChar bar = u'|');

// Every item of the list is `height` pixels high.
void setItemHeight(QAbstractItemView *view, int height);

// Sets a label's text and lets the label take the size of it (a hidden
// window sizes its labels when it shows); a label that wraps its text keeps
// its width.
void setLabelText(QLabel *label, const QString &text);

} // namespace platform
