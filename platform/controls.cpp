/*
 * Adapts Qt's edit, radio button, label and text box to the focus, click and key behaviour the
 * windows need, and lines up text tables drawn with tabs and bars. For the tables, bestTabDistance
 * breaks each line into steps, replays them at a range of tab distances and picks the one where
 * matching bars scatter least. fitLinesToWidth applies that distance to the box, then narrows the
 * lines that are still too wide. The measuring must use the box's own font and tab distance, or
 * its results would not match what is drawn.
 */
#include "platform/controls.h"

#include <QFocusEvent>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyledItemDelegate>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace platform {

// A mouse click is left out because it places the cursor where the user pointed. Any other reason
// selects, including a return to the window from another one.
void Edit::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    if (event->reason() != Qt::MouseFocusReason)
        selectAll();
}

HemisphereButton::HemisphereButton(QWidget *parent) : QRadioButton(parent)
{
    setFocusPolicy(Qt::ClickFocus);
    // toggled comes for both directions and also after setChecked, so checking a button from code
    // raises checkedOn too.
    connect(this, &QAbstractButton::toggled, this, [this](bool checked) {
        setFocusPolicy(checked ? Qt::StrongFocus : Qt::ClickFocus);
        if (checked)
            emit checkedOn();
    });
}

void HemisphereButton::clearGroup(std::initializer_list<HemisphereButton *> group)
{
    for (HemisphereButton *button : group) {
        // Qt refuses to uncheck the checked button of an exclusive group, so exclusivity is lifted
        // for the moment. Each button unchecked here falls back to ClickFocus, so Tab passes over
        // the group until one is checked again.
        button->setAutoExclusive(false);
        button->setChecked(false);
        button->setAutoExclusive(true);
    }
}

void ClickableLabel::setTextColour(const QColor &colour)
{
    QPalette p = palette();
    p.setColor(QPalette::WindowText, colour);
    setPalette(p);
}

void ClickableLabel::mousePressEvent(QMouseEvent *event)
{
    pressed_ = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent *event)
{
    // A click needs a left press and a left release, both on the label; dragging off it before
    // letting go cancels.
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    QLabel::mouseReleaseEvent(event);
    // Emitted last, when the state is reset and Qt's handler is done, so nothing here touches the
    // label after the receivers have run.
    if (click)
        emit clicked();
}

ReadOnlyMemo::ReadOnlyMemo(QWidget *parent) : QPlainTextEdit(parent)
{
    setReadOnly(true);
    setTabChangesFocus(true);
    // Must follow setReadOnly, which sets interaction flags of its own without keyboard selection.
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

void ReadOnlyMemo::keyPressEvent(QKeyEvent *event)
{
    QPlainTextEdit::keyPressEvent(event);
    // A key left ignored would travel up to the form, where Enter and Escape press buttons. Keypad
    // and Shift count as no modifier, since the keypad's Enter carries one; combinations with Ctrl
    // or Alt stay as Qt's handler left them.
    const auto modifiers = event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    if (modifiers == Qt::NoModifier)
        event->accept();
}

namespace {

// The width of a line laid out on one line.
qreal naturalWidth(const QFont &font, const QString &text, qreal tabDistance)
{
    QTextOption option;
    option.setTabStopDistance(tabDistance);
    option.setWrapMode(QTextOption::NoWrap);
    QTextLayout layout(text, font);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    qreal width = 0;
    if (line.isValid()) {
        line.setLineWidth(1e6);
        width = line.naturalTextWidth();
    }
    layout.endLayout();
    return width;
}

} // namespace

// Call it once the text is set and the box has its final width: `rows` only decides the tab
// distance, while the lines narrowed are those of the document.
void ReadOnlyMemo::fitLinesToWidth(const QStringList &rows, QChar bar)
{
    const qreal tabDistance = bestTabDistance(font(), rows, bar);
    setTabStopDistance(tabDistance);
    const qreal width = contentsRect().width() - 2 * document()->documentMargin();
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        QFont narrowed = font();
        int percent = 100;
        // Goes down one percent at a time and stops at 60, even if the line is still too wide
        // then.
        while (percent > 60 && naturalWidth(narrowed, block.text(), tabDistance) > width)
            narrowed.setLetterSpacing(QFont::PercentageSpacing, --percent);
        if (percent == 100)
            continue;
        QTextCursor cursor(block);
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        QTextCharFormat format;
        format.setFontLetterSpacingType(QFont::PercentageSpacing);
        format.setFontLetterSpacing(percent);
        // Merging changes the letter spacing alone and keeps the rest of the line's format.
        cursor.mergeCharFormat(format);
    }
    // The format changes count as edits, so they are dropped from the undo history.
    document()->clearUndoRedoStacks();
}

