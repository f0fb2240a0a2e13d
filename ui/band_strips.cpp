/*
 * Shades the amateur bands within a chart's frequency span and writes their names over them,
 * reading upwards. The setters store state; show and setFont then run place, which turns
 * frequencies into strip extents and name positions, while paint only fills the extents place has
 * stored. placeLabels is plain arithmetic on columns and rows and knows nothing of the chart.
 * Positions are worked out from the plot area as it is when place runs, so place has to run again
 * once that area changes.
 */
#include "ui/band_strips.h"

#include <QChart>
#include <QGraphicsSimpleTextItem>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <limits>

namespace tonvella {

namespace {

// Under the grid (Qt Charts draws its plot area's background at 0 and its grid at 2) and over the
// background; the names above every series, so that no curve hides them.
constexpr qreal stripDepth = 1.5;
constexpr qreal nameDepth = 100;
// The space between a name and the plot's top, another name or the mark.
constexpr double nameGap = 3;
constexpr int nameRows = 3;

// Intervals that only touch do not overlap, so a name ending exactly one gap before the mark stays
// where it is.
bool overlaps(double left, double right, double otherLeft, double otherRight)
{
    return left < otherRight && otherLeft < right;
}

}  // namespace

// Gives each name the first row free at its position; the result runs parallel to centres, empty
// where no row has room. Only the end of a row's last name is kept, so centres should ascend. With
// width 10 and gap 3, centres 20 and 27 want 15 and 22: the first fills row 0 up to 28, so the
// second goes to row 1.
std::vector<std::optional<LabelSpot>> placeLabels(std::span<const double> centres, double width,
                                                  double gap, std::optional<double> mark, int rows)
{
    std::vector<std::optional<LabelSpot>> spots(centres.size());
    std::vector<double> rowEnds(static_cast<std::size_t>(std::max(rows, 0)),
                                -std::numeric_limits<double>::infinity());
    for (std::size_t i = 0; i < centres.size(); ++i) {
        const double wanted = centres[i] - width / 2;
        // Where the name would cross the mark, on whichever side of it is nearer.
        std::vector<double> candidates{wanted};
        // With width 10, gap 3 and the mark at 50, a centre of 48 wants 43 to 53, which crosses 47
        // to 53. Left is 37, 6 away, and right is 53, 10 away, so left is tried first.
        if (mark && overlaps(wanted, wanted + width, *mark - gap, *mark + gap)) {
            const double right = *mark + gap;
            const double left = *mark - gap - width;
            candidates = std::abs(right - wanted) < std::abs(left - wanted)
                             ? std::vector<double>{right, left}
                             : std::vector<double>{left, right};
            // Drops a side too far from the strip. The nearer side survives, as the two distances
            // add up to width plus two gaps.
            std::erase_if(candidates,
                          [&](double at) { return std::abs(at - wanted) > width + gap; });
        }
        for (const double at : candidates) {
            const auto row = std::ranges::find_if(rowEnds, [&](double end) { return at >= end; });
            if (row == rowEnds.end())
                continue;
            *row = at + width + gap;
            spots[i] = LabelSpot{at, static_cast<int>(row - rowEnds.begin())};
            break;
        }
    }
    return spots;
}

// The names are children of the chart, not of this item: as its own children they would be stacked
// at its depth, under the curves. The chart owns them, and they stay hidden until place finds them
// room.
BandStrips::BandStrips(QChart* chart) : QGraphicsItem(chart), chart_(chart)
{
    setZValue(stripDepth);
    for (std::size_t i = 0; i < amateurBands.size(); ++i) {
        const std::string_view name = amateurBands[i].name;
        names_[i] = new QGraphicsSimpleTextItem(
            QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())), chart);
        names_[i]->setRotation(-90);
        names_[i]->setZValue(nameDepth);
        names_[i]->setVisible(false);
    }
}

QRectF BandStrips::boundingRect() const
{
    return chart_->plotArea();
}

