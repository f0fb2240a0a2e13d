#pragma once

// The amateur bands on the plot: a shaded strip for each band the span reaches, drawn under the
// grid and the curves, and each band's name reading upwards along its strip, placed where it
// crosses neither another name nor the mark at the design frequency.
#include <QColor>
#include <QFont>
#include <QGraphicsItem>
#include <array>
#include <optional>
#include <span>
#include <vector>

#include "core/amateur_bands.h"
#include "core/swr_curve.h"

class QChart;
class QGraphicsSimpleTextItem;

namespace tonvella {

// Where a band's name goes across the axis: its left edge in pixels, and the row down from the
// plot's top it reads in (0 just under the top, 1 under the names of row 0, ...).
struct LabelSpot {
    double left = 0;
    int row = 0;
};

// Places names `width` pixels across, each wanting its centre at centres[i] (lowest first): moved
// at most its own width aside, kept `gap` pixels from every other name in its row and from the
// mark at `mark` (if any), in the first of `rows` rows where it fits. A name that fits nowhere is
// left out (absent), rather than drawn over another.
std::vector<std::optional<LabelSpot>> placeLabels(std::span<const double> centres, double width,
                                                  double gap, std::optional<double> mark, int rows);

// The narrowest a strip is drawn, in pixels, so that a band of a few kilohertz still shows.
inline constexpr double narrowestStrip = 4;

class BandStrips : public QGraphicsItem {
public:
    // Made as a child of the chart whose plot area it shades, under its grid.
    explicit BandStrips(QChart* chart);

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    // The bands within the span, and the design frequency whose mark their names keep clear of.
    void show(const FrequencySpan& span, double designFrequency);
    void setColours(const QColor& strip, const QColor& name);
    void setFont(const QFont& font);
    // Follows the plot area: called when the chart lays itself out anew.
    void place();

    // The names shown, lowest band first, for the tests and the spoken words.
    std::vector<const QGraphicsSimpleTextItem*> shownNames() const;
    // A strip's extent across the axis as drawn (pixels in the chart's coordinates).
    std::optional<std::pair<double, double>> stripExtent(std::size_t band) const;

private:
    QChart* chart_;
    FrequencySpan span_{1, 10};
    double designFrequency_ = 0;
    std::span<const AmateurBand> shown_;
    QColor strip_;
    std::array<QGraphicsSimpleTextItem*, amateurBands.size()> names_{};
    std::array<std::optional<std::pair<double, double>>, amateurBands.size()> extents_{};
};

}  // namespace tonvella