namespace {

// A line as its tab stops see it: runs of text of a measured width, tabs,
// and the bars whose positions matter.
struct MeasuredLine {
    enum class Step { Advance, Tab, Bar };
    std::vector<std::pair<Step, qreal>> steps;
};

MeasuredLine measure(const QString &line, const QFontMetricsF &metrics, QChar bar)
{
    MeasuredLine measured;
    QString run;
    const auto flush = [&] {
        if (!run.isEmpty())
            measured.steps.push_back({MeasuredLine::Step::Advance, metrics.horizontalAdvance(run)});
        run.clear();
    };
    for (QChar c : line) {
        if (c == u'\t') {
            flush();
            measured.steps.push_back({MeasuredLine::Step::Tab, 0});
            continue;
        }
        // The bar is recorded before its own character joins the next run, so its position is its
        // left edge. “ab”, a tab and “|c” become Advance(ab), Tab, Bar, Advance(|c).
        if (c == bar) {
            flush();
            measured.steps.push_back({MeasuredLine::Step::Bar, 0});
        }
        run += c;
    }
    flush();
    return measured;
}

// Horizontal positions of the bars of a line with tab stops every `distance`.
std::vector<qreal> barPositions(const MeasuredLine &line, qreal distance)
{
    std::vector<qreal> bars;
    qreal x = 0;
    for (const auto &[step, width] : line.steps) {
        switch (step) {
        case MeasuredLine::Step::Advance: x += width; break;
        // A tab always moves on: with stops every 50 pixels, 30 goes to 50, and 50 goes to 100.
        case MeasuredLine::Step::Tab: x = (std::floor(x / distance) + 1) * distance; break;
        case MeasuredLine::Step::Bar: bars.push_back(x); break;
        }
    }
    return bars;
}

} // namespace

qreal bestTabDistance(const QFont &font, const QStringList &lines, QChar bar)
{
    const QFontMetricsF metrics(font);
    std::vector<MeasuredLine> measured;
    for (const QString &line : lines)
        measured.push_back(measure(line, metrics, bar));

    const qreal usual = 8 * metrics.averageCharWidth();  // the text boxes' usual default
    qreal best = usual;
    qreal bestSpread = std::numeric_limits<qreal>::max();
    // With an average character width of 6 the usual distance is 48, and 24 to 72 is tried in half
    // pixels.
    for (qreal distance = usual / 2; distance <= usual * 1.5; distance += 0.5) {
        // How far the n-th bars of the lines stand apart, summed over n.
        std::vector<std::pair<qreal, qreal>> extents;  // min, max of each bar column
        for (const MeasuredLine &line : measured) {
            const std::vector<qreal> bars = barPositions(line, distance);
            // Bars are matched by their order in the line; a line with fewer bars adds nothing to
            // the later columns. Bars at 96, 96 and 104 give a spread of 8.
            for (std::size_t n = 0; n < bars.size(); ++n) {
                if (extents.size() <= n)
                    extents.push_back({bars[n], bars[n]});
                extents[n] = {std::min(extents[n].first, bars[n]), std::max(extents[n].second, bars[n])};
            }
        }
        qreal spread = 0;
        for (const auto &[low, high] : extents)
            spread += high - low;
        // Spreads within 0.01 count as equal, and the distance nearer the usual one wins. Lines
        // without bars all tie at 0 and so end up next to the usual distance.
        if (spread < bestSpread - 0.01 ||
            (spread < bestSpread + 0.01 && std::abs(distance - usual) < std::abs(best - usual))) {
            bestSpread = spread;
            best = distance;
        }
    }
    return best;
}

namespace {
class FixedHeightDelegate final : public QStyledItemDelegate {
public:
    FixedHeightDelegate(int height, QObject *parent) : QStyledItemDelegate(parent), height_(height) {}
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        return {QStyledItemDelegate::sizeHint(option, index).width(), height_};
    }

private:
    int height_;
};
} // namespace

void setItemHeight(QAbstractItemView *view, int height)
{
    // The view does not take ownership of a delegate set on it; being its parent is what gets the
    // delegate deleted.
    view->setItemDelegate(new FixedHeightDelegate(height, view));
}

void setLabelText(QLabel *label, const QString &text)
{
    label->setText(text);
    // A label that wraps its text keeps the width its window gave it.
    if (label->isVisible() && !label->wordWrap())
        label->adjustSize();
}

} // namespace platform
