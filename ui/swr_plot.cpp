// The frequency-response window: the SWR of both forms of a design across frequency, with their
// standard pairs and the amateur bands, drawn by Qt Charts (see
// ui/response_plot.h); everything it draws comes from the core's curves.
#include <QApplication>
#include <QAreaSeries>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QEvent>
#include <QFontDatabase>
#include <QGraphicsSimpleTextItem>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLocale>
#include <QLogValueAxis>
#include <QMenu>
#include <QShortcut>
#include <QStackedLayout>
#include <QValueAxis>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "core/engineering_text.h"
#include "core/swr_band.h"
#include "core/swr_curve.h"
#include "ui/response_plot.h"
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

// The digits a standard part is named with, as the tooltips name it, and the span's edges.
constexpr int standardDigits = 2;
constexpr int spanDigits = 3;

// The plot's colours in a light and a dark theme. Every curve and line stands at least 3:1 against
// the background; the two forms differ in hue as well as in lightness (blue and orange, which
// colour-blind eyes tell apart too).
struct PlotColours {
    QColor background;
    QColor text;
    QColor grid;
    QColor lowPass;
    QColor highPass;
    QColor limit;   // the SWR 2 line
    QColor design;  // the mark at the design frequency
    QColor band;    // the amateur bands' strips
    QColor bandText;
};

const PlotColours lightColours{
    .background = QColor(0xff, 0xff, 0xff),
    .text = QColor(0x00, 0x00, 0x00),
    .grid = QColor(0xd8, 0xd8, 0xd8),
    .lowPass = QColor(0x1a, 0x5f, 0xb4),
    .highPass = QColor(0xc6, 0x46, 0x00),
    .limit = QColor(0x2e, 0x7d, 0x32),
    .design = QColor(0x55, 0x55, 0x55),
    .band = QColor(0xf3, 0xe9, 0xc6),
    .bandText = QColor(0x5c, 0x4a, 0x00),
};

const PlotColours darkColours{
    .background = QColor(0x1e, 0x1e, 0x1e),
    .text = QColor(0xff, 0xff, 0xff),
    .grid = QColor(0x44, 0x44, 0x44),
    .lowPass = QColor(0x78, 0xae, 0xed),
    .highPass = QColor(0xff, 0xa3, 0x48),
    .limit = QColor(0x8f, 0xd1, 0x8f),
    .design = QColor(0xb8, 0xb8, 0xb8),
    .band = QColor(0x3a, 0x33, 0x1c),
    .bandText = QColor(0xe8, 0xd8, 0x9a),
};

constexpr double curveWidth = 2;
// Above every series, so that no strip or curve hides a band's name.
constexpr qreal bandLabelDepth = 100;

struct CurveRow {
    Form form;
    CurveParts parts;
    const char* objectName;
};

// The curves in the legend's order: each form's exact design, then its pairs, dashed.
constexpr std::array curveRows{
    CurveRow{Form::LowPass, CurveParts::Exact, "lowPass"},
    CurveRow{Form::LowPass, CurveParts::E12, "lowPassE12"},
    CurveRow{Form::LowPass, CurveParts::E24, "lowPassE24"},
    CurveRow{Form::HighPass, CurveParts::Exact, "highPass"},
    CurveRow{Form::HighPass, CurveParts::E12, "highPassE12"},
    CurveRow{Form::HighPass, CurveParts::E24, "highPassE24"},
};

QList<QPointF> toPoints(const std::vector<CurvePoint>& curve)
{
    QList<QPointF> points;
    points.reserve(static_cast<qsizetype>(curve.size()));
    for (const CurvePoint& p : curve)
        points.append(QPointF(p.megahertz, p.swr));
    return points;
}

class SwrPlot : public QWidget, public ResponsePlot {
public:
    explicit SwrPlot(QWidget* mainWindow);

