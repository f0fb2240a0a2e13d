// The SWR-across-frequency window (see ui/response_plot.h): its pages (the chart, or one line
// saying why there is none), its menu, and its life beside the main window. The chart is
// ui/swr_chart.h; its words are ui/plot_texts.h; every curve comes from the core.
#include <QActionGroup>
#include <QApplication>
#include <QChartView>
#include <QClipboard>
#include <QEvent>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLabel>
#include <QLineSeries>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedLayout>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <string>

#include "core/engineering_text.h"
#include "core/swr_curve.h"
#include "ui/colours.h"
#include "ui/frequency_axis.h"
#include "ui/legend_list.h"
#include "ui/plot_curves.h"
#include "ui/plot_texts.h"
#include "ui/response_plot.h"
#include "ui/steady_label.h"
#include "ui/swr_chart.h"
#include "ui/texts.h"
#include "ui/window_placement.h"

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

// The size the window opens at, and the smallest at which its axes, legend and band names still
// read: the legend beside the plot, with its longest entries whole, leaves the plot some 400
// pixels of width there.
constexpr QSize wantedSize(920, 540);
constexpr QSize besideMinimum(760, 400);
// Where the screen has no room for that, the window may shrink down to this, the legend under the
// plot.
constexpr QSize leastSize(400, 300);

// The plot keeps this height however small the window: below it, the page scrolls.
constexpr int plotLeastHeight = 160;

// The page's column. Its words under the plot are fitted to the width by the window itself, so
// the column does not tell the scroll area round it that its height follows its width: were it
// to, the scroll area would keep the page at the height its words would like, not let it shrink
// to its smallest.
class PageColumn : public QVBoxLayout {
public:
    using QVBoxLayout::QVBoxLayout;
    bool hasHeightForWidth() const override { return false; }
};

// A wheel's notch zooms the axis to this share of its width about the mouse.
constexpr double wheelZoom = 0.8;
// A press moved farther than this (pixels) drags a span to zoom to; less, it is a click.
constexpr double dragDistance = 4;
// The readout takes this many lines at least: six curves' values at the smallest width; and a
// line for every two curves beyond.
constexpr int readoutLines = 3;
constexpr std::size_t curvesALine = 2;
// The markers' list shows this many lines before it scrolls.
constexpr int markerRows = 3;

class SwrPlot : public QWidget, public ResponsePlot {
public:
    explicit SwrPlot(QWidget* mainWindow);

    QWidget* window() override { return this; }
    void showDesign(const NetworkDetails& details) override;
    void showCurves(const plot::PlotCurves& source) override;
    void showEmpty(EmptyPlot reason) override;
    void showEmpty(std::string_view line) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void showText(const QString& line);
    void placeOnScreen();
    // Room for the readout of every curve of the source, and the smallest height at which its
    // legend is whole beside the plot.
    void fitCurves();
    // The readout's cursor at a frequency, or none: its line and its words.
    void moveCursor(std::optional<double> megahertz);
    bool cursorEvent(QEvent* event);
    void applyColours();
    void copyImage();
    void showMenu(const QPoint& position);
    // The curves drawn anew over span_ with the SWR axis up to top_, the markers with them.
    void redraw();
    void zoomTo(const FrequencySpan& span);
    void resetZoom();
    void setSwrTop(double top);
    void addMarker(double megahertz);
    void clearMarkers();
    void showMarkerList();
    // The legend's entries under the plot where the chart has no room for them beside it.
    void showLegendList();
    void fitReadout();
    void copyMarkers();
    // The readout's words at a frequency, as the axis now writes it.
    QString readoutAt(double megahertz) const;

