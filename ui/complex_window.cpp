#include "ui/complex_window.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFont>
#include <QFontDatabase>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QSizePolicy>
#include <QTransform>
#include <QVBoxLayout>
#include <cmath>
#include <string_view>

#include "core/number_text.h"
#include "core/parts.h"
#include "resources/drawing.h"
#include "ui/colours.h"
#include "ui/detail_lines.h"
#include "ui/form_table.h"
#include "ui/plot_curves.h"
#include "ui/texts.h"

namespace tonvella {

namespace {

namespace text = texts::complex;
namespace detail = texts::details;
using detail_lines::Numbers;
using detail_lines::utf8;

// One part of a solution as the window names it.
struct NamedPart {
    QString name;
    bool inductor;
    bool series;
    const MatchingPart* part;
};

// In the order they stand from the generator to the load, named as the plot names them too.
std::vector<NamedPart> namedParts(const ComplexSolution& s)
{
    std::vector<NamedPart> parts;
    for (const plot::SolutionPart& p : plot::solutionParts(s))
        parts.push_back({utf8(p.name), p.inductor, p.series, p.part});
    return parts;
}

QString kindOf(const NamedPart& p, DiagramPair side)
{
    if (p.series)
        return utf8(p.inductor ? text::seriesCoil : text::seriesCapacitor);
    if (side == DiagramPair::LoadSide)
        return utf8(p.inductor ? text::shuntCoilAtLoad : text::shuntCapacitorAtLoad);
    return utf8(p.inductor ? text::shuntCoilAtGenerator : text::shuntCapacitorAtGenerator);
}

QString unitOf(const NamedPart& p)
{
    return utf8(tonvella::unitOf(p.inductor));
}

QString resultText(double value, const Numbers& n)
{
    return utf8(formatResult(value, n.separator()));
}

QString typeLine(const ComplexSolution& s, const std::vector<NamedPart>& parts)
{
    switch (s.type) {
        case NetworkType::LowPass:
            return utf8(text::lowPass);
        case NetworkType::HighPass:
            return utf8(text::highPass);
        case NetworkType::TwoCoils:
            return utf8(text::twoCoils);
        case NetworkType::TwoCapacitors:
            return utf8(text::twoCapacitors);
        case NetworkType::OnePart:
            break;
    }
    return utf8(text::onePart).arg(parts.empty() ? QString() : kindOf(parts[0], s.shuntSide));
}

// A sentence a line.
QStringList dcLines(const ComplexSolution& s)
{
    QStringList lines;
    if (s.dcPathToGround)
        lines << utf8(text::dcPath);
    if (s.blocksDc)
        lines << utf8(text::dcBlock);
    if (lines.isEmpty())
        lines << utf8(text::noDcPathOrBlock);
    return lines;
}

// A solution's best pair of one series, told as the main window's tooltips tell a form's, its
// parts in the order they stand from the generator to the load.
QStringList pairLines(const char* seriesName, StandardSeries standard,
                      const std::optional<StandardParts>& pair, const std::vector<NamedPart>& parts,
                      const Numbers& n)
{
    if (!pair)
        return {};
    std::vector<detail_lines::PairPart> named;
    for (const NamedPart& p : parts)
        if (const std::optional<double>& v = p.series ? pair->series : pair->shunt)
            named.push_back({p.name, p.inductor, *v});
    return detail_lines::pairLines({.seriesName = seriesName,
                                    .standard = standard,
                                    .parts = named,
                                    .mismatch = pair->mismatch,
                                    .worstSwr = pair->worstSwr,
                                    .practicalParts = pair->practicalParts,
                                    .amateurBands = &pair->amateurBands},
                                   n, false);
}

QStringList lossLines(const std::optional<Losses>& losses, const std::vector<NamedPart>& parts,
                      const Numbers& n)
{
    if (!losses)
        return {};
    constexpr double percent = 100;
    const auto unloadedQ = [&](const NamedPart& p) {
        return n.shortest(p.inductor ? coilQ : capacitorQ);
    };
    const auto heat = [&](const NamedPart& p) {
        return n.significant(p.series ? losses->seriesWatts : losses->shuntWatts,
                             detail_lines::ratingDigits);
    };
    const QString share = n.significant(losses->lostShare * percent, detail_lines::ratingDigits);
    const QString decibels = n.significant(losses->decibels, detail_lines::ratingDigits);
    if (parts.size() == 2)
        return {
            utf8(detail::losses)
                .arg(parts[0].name, unloadedQ(parts[0]), parts[1].name, unloadedQ(parts[1]), share,
                     decibels),
            utf8(detail::heat).arg(parts[0].name, heat(parts[0]), parts[1].name, heat(parts[1]))};
    return {utf8(text::lossesOnePart).arg(parts[0].name, unloadedQ(parts[0]), share, decibels),
            utf8(text::heatOnePart).arg(parts[0].name, heat(parts[0]))};
}

// A solution's lines: "Soluzione N:" with its parts and values, each part in full, what the
// network is, its Q, then its details in the main window's tooltips' order.
QStringList solutionLines(const ComplexSolution& s, int number, const ComplexLoad& load,
                          const Numbers& n)
{
    const std::vector<NamedPart> parts = namedParts(s);
    QStringList summary;
    for (const NamedPart& p : parts)
        summary << utf8(text::summaryPart).arg(p.name, resultText(p.part->value, n), unitOf(p));
    QStringList lines{
        utf8(text::solution).arg(QString::number(number), summary.join(utf8(text::partsJoin)))};
    for (const NamedPart& p : parts) {
        const QString prefixed = n.part(p.part->value, p.inductor, detail_lines::valueDigits);
        lines << (p.part->reactance ? utf8(text::part)
                                          .arg(p.name, kindOf(p, s.shuntSide),
                                               resultText(p.part->value, n), unitOf(p), prefixed,
                                               n.shortest(load.f), n.reactance(*p.part->reactance))
                                    : utf8(text::partWithoutReactance)
                                          .arg(p.name, kindOf(p, s.shuntSide),
                                               resultText(p.part->value, n), unitOf(p), prefixed));
    }
    lines << typeLine(s, parts) << dcLines(s)
          << utf8(text::quality).arg(n.significant(s.q, detail_lines::ratingDigits));
    const SolutionDetails& d = s.details;
    lines << pairLines(texts::e12, StandardSeries::E12, d.e12, parts, n)
          << pairLines(texts::e24, StandardSeries::E24, d.e24, parts, n);
    for (const NamedPart& p : parts) {
        const auto of = [&](const NetworkStress& stress) {
            return p.series ? stress.series : stress.shunt;
        };
        lines << detail_lines::stressLine(p.name, of(d.atLowPower), lowPower, n)
              << detail_lines::stressLine(p.name, of(d.atHighPower), highPower, n);
    }
    lines << detail_lines::bandLines(d.band, d.amateurBands, n) << lossLines(d.losses, parts, n);
    lines.removeAll(QString());
    return lines;
}

// How the bands take the load across frequency.
QString modelLine(const ComplexLoad& load, const Numbers& n)
{
    const std::optional<MatchingPart> part = loadReactancePart(load);
    if (!part)
        return utf8(text::modelResistive);
    const bool coil = part->kind == PartKind::Coil;
    return utf8(coil ? text::modelCoil : text::modelCapacitor)
        .arg(n.part(part->value, coil, detail_lines::valueDigits), n.shortest(load.f));
}

QString inputsLine(const ComplexLoad& load, const Numbers& n)
{
    return utf8(text::inputs)
        .arg(n.shortest(load.f), n.shortest(load.r), n.shortest(load.x), n.shortest(load.rs));
}

drawing::LoadSchematic schematicOf(const ComplexSolution& s, const ComplexLoad& load)
{
    drawing::LoadSchematic d;
    d.shuntAtGenerator = s.shuntSide == DiagramPair::GeneratorSide && s.shunt && s.series;
    const auto element = [](const MatchingPart& p) {
        return p.kind == PartKind::Coil ? drawing::Element::Inductor : drawing::Element::Capacitor;
    };
    for (const NamedPart& p : namedParts(s)) {
        (p.series ? d.series : d.shunt) = element(*p.part);
        (p.series ? d.seriesName : d.shuntName) = p.name;
    }
    if (load.x != 0)
        d.loadReactance = load.x > 0 ? drawing::Element::Inductor : drawing::Element::Capacitor;
    return d;
}

QString schematicDescription(const ComplexSolution& s, int number)
{
    QStringList parts;
    for (const NamedPart& p : namedParts(s))
        parts << p.name + QLatin1Char(' ') + kindOf(p, s.shuntSide);
    return utf8(text::schematicName).arg(QString::number(number), parts.join(QStringLiteral(", ")));
}

// A solution's frame: its border on the outermost device pixels it covers, whole at any scale,
// where a styled panel's line of one logical pixel can fall between two widgets' rounded edges
// and vanish.
class SolutionFrame : public QFrame {
public:
    explicit SolutionFrame(QWidget* parent) : QFrame(parent)
    {
        // The border takes the room a panel's frame would.
        setContentsMargins(1, 1, 1, 1);
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QFrame::paintEvent(event);
        drawBorder(this);
    }
};

// A schematic drawn for the screen's device pixels, shown one to one: placed on the whole device
// pixel nearest the label's corner, where a scale such as 150 % puts that corner between two and
// Qt would resample the picture and blur its wires.
class SchematicLabel : public QLabel {
public:
    using QLabel::QLabel;

