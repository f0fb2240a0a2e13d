// The SWR-across-frequency window (see ui/response_plot.h): its pages (the chart, or one line
// saying why there is none), its menu, and its life beside the main window. The chart is
// ui/swr_chart.h; its words are ui/plot_texts.h; every curve comes from the core.
#include <QApplication>
#include <QChartView>
#include <QClipboard>
#include <QEvent>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>
#include <QStackedLayout>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <string>

#include "core/swr_curve.h"
#include "ui/colours.h"
#include "ui/frequency_axis.h"
#include "ui/plot_texts.h"
#include "ui/response_plot.h"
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
constexpr QSize smallestSize(760, 400);

class SwrPlot : public QWidget, public ResponsePlot {
public:
    explicit SwrPlot(QWidget* mainWindow);

    QWidget* window() override { return this; }
    void showDesign(const NetworkDetails& details) override;
    void showEmpty(EmptyPlot reason) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void showText(const QString& line);
    void placeOnScreen();
    // The readout's cursor at a frequency, or none: its line and its words.
    void moveCursor(std::optional<double> megahertz);
    bool cursorEvent(QEvent* event);
    void applyColours();
    void copyImage();

    std::string separator_ = QLocale().decimalPoint().toStdString();
    QStackedLayout* pages_;
    SwrChart* chart_;
    QChartView* view_;
    QLabel* message_;
    QLabel* readout_;
    std::optional<NetworkDetails> details_;
    bool placed_ = false;
};

SwrPlot::SwrPlot(QWidget* mainWindow)
    : QWidget(mainWindow, Qt::Window),
      pages_(new QStackedLayout(this)),
      chart_(new SwrChart),
      view_(new QChartView(chart_, this)),
      message_(new QLabel(this)),
      readout_(new QLabel(this))
{
    setObjectName(QStringLiteral("ResponsePlot"));
    setWindowTitle(text(texts::plot::title));
    setAccessibleName(text(texts::plot::name));
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(wantedSize);
    setMinimumSize(smallestSize);
    mainWindow->installEventFilter(this);
    qApp->installEventFilter(this);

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
    // The chart with the readout under it, or the message.
    auto* chartPage = new QWidget(this);
    auto* column = new QVBoxLayout(chartPage);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(view_, 1);
    column->addWidget(readout_);
    readout_->setObjectName(QStringLiteral("ResponseReadout"));
    readout_->setWordWrap(true);
    readout_->setContentsMargins(8, 2, 8, 6);
    readout_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    pages_->addWidget(chartPage);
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

// The mouse over the plot, or the arrow keys while it has the focus, move the readout's cursor.
bool SwrPlot::cursorEvent(QEvent* event)
{
    if (!details_)
        return false;
    switch (event->type()) {
        case QEvent::MouseMove: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            moveCursor(chart_->frequencyAt(view_->mapToScene(mouse->position().toPoint())));
            return false;
        }
        case QEvent::FocusIn:
            if (!chart_->cursor())
                moveCursor(details_->f);
            return false;
        case QEvent::KeyPress: {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() != Qt::Key_Left && key->key() != Qt::Key_Right)
                return false;
            // A two-hundredth of the axis a press, a twentieth with Shift.
            const FrequencySpan& span = chart_->span();
            const double steps = key->modifiers().testFlag(Qt::ShiftModifier) ? 20 : 200;
            const double factor = std::pow(span.upper / span.lower, 1 / steps);
            const double from = chart_->cursor().value_or(details_->f);
            moveCursor(std::clamp(key->key() == Qt::Key_Right ? from * factor : from / factor,
                                  span.lower, span.upper));
            return true;
        }
        default:
            return false;
    }
}

void SwrPlot::moveCursor(std::optional<double> megahertz)
{
    chart_->showCursorAt(megahertz);
    const std::optional<FrequencyScale>& scale = chart_->frequencyScale().scale();
    const QString words = megahertz && details_ && scale
                              ? text(plot::readout(*details_, *megahertz, scale->unit,
                                                   scale->unitMegahertz, separator_))
                              : text(texts::plot::readoutHint);
    if (words == readout_->text())
        return;
    readout_->setText(words);
    readout_->setAccessibleName(words);
    // A screen reader hears the readout as it changes, from the plot that has the focus: a new
    // accessible name is announced once, by setAccessibleName itself.
    view_->setAccessibleName(words);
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
    const QSize client = sizeWithin(wantedSize, smallestSize, frame, available);
    resize(client);
    QRect wanted({}, client + frame);
    wanted.moveCenter(main->frameGeometry().center());
    move(placeWithin(wanted, available));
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

void SwrPlot::showDesign(const NetworkDetails& details)
{
    const std::optional<FrequencySpan> span = plotSpan(details);
    if (!span) {
        showText(text(texts::plot::noSpan));
        return;
    }
    plot::Curves curves;
    for (std::size_t i = 0; i < plot::curveRows.size(); ++i) {
        const plot::CurveRow& row = plot::curveRows[i];
        if (plot::drawn(details, row))
            curves.at(i) = swrCurve(details, row.form, row.parts, *span);
    }
    if (!chart_->showDesign(details, *span, curves, separator_)) {
        showText(text(texts::plot::noSpan));
        return;
    }
    details_ = details;
    moveCursor(chart_->cursor() && chart_->cursor() >= span->lower &&
                       chart_->cursor() <= span->upper
                   ? chart_->cursor()
                   : std::nullopt);
    const QString words = text(plot::description(details, *span, curves, separator_));
    view_->setAccessibleDescription(words);
    setAccessibleDescription(words);
    pages_->setCurrentWidget(view_->parentWidget());
}

void SwrPlot::showEmpty(EmptyPlot reason)
{
    showText(text(reason == EmptyPlot::NoNetwork ? texts::plot::noNetwork : texts::plot::cleared));
}

void SwrPlot::showText(const QString& line)
{
    details_.reset();
    chart_->showCursorAt(std::nullopt);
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
