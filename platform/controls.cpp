#include "platform/controls.h"

#include <QFocusEvent>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyledItemDelegate>
#include <QTextLayout>

#include <cmath>
#include <limits>
#include <vector>

namespace platform {

void Edit::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    if (event->reason() != Qt::MouseFocusReason)
        selectAll();
}

HemisphereButton::HemisphereButton(QWidget *parent) : QRadioButton(parent)
{
    setFocusPolicy(Qt::ClickFocus);
    connect(this, &QAbstractButton::toggled, this, [this](bool checked) {
        setFocusPolicy(checked ? Qt::StrongFocus : Qt::ClickFocus);
        if (checked)
            emit checkedOn();
    });
}

void HemisphereButton::clearGroup(std::initializer_list<HemisphereButton *> group)
{
    for (HemisphereButton *button : group) {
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
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    QLabel::mouseReleaseEvent(event);
    if (click)
        emit clicked();
}

ReadOnlyMemo::ReadOnlyMemo(QWidget *parent) : QPlainTextEdit(parent)
{
    setReadOnly(true);
    setTabChangesFocus(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

void ReadOnlyMemo::keyPressEvent(QKeyEvent *event)
{
    QPlainTextEdit::keyPressEvent(event);
    const auto modifiers = event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    if (modifiers == Qt::NoModifier)
        event->accept();
}

namespace {

// Horizontal positions of every bar of a line laid out with the tab distance.
std::vector<qreal> barPositions(const QString &line, const QFont &font, qreal tabDistance, QChar bar)
{
    QTextLayout layout(line, font);
    QTextOption option;
    option.setTabStopDistance(tabDistance);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine textLine = layout.createLine();
    textLine.setLineWidth(std::numeric_limits<int>::max() / 4);
    layout.endLayout();
    std::vector<qreal> positions;
    for (qsizetype i = line.indexOf(bar); i >= 0; i = line.indexOf(bar, i + 1))
        positions.push_back(textLine.cursorToX(static_cast<int>(i)));
    return positions;
}

} // namespace

qreal bestTabDistance(const QFont &font, const QStringList &lines, QChar bar)
{
    const qreal usual = 8 * QFontMetricsF(font).averageCharWidth();  // the text boxes' usual default
    qreal best = usual;
    qreal bestSpread = std::numeric_limits<qreal>::max();
    for (qreal distance = usual / 2; distance <= usual * 1.5; distance += 0.5) {
        // How far the n-th bars of the lines stand apart, summed over n.
        std::vector<std::pair<qreal, qreal>> extents;  // min, max of each bar column
        for (const QString &line : lines) {
            const std::vector<qreal> bars = barPositions(line, font, distance, bar);
            for (std::size_t n = 0; n < bars.size(); ++n) {
                if (extents.size() <= n)
                    extents.push_back({bars[n], bars[n]});
                extents[n] = {std::min(extents[n].first, bars[n]), std::max(extents[n].second, bars[n])};
            }
        }
        qreal spread = 0;
        for (const auto &[low, high] : extents)
            spread += high - low;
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
    view->setItemDelegate(new FixedHeightDelegate(height, view));
}

void setLabelText(QLabel *label, const QString &text)
{
    label->setText(text);
    label->adjustSize();
}

} // namespace platform
