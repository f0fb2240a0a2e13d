// How long the SWR plot takes to redraw, to the last frame it paints, beside two floors drawn in
// the same process from the same curves: the same point arrays with the same pens drawn by
// QPainter::drawPolyline in a plain widget, and a bare Qt Charts chart whose series of the same
// count are updated by QXYSeries::replace(). On the caller's platform and scale (QT_QPA_PLATFORM,
// QT_SCALE_FACTOR); offscreen unless told otherwise.
//
// Each run times five events, one after the other, so that a busy moment of a shared machine
// falls on all of them alike:
//   calcola   a click on "Calcola" in the main window with the plot open, alternating 7.1 and
//             14.2 MHz into 50 and 200 ohms;
//   cursor    the mouse moved over the plot to another frequency (the readout's line and words);
//   zoom      a zoom step: the curves computed for a narrower span and given to the chart's own
//             call for a new span (SwrChart::showDesign), as zooming does, alternating two spans;
//   polyline  the floor widget given the other design's curves;
//   bare      the bare chart given the other design's curves and span.
// Each is timed from the event until the event loop is idle: its viewport's paints are counted,
// and once no further paint has come for a quiet spell the time is that of the end of the last
// paint. Prints, per event, the median and slowest in milliseconds, the median time to the first
// paint and the paints a redraw took (the median), then each plot event's ratio of medians to
// each floor.
//
// Usage: plot_frame_probe [RUNS] [--check FRAME_MS SLOWEST_FACTOR POLYLINE_RATIO BARE_RATIO]
// With --check it fails (exit 1) where a plot event's slowest redraw exceeds FRAME_MS times
// SLOWEST_FACTOR, or its median's ratio to the polyline or to the bare chart's median exceeds the
// bound given for it.
#include <QAbstractScrollArea>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QEvent>
#include <QLegend>
#include <QLineEdit>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <QValueAxis>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "bench/window_timing.h"
#include "core/calculate.h"
#include "core/swr_curve.h"
#include "ui/application.h"
#include "ui/form1.h"
#include "ui/plot_texts.h"
#include "ui/swr_chart.h"

namespace {

using namespace tonvella;

// No paint for this long after the last one: the redraw has ended.
constexpr qint64 quietNs = 20'000'000;
constexpr int noPaintMs = 5000;

// The end of each paint of the widgets it watches, on one clock.
class PaintClock : public QObject {
public:
    explicit PaintClock(const QElapsedTimer& clock) : clock_(clock) {}

    void watch(QWidget* widget) { widget->installEventFilter(this); }
    void restart()
    {
        paints = 0;
        firstNs = -1;
        lastNs = -1;
    }

    int paints = 0;
    qint64 firstNs = -1;
    qint64 lastNs = -1;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint || inside_)
            return QObject::eventFilter(watched, event);
        // Painted here, so that the clock is read when the paint has ended.
        inside_ = true;
        watched->event(event);
        inside_ = false;
        ++paints;
        lastNs = clock_.nsecsElapsed();
        if (firstNs < 0)
            firstNs = lastNs;
        return true;
    }

private:
    const QElapsedTimer& clock_;
    bool inside_ = false;
};

struct Sample {
    double ms;
    double firstMs;
    int paints;
};

// From the clock's start to the end of the last paint once the loop is idle; absent where nothing
// was painted.
std::optional<Sample> lastPaint(const QElapsedTimer& clock, PaintClock& paints)
{
    const QDeadlineTimer deadline(noPaintMs);
    for (;;) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        const qint64 now = clock.nsecsElapsed();
        const qint64 since = paints.lastNs < 0 ? now : now - paints.lastNs;
        if (paints.paints > 0 && since > quietNs)
            return Sample{static_cast<double>(paints.lastNs) / 1e6,
                          static_cast<double>(paints.firstNs) / 1e6, paints.paints};
        if (deadline.hasExpired())
            return std::nullopt;
    }
}

// The two designs the runs alternate, with their curves over their own spans.
struct Design {
    NetworkDetails details;
    FrequencySpan span;
    plot::Curves curves;
};