    QWidget* window() override { return this; }
    void showDesign(const NetworkDetails& details) override;
    void showEmpty(EmptyPlot reason) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void showText(const QString& line);
    void applyColours();
    void applyFonts();
    void placeBandLabels();
    QString curveName(const NetworkDetails& details, const CurveRow& row) const;
    using Curves = std::array<std::vector<CurvePoint>, curveRows.size()>;
    QString description(const NetworkDetails& details, const Curves& curves) const;
    QString bandWords(const FrequencyBand& band) const;
    void copyImage();

    QLocale locale_;
    std::string separator_ = locale_.decimalPoint().toStdString();
    QStackedLayout* pages_;
    QChart* chart_;
    QChartView* view_;
    QLabel* message_;
    QLogValueAxis* frequencyAxis_;
    QValueAxis* swrAxis_;
    std::array<QLineSeries*, curveRows.size()> curves_{};
    QLineSeries* limit_;
    QLineSeries* design_;
    // One strip and one name for each band of the table, shown where the span reaches it.
    std::array<QAreaSeries*, amateurBands.size()> bands_{};
    std::array<QGraphicsSimpleTextItem*, amateurBands.size()> bandLabels_{};
    std::span<const AmateurBand> shownBands_;
    FrequencySpan span_{1, 10};
};

SwrPlot::SwrPlot(QWidget* mainWindow)
    : QWidget(mainWindow, Qt::Window),
      pages_(new QStackedLayout(this)),
      chart_(new QChart),
      view_(new QChartView(chart_, this)),
      message_(new QLabel(this)),
      frequencyAxis_(new QLogValueAxis),
      swrAxis_(new QValueAxis),
      limit_(new QLineSeries),
      design_(new QLineSeries)
{
    setObjectName(QStringLiteral("ResponsePlot"));
    setWindowTitle(text(texts::plot::title));
    setAccessibleName(text(texts::plot::name));
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(920, 540);
    mainWindow->installEventFilter(this);

    view_->setObjectName(QStringLiteral("ResponseChart"));
    view_->setAccessibleName(text(texts::plot::name));
    view_->setRenderHint(QPainter::Antialiasing);
    view_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(view_, &QWidget::customContextMenuRequested, this, [this](const QPoint& position) {
        auto* menu = new QMenu(view_);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->addAction(text(texts::plot::copyImage), this, &SwrPlot::copyImage);
        menu->popup(view_->mapToGlobal(position));
    });
    message_->setObjectName(QStringLiteral("ResponseMessage"));
    message_->setAlignment(Qt::AlignCenter);
    pages_->addWidget(view_);
    pages_->addWidget(message_);
    auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(close, &QShortcut::activated, this, &QWidget::close);

    chart_->setLocalizeNumbers(true);
    chart_->setLocale(locale_);
    chart_->setBackgroundRoundness(0);
    chart_->legend()->setAlignment(Qt::AlignRight);
    chart_->legend()->setMarkerShape(QLegend::MarkerShapeFromSeries);

    frequencyAxis_->setTitleText(text(texts::plot::frequencyAxis));
    frequencyAxis_->setLabelFormat(QStringLiteral("%.4g"));
    frequencyAxis_->setMinorTickCount(-1);
    swrAxis_->setTitleText(text(texts::plot::swrAxis));
    swrAxis_->setRange(1, plotSwrTop);
    swrAxis_->setTickCount(static_cast<int>(plotSwrTop));
    swrAxis_->setMinorTickCount(1);
    swrAxis_->setLabelFormat(QStringLiteral("%.1f"));
    chart_->addAxis(frequencyAxis_, Qt::AlignBottom);
    chart_->addAxis(swrAxis_, Qt::AlignLeft);

    for (std::size_t i = 0; i < curveRows.size(); ++i) {
        curves_[i] = new QLineSeries;
        curves_[i]->setObjectName(QString::fromLatin1(curveRows[i].objectName));
    }
    limit_->setObjectName(QStringLiteral("swrLimit"));
    limit_->setName(text(texts::plot::swrLimitLine));
    design_->setObjectName(QStringLiteral("designFrequency"));
    // The strips first, so that the curves are drawn over them.
    for (std::size_t i = 0; i < amateurBands.size(); ++i) {
        const AmateurBand& b = amateurBands[i];
        // An area series leaves its edges to their owner: here the chart.
        auto* lower = new QLineSeries(chart_);
        auto* upper = new QLineSeries(chart_);
        lower->append({QPointF(b.lower, 1), QPointF(b.upper, 1)});
        upper->append({QPointF(b.lower, plotSwrTop), QPointF(b.upper, plotSwrTop)});
        bands_[i] = new QAreaSeries(upper, lower);
        bands_[i]->setName(QString::fromUtf8(b.name.data(), static_cast<qsizetype>(b.name.size())));
        chart_->addSeries(bands_[i]);
        bands_[i]->attachAxis(frequencyAxis_);
        bands_[i]->attachAxis(swrAxis_);
        // Named on their strips, not in the legend.
        chart_->legend()->markers(bands_[i]).constFirst()->setVisible(false);
        bandLabels_[i] = new QGraphicsSimpleTextItem(bands_[i]->name(), chart_);
        bandLabels_[i]->setRotation(-90);
        bandLabels_[i]->setZValue(bandLabelDepth);
    }
    for (QLineSeries* series : curves_) {
        chart_->addSeries(series);
        series->attachAxis(frequencyAxis_);
        series->attachAxis(swrAxis_);
    }
    for (QLineSeries* series : {limit_, design_}) {
        chart_->addSeries(series);
        series->attachAxis(frequencyAxis_);
        series->attachAxis(swrAxis_);
    }
    connect(chart_, &QChart::plotAreaChanged, this, [this] { placeBandLabels(); });

    applyFonts();
    applyColours();
}