    std::string separator_ = QLocale().decimalPoint().toStdString();
    QStackedLayout* pages_;
    SwrChart* chart_;
    QChartView* view_;
    QScrollArea* chartPage_;
    QLabel* message_;
    QLabel* readout_;
    LegendList* legendList_;
    QListWidget* markerList_;
    std::optional<plot::PlotCurves> source_;
    FrequencySpan span_{1, 10};
    double top_ = plotSwrTop;
    std::vector<double> markers_;
    // A press of the left button on the plot: where (scene x), and whether it has become a drag.
    std::optional<QPointF> pressedAt_;
    bool dragging_ = false;
    // The marker the first click of a double click set, which the double click takes back.
    bool clickSetMarker_ = false;
    bool placed_ = false;
    // The smallest size on the screen the window is placed on.
    QSize smallest_ = besideMinimum;
};

SwrPlot::SwrPlot(QWidget* mainWindow)
    : QWidget(mainWindow, Qt::Window),
      pages_(new QStackedLayout(this)),
      chart_(new SwrChart),
      view_(new QChartView(chart_, this)),
      chartPage_(new QScrollArea(this)),
      message_(new QLabel(this)),
      readout_(new SteadyLabel(this)),
      legendList_(new LegendList(this)),
      markerList_(new QListWidget(this))
{
    setObjectName(QStringLiteral("ResponsePlot"));
    setWindowTitle(text(texts::plot::title));
    setAccessibleName(text(texts::plot::name));
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(wantedSize);
    setMinimumSize(smallest_);
    mainWindow->installEventFilter(this);
    qApp->installEventFilter(this);

    view_->setObjectName(QStringLiteral("ResponseChart"));
    view_->setAccessibleName(text(texts::plot::name));
    view_->setRenderHint(QPainter::Antialiasing);
    view_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(view_, &QWidget::customContextMenuRequested, this, &SwrPlot::showMenu);
    message_->setObjectName(QStringLiteral("ResponseMessage"));
    message_->setAlignment(Qt::AlignCenter);
    // The chart with the readout under it, or the message. On a screen too small for the plot
    // with all it lists under it, the page scrolls rather than crowd them over each other.
    auto* chartPage = new QWidget;
    chartPage_->setWidget(chartPage);
    chartPage_->setWidgetResizable(true);
    chartPage_->setFrameShape(QFrame::NoFrame);
    chartPage_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    chartPage_->setFocusPolicy(Qt::NoFocus);
    view_->setMinimumHeight(plotLeastHeight);
    auto* column = new PageColumn(chartPage);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(view_, 1);
    column->addWidget(legendList_);
    column->addWidget(readout_);
    column->addWidget(markerList_);
    markerList_->setObjectName(QStringLiteral("ResponseMarkers"));
    markerList_->setAccessibleName(text(texts::plot::markersName));
    markerList_->setFocusPolicy(Qt::TabFocus);
    // Each marker's line whole, wrapped to the window's width rather than scrolled across.
    markerList_->setWordWrap(true);
    markerList_->setTextElideMode(Qt::ElideNone);
    markerList_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    markerList_->setResizeMode(QListView::Adjust);
    markerList_->setVisible(false);
    // The legend's entries under the plot, where they do not fit beside it.
    legendList_->setObjectName(QStringLiteral("ResponseLegend"));
    legendList_->setAccessibleName(text(texts::plot::legendName));
    legendList_->setVisible(false);
    chart_->onLegendMoved([this] { showLegendList(); });
    readout_->setObjectName(QStringLiteral("ResponseReadout"));
    readout_->setWordWrap(true);
    readout_->setContentsMargins(8, 2, 8, 6);
    readout_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    pages_->addWidget(chartPage_);
    pages_->addWidget(message_);
    view_->viewport()->setMouseTracking(true);
    view_->viewport()->installEventFilter(this);
    view_->installEventFilter(this);
    // The plot takes the keyboard's focus, so that Escape reaches the window wherever it is shown.
    view_->setFocusPolicy(Qt::StrongFocus);
    setFocusProxy(view_);

    chart_->setLocalizeNumbers(true);
    chart_->setLocale(QLocale());
    // The desktop's own font, not the one the main window takes for its form.
    const QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    setFont(font);
    // Room for the readout of every curve, so that the plot above keeps its size, and a frequency
    // its place under the mouse, as the readout's words change.
    fitCurves();
    chart_->setTextFont(font);
    applyColours();
}