plot::Curves curvesFor(const NetworkDetails& details, const FrequencySpan& span)
{
    plot::Curves curves;
    for (std::size_t i = 0; i < plot::curveRows.size(); ++i)
        if (plot::drawn(details, plot::curveRows[i]))
            curves.at(i) =
                swrCurve(details, plot::curveRows[i].form, plot::curveRows[i].parts, span);
    return curves;
}

Design design(const char* f)
{
    NetworkDetails details = *calculateWithDetails(f, "50", "200").details;
    const FrequencySpan span = *plotSpan(details);
    return {details, span, curvesFor(details, span)};
}

// The first floor: the curves as polylines, mapped onto a plot area of the chart's size.
class PolylineFloor : public QWidget {
public:
    PolylineFloor(std::array<QPen, plot::curveRows.size()> pens, QRectF area)
        : pens_(std::move(pens)), area_(area)
    {
    }
    void draw(const Design& d)
    {
        design_ = &d;
        update();
    }

protected:
    void paintEvent(QPaintEvent* /*event*/) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillRect(rect(), Qt::white);
        if (design_ == nullptr)
            return;
        painter.setClipRect(area_);
        const double logWidth = std::log(design_->span.upper / design_->span.lower);
        for (std::size_t i = 0; i < pens_.size(); ++i) {
            const std::vector<CurvePoint>& curve = design_->curves.at(i);
            QPolygonF line;
            line.reserve(static_cast<qsizetype>(curve.size()));
            for (const CurvePoint& p : curve)
                line << QPointF(area_.left() + std::log(p.megahertz / design_->span.lower) /
                                                   logWidth * area_.width(),
                                area_.bottom() - (p.swr - 1) / (plotSwrTop - 1) * area_.height());
            painter.setPen(pens_.at(i));
            painter.drawPolyline(line);
        }
    }

private:
    std::array<QPen, plot::curveRows.size()> pens_;
    QRectF area_;
    const Design* design_ = nullptr;
};

// The second floor: a chart with as many line series, a logarithmic and a linear axis and its
// own legend, the series updated by replace().
struct BareChart {
    explicit BareChart(const std::array<QPen, plot::curveRows.size()>& pens)
        : chart(new QChart), view(chart), frequency(new QLogValueAxis), swr(new QValueAxis)
    {
        view.setRenderHint(QPainter::Antialiasing);
        chart->addAxis(frequency, Qt::AlignBottom);
        chart->addAxis(swr, Qt::AlignLeft);
        swr->setRange(1, plotSwrTop);
        for (std::size_t i = 0; i < series.size(); ++i) {
            series.at(i) = new QLineSeries;
            series.at(i)->setName(QString::fromLatin1(plot::curveRows.at(i).objectName));
            chart->addSeries(series.at(i));
            series.at(i)->attachAxis(frequency);
            series.at(i)->attachAxis(swr);
            series.at(i)->setPen(pens.at(i));
        }
    }
    void show(const Design& d)
    {
        frequency->setRange(d.span.lower, d.span.upper);
        for (std::size_t i = 0; i < series.size(); ++i) {
            QList<QPointF> points;
            points.reserve(static_cast<qsizetype>(d.curves.at(i).size()));
            for (const CurvePoint& p : d.curves.at(i))
                points.append(QPointF(p.megahertz, p.swr));
            series.at(i)->replace(points);
        }
    }

    QChart* chart;
    QChartView view;
    QLogValueAxis* frequency;
    QValueAxis* swr;
    std::array<QLineSeries*, plot::curveRows.size()> series{};
};

struct Phase {
    const char* name;
    std::vector<Sample> samples;

    // One measure of every sample.
    template <typename Measure>
    std::vector<double> each(Measure measure) const
    {
        std::vector<double> values(samples.size());
        std::ranges::transform(samples, values.begin(),
                               [&](const Sample& s) { return static_cast<double>(measure(s)); });
        return values;
    }
    double median() const
    {
        return bench::median(each([](const Sample& s) { return s.ms; }));
    }
    double firstPaint() const
    {
        return bench::median(each([](const Sample& s) { return s.firstMs; }));
    }
    double slowest() const
    {
        return std::ranges::max(each([](const Sample& s) { return s.ms; }));
    }
    double paints() const
    {
        return bench::median(each([](const Sample& s) { return s.paints; }));
    }
    double mostPaints() const
    {
        return std::ranges::max(each([](const Sample& s) { return s.paints; }));
    }
};