// The plot closes with the main window it belongs to.
bool SwrPlot::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Close)
        close();
    return QWidget::eventFilter(watched, event);
}

void SwrPlot::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        applyColours();
}

// The desktop's own font, not the one the main window takes for its form.
void SwrPlot::applyFonts()
{
    const QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    setFont(font);
    chart_->legend()->setFont(font);
    for (QGraphicsSimpleTextItem* label : bandLabels_)
        label->setFont(font);
    for (QAbstractAxis* axis :
         {static_cast<QAbstractAxis*>(frequencyAxis_), static_cast<QAbstractAxis*>(swrAxis_)}) {
        axis->setLabelsFont(font);
        axis->setTitleFont(font);
    }
}

void SwrPlot::applyColours()
{
    const bool dark = palette().color(QPalette::Window).lightness() < 128;
    const PlotColours& c = dark ? darkColours : lightColours;
    chart_->setBackgroundBrush(c.background);
    chart_->setBackgroundPen(Qt::NoPen);
    chart_->legend()->setLabelColor(c.text);
    for (QAbstractAxis* axis :
         {static_cast<QAbstractAxis*>(frequencyAxis_), static_cast<QAbstractAxis*>(swrAxis_)}) {
        axis->setLabelsColor(c.text);
        axis->setTitleBrush(c.text);
        axis->setLinePenColor(c.text);
        axis->setGridLineColor(c.grid);
        axis->setMinorGridLineColor(c.grid.lighter(dark ? 70 : 108));
    }
    view_->setBackgroundBrush(c.background);
    for (std::size_t i = 0; i < curveRows.size(); ++i) {
        QPen pen(curveRows[i].form == Form::LowPass ? c.lowPass : c.highPass, curveWidth);
        // The exact design solid; its E12 pair dashed, its E24 pair dotted: short enough that the
        // legend's marks show them too.
        if (curveRows[i].parts == CurveParts::E12)
            pen.setDashPattern({3, 2});
        else if (curveRows[i].parts == CurveParts::E24)
            pen.setDashPattern({1, 1.5});
        curves_[i]->setPen(pen);
    }
    QPen limitPen(c.limit, curveWidth);
    limitPen.setDashPattern({1, 2});
    limit_->setPen(limitPen);
    design_->setPen(QPen(c.design, 1));
    for (QAreaSeries* band : bands_) {
        band->setColor(c.band);
        band->setBorderColor(c.band);
        band->setPen(Qt::NoPen);
    }
    for (QGraphicsSimpleTextItem* label : bandLabels_)
        label->setBrush(c.bandText);
}