// The plot closes with the main window it belongs to, and follows the desktop's theme while it is
// open: the application hears of a changed palette, a window of its own need not.
bool SwrPlot::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == view_ || watched == view_->viewport()) && cursorEvent(event))
        return true;
    if (watched == qApp && event->type() == QEvent::ApplicationPaletteChange)
        applyColours();
    else if (watched == parentWidget() && event->type() == QEvent::Close)
        close();
    // The readout grows as its words need more lines (and never shrinks); the page it lies in
    // changes width with the window and its scroll bar.
    else if ((watched == chartPage_->widget() || watched == readout_) &&
             event->type() == QEvent::Resize)
        fitReadout();
    return QWidget::eventFilter(watched, event);
}

// Escape closes the window, as it closes a dialog.
void SwrPlot::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

// The mouse over the plot, or the arrow keys while it has the focus, move the readout's cursor; a
// click or Enter sets a marker there, Delete clears the markers; the wheel zooms about the mouse,
// a drag zooms to the span it selects, a double click or Home returns to the opening span.
bool SwrPlot::cursorEvent(QEvent* event)
{
    if (!source_)
        return false;
    const auto sceneX = [&](const QMouseEvent* mouse) {
        return view_->mapToScene(mouse->position().toPoint());
    };
    switch (event->type()) {
        case QEvent::MouseMove: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            const QPointF at = sceneX(mouse);
            moveCursor(chart_->frequencyAt(at));
            if (pressedAt_ && (mouse->buttons() & Qt::LeftButton) != 0) {
                dragging_ = dragging_ || std::abs(at.x() - pressedAt_->x()) > dragDistance;
                const std::optional<double> from = chart_->frequencyAt(*pressedAt_);
                const std::optional<double> to = chart_->frequencyAt(QPointF(
                    std::clamp(at.x(), chart_->plotArea().left(), chart_->plotArea().right()),
                    at.y()));
                if (dragging_ && from && to)
                    chart_->showSelection(
                        FrequencySpan{std::min(*from, *to), std::max(*from, *to)});
            }
            return false;
        }
        case QEvent::MouseButtonPress: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::LeftButton && chart_->frequencyAt(sceneX(mouse))) {
                pressedAt_ = sceneX(mouse);
                dragging_ = false;
            }
            return false;
        }
        case QEvent::MouseButtonRelease: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() != Qt::LeftButton || !pressedAt_)
                return false;
            const QPointF from = *pressedAt_;
            pressedAt_.reset();
            chart_->showSelection(std::nullopt);
            const QRectF area = chart_->plotArea();
            const QPointF to(std::clamp(sceneX(mouse).x(), area.left(), area.right()), from.y());
            const std::optional<double> a = chart_->frequencyAt(from);
            const std::optional<double> b = chart_->frequencyAt(to);
            if (dragging_ && a && b && *a != *b) {
                zoomTo({std::min(*a, *b), std::max(*a, *b)});
                clickSetMarker_ = false;
            } else if (a && !dragging_) {
                addMarker(*a);
                clickSetMarker_ = true;
            }
            dragging_ = false;
            return false;
        }
        case QEvent::MouseButtonDblClick: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() != Qt::LeftButton)
                return false;
            if (clickSetMarker_ && !markers_.empty())
                markers_.pop_back();
            clickSetMarker_ = false;
            pressedAt_.reset();
            resetZoom();
            return true;
        }
        case QEvent::Wheel: {
            const auto* wheel = static_cast<QWheelEvent*>(event);
            const double notches = wheel->angleDelta().y() / 120.0;
            if (notches == 0)
                return false;
            const std::optional<double> about =
                chart_->frequencyAt(view_->mapToScene(wheel->position().toPoint()));
            zoomTo(plot::zoomedSpan(span_, about.value_or(std::sqrt(span_.lower * span_.upper)),
                                    std::pow(wheelZoom, notches), source_->widest));
            return true;
        }
        case QEvent::FocusIn:
            if (!chart_->cursor())
                moveCursor(std::clamp(source_->designFrequency, span_.lower, span_.upper));
            return false;
        case QEvent::KeyPress: {
            const auto* key = static_cast<QKeyEvent*>(event);
            switch (key->key()) {
                case Qt::Key_Return:
                case Qt::Key_Enter:
                    if (chart_->cursor())
                        addMarker(*chart_->cursor());
                    return true;
                case Qt::Key_Delete:
                    clearMarkers();
                    return true;
                case Qt::Key_Home:
                    resetZoom();
                    return true;
                case Qt::Key_Left:
                case Qt::Key_Right:
                    break;
                default:
                    return false;
            }
            // A two-hundredth of the axis a press, a twentieth with Shift.
            const double steps = key->modifiers().testFlag(Qt::ShiftModifier) ? 20 : 200;
            const double factor = std::pow(span_.upper / span_.lower, 1 / steps);
            const double from = chart_->cursor().value_or(source_->designFrequency);
            moveCursor(std::clamp(key->key() == Qt::Key_Right ? from * factor : from / factor,
                                  span_.lower, span_.upper));
            return true;
        }
        default:
            return false;
    }
}