void BandStrips::paint(QPainter* painter, const QStyleOptionGraphicsItem* /*option*/,
                       QWidget* /*widget*/)
{
    const QRectF area = chart_->plotArea();
    painter->save();
    // A narrow strip widened at the edge of the span can reach past the plot area.
    painter->setClipRect(area);
    for (const auto& extent : extents_)
        if (extent)
            painter->fillRect(
                QRectF(extent->first, area.top(), extent->second - extent->first, area.height()),
                strip_);
    painter->restore();
}

void BandStrips::show(const FrequencySpan& span, double designFrequency)
{
    span_ = span;
    designFrequency_ = designFrequency;
    shown_ = bandsWithin(span);
    place();
}

void BandStrips::setColours(const QColor& strip, const QColor& name)
{
    strip_ = strip;
    for (QGraphicsSimpleTextItem* n : names_)
        n->setBrush(name);
    update();
}

// A new font changes the names' sizes, and with them which names fit, so they are placed afresh.
void BandStrips::setFont(const QFont& font)
{
    for (QGraphicsSimpleTextItem* n : names_)
        n->setFont(font);
    place();
}

void BandStrips::place()
{
    prepareGeometryChange();
    const QRectF area = chart_->plotArea();
    // Logarithmic, so the span's lower end must be above zero and differ from the upper: from 1 to
    // 100 MHz, 10 MHz falls halfway.
    const auto x = [&](double mhz) {
        const double t = std::log(mhz / span_.lower) / std::log(span_.upper / span_.lower);
        return area.left() + t * area.width();
    };
    // shown_ has to be a view into amateurBands itself, since its first band's index comes from
    // the distance between the pointers.
    const auto first = static_cast<std::size_t>(shown_.data() - amateurBands.data());
    std::vector<double> centres;
    double across = 0;  // a name's extent across the axis: its text's height, read upwards
    double along = 0;   // the longest name's length along the strip
    for (std::size_t i = 0; i < amateurBands.size(); ++i) {
        extents_[i].reset();
        names_[i]->setVisible(false);
        if (i < first || i >= first + shown_.size() || area.isEmpty())
            continue;
        const AmateurBand& b = amateurBands[i];
        double left = x(std::max(b.lower, span_.lower));
        double right = x(std::min(b.upper, span_.upper));
        const double middle = (left + right) / 2;
        // Widened about its middle, so the name's centre does not move.
        if (right - left < narrowestStrip) {
            left = middle - narrowestStrip / 2;
            right = middle + narrowestStrip / 2;
        }
        extents_[i] = {left, right};
        centres.push_back(middle);
        const QRectF size = names_[i]->boundingRect();
        across = std::max(across, size.height());
        along = std::max(along, size.width());
    }
    // Spot k belongs to band first + k, because centres was filled in band order without gaps.
    const std::vector<std::optional<LabelSpot>> spots =
        placeLabels(centres, across, nameGap, x(designFrequency_), nameRows);
    for (std::size_t k = 0; k < spots.size(); ++k) {
        const std::size_t i = first + k;
        // A name that would stick out at either side stays hidden, though its strip is still
        // drawn.
        if (!spots[k] || spots[k]->left < area.left() || spots[k]->left + across > area.right())
            continue;
        const QRectF size = names_[i]->boundingRect();
        // Rotated a quarter turn back, a name's top-left corner is its bottom-left on the screen.
        const double top = area.top() + nameGap + spots[k]->row * (along + nameGap);
        if (top + size.width() > area.bottom())
            continue;
        names_[i]->setPos(spots[k]->left + (across - size.height()) / 2, top + size.width());
        names_[i]->setVisible(true);
    }
    update();
}

// Also empty while the chart is hidden, as its children then count as invisible.
std::vector<const QGraphicsSimpleTextItem*> BandStrips::shownNames() const
{
    std::vector<const QGraphicsSimpleTextItem*> shown;
    for (const QGraphicsSimpleTextItem* n : names_)
        if (n->isVisible())
            shown.push_back(n);
    return shown;
}

// The extent as drawn, widening included, before clipping; empty for a band not shown.
std::optional<std::pair<double, double>> BandStrips::stripExtent(std::size_t band) const
{
    return extents_.at(band);
}

}  // namespace tonvella