int fail(const char* why)
{
    std::fprintf(stderr, "plot_frame_probe: %s\n", why);
    return 1;
}

struct Check {
    double frameMs;
    double slowestFactor;
    double polylineRatio;
    double bareRatio;
};

}  // namespace

int main(int argc, char** argv)
{
    int runs = 200;
    std::optional<Check> check;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--check") == 0 && i + 4 < argc) {
            check = Check{std::atof(argv[i + 1]), std::atof(argv[i + 2]), std::atof(argv[i + 3]),
                          std::atof(argv[i + 4])};
            i += 4;
        } else {
            runs = std::max(1, std::atoi(argv[i]));
        }
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    prepareApplication();
    Form1 form([](QWidget*, const QString&) {});
    form.move(0, 0);
    form.show();
    form.activateWindow();
    // Active, so that its shortcut reaches it.
    if (!QTest::qWaitForWindowActive(&form))
        return fail("the main window was not shown");
    auto* frequency = form.findChild<QLineEdit*>(QStringLiteral("Text1"));
    auto* calculate = form.findChild<QPushButton*>(QStringLiteral("Command1"));
    frequency->setText(QStringLiteral("14.2"));
    form.findChild<QLineEdit*>(QStringLiteral("Text2"))->setText(QStringLiteral("50"));
    form.findChild<QLineEdit*>(QStringLiteral("Text3"))->setText(QStringLiteral("200"));
    calculate->click();
    QTest::keyClick(&form, Qt::Key_R, Qt::ControlModifier);
    auto* plotWindow = form.findChild<QWidget*>(QStringLiteral("ResponsePlot"));
    auto* view = form.findChild<QChartView*>(QStringLiteral("ResponseChart"));
    if (plotWindow == nullptr || view == nullptr || !QTest::qWaitForWindowExposed(plotWindow))
        return fail("the plot did not open");
    auto* chart = dynamic_cast<SwrChart*>(view->chart());
    if (chart == nullptr)
        return fail("the plot is not an SwrChart");
    // At the size it opens at on a screen large enough, whatever this platform's screen; apart
    // from the others, so that no window uncovers another as it repaints.
    plotWindow->resize(920, 540);
    plotWindow->move(0, form.frameGeometry().bottom() + 40);
    bench::settle();

    const std::array<Design, 2> designs{design("7.1"), design("14.2")};
    std::array<QPen, plot::curveRows.size()> pens;
    for (std::size_t i = 0; i < pens.size(); ++i)
        pens.at(i) = chart->curvePen(i);
    PolylineFloor polyline(pens, chart->plotArea());
    polyline.resize(view->size());
    polyline.move(plotWindow->frameGeometry().right() + 40, 0);
    polyline.show();
    BareChart bare(pens);
    bare.view.resize(view->size());
    bare.view.move(polyline.frameGeometry().left(), polyline.frameGeometry().bottom() + 40);
    bare.view.show();
    if (!QTest::qWaitForWindowExposed(&polyline) || !QTest::qWaitForWindowExposed(&bare.view))
        return fail("the floors were not shown");

    // A zoom step about each design's frequency: four fifths of its opening span's width on a
    // logarithmic axis.
    std::array<FrequencySpan, 2> zoomed{};
    for (std::size_t k = 0; k < zoomed.size(); ++k) {
        const double f = designs.at(k).details.f;
        zoomed.at(k) = {f * std::pow(designs.at(k).span.lower / f, 0.8),
                        f * std::pow(designs.at(k).span.upper / f, 0.8)};
    }
    const QRectF area = chart->plotArea();
    // Over the plot area, in the viewport's coordinates.
    const std::array<QPoint, 3> cursorSpots{
        view->mapFromScene(QPointF(area.left() + 0.31 * area.width(), area.center().y())),
        view->mapFromScene(QPointF(area.left() + 0.57 * area.width(), area.center().y())),
        view->mapFromScene(QPointF(area.left() + 0.83 * area.width(), area.center().y()))};

    QElapsedTimer clock;
    PaintClock viewPaints(clock);
    PaintClock polylinePaints(clock);
    PaintClock barePaints(clock);
    viewPaints.watch(view->viewport());
    polylinePaints.watch(&polyline);
    barePaints.watch(bare.view.viewport());

    std::array<Phase, 5> phases{Phase{"calcola", {}}, Phase{"cursor", {}}, Phase{"zoom", {}},
                                Phase{"polyline", {}}, Phase{"bare", {}}};
    const auto timed = [&](Phase& phase, PaintClock& paints, const auto& event) {
        bench::settle();
        paints.restart();
        clock.start();
        event();
        const std::optional<Sample> s = lastPaint(clock, paints);
        if (!s) {
            std::fprintf(stderr, "plot_frame_probe: %s painted nothing\n", phase.name);
            return false;
        }
        phase.samples.push_back(*s);
        return true;
    };
    // Not counted: the first two runs, one with each design, which warm the caches.
    std::array<Phase, 5> warmUp = phases;
    for (int i = -2; i < runs; ++i) {
        const auto k = static_cast<std::size_t>(i + 2) % 2;
        frequency->setText(k == 0 ? QStringLiteral("7.1") : QStringLiteral("14.2"));
        const auto use = [&](Phase& p) -> Phase& {
            return i < 0 ? warmUp.at(static_cast<std::size_t>(&p - phases.data())) : p;
        };
        bool ok = timed(use(phases[0]), viewPaints,
                        [&] { QTest::mouseClick(calculate, Qt::LeftButton); });
        const QPoint spot = cursorSpots.at(static_cast<std::size_t>(i + 2) % 3);
        ok = ok && timed(use(phases[1]), viewPaints, [&] {
                 QMouseEvent move(QEvent::MouseMove, spot, view->viewport()->mapToGlobal(spot),
                                  Qt::NoButton, Qt::NoButton, Qt::NoModifier);
                 QCoreApplication::sendEvent(view->viewport(), &move);
             });
        ok = ok && timed(use(phases[2]), viewPaints, [&] {
                 const NetworkDetails& details = designs.at(k).details;
                 chart->showDesign(details, zoomed.at(k), curvesFor(details, zoomed.at(k)), ".");
             });
        ok = ok && timed(use(phases[3]), polylinePaints, [&] { polyline.draw(designs.at(k)); });
        ok = ok && timed(use(phases[4]), barePaints, [&] { bare.show(designs.at(k)); });
        if (!ok)
            return 1;
    }

    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    std::printf("%s at %.0f %%, %d runs; ms to the last paint\n", platform.constData(),
                100 * view->devicePixelRatioF(), runs);
    std::printf("%-9s %8s %8s %7s %7s %7s %10s %8s\n", "event", "median", "slowest", "first",
                "paints", "most", "/polyline", "/bare");
    const double polylineMedian = phases[3].median();
    const double bareMedian = phases[4].median();
    bool fits = true;
    for (std::size_t i = 0; i < phases.size(); ++i) {
        const Phase& p = phases.at(i);
        std::printf("%-9s %8.2f %8.2f %7.2f %7.0f %7.0f", p.name, p.median(), p.slowest(),
                    p.firstPaint(), p.paints(), p.mostPaints());
        if (i < 3) {
            const double toPolyline = p.median() / polylineMedian;
            const double toBare = p.median() / bareMedian;
            std::printf(" %10.2f %8.2f", toPolyline, toBare);
            if (check && p.slowest() > check->frameMs * check->slowestFactor) {
                std::printf("  slowest beyond %.1f ms", check->frameMs * check->slowestFactor);
                fits = false;
            }
            if (check && toPolyline > check->polylineRatio) {
                std::printf("  beyond %.2f times the polyline", check->polylineRatio);
                fits = false;
            }
            if (check && toBare > check->bareRatio) {
                std::printf("  beyond %.2f times the bare chart", check->bareRatio);
                fits = false;
            }
        }
        std::printf("\n");
    }
    return fits ? 0 : 1;
}