QString SwrPlot::curveName(const NetworkDetails& details, const CurveRow& row) const
{
    const bool lowPass = row.form == Form::LowPass;
    QString form = text(lowPass ? texts::plot::lowPass : texts::plot::highPass);
    if (row.parts == CurveParts::Exact)
        return form;
    const FormDetails& f = lowPass ? details.lowPass : details.highPass;
    const StandardPair& pair = row.parts == CurveParts::E12 ? *f.e12 : *f.e24;
    const auto value = [this](double v, bool inductor) {
        return text(engineering::partValue(v, inductor, standardDigits, separator_));
    };
    // In the result boxes' order, the coil first: L and C, L1 and C1.
    const double coil = lowPass ? pair.series : pair.shunt;
    const double capacitor = lowPass ? pair.shunt : pair.series;
    return text(texts::plot::standardPair)
        .arg(form, text(row.parts == CurveParts::E12 ? texts::e12 : texts::e24), value(coil, true),
             value(capacitor, false));
}

void SwrPlot::showDesign(const NetworkDetails& details)
{
    const std::optional<FrequencySpan> span = plotSpan(details);
    if (!span) {
        showText(text(texts::plot::noSpan));
        return;
    }
    span_ = *span;
    frequencyAxis_->setRange(span_.lower, span_.upper);
    // Labels at every power of ten where the span covers decades, else at every octave.
    frequencyAxis_->setBase(span_.upper / span_.lower >= 100 ? 10 : 2);
    Curves curves;
    for (std::size_t i = 0; i < curveRows.size(); ++i) {
        const std::vector<CurvePoint>& curve = curves[i] =
            swrCurve(details, curveRows[i].form, curveRows[i].parts, span_);
        curves_[i]->replace(toPoints(curve));
        curves_[i]->setName(curve.empty() ? QString() : curveName(details, curveRows[i]));
        chart_->legend()->markers(curves_[i]).constFirst()->setVisible(!curve.empty());
    }
    limit_->replace({QPointF(span_.lower, bandSwrLimit), QPointF(span_.upper, bandSwrLimit)});
    design_->replace({QPointF(details.f, 1), QPointF(details.f, plotSwrTop)});
    design_->setName(
        text(texts::plot::designFrequency).arg(text(engineering::shortest(details.f, separator_))));

    shownBands_ = bandsWithin(span_);
    const auto first = static_cast<std::size_t>(shownBands_.data() - amateurBands.data());
    // Every strip stays in the chart, which clips those outside the span; only their names go.
    for (std::size_t i = 0; i < amateurBands.size(); ++i)
        bandLabels_[i]->setVisible(i >= first && i < first + shownBands_.size());
    placeBandLabels();

    const QString words = description(details, curves);
    view_->setAccessibleDescription(words);
    setAccessibleDescription(words);
    pages_->setCurrentWidget(view_);
}

// Each band's name reads upwards along its strip, from just under the plot's top edge.
void SwrPlot::placeBandLabels()
{
    constexpr qreal inset = 4;
    const QRectF area = chart_->plotArea();
    for (std::size_t i = 0; i < amateurBands.size(); ++i) {
        const AmateurBand& b = amateurBands[i];
        const double middle =
            std::sqrt(std::max(b.lower, span_.lower) * std::min(b.upper, span_.upper));
        const QPointF at = chart_->mapToPosition(QPointF(middle, plotSwrTop), limit_);
        const QRectF size = bandLabels_[i]->boundingRect();
        bandLabels_[i]->setPos(at.x() - size.height() / 2, area.top() + inset + size.width());
    }
}