    // Room for every device pixel of the picture wherever its corner is rounded to: a picture of
    // 157 logical pixels is 236 device pixels high at 150 %, more than 157 logical pixels cover.
    QSize sizeHint() const override
    {
        const QPixmap picture = pixmap();
        if (picture.isNull())
            return QLabel::sizeHint();
        const qreal ratio = picture.devicePixelRatio();
        return {static_cast<int>(std::ceil(picture.width() / ratio)) + 1,
                static_cast<int>(std::ceil(picture.height() / ratio)) + 1};
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* /*event*/) override
    {
        const QPixmap picture = pixmap();
        if (picture.isNull())
            return;
        QPainter painter(this);
        const QTransform toDevice = painter.deviceTransform();
        const QPointF corner = toDevice.map(QPointF(0, 0));
        painter.setWorldTransform(toDevice.inverted() * painter.worldTransform());
        // Source and target both in device pixels, each pixel of the picture on one of the screen.
        const QRect source = picture.rect();
        painter.drawPixmap(source.translated(qRound(corner.x()), qRound(corner.y())), picture,
                           source);
    }
};

QLabel* selectableLabel(const QString& content, QWidget* parent)
{
    auto* label = new QLabel(content, parent);
    label->setTextFormat(Qt::PlainText);
    // Never shorter or narrower than its lines: at a fractional scale the layout's minimum of a
    // selectable label lies a few pixels below what its lines take, and the last would be cut.
    label->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    label->setFocusPolicy(Qt::StrongFocus);
    // The window's own menu, not the label's: the event passes on to the window.
    label->setContextMenuPolicy(Qt::NoContextMenu);
    return label;
}

}  // namespace

ComplexTexts complexTexts(const ComplexMatch& match, const QLocale& locale)
{
    const Numbers n(locale);
    QStringList head{inputsLine(match.load, n), utf8(reasonText(match.reason))};
    if (!match.solutions.empty())
        head << modelLine(match.load, n);
    ComplexTexts texts{
        detail_lines::wrapped(head.join(QLatin1Char('\n')), detail_lines::LineKind::Paragraph),
        {},
        {}};
    QStringList report{texts.head};
    int number = 0;
    for (const ComplexSolution& s : match.solutions) {
        texts.solutions << detail_lines::wrapped(
            solutionLines(s, ++number, match.load, n).join(QLatin1Char('\n')));
        report << texts.solutions.back();
    }
    texts.report = report.join(QStringLiteral("\n\n")) + QLatin1Char('\n');
    return texts;
}

ComplexLoadWindow::ComplexLoadWindow(QWidget* mainWindow, MessageSink showMessage)
    : QWidget(mainWindow, Qt::Window), showMessage_(std::move(showMessage))
{
    setObjectName(QStringLiteral("ComplexLoad"));
    setWindowTitle(utf8(text::title));
    setAttribute(Qt::WA_QuitOnClose, false);
    setFont(QFontDatabase::systemFont(QFontDatabase::GeneralFont));
    mainWindow->installEventFilter(this);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("ComplexScroll"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    outer->addWidget(scroll);
    auto* content = new QWidget(scroll);
    auto* layout = new QVBoxLayout(content);

    auto* heading = new QLabel(utf8(text::heading), content);
    QFont bold = heading->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.25);
    heading->setFont(bold);
    layout->addWidget(heading);
    // Broken into lines once rather than wrapped: a label that wraps makes the scroll area's
    // content ask for a height at one width and get another, which squeezes the solutions' lines.
    auto* purpose = new QLabel(
        detail_lines::wrapped(utf8(text::purpose), detail_lines::LineKind::Paragraph), content);
    layout->addWidget(purpose);

    struct EntryRow {
        const char* caption;
        const char* unit;
        const char* name;
        const char* tip;
    };
    const std::array<EntryRow, 4> rows{{
        {text::frequencyCaption, texts::megahertz, text::frequencyName, text::frequencyTip},
        {text::resistanceCaption, texts::ohms, text::resistanceName, text::resistanceTip},
        {text::reactanceCaption, texts::ohms, text::reactanceName, text::reactanceTip},
        {text::generatorCaption, texts::ohms, text::generatorName, text::generatorTip},
    }};
    auto* grid = new QGridLayout;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int row = static_cast<int>(i);
        auto* entry = new QLineEdit(content);
        entry->setObjectName(QStringLiteral("ComplexEntry%1").arg(row + 1));
        entry->setMaxLength(entryMaxLength);
        entry->setAlignment(Qt::AlignRight);
        entry->setAccessibleName(utf8(rows[i].name));
        entry->setToolTip(utf8(rows[i].tip) + QLatin1Char('\n') + utf8(texts::entryHint));
        auto* caption = new QLabel(utf8(rows[i].caption), content);
        caption->setBuddy(entry);
        grid->addWidget(caption, row, 0);
        grid->addWidget(entry, row, 1);
        grid->addWidget(new QLabel(utf8(rows[i].unit), content), row, 2);
        entries_[i] = entry;
    }
    grid->setColumnStretch(3, 1);
    layout->addLayout(grid);

