// A walk through a window's controls for the tests of its languages: every
// text a user reads (texts, captions, tooltips, accessible names, items,
// menu entries), whether each text fits its control, controls that came to
// overlap, and access keys used twice.
#pragma once

#include "language/translation.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>

namespace walk {

// Makes `language` the windows' and lets every window take it.
inline void switchTo(language::Language language)
{
    language::apply(language);
    // Qt posts the language change to the windows, so it is delivered here at once, to all
    // receivers. The next call then handles what the new texts set off, such as fresh layouts;
    // without the two, a test could read old texts or old places.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCoreApplication::processEvents();
}

// Names run from the outermost parent down to the widget, with the class name standing in for an
// empty object name. Unnamed siblings of one class therefore get the same path.
inline QString pathOf(const QWidget *widget)
{
    QStringList names;
    for (const QWidget *w = widget; w; w = w->parentWidget())
        names.prepend(w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName());
    return names.join(u'/');
}

// Every text of the window and its controls, one line each: "path: what = text".
inline QStringList textsOf(const QWidget *window)
{
    QStringList lines;
    // Empty texts leave no line. The three parts go into one arg() call, so a "%1" inside a text
    // is not taken for a place to fill.
    const auto add = [&lines](const QWidget *w, const char *what, const QString &text) {
        if (!text.isEmpty())
            lines << QStringLiteral("%1: %2 = %3").arg(pathOf(w), QLatin1String(what), text);
    };
    // findChildren() leaves out the window itself, so it is put in first.
    QList<const QWidget *> widgets{window};
    for (const QWidget *child : window->findChildren<QWidget *>())
        widgets << child;
    for (const QWidget *w : widgets) {
        if (w->isWindow())
            add(w, "title", w->windowTitle());
        add(w, "tooltip", w->toolTip());
        add(w, "accessible name", w->accessibleName());
        add(w, "accessible description", w->accessibleDescription());
        add(w, "status tip", w->statusTip());
        if (auto *label = qobject_cast<const QLabel *>(w))
            add(w, "text", label->text());
        if (auto *button = qobject_cast<const QAbstractButton *>(w))
            add(w, "text", button->text());
        if (auto *edit = qobject_cast<const QLineEdit *>(w)) {
            add(w, "text", edit->text());
            add(w, "placeholder", edit->placeholderText());
        }
        if (auto *box = qobject_cast<const QGroupBox *>(w))
            add(w, "title", box->title());
        if (auto *combo = qobject_cast<const QComboBox *>(w))
            for (int i = 0; i < combo->count(); ++i)
                add(w, "item", combo->itemText(i));
        if (auto *tabs = qobject_cast<const QTabWidget *>(w))
            for (int i = 0; i < tabs->count(); ++i)
                add(w, "tab", tabs->tabText(i));
        if (auto *list = qobject_cast<const QListWidget *>(w))
            for (int i = 0; i < list->count(); ++i)
                add(w, "item", list->item(i)->text());
        // A header has its texts in the model, and may have no model yet.
        if (auto *header = qobject_cast<const QHeaderView *>(w); header && header->model())
            for (int i = 0; i < header->count(); ++i)
                add(w, "header", header->model()->headerData(i, header->orientation()).toString());
        for (const QAction *action : w->actions()) {
            add(w, "action", action->text());
            // Qt makes a tooltip from the action's text when none is set: "&Help" gives "Help".
            // Such a copy is passed as empty, which add() drops, so only tooltips of their own are
            // listed.
            add(w, "action tooltip", action->toolTip() == QString(action->text()).remove(u'&') ? QString()
                                                                                                : action->toolTip());
            if (action->menu())
                for (const QAction *entry : action->menu()->actions())
                    add(w, "entry", entry->text());
        }
        // Menus are children of the window as well, so context menus that are not open are read
        // too, with one level of submenus.
        if (auto *menu = qobject_cast<const QMenu *>(w))
            for (const QAction *entry : menu->actions()) {
                add(w, "entry", entry->text());
                if (entry->menu())
                    for (const QAction *sub : entry->menu()->actions())
                        add(w, "entry", sub->text());
            }
    }
    return lines;
}

// The texts that hold a Polish letter, but for the language menu's entry,
// which names itself in both languages.
inline QStringList withPolishLetters(const QStringList &texts)
{
    // The Polish opening quotation mark counts as a letter here, so an English text that keeps it
    // is found. The whole line is searched, its path included.
    static const QRegularExpression polish(QStringLiteral("[ąćęłńóśźżĄĆĘŁŃÓŚŹŻ„]"));
    QStringList found;
    for (const QString &line : texts)
        if (line.contains(polish) && !line.endsWith(QStringLiteral(" = Język / Language")))
            found << line;
    return found;
}

// The text as drawn: without its access key's "&".
inline QString shownText(QString text)
{
    // Doubled ampersands are set aside first, or the removal would take them too: "&Save && close"
    // becomes "Save & close".
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(u'&');
    return text.replace(u'\x01', u'&');
}

// How wide the control must be for its text to show whole; nothing for a
// control whose text wraps or scrolls.
inline std::optional<int> neededWidth(const QWidget *w)
{
    const QFontMetrics metrics = w->fontMetrics();
    // A text of several lines needs only the width of its longest line.
    const auto widest = [&metrics](const QString &text) {
        int width = 0;
        for (const QString &line : text.split(u'\n'))
            width = std::max(width, metrics.horizontalAdvance(line));
        return width;
    };
    if (auto *label = qobject_cast<const QLabel *>(w)) {
        // Rich text is left out because measuring it would count the markup as if it were drawn.
        if (label->wordWrap() || label->text().isEmpty() || !label->pixmap().isNull() ||
            label->textFormat() == Qt::RichText || Qt::mightBeRichText(label->text()))
            return std::nullopt;
        // A label treats "&" as an access key only when it has a buddy; otherwise the sign is
        // drawn and takes up width.
        const QString text = label->buddy() ? shownText(label->text()) : label->text();
        const QMargins m = label->contentsMargins();
        // The indent is negative when unset and then counts as 0. A text of 80 with contents
        // margins of 2 on each side and a margin of 3 needs 80 + 4 + 6 = 90.
        return widest(text) + m.left() + m.right() + 2 * label->margin() + std::max(0, label->indent());
    }
    if (auto *button = qobject_cast<const QAbstractButton *>(w)) {
        if (button->text().isEmpty())
            return std::nullopt;
        // The style needs the button's state, text and icon to say how it would lay the button
        // out.
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        option.icon = button->icon();
        option.iconSize = button->iconSize();
        int contents = widest(shownText(button->text()));
        if (!button->icon().isNull())
            contents += button->iconSize().width() + 4;
        // The room the style leaves the text: the control less its frame,
        // its indicator and their spacing.
        QStyle::SubElement element = QStyle::SE_PushButtonContents;
        if (qobject_cast<const QCheckBox *>(w))
            element = QStyle::SE_CheckBoxContents;
        else if (qobject_cast<const QRadioButton *>(w))
            element = QStyle::SE_RadioButtonContents;
        else if (!qobject_cast<const QPushButton *>(w))
            return std::nullopt;
        option.rect = button->rect();
        const QRect room = button->style()->subElementRect(element, &option, button);
        // What the style keeps for itself is added to the contents. A button 100 wide with room
        // for 88 keeps 12, so a text of 92 needs 104 and is cut off.
        return contents + (button->width() - room.width());
    }
    return std::nullopt;
}

// The controls of the window whose text is wider than the control shows.
inline QStringList cutOff(const QWidget *window)
{
    QStringList found;
    for (const QWidget *w : window->findChildren<QWidget *>()) {
        // Asks whether the control would show if the window did, so pages of tabs not in front are
        // passed over.
        if (!w->isVisibleTo(window))
            continue;
        // A text that fits exactly is accepted. The text is read as a property because labels and
        // buttons both have one but share no class that declares it.
        if (const std::optional<int> needed = neededWidth(w); needed && *needed > w->width())
            found << QStringLiteral("%1: „%2” needs %3 px, has %4").arg(pathOf(w), w->property("text").toString()).arg(*needed).arg(w->width());
    }
    return found;
}

// Where each control stands, by its path.
inline QMap<QString, QRect> placesOf(const QWidget *window)
{
    QMap<QString, QRect> places;
    // Places are relative to each control's parent, so moving a panel does not change the entries
    // of what stands on it.
    for (const QWidget *w : window->findChildren<QWidget *>())
        if (w->isVisibleTo(window))
            places[pathOf(w)] = w->geometry();
    return places;
}

inline QString rectText(const QRect &r)
{
    return QStringLiteral("(%1,%2 %3×%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Labels and buttons that overlap a sibling, or stand out of their
// parent, now and did not in `before`.
inline QStringList newlyOverlapping(const QWidget *window, const QMap<QString, QRect> &before)
{
    QStringList found;
    for (const QWidget *w : window->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(window) || !(qobject_cast<const QLabel *>(w) || qobject_cast<const QAbstractButton *>(w)))
            continue;
        const QRect inside = w->parentWidget()->rect();
        // A control that was not visible before has an empty rectangle in `before`, which no
        // parent contains, so it is not reported here.
        if (!inside.contains(w->geometry()) && inside.contains(before.value(pathOf(w))))
            found << QStringLiteral("%1 %2 stands out of %3").arg(pathOf(w), rectText(w->geometry()), rectText(inside));
        // Siblings may be widgets of any kind. Windows among them are skipped, since their
        // geometry is not measured from this parent.
        for (const QObject *object : w->parent()->children()) {
            auto *sibling = qobject_cast<const QWidget *>(object);
            if (!sibling || sibling == w || !sibling->isVisibleTo(window) || sibling->isWindow())
                continue;
            const QString a = pathOf(w), b = pathOf(sibling);
            // A label at x 10, 80 wide, beside a button at x 100 is reported once it grows to 100
            // wide. A control new to the window has no earlier place and so counts as not
            // overlapping before; a new sibling is taken to have stood where it stands now. Two
            // labels or buttons that meet are reported from both sides.
            if (w->geometry().intersects(sibling->geometry()) &&
                !before.value(a).intersects(before.value(b, sibling->geometry())))
                found << QStringLiteral("%1 %2 overlaps %3 %4").arg(a, rectText(w->geometry()), b, rectText(sibling->geometry()));
        }
    }
    return found;
}

// Doubled ampersands are dropped first, so "Save && &Close" gives "c". Case is ignored, and a text
// without a key gives a null character.
inline QChar accessKeyOf(const QString &text)
{
    static const QRegularExpression key(QStringLiteral("&([^&\\s])"));
    const auto match = key.match(QString(text).replace(QStringLiteral("&&"), QString()));
    return match.hasMatch() ? match.captured(1).at(0).toLower() : QChar();
}

// Access keys that two visible controls of the window, or two entries of
// one of its menus, share.
inline QStringList sharedAccessKeys(const QWidget *window)
{
    QStringList found;
    const auto check = [&found](const QString &where, const QStringList &texts) {
        // Begun anew at each call, so a key clashes only within one list: a menu entry may use the
        // same key as a button.
        QMap<QChar, QString> seen;
        for (const QString &text : texts) {
            const QChar key = accessKeyOf(text);
            if (key.isNull())
                continue;
            if (seen.contains(key))
                found << QStringLiteral("%1: „%2” and „%3” share %4").arg(where, seen[key], text, key);
            // The later text takes the place, so a third user of a key is reported against the
            // second.
            seen[key] = text;
        }
    };
    QStringList controls;
    for (const QWidget *w : window->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(window))
            continue;
        // Each control is counted as one kind only. A label has a key only through its buddy, and
        // every tab's caption counts, in front or not.
        if (auto *button = qobject_cast<const QAbstractButton *>(w))
            controls << button->text();
        else if (auto *label = qobject_cast<const QLabel *>(w); label && label->buddy())
            controls << label->text();
        else if (auto *box = qobject_cast<const QGroupBox *>(w))
            controls << box->title();
        else if (auto *tabs = qobject_cast<const QTabWidget *>(w))
            for (int i = 0; i < tabs->count(); ++i)
                controls << tabs->tabText(i);
    }
    check(pathOf(window), controls);
    QList<const QMenu *> menus;
    // Menus are checked whether open or not, submenus included, each as a list of its own; only
    // hidden entries are left out.
    for (const QMenu *menu : window->findChildren<QMenu *>())
        menus << menu;
    for (const QMenu *menu : menus) {
        QStringList entries;
        for (const QAction *action : menu->actions())
            if (action->isVisible())
                entries << action->text();
        check(pathOf(menu), entries);
    }
    return found;
}

} // namespace walk
