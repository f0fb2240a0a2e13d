/*
 * Draws a logarithmic frequency axis over a chart: grid lines, numbers, a title with the unit and
 * the design frequency's words. place() does the layout, choosing a scale whose numbers fit the
 * plot's width, and paint() draws what it left in scale_. show() and setFont() call place()
 * themselves; after a change of the plot area the caller has to. While scale_ is empty nothing is
 * drawn, and labels() and title() are empty.
 */
#include "ui/frequency_axis.h"

#include <QChart>
#include <QFontMetricsF>
#include <QPainter>
#include <cmath>
#include <limits>

#include "ui/plot_texts.h"
#include "ui/texts.h"

namespace tonvella {

namespace {

// With the grid (Qt Charts draws its own at 2), over the bands' strips, under the curves.
constexpr qreal gridDepth = 2;
// The space between the plot and its labels, between labels, and between labels and title.
constexpr qreal gap = 4;

QString text(const std::string& utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

}  // namespace

// The chart is the parent item, so it deletes this one, and positions here are in the chart's
// coordinates.
FrequencyAxis::FrequencyAxis(QChart* chart) : QGraphicsItem(chart), chart_(chart)
{
    setZValue(gridDepth);
}

QRectF FrequencyAxis::boundingRect() const
{
    // The whole chart, since the numbers, title and design words lie outside the plot area.
    return chart_->rect();
}

int FrequencyAxis::heightBelow() const
{
    // Two lines of text, numbers and title, each with a gap above: a font height of 13.2 gives
    // 34.4, rounded up to 35.
    return static_cast<int>(std::ceil(2 * QFontMetricsF(font_).height() + 2 * gap));
}

int FrequencyAxis::heightAbove() const
{
    return static_cast<int>(std::ceil(QFontMetricsF(font_).height() + gap));
}

bool FrequencyAxis::show(const FrequencySpan& span, double designFrequency,
                         const QString& designWords, std::string separator)
{
    span_ = span;
    designFrequency_ = designFrequency;
    designWords_ = designWords;
    separator_ = std::move(separator);
    place();
    return scale_.has_value();
}

void FrequencyAxis::setColours(const QColor& text, const QColor& grid, const QColor& minorGrid)
{
    text_ = text;
    grid_ = grid;
    minorGrid_ = minorGrid;
    update();
}

void FrequencyAxis::setFont(const QFont& font)
{
    font_ = font;
    // New text widths may change how many labels fit; heightBelow() and heightAbove() change with
    // the font too.
    place();
}

// The most labels whose numbers stand apart by a gap at this width.
void FrequencyAxis::place()
{
    prepareGeometryChange();
    const QRectF area = chart_->plotArea();
    const QFontMetricsF metrics(font_);
    // A ratio of logarithms places a frequency, so the base cancels out: in a span of 1 to 10,
    // 3.16 lies halfway. The span needs 0 < lower < upper.
    const double logWidth = std::log(span_.upper / span_.lower);
    const auto x = [&](double mhz) {
        return area.left() + std::log(mhz / span_.lower) / logWidth * area.width();
    };
    // No more labels than numbers of three digits and a gap each would fill.
    const double narrowest = metrics.horizontalAdvance(QStringLiteral("000")) + 2 * gap;
    const int most = std::max(2, static_cast<int>(area.width() / narrowest));
    scale_.reset();
    // Each crowded try lowers the limit below the count it gave: with 12 allowed but 7 labels
    // made, 6 is tried next. If frequencyScale gives none, scale_ stays empty and show() returns
    // false.
    for (int n = most; n >= 2;) {
        std::optional<FrequencyScale> s = frequencyScale(span_, n, separator_);
        if (!s)
            break;
        bool apart = true;
        double end = -std::numeric_limits<double>::infinity();
        for (const ScaleLabel& l : s->labels) {
            const double w = metrics.horizontalAdvance(text(l.text));
            const double left = x(l.megahertz) - w / 2;
            apart = apart && left >= end + 2 * gap;
            end = left + w;
        }
        if (apart || n == 2) {
            scale_ = std::move(s);
            break;
        }
        // Any limit down to the count these labels took gives the same labels.
        n = std::min(n, static_cast<int>(s->labels.size())) - 1;
    }
    update();
}

void FrequencyAxis::paint(QPainter* painter, const QStyleOptionGraphicsItem* /*option*/,
                          QWidget* /*widget*/)
{
    if (!scale_)
        return;
    const QRectF area = chart_->plotArea();
    const double logWidth = std::log(span_.upper / span_.lower);
    // The same mapping as in place(); if they differed, numbers found to be apart there could
    // overlap here.
    const auto x = [&](double mhz) {
        return area.left() + std::log(mhz / span_.lower) / logWidth * area.width();
    };
    painter->save();
    // Width 0 makes a one-pixel line under any transform.
    painter->setPen(QPen(minorGrid_, 0));
    for (const double mhz : scale_->minorLines)
        painter->drawLine(QPointF(x(mhz), area.top()), QPointF(x(mhz), area.bottom()));
    painter->setPen(QPen(grid_, 0));
    for (const ScaleLabel& l : scale_->labels)
        painter->drawLine(QPointF(x(l.megahertz), area.top()),
                          QPointF(x(l.megahertz), area.bottom()));

    painter->setFont(font_);
    painter->setPen(text_);
    const QFontMetricsF metrics(font_);
    const double line = metrics.height();
    const QRectF chartRect = chart_->rect();
    for (const ScaleLabel& l : scale_->labels) {
        const QString number = text(l.text);
        const double w = metrics.horizontalAdvance(number);
        painter->drawText(QRectF(x(l.megahertz) - w / 2, area.bottom() + gap, w, line),
                          Qt::AlignCenter, number);
    }
    painter->drawText(QRectF(area.left(), area.bottom() + 2 * gap + line, area.width(), line),
                      Qt::AlignCenter, title());
    // The design frequency above its mark, kept within the chart.
    const double w = metrics.horizontalAdvance(designWords_);
    // In a chart from 0 to 400, words 80 wide with their mark at 390 would start at 350; the clamp
    // moves them to 316.
    const double left = std::clamp(x(designFrequency_) - w / 2, chartRect.left() + gap,
                                   chartRect.right() - w - gap);
    painter->drawText(QRectF(left, area.top() - gap / 2 - line, w, line), Qt::AlignCenter,
                      designWords_);
    painter->restore();
}

QStringList FrequencyAxis::labels() const
{
    QStringList shown;
    if (scale_)
        for (const ScaleLabel& l : scale_->labels)
            shown << text(l.text);
    return shown;
}

QString FrequencyAxis::title() const
{
    return scale_ ? text(plot::fill(texts::plot::frequencyAxis, {scale_->unit})) : QString();
}

}  // namespace tonvella