QString SwrPlot::readoutAt(double megahertz) const
{
    const std::optional<FrequencyScale>& scale = chart_->frequencyScale().scale();
    if (!source_ || !scale)
        return {};
    return text(
        plot::readout(source_->curves, megahertz, scale->unit, scale->unitMegahertz, separator_));
}

void SwrPlot::moveCursor(std::optional<double> megahertz)
{
    chart_->showCursorAt(megahertz);
    const QString found = megahertz ? readoutAt(*megahertz) : QString();
    const QString words = found.isEmpty() ? text(texts::plot::readoutHint) : found;
    if (words == readout_->text())
        return;
    readout_->setText(words);
    readout_->setAccessibleName(words);
    // A screen reader hears the readout as it changes, from the plot that has the focus: a new
    // accessible name is announced once, by setAccessibleName itself.
    view_->setAccessibleName(words);
}

void SwrPlot::showMenu(const QPoint& position)
{
    auto* menu = new QMenu(view_);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addAction(text(texts::plot::copyImage), this, &SwrPlot::copyImage);
    QAction* copy = menu->addAction(text(texts::plot::copyMarkers), this, &SwrPlot::copyMarkers);
    QAction* clear = menu->addAction(text(texts::plot::clearMarkers), this, &SwrPlot::clearMarkers);
    copy->setEnabled(!markers_.empty());
    clear->setEnabled(!markers_.empty());
    clear->setShortcut(QKeySequence(Qt::Key_Delete));
    menu->addSeparator();
    QAction* reset = menu->addAction(text(texts::plot::resetZoom), this, &SwrPlot::resetZoom);
    reset->setShortcut(QKeySequence(Qt::Key_Home));
    menu->addSeparator();
    auto* tops = new QActionGroup(menu);
    for (const double top : plotSwrTops) {
        QAction* item = menu->addAction(
            text(plot::fill(texts::plot::swrTopItem, {engineering::shortest(top, separator_)})));
        item->setCheckable(true);
        item->setChecked(top == top_);
        tops->addAction(item);
        connect(item, &QAction::triggered, this, [this, top] { setSwrTop(top); });
    }
    menu->popup(view_->mapToGlobal(position));
}

