#include "ui/legend_list.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <algorithm>

namespace tonvella {

namespace {

// Pixels between an entry's mark and its name, between entries in a row, and between rows.
constexpr int markGap = 4;
constexpr int entryGap = 16;
constexpr int rowGap = 2;
// The mark is as wide as this many lines of text, as the legend beside the plot draws it.
constexpr int markLines = 2;

}  // namespace

LegendList::LegendList(QWidget* parent) : QWidget(parent)
{
    setContentsMargins(8, 2, 8, 2);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void LegendList::setEntries(const std::vector<Entry>& entries)
{
    const bool sameMarks = std::ranges::equal(
        entries, entries_, [](const Entry& a, const Entry& b) { return a.pen == b.pen; });
    while (names_.size() < entries.size()) {
        names_.push_back(new QLabel(this));
        names_.back()->setTextFormat(Qt::PlainText);
    }
    for (std::size_t i = 0; i < names_.size(); ++i) {
        const bool shown = i < entries.size();
        if (shown && names_[i]->text() != entries[i].name)
            names_[i]->setText(entries[i].name);
        names_[i]->setVisible(shown);
    }
    entries_ = entries;
    if (!sameMarks)
        update();
    fit();
}

// As tall as its rows at the width it has, so that none is cut at the bottom.
void LegendList::fit()
{
    const std::vector<QRect> before = marks_;
    arrange(contentsRect().width(), true);
    if (marks_ != before)
        update();
    const int rows = heightForWidth(width());
    if (rows != height() || minimumHeight() != rows)
        setFixedHeight(rows);
}

QSize LegendList::markSize() const
{
    const int line = fontMetrics().height();
    return {markLines * line, line};
}

// The marks are painted, not shown as pictures of their own: a screen reader reads the names alone.
void LegendList::paintEvent(QPaintEvent* /*event*/)
{
    // Not antialiased: a level line then lies on whole pixel rows, in the pen's own colour
    // however thin, not blended into two rows of the background.
    QPainter painter(this);
    for (std::size_t i = 0; i < entries_.size() && i < marks_.size(); ++i) {
        painter.setPen(entries_[i].pen);
        const QRectF mark = marks_[i];
        const qreal middle = mark.center().y();
        painter.drawLine(QPointF(mark.left(), middle), QPointF(mark.right(), middle));
    }
}

int LegendList::arrange(int width, bool place) const
{
    const QMargins m = contentsMargins();
    const int right = std::max(width, 0) + m.left();
    const int markWidth = markSize().width();
    int x = m.left();
    int y = m.top();
    int rowHeight = 0;
    if (place)
        marks_.resize(entries_.size());
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const QSize name = names_[i]->sizeHint();
        const int entryWidth = markWidth + markGap + name.width();
        if (x > m.left() && x + entryWidth > right) {
            x = m.left();
            y += rowHeight + rowGap;
            rowHeight = 0;
        }
        const int height = std::max(name.height(), markSize().height());
        if (place) {
            marks_[i] = QRect(QPoint(x, y + (height - markSize().height()) / 2), markSize());
            names_[i]->setGeometry(x + markWidth + markGap, y + (height - name.height()) / 2,
                                   name.width(), name.height());
        }
        x += entryWidth + entryGap;
        rowHeight = std::max(rowHeight, height);
    }
    return y + rowHeight + m.bottom();
}

int LegendList::heightForWidth(int width) const
{
    const QMargins m = contentsMargins();
    return arrange(width - m.left() - m.right(), false);
}

QSize LegendList::minimumSizeHint() const
{
    int widest = 0;
    for (std::size_t i = 0; i < entries_.size(); ++i)
        widest = std::max(widest, names_[i]->sizeHint().width());
    const QMargins m = contentsMargins();
    const int width = markSize().width() + markGap + widest + m.left() + m.right();
    return {width, heightForWidth(width)};
}

QSize LegendList::sizeHint() const
{
    return minimumSizeHint();
}

void LegendList::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    fit();
}

void LegendList::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        fit();
}

}  // namespace tonvella