    calculate_ = new QPushButton(utf8(texts::calculate), content);
    calculate_->setObjectName(QStringLiteral("ComplexCalculate"));
    calculate_->setAutoDefault(true);
    connect(calculate_, &QPushButton::clicked, this, &ComplexLoadWindow::calculateClicked);
    showResponse_ = new QAction(utf8(texts::showResponseItem), this);
    showResponse_->setShortcut(QKeySequence(QString::fromLatin1(texts::showResponseShortcut)));
    showResponse_->setShortcutContext(Qt::WindowShortcut);
    connect(showResponse_, &QAction::triggered, this, &ComplexLoadWindow::showResponse);
    addAction(showResponse_);
    showPlot_ = new QPushButton(utf8(texts::showResponseItem), content);
    showPlot_->setObjectName(QStringLiteral("ComplexShowResponse"));
    showPlot_->setAutoDefault(true);
    showPlot_->setToolTip(utf8(texts::showResponseDescription)
                              .arg(showResponse_->shortcut().toString(QKeySequence::NativeText)));
    connect(showPlot_, &QPushButton::clicked, this, &ComplexLoadWindow::showResponse);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addWidget(calculate_);
    buttonRow->addWidget(showPlot_);
    buttonRow->addStretch();
    layout->addLayout(buttonRow);

