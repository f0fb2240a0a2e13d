#pragma once

// The chart of the SWR-across-frequency window: its axes, the curves of a design, the SWR 2 line,
// the mark at the design frequency and the amateur bands' strips, in the theme's colours and the
// desktop's font. It draws what it is given; the curves and their names come from the core and
// ui/plot_texts.h.
#include <QChart>
#include <QPen>
#include <QSet>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "ui/plot_curves.h"
#include "ui/plot_texts.h"

class QGraphicsLineItem;
class QGraphicsRectItem;
class QGraphicsSimpleTextItem;
class QLineSeries;
class QLogValueAxis;
class QValueAxis;

namespace tonvella {

class BandStrips;
class FrequencyAxis;

class SwrChart : public QChart {
public:
    SwrChart();

    // A source's curves across the span, as drawn (one a curve of the source, in its order), each
    // in its slot's series and named as its legend entry says; false where the frequency axis
    // cannot label the span, and the chart is not to be shown.
    bool showCurves(const plot::PlotCurves& source, const FrequencySpan& span,
                    const plot::DrawnCurves& curves, std::string_view separator);
    // The curves of the main window's design, each drawn row's in its row's series.
    bool showDesign(const NetworkDetails& details, const FrequencySpan& span,
                    const plot::Curves& curves, std::string_view separator);
    // The SWR axis from 1 to this top (plotSwrTops), for the next showDesign.
    void setSwrTop(double top);
    double swrTop() const { return top_; }
    // The light or the dark theme's colours.
    void setDark(bool dark);
    void setTextFont(const QFont& font);

    // The pen a slot of the source shown last (a row of plot::curveRows before any) is drawn
    // with, in the theme set last.
    QPen curvePen(std::size_t slot) const;

    const BandStrips& strips() const { return *strips_; }
    const FrequencyAxis& frequencyScale() const { return *scale_; }

    // The readout's vertical line at a frequency (MHz), or none.
    void showCursorAt(std::optional<double> megahertz);
    // The frequency at a point of the chart within its plot area, else none.
    std::optional<double> frequencyAt(const QPointF& position) const;
    std::optional<double> cursor() const { return cursorAt_; }
    const FrequencySpan& span() const { return span_; }

    // The markers' lines at these frequencies (MHz), each numbered from 1 at the plot's top.
    void showMarkers(const std::vector<double>& megahertz);
    // The span a drag selects, shaded between two frequencies, or none.
    void showSelection(std::optional<FrequencySpan> selected);

    // Whether the legend stands beside the plot; where it would not fit there whole it is hidden,
    // and the window lists its entries under the plot instead, told by this.
    bool legendBeside() const { return legend()->isVisible(); }
    // The legend's entries, in its order: the curves shown, the SWR 2 line and the f mark.
    std::vector<const QLineSeries*> legendEntries() const;
    // The chart's height at which its legend stands beside the plot.
    qreal heightForLegendBeside() const;
    void onLegendMoved(std::function<void()> moved) { legendMoved_ = std::move(moved); }

protected:
    void resizeEvent(QGraphicsSceneResizeEvent* event) override;

private:
    // The SWR axis from just below 1, clear of the axis line at the plot's height, to the top.
    void applySwrRange();
    // The legend beside the plot where its entries fit there whole and leave the plot its room,
    // else hidden.
    void placeLegend();
    QSizeF legendBesideSize() const;
    QMargins marginsFor(bool legendBeside) const;
    std::function<void()> legendMoved_;
    // The curves drawn now: the legend's own marks cannot tell, as they are hidden with it.
    QSet<const QLineSeries*> shown_;
    QLogValueAxis* frequencyAxis_;
    QValueAxis* swrAxis_;
    void applyPens();

    std::array<QLineSeries*, plot::mostCurves> curves_{};
    std::vector<plot::CurveSlot> slots_ = plot::designSlots();
    bool dark_ = false;
    QLineSeries* limit_;
    QLineSeries* design_;
    BandStrips* strips_;
    FrequencyAxis* scale_;
    QMargins margins_;
    QGraphicsLineItem* cursorLine_;
    std::optional<double> cursorAt_;
    QGraphicsRectItem* selection_;
    std::optional<FrequencySpan> selected_;
    std::vector<QGraphicsLineItem*> markerLines_;
    std::vector<QGraphicsSimpleTextItem*> markerNames_;
    std::vector<double> markers_;
    QColor markerColour_;
    QFont font_;
    double top_ = plotSwrTop;
    FrequencySpan span_{1, 10};  // Qt Charts' own, before the frequency axis takes its room
};

}  // namespace tonvella