void SwrPlot::redraw()
{
    if (!source_)
        return;
    plot::DrawnCurves curves;
    curves.reserve(source_->curves.size());
    for (const plot::NamedCurve& c : source_->curves)
        curves.push_back(c.curve(span_, top_));
    chart_->setSwrTop(top_);
    if (!chart_->showCurves(*source_, span_, curves, separator_)) {
        showText(text(texts::plot::noSpan));
        return;
    }
    showLegendList();
    chart_->showMarkers(markers_);
    const std::optional<double> cursor = chart_->cursor();
    moveCursor(cursor && *cursor >= span_.lower && *cursor <= span_.upper ? cursor : std::nullopt);
    showMarkerList();
    const QString words = text(plot::description(*source_, span_, curves, separator_, top_));
    view_->setAccessibleDescription(words);
    setAccessibleDescription(words);
    pages_->setCurrentWidget(chartPage_);
    fitCurves();
}

void SwrPlot::zoomTo(const FrequencySpan& span)
{
    if (!source_)
        return;
    span_ = plot::boundedSpan(span, source_->widest);
    redraw();
}

void SwrPlot::resetZoom()
{
    if (!source_)
        return;
    span_ = source_->opening;
    redraw();
}

void SwrPlot::setSwrTop(double top)
{
    top_ = top;
    redraw();
}

void SwrPlot::addMarker(double megahertz)
{
    markers_.push_back(megahertz);
    chart_->showMarkers(markers_);
    showMarkerList();
}

void SwrPlot::clearMarkers()
{
    markers_.clear();
    chart_->showMarkers(markers_);
    showMarkerList();
}

// The markers under the plot, one line each, as the readout words them; a screen reader reads
// each line as an item of the list.
void SwrPlot::showMarkerList()
{
    markerList_->clear();
    for (std::size_t i = 0; i < markers_.size(); ++i) {
        auto* item = new QListWidgetItem(
            text(plot::markerLine(i + 1, readoutAt(markers_[i]).toStdString())), markerList_);
        item->setData(Qt::AccessibleTextRole, item->text());
    }
    markerList_->setVisible(!markers_.empty());
    // As tall as the first few markers' lines, wrapped as the list wraps them.
    const QFontMetrics metrics = markerList_->fontMetrics();
    const int width = std::max(1, view_->width() - 2 * markerList_->frameWidth() -
                                      markerList_->verticalScrollBar()->sizeHint().width());
    int height = 2 * markerList_->frameWidth();
    for (int i = 0; i < std::min(markerRows, markerList_->count()); ++i)
        height +=
            metrics.boundingRect(0, 0, width, 0, Qt::TextWordWrap, markerList_->item(i)->text())
                .height() +
            metrics.leading() + 2;
    markerList_->setFixedHeight(height);
}

void SwrPlot::showLegendList()
{
    if (chart_->legendBeside()) {
        legendList_->setVisible(false);
        return;
    }
    std::vector<LegendList::Entry> entries;
    for (const QLineSeries* series : chart_->legendEntries())
        entries.push_back({series->pen(), series->name()});
    legendList_->setEntries(entries);
    legendList_->setVisible(true);
}

void SwrPlot::copyMarkers()
{
    QStringList lines;
    for (int i = 0; i < markerList_->count(); ++i)
        lines << markerList_->item(i)->text();
    QGuiApplication::clipboard()->setText(lines.join(QLatin1Char('\n')));
}

void SwrPlot::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!placed_) {
        placed_ = true;
        placeOnScreen();
    }
}

// At its first showing, over the middle of the main window and within the available area of the
// screen that holds it, as large as wanted where that fits. Shown again, it stays where the user
// left it.
void SwrPlot::placeOnScreen()
{
    const QWidget* main = parentWidget();
    const QScreen* screen = main->screen();
    if (screen == nullptr)
        return;
    const QRect available = screen->availableGeometry();
    const QSize frame = expectedFrame({}, {}, style()).size();
    smallest_ = sizeWithin(besideMinimum, leastSize, frame, available);
    setMinimumSize(smallest_);
    const QSize client = sizeWithin(wantedSize, smallest_, frame, available);
    resize(client);
    QRect wanted({}, client + frame);
    wanted.moveCenter(main->frameGeometry().center());
    move(placeWithin(wanted, available));
}