    results_ = new QWidget(content);
    results_->setObjectName(QStringLiteral("ComplexResults"));
    results_->setAccessibleName(utf8(text::solutionsName));
    resultsLayout_ = new QVBoxLayout(results_);
    resultsLayout_->setContentsMargins(0, 0, 0, 0);
    head_ = selectableLabel(utf8(text::noResults), results_);
    resultsLayout_->addWidget(head_);
    for (std::size_t i = 0; i < frames_.size(); ++i) {
        const int number = static_cast<int>(i) + 1;
        auto* frame = new SolutionFrame(results_);
        // The schematic above its lines.
        auto* column = new QVBoxLayout(frame);
        auto* picture = new SchematicLabel(frame);
        picture->setObjectName(QStringLiteral("ComplexSchematic%1").arg(number));
        column->addWidget(picture, 0, Qt::AlignLeft);
        // Unwrapped: a wrapped selectable label is laid out again for every width a layout pass
        // tries, which made a "Calcola" take some 100 ms to settle against some 20 ms.
        QLabel* label = selectableLabel(QString(), frame);
        label->setObjectName(QStringLiteral("ComplexSolution%1").arg(number));
        label->setAccessibleName(utf8(text::solutionName).arg(number));
        column->addWidget(label);
        resultsLayout_->addWidget(frame);
        frame->hide();
        frames_[i] = frame;
        pictures_[i] = picture;
        solutions_[i] = label;
    }
    layout->addWidget(results_);
    layout->addStretch();
    scroll->setWidget(content);