// A curve's SWR <= 2 band as the plot shows it: its edges with the tooltips' digits, and where it
// passes an edge of the span, the plot's edge.
QString SwrPlot::bandWords(const FrequencyBand& band) const
{
    const auto mhz = [&](double v) {
        return text(engineering::significant(v, band.digits, separator_));
    };
    const bool fromStart = !band.lower || *band.lower <= span_.lower;
    const bool toEnd = !band.upper || *band.upper >= span_.upper;
    if (fromStart && toEnd)
        return text(texts::plot::bandWhole);
    if (fromStart)
        return text(texts::plot::bandFromStart).arg(mhz(*band.upper));
    if (toEnd)
        return text(texts::plot::bandToEnd).arg(mhz(*band.lower));
    return text(texts::plot::bandBoth).arg(mhz(*band.lower), mhz(*band.upper));
}

QString SwrPlot::description(const NetworkDetails& details, const Curves& curves) const
{
    const auto mhz = [this](double v) {
        return text(engineering::significant(v, spanDigits, separator_));
    };
    QStringList sentences{text(texts::plot::description)
                              .arg(mhz(span_.lower), mhz(span_.upper),
                                   text(engineering::shortest(details.f, separator_)))};
    for (std::size_t i = 0; i < curveRows.size(); ++i) {
        const std::optional<CurveSummary> s =
            summarizeCurve(details, curveRows[i].form, curveRows[i].parts, curves[i]);
        if (!s)
            continue;
        const QString name = curveName(details, curveRows[i]);
        if (s->lowest.swr > plotSwrTop) {
            sentences << text(texts::plot::curveAboveTop).arg(name, locale_.toString(plotSwrTop));
            continue;
        }
        const QString swr = text(engineering::swr(s->lowest.swr, separator_));
        const QString at = mhz(s->lowest.megahertz);
        // The band the details give, as the tooltip states it; the curve's own where the parts
        // match within SWR 2 only away from the design frequency.
        const FormDetails& form =
            curveRows[i].form == Form::LowPass ? details.lowPass : details.highPass;
        const std::optional<FrequencyBand>& detailsBand =
            curveRows[i].parts == CurveParts::Exact ? form.band
            : curveRows[i].parts == CurveParts::E12 ? form.e12->band
                                                    : form.e24->band;
        const std::optional<FrequencyBand>& band = detailsBand ? detailsBand : s->band;
        if (!band) {
            sentences << text(texts::plot::curveOutOfBand).arg(name, swr, at);
            continue;
        }
        sentences << text(texts::plot::curveInBand).arg(name, swr, at, bandWords(*band));
    }
    if (!shownBands_.empty()) {
        QStringList names;
        for (const AmateurBand& b : shownBands_)
            names << QString::fromUtf8(b.name.data(), static_cast<qsizetype>(b.name.size()));
        sentences << text(texts::plot::amateurBandsLine).arg(names.join(QStringLiteral(", ")));
    }
    return sentences.join(QChar(' '));
}

void SwrPlot::showEmpty(EmptyPlot reason)
{
    showText(text(reason == EmptyPlot::NoNetwork ? texts::plot::noNetwork : texts::plot::cleared));
}

void SwrPlot::showText(const QString& line)
{
    message_->setText(line);
    setAccessibleDescription(line);
    view_->setAccessibleDescription(QString());
    pages_->setCurrentWidget(message_);
}

// The plot as drawn, at the screen's full resolution.
void SwrPlot::copyImage()
{
    QGuiApplication::clipboard()->setImage(view_->grab().toImage());
}

}  // namespace

ResponsePlot* makeResponsePlot(QWidget* mainWindow)
{
    return new SwrPlot(mainWindow);
}

}  // namespace tonvella