// Room for the readout of every curve, and at least as much as its words have needed at this
// width, so that the plot keeps its size as they change.
void SwrPlot::fitReadout()
{
    const std::size_t curves = source_ ? source_->curves.size() : 0;
    const int lines =
        std::max(readoutLines, static_cast<int>((curves + curvesALine - 1) / curvesALine));
    const int least = lines * readout_->fontMetrics().lineSpacing() +
                      readout_->contentsMargins().top() + readout_->contentsMargins().bottom();
    readout_->setMinimumHeight(std::max(least, readout_->heightForWidth(readout_->width())));
}

void SwrPlot::fitCurves()
{
    const std::size_t curves = source_ ? source_->curves.size() : 0;
    fitReadout();
    // The smallest size holds the legend of the main window's design, six curves at most, whole
    // beside the plot; a source of more makes it taller where the screen has room, and where it
    // has none the legend stands under the plot.
    if (!source_ || pages_->currentWidget() != chartPage_)
        return;
    if (curves <= plot::curveRows.size()) {
        setMinimumHeight(smallest_.height());
        return;
    }
    // The chart as tall as its legend needs beside the plot, with what the window holds round it
    // but for the list of the legend's entries, which goes there.
    const int listed = legendList_->isVisible() ? legendList_->height() : 0;
    int wanted = static_cast<int>(std::ceil(chart_->heightForLegendBeside())) + height() -
                 static_cast<int>(chart_->size().height()) - listed;
    if (const QScreen* s = screen())
        wanted = std::min(
            wanted, s->availableGeometry().height() - expectedFrame({}, {}, style()).height());
    setMinimumHeight(std::max(smallest_.height(), wanted));
}

void SwrPlot::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    showMarkerList();
}

void SwrPlot::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // A theme changed while the window is open reaches it as either.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ApplicationPaletteChange)
        applyColours();
}

void SwrPlot::applyColours()
{
    // The desktop's theme, as the application's palette gives it: a window of its own does not
    // take its parent's palette.
    const bool dark = isDark(QApplication::palette().color(QPalette::Window));
    chart_->setDark(dark);
    view_->setBackgroundBrush(chart_->backgroundBrush());
}

// A new design opens on its own span; the markers that lie within it stay, with the new design's
// values, so that a design changed a little is read at the same frequencies, and the others go.
void SwrPlot::showDesign(const NetworkDetails& details)
{
    const std::optional<plot::PlotCurves> source = plot::designCurves(details, separator_);
    if (!source) {
        showText(text(texts::plot::noSpan));
        return;
    }
    showCurves(*source);
}

void SwrPlot::showCurves(const plot::PlotCurves& source)
{
    source_ = source;
    std::erase_if(markers_, [this](double f) {
        return f < source_->opening.lower || f > source_->opening.upper;
    });
    span_ = source_->opening;
    redraw();
}

void SwrPlot::showEmpty(EmptyPlot reason)
{
    showText(text(reason == EmptyPlot::NoNetwork ? texts::plot::noNetwork : texts::plot::cleared));
}

void SwrPlot::showEmpty(std::string_view line)
{
    showText(QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size())));
}

void SwrPlot::showText(const QString& line)
{
    source_.reset();
    markers_.clear();
    chart_->showMarkers(markers_);
    showMarkerList();
    chart_->showCursorAt(std::nullopt);
    message_->setText(line);
    setAccessibleDescription(line);
    view_->setAccessibleDescription(QString());
    pages_->setCurrentWidget(message_);
}

// The plot as drawn, at the screen's full resolution, with its legend where that stands under it.
void SwrPlot::copyImage()
{
    QRect shown = view_->geometry();
    if (legendList_->isVisible())
        shown = shown.united(legendList_->geometry());
    QGuiApplication::clipboard()->setImage(view_->parentWidget()->grab(shown).toImage());
}

}  // namespace

ResponsePlot* makeResponsePlot(QWidget* mainWindow)
{
    return new SwrPlot(mainWindow);
}

}  // namespace tonvella