    for (std::size_t i = 0; i + 1 < entries_.size(); ++i)
        setTabOrder(entries_[i], entries_[i + 1]);
    setTabOrder(entries_.back(), calculate_);
    setTabOrder(calculate_, head_);
    QWidget* previous = head_;
    for (QLabel* label : solutions_) {
        setTabOrder(previous, label);
        previous = label;
    }
    // The plot of the solutions after them, as what follows from reading them.
    setTabOrder(previous, showPlot_);
    entries_.front()->setFocus();

    copyAll_ = new QAction(utf8(text::copyAllItem), this);
    copyAll_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    copyAll_->setShortcutContext(Qt::WindowShortcut);
    copyAll_->setEnabled(false);
    connect(copyAll_, &QAction::triggered, this,
            [this] { QGuiApplication::clipboard()->setText(report_); });
    addAction(copyAll_);
    copySelection_ = new QAction(utf8(text::copyValueItem), this);
    copySelection_->setShortcut(QKeySequence::Copy);
    // Only named in the menu: the labels and entries copy their own selection with Ctrl+C.
    copySelection_->setShortcutContext(Qt::WidgetShortcut);
    connect(copySelection_, &QAction::triggered, this, [this] {
        if (const QLabel* label = selectedLabel())
            QGuiApplication::clipboard()->setText(label->selectedText());
    });
    menu_ = new QMenu(this);
    menu_->addAction(copySelection_);
    menu_->addAction(copyAll_);
    menu_->addAction(showResponse_);
    setAccessibleDescription(
        utf8(text::copyHint)
            .arg(copyAll_->shortcut().toString(QKeySequence::NativeText),
                 QKeySequence(QKeySequence::Copy).toString(QKeySequence::NativeText)) +
        QLatin1Char(' ') +
        utf8(texts::showResponseDescription)
            .arg(showResponse_->shortcut().toString(QKeySequence::NativeText)));

    auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(close, &QShortcut::activated, this, &QWidget::close);
    fitToScreen();
}

void ComplexLoadWindow::setEntries(const std::array<QString, 4>& texts)
{
    for (std::size_t i = 0; i < entries_.size(); ++i)
        entries_[i]->setText(texts[i]);
}

QString ComplexLoadWindow::report() const
{
    return report_;
}

void ComplexLoadWindow::calculateClicked()
{
    std::array<QByteArray, 4> utf8Texts;
    for (std::size_t i = 0; i < entries_.size(); ++i)
        utf8Texts[i] = entries_[i]->text().toUtf8();
    const auto view = [](const QByteArray& b) {
        return std::string_view(b.constData(), static_cast<std::size_t>(b.size()));
    };
    const ComplexCalculation c = calculateComplexLoad(view(utf8Texts[0]), view(utf8Texts[1]),
                                                      view(utf8Texts[2]), view(utf8Texts[3]));
    if (c.error) {
        // The results shown stay as they are.
        showMessage_(this, utf8(*c.error));
        return;
    }
    if (c.match)
        showMatch(*c.match);
}

