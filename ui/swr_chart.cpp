#include "ui/swr_chart.h"

#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QGraphicsLineItem>
#include <QGraphicsRectItem>
#include <QGraphicsSceneResizeEvent>
#include <QGraphicsSimpleTextItem>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "core/swr_band.h"
#include "ui/band_strips.h"
#include "ui/frequency_axis.h"
#include "ui/plot_curves.h"
#include "ui/texts.h"

namespace tonvella {

namespace {

QString text(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

QString text(const std::string& utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// The plot's colours in a light and a dark theme. Every curve and line stands at least 3:1 against
// the background and against the bands' strips, which stand at least 1.5:1 against the
// background; the two forms differ in hue as well as in lightness (blue and orange, which
// colour-blind eyes tell apart too).
struct PlotColours {
    QColor background;
    QColor text;
    QColor grid;
    // The curves' families: the main window's low-pass and high-pass forms, or a complex load's
    // first to fourth solution.
    std::array<QColor, 4> families;
    QColor limit;   // the SWR 2 line
    QColor design;  // the mark at the design frequency
    QColor band;    // the amateur bands' strips
    QColor bandText;
};

const PlotColours lightColours{
    .background = QColor(0xff, 0xff, 0xff),
    .text = QColor(0x00, 0x00, 0x00),
    .grid = QColor(0xd8, 0xd8, 0xd8),
    .families = {QColor(0x1a, 0x5f, 0xb4), QColor(0xc6, 0x46, 0x00), QColor(0x8e, 0x24, 0xaa),
                 QColor(0x00, 0x6d, 0x77)},
    .limit = QColor(0x2e, 0x7d, 0x32),
    .design = QColor(0x55, 0x55, 0x55),
    .band = QColor(0xdc, 0xcb, 0x80),
    .bandText = QColor(0x5c, 0x4a, 0x00),
};

const PlotColours darkColours{
    .background = QColor(0x1e, 0x1e, 0x1e),
    .text = QColor(0xff, 0xff, 0xff),
    .grid = QColor(0x44, 0x44, 0x44),
    .families = {QColor(0x78, 0xae, 0xed), QColor(0xff, 0xa3, 0x48), QColor(0xe0, 0x8c, 0xf0),
                 QColor(0x4f, 0xd1, 0xd9)},
    .limit = QColor(0x8f, 0xd1, 0x8f),
    .design = QColor(0xb8, 0xb8, 0xb8),
    .band = QColor(0x54, 0x4a, 0x28),
    .bandText = QColor(0xe8, 0xd8, 0x9a),
};

constexpr double curveWidth = 2;
// The readout's line above the curves, under the bands' names; the markers' lines with it, the
// selection a drag makes under them.
constexpr qreal cursorDepth = 90;
constexpr qreal selectionDepth = 85;
// The SWR axis starts this share of its height below 1, and at least this many pixels, so that a
// curve at a perfect match runs clear of the axis line at any size of the plot; never more than
// the largest share.
constexpr double belowPerfect = 0.02;
constexpr double belowPerfectPixels = 6;
constexpr double belowPerfectMost = 0.1;
// The f mark rises from SWR 0, below every bottom the SWR axis takes (1 - 0.1 x (10 - 1) at the
// highest top), so that it meets the axis line whatever the plot's height.
constexpr double designFoot = 0;
// The legend stands beside the plot only where that leaves the plot this much of the chart's width.
constexpr qreal plotRoomBeside = 400;
// A legend entry beside the plot: its text, with Qt Charts' room round it (pixels) and its mark as
// wide as this many lines of text; the legend's own margins take about an entry's height more.
constexpr qreal legendEntryRoom = 8;
constexpr qreal legendMarkLines = 2;
constexpr qreal legendMarginEntries = 1;
// The chart's margin above and below the plot's words in a window too small for the legend beside.
constexpr int smallWindowMargin = 4;

// The SWR axis's labelled steps for a top: about five lines, at 1-2-5 steps; fewer and wider where
// the plot is too short for their labels to stand this many lines of text apart.
constexpr double labelsApart = 1.5;
double swrStep(double top, qreal plotHeight, qreal labelHeight)
{
    static constexpr std::array<double, 5> steps{0.2, 0.5, 1, 2, 5};
    const double wanted = top <= 2 ? 0.2 : top <= 3 ? 0.5 : 1;
    for (double step : steps)
        if (step >= wanted &&
            (plotHeight <= 0 || plotHeight * step / (top - 1) >= labelsApart * labelHeight))
            return step;
    return steps.back();
}

QList<QPointF> toPoints(const std::vector<CurvePoint>& curve)
{
    QList<QPointF> points;
    points.reserve(static_cast<qsizetype>(curve.size()));
    for (const CurvePoint& p : curve)
        points.append(QPointF(p.megahertz, p.swr));
    return points;
}

}  // namespace

SwrChart::SwrChart()
    : frequencyAxis_(new QLogValueAxis),
      swrAxis_(new QValueAxis),
      limit_(new QLineSeries),
      design_(new QLineSeries),
      strips_(new BandStrips(this)),
      scale_(new FrequencyAxis(this)),
      margins_(margins()),
      cursorLine_(new QGraphicsLineItem(this)),
      selection_(new QGraphicsRectItem(this))
{
    selection_->setZValue(selectionDepth);
    selection_->setVisible(false);
    cursorLine_->setZValue(cursorDepth);
    cursorLine_->setVisible(false);
    setBackgroundRoundness(0);
    legend()->setAlignment(Qt::AlignRight);
    legend()->setMarkerShape(QLegend::MarkerShapeFromSeries);

    // Drawn by scale_ instead: the axis only places the curves.
    frequencyAxis_->setLabelsVisible(false);
    frequencyAxis_->setTitleVisible(false);
    frequencyAxis_->setGridLineVisible(false);
    frequencyAxis_->setMinorGridLineVisible(false);
    swrAxis_->setTitleText(text(texts::plot::swrAxis));
    swrAxis_->setTickType(QValueAxis::TicksDynamic);
    swrAxis_->setTickAnchor(1);
    setSwrTop(plotSwrTop);
    swrAxis_->setMinorTickCount(1);
    swrAxis_->setLabelFormat(QStringLiteral("%.1f"));
    addAxis(frequencyAxis_, Qt::AlignBottom);
    addAxis(swrAxis_, Qt::AlignLeft);

    for (std::size_t i = 0; i < curves_.size(); ++i) {
        curves_[i] = new QLineSeries;
        if (i < slots_.size())
            curves_[i]->setObjectName(text(slots_[i].objectName));
    }
    limit_->setObjectName(QStringLiteral("swrLimit"));
    limit_->setName(text(texts::plot::swrLimitLine));
    design_->setObjectName(QStringLiteral("designFrequency"));
    for (QLineSeries* series : curves_) {
        addSeries(series);
        series->attachAxis(frequencyAxis_);
        series->attachAxis(swrAxis_);
    }
    for (QLineSeries* series : {limit_, design_}) {
        addSeries(series);
        series->attachAxis(frequencyAxis_);
        series->attachAxis(swrAxis_);
    }
    connect(this, &QChart::plotAreaChanged, this, [this] {
        applySwrRange();
        strips_->place();
        scale_->place();
        showCursorAt(cursorAt_);
        showMarkers(std::vector<double>(markers_));
        showSelection(selected_);
    });
}

void SwrChart::setSwrTop(double top)
{
    top_ = top;
    applySwrRange();
}

void SwrChart::applySwrRange()
{
    const qreal height = plotArea().height();
    const double share =
        height > 0 ? std::clamp(belowPerfectPixels / height, belowPerfect, belowPerfectMost)
                   : belowPerfect;
    const double lowest = 1 - share * (top_ - 1);
    // The steps before the range: the axis lays its lines out anew as its range changes. Only a
    // real change: a new range has Qt Charts stroke every curve anew.
    const double step = swrStep(top_, height, QFontMetricsF(swrAxis_->labelsFont()).height());
    if (swrAxis_->tickInterval() != step)
        swrAxis_->setTickInterval(step);
    if (swrAxis_->min() != lowest || swrAxis_->max() != top_)
        swrAxis_->setRange(lowest, top_);
}

bool SwrChart::showDesign(const NetworkDetails& details, const FrequencySpan& span,
                          const plot::Curves& curves, std::string_view separator)
{
    plot::PlotCurves source{details.f, span, span, plot::designSlots(),
                            plot::namedCurves(details, separator)};
    plot::DrawnCurves drawn;
    for (const plot::NamedCurve& c : source.curves)
        drawn.push_back(curves.at(c.slot));
    return showCurves(source, span, drawn, separator);
}

bool SwrChart::showCurves(const plot::PlotCurves& source, const FrequencySpan& span,
                          const plot::DrawnCurves& curves, std::string_view separator)
{
    const QString designWords = text(plot::designFrequency(source.designFrequency, separator));
    if (!scale_->show(span, source.designFrequency, designWords, std::string(separator)))
        return false;
    span_ = span;
    // Qt Charts strokes a series' outline anew whenever its points, its axis's range or the plot
    // area change: the old curves are taken away first, the chart laid out for its new legend and
    // axis, and only then the new curves given, so that each is stroked once, for the frame it is
    // painted in, not again in a second frame after the layout has changed.
    for (QLineSeries* series : curves_)
        series->clear();
    const bool newSlots =
        source.curveSlots.size() != slots_.size() ||
        !std::equal(source.curveSlots.begin(), source.curveSlots.end(), slots_.begin(),
                    [](const plot::CurveSlot& a, const plot::CurveSlot& b) {
                        return a.objectName == b.objectName && a.colour == b.colour &&
                               a.parts == b.parts;
                    });
    if (newSlots) {
        slots_ = source.curveSlots;
        for (std::size_t i = 0; i < curves_.size(); ++i)
            curves_[i]->setObjectName(i < slots_.size() ? text(slots_[i].objectName) : QString());
        applyPens();
    }
    frequencyAxis_->setRange(span.lower, span.upper);
    frequencyAxis_->setTitleText(scale_->title());
    std::array<const std::vector<CurvePoint>*, plot::mostCurves> shown{};
    std::array<QString, plot::mostCurves> names;
    for (std::size_t i = 0; i < source.curves.size() && i < curves.size(); ++i) {
        const plot::NamedCurve& c = source.curves[i];
        if (c.slot >= curves_.size() || curves[i].empty())
            continue;
        shown.at(c.slot) = &curves[i];
        names.at(c.slot) = text(plot::legendEntry(c.name, curves[i], separator, top_));
    }
    shown_.clear();
    for (std::size_t i = 0; i < curves_.size(); ++i) {
        if (shown.at(i) != nullptr)
            shown_.insert(curves_[i]);
        curves_[i]->setName(names.at(i));
        legend()->markers(curves_[i]).constFirst()->setVisible(shown.at(i) != nullptr);
    }
    limit_->replace({QPointF(span.lower, bandSwrLimit), QPointF(span.upper, bandSwrLimit)});
    design_->replace(
        {QPointF(source.designFrequency, designFoot), QPointF(source.designFrequency, top_)});
    design_->setName(designWords);
    placeLegend();
    strips_->show(span, source.designFrequency);
    if (QGraphicsLayout* l = layout())
        l->activate();
    for (std::size_t i = 0; i < curves_.size(); ++i)
        if (shown.at(i) != nullptr)
            curves_[i]->replace(toPoints(*shown.at(i)));
    return true;
}

void SwrChart::resizeEvent(QGraphicsSceneResizeEvent* event)
{
    QChart::resizeEvent(event);
    placeLegend();
}

std::vector<const QLineSeries*> SwrChart::legendEntries() const
{
    // In the order the series were added, as the legend lists them.
    std::vector<const QLineSeries*> entries;
    for (const QLineSeries* series : curves_)
        if (shown_.contains(series))
            entries.push_back(series);
    entries.push_back(limit_);
    entries.push_back(design_);
    return entries;
}

QSizeF SwrChart::legendBesideSize() const
{
    // Measured from its entries' texts, not from the legend as it stands, so that the choice is
    // the same whichever side the legend is on now.
    const QFontMetricsF metrics(legend()->font());
    qreal widest = 0;
    qreal entries = 0;
    for (const QLineSeries* series : legendEntries()) {
        widest = std::max(widest, metrics.horizontalAdvance(series->name()));
        ++entries;
    }
    const qreal entryHeight = metrics.height() + legendEntryRoom;
    return {widest + legendMarkLines * entryHeight, (entries + legendMarginEntries) * entryHeight};
}

qreal SwrChart::heightForLegendBeside() const
{
    const QMargins m = marginsFor(true);
    return legendBesideSize().height() + m.top() + m.bottom();
}

// Room round the plot for the frequency axis's words above and below it; where the legend is not
// beside the plot the window is small, and the chart's own margins above and below give way to the
// plot.
QMargins SwrChart::marginsFor(bool legendBeside) const
{
    QMargins m = margins_ + QMargins(0, scale_->heightAbove(), 0, scale_->heightBelow());
    if (!legendBeside) {
        m.setTop(m.top() - margins_.top() + smallWindowMargin);
        m.setBottom(m.bottom() - margins_.bottom() + smallWindowMargin);
    }
    return m;
}

void SwrChart::placeLegend()
{
    const QSizeF needed = legendBesideSize();
    // Decided with the margins the legend beside would leave, so that the choice does not turn on
    // the margins it makes.
    const QMargins m = marginsFor(true);
    const QSizeF room = size() - QSizeF(m.left() + m.right(), m.top() + m.bottom());
    const bool beside =
        room.width() - needed.width() >= plotRoomBeside && room.height() >= needed.height();
    // Beside, as wide as its longest entry, the plot taking what is left: no entry cut short.
    legend()->setMinimumWidth(0);
    if (beside)
        legend()->setMinimumWidth(legend()->effectiveSizeHint(Qt::PreferredSize).width());
    if (beside != legend()->isVisible()) {
        legend()->setVisible(beside);
        setMargins(marginsFor(beside));
        if (legendMoved_)
            legendMoved_();
    }
}

void SwrChart::showCursorAt(std::optional<double> megahertz)
{
    cursorAt_ = megahertz;
    if (!megahertz) {
        cursorLine_->setVisible(false);
        return;
    }
    const QRectF area = plotArea();
    const double x = mapToPosition(QPointF(*megahertz, top_), limit_).x();
    cursorLine_->setLine(QLineF(x, area.top(), x, area.bottom()));
    cursorLine_->setVisible(true);
}

void SwrChart::showMarkers(const std::vector<double>& megahertz)
{
    markers_ = megahertz;
    const QRectF area = plotArea();
    while (markerLines_.size() < markers_.size()) {
        auto* line = new QGraphicsLineItem(this);
        line->setZValue(cursorDepth);
        auto* name = new QGraphicsSimpleTextItem(this);
        name->setZValue(cursorDepth);
        markerLines_.push_back(line);
        markerNames_.push_back(name);
    }
    for (std::size_t i = 0; i < markerLines_.size(); ++i) {
        const bool shown =
            i < markers_.size() && markers_[i] >= span_.lower && markers_[i] <= span_.upper;
        markerLines_[i]->setVisible(shown);
        markerNames_[i]->setVisible(shown);
        if (!shown)
            continue;
        const double x = mapToPosition(QPointF(markers_[i], top_), limit_).x();
        markerLines_[i]->setPen(QPen(markerColour_, 1));
        markerLines_[i]->setLine(QLineF(x, area.top(), x, area.bottom()));
        markerNames_[i]->setFont(font_);
        markerNames_[i]->setBrush(markerColour_);
        markerNames_[i]->setText(text(plot::markerName(i + 1)));
        // Beside its line at the plot's bottom, clear of the bands' names at the top.
        const QRectF box = markerNames_[i]->boundingRect();
        markerNames_[i]->setPos(x + 2, area.bottom() - box.height() - 2);
    }
}

void SwrChart::showSelection(std::optional<FrequencySpan> selected)
{
    selected_ = selected;
    if (!selected) {
        selection_->setVisible(false);
        return;
    }
    const QRectF area = plotArea();
    const double a = mapToPosition(QPointF(selected->lower, top_), limit_).x();
    const double b = mapToPosition(QPointF(selected->upper, top_), limit_).x();
    selection_->setRect(
        QRectF(QPointF(std::min(a, b), area.top()), QPointF(std::max(a, b), area.bottom())));
    selection_->setVisible(true);
}

std::optional<double> SwrChart::frequencyAt(const QPointF& position) const
{
    const QRectF area = plotArea();
    if (position.x() < area.left() || position.x() > area.right())
        return std::nullopt;
    // The logarithmic axis's own mapping, undone.
    const double t = (position.x() - area.left()) / area.width();
    return std::clamp(span_.lower * std::pow(span_.upper / span_.lower, t), span_.lower,
                      span_.upper);
}

QPen SwrChart::curvePen(std::size_t slot) const
{
    return curves_.at(slot)->pen();
}

void SwrChart::setTextFont(const QFont& font)
{
    font_ = font;
    legend()->setFont(font);
    strips_->setFont(font);
    scale_->setFont(font);
    setMargins(marginsFor(legend()->isVisible()));
    for (QAbstractAxis* axis :
         {static_cast<QAbstractAxis*>(frequencyAxis_), static_cast<QAbstractAxis*>(swrAxis_)}) {
        axis->setLabelsFont(font);
        axis->setTitleFont(font);
    }
}

void SwrChart::applyPens()
{
    const PlotColours& c = dark_ ? darkColours : lightColours;
    for (std::size_t i = 0; i < slots_.size() && i < curves_.size(); ++i) {
        const plot::CurveSlot& slot = slots_[i];
        QPen pen(c.families.at(slot.colour % c.families.size()), curveWidth);
        // The exact parts solid; their E12 pair dashed, their E24 pair dotted: short enough that
        // the legend's marks show them too.
        if (slot.parts == CurveParts::E12)
            pen.setDashPattern({3, 2});
        else if (slot.parts == CurveParts::E24)
            pen.setDashPattern({1, 1.5});
        curves_[i]->setPen(pen);
    }
}

void SwrChart::setDark(bool dark)
{
    const PlotColours& c = dark ? darkColours : lightColours;
    setBackgroundBrush(c.background);
    setBackgroundPen(Qt::NoPen);
    legend()->setLabelColor(c.text);
    for (QAbstractAxis* axis :
         {static_cast<QAbstractAxis*>(frequencyAxis_), static_cast<QAbstractAxis*>(swrAxis_)}) {
        axis->setLabelsColor(c.text);
        axis->setTitleBrush(c.text);
        axis->setLinePenColor(c.text);
        axis->setGridLineColor(c.grid);
        axis->setMinorGridLineColor(c.grid.lighter(dark ? 70 : 108));
    }
    dark_ = dark;
    applyPens();
    QPen limitPen(c.limit, curveWidth);
    limitPen.setDashPattern({1, 2});
    limit_->setPen(limitPen);
    design_->setPen(QPen(c.design, 1));
    QPen cursorPen(c.text, 1);
    cursorPen.setDashPattern({4, 3});
    cursorLine_->setPen(cursorPen);
    markerColour_ = c.text;
    QColor shade = c.text;
    shade.setAlphaF(0.12F);
    selection_->setBrush(shade);
    selection_->setPen(Qt::NoPen);
    showMarkers(std::vector<double>(markers_));
    strips_->setColours(c.band, c.bandText);
    scale_->setColours(c.text, c.grid, c.grid.lighter(dark ? 70 : 108));
}

}  // namespace tonvella