// The labels stay from one calculation to the next, only their texts and pictures change: making
// them again would cost Qt far more than the calculation.
void ComplexLoadWindow::showMatch(const ComplexMatch& match)
{
    const ComplexTexts texts = complexTexts(match, QLocale());
    head_->setText(texts.head);
    head_->setAccessibleName(utf8(reasonText(match.reason)));
    const qreal scale = devicePixelRatioF();
    for (std::size_t i = 0; i < frames_.size(); ++i) {
        const bool shown = i < match.solutions.size();
        if (shown) {
            const ComplexSolution& s = match.solutions[i];
            const int number = static_cast<int>(i) + 1;
            const QString& block = texts.solutions[static_cast<qsizetype>(i)];
            pictures_[i]->setPixmap(
                QPixmap::fromImage(drawing::drawLoadSchematic(schematicOf(s, match.load), scale)));
            pictures_[i]->setAccessibleName(schematicDescription(s, number));
            solutions_[i]->setText(block);
            solutions_[i]->setAccessibleDescription(block);
        } else {
            solutions_[i]->setText(QString());
        }
        frames_[i]->setVisible(shown);
    }
    report_ = texts.report;
    copyAll_->setEnabled(true);
    match_ = match;
    followInPlot();
}

void ComplexLoadWindow::showResponse()
{
    if (plot_ == nullptr)
        plot_ = makeResponsePlot(this);
    QWidget* window = plot_->window();
    window->show();
    followInPlot();
    window->raise();
    window->activateWindow();
}

// The plot draws the solutions shown while it is open; closed, it is drawn again when shown.
void ComplexLoadWindow::followInPlot()
{
    if (plot_ == nullptr || !plot_->window()->isVisible())
        return;
    if (!match_) {
        plot_->showEmpty(text::plotNoResults);
        return;
    }
    if (match_->solutions.empty()) {
        plot_->showEmpty(text::plotNoNetwork);
        return;
    }
    const std::optional<plot::PlotCurves> curves =
        plot::complexCurves(*match_, QLocale().decimalPoint().toStdString());
    if (curves)
        plot_->showCurves(*curves);
    else
        plot_->showEmpty(texts::plot::noSpan);
}

QLabel* ComplexLoadWindow::selectedLabel() const
{
    if (head_->hasSelectedText())
        return head_;
    for (QLabel* label : solutions_)
        if (label->hasSelectedText())
            return label;
    return nullptr;
}

void ComplexLoadWindow::contextMenuEvent(QContextMenuEvent* event)
{
    copySelection_->setEnabled(selectedLabel() != nullptr);
    menu_->popup(event->globalPos());
}

// Wide enough for a solution's schematic and lines, no larger than the screen's free area.
void ComplexLoadWindow::fitToScreen()
{
    const QScreen* screen = parentWidget() != nullptr ? parentWidget()->screen() : nullptr;
    if (screen == nullptr)
        screen = QGuiApplication::primaryScreen();
    constexpr int wanted = 1000;
    constexpr int wantedHeight = 760;
    if (screen == nullptr) {
        resize(wanted, wantedHeight);
        return;
    }
    const QRect free = screen->availableGeometry();
    // Leave room for the desktop's frame round the window, and centre it in the free area.
    constexpr int frameAllowance = 48;
    resize(std::min(wanted, free.width() - frameAllowance),
           std::min(wantedHeight, free.height() - frameAllowance));
    move(free.left() + (free.width() - width()) / 2,
         free.top() + (free.height() - height() - frameAllowance / 2) / 2);
}

// The window closes with the main window it belongs to.
bool ComplexLoadWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Close)
        close();
    return QWidget::eventFilter(watched, event);
}

void ComplexLoadWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ScreenChangeInternal)
        fitToScreen();
}

}  // namespace tonvella
