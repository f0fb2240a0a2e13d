#include "ui/form1.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <algorithm>
#include <string_view>

#include "core/calculate.h"
#include "core/complex_load.h"
#include "core/field_check.h"
#include "core/swr_curve.h"
#include "ui/colours.h"
#include "ui/complex_window.h"
#include "ui/controls.h"
#include "ui/pictures.h"
#include "ui/response_plot.h"
#include "ui/result_box.h"
#include "ui/result_details.h"
#include "ui/texts.h"
#include "ui/twips.h"
#include "ui/window_placement.h"

namespace tonvella {

namespace {

// The shortcut that copies every result from anywhere in the window: none of the entries' own
// keys.
QKeySequence copyAllShortcut()
{
    return QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C);
}

}  // namespace

void showMessage(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, QString::fromUtf8(texts::messageTitle), text,
                    QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

Form1::Form1(MessageSink showMessage, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      showMessage_(std::move(showMessage)),
      showResponse_(new QAction(QString::fromUtf8(texts::showResponseItem), this)),
      showComplexLoad_(new QAction(QString::fromUtf8(texts::complex::openItem), this))
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString::fromUtf8(formWindow.caption));
    setWindowIcon(formIcon());
    paintInkOn(this, formWindow.background);
    setFixedSize(twipsToPixels(formWindow.clientWidth), twipsToPixels(formWindow.clientHeight));
    move(twipsToPixels(formWindow.left), twipsToPixels(formWindow.top));
    keepOnScreen();

    for (std::size_t i = 0; i < controls.size(); ++i)
        widgets_[i] = makeControl(controls[i], this);

    // The table fixes each row's kind at compile time, and makeControl makes that kind's widget.
    const QString copyAllHint = QString::fromUtf8(texts::copyAllHint)
                                    .arg(copyAllShortcut().toString(QKeySequence::NativeText));
    const QString complexHint =
        QString::fromUtf8(texts::complex::openHint)
            .arg(QKeySequence(QString::fromLatin1(texts::complex::openShortcut))
                     .toString(QKeySequence::NativeText));
    const QString responseHint =
        QString::fromUtf8(texts::showResponseHint)
            .arg(QKeySequence(QString::fromLatin1(texts::showResponseShortcut))
                     .toString(QKeySequence::NativeText));
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        QLineEdit* entry = static_cast<QLineEdit*>(widgets_[entryControls[i]]);
        entry->setToolTip(entry->toolTip() + '\n' + complexHint + '\n' + responseHint + '\n' +
                          copyAllHint);
        entry->installEventFilter(this);
        // One selection at a time in the window: the one Ctrl+C copies.
        connect(entry, &QLineEdit::selectionChanged, this, [this, entry] {
            if (entry->hasSelectedText())
                clearResultSelections(nullptr);
        });
        entries_[i] = entry;
    }
    for (std::size_t i = 0; i < results_.size(); ++i) {
        ResultBox* box = static_cast<ResultBox*>(widgets_[resultBoxes[i].control]);
        box->setQuantity(QString::fromUtf8(resultBoxes[i].part->symbol),
                         QString::fromUtf8(resultBoxes[i].part->unit()));
        box->setContextMenuPolicy(Qt::CustomContextMenu);
        box->installEventFilter(this);
        connect(box, &QWidget::customContextMenuRequested, this,
                [this, box](const QPoint& position) { showCopyMenu(box, position); });
        results_[i] = box;
    }

    copyAll_ = new QAction(QString::fromUtf8(texts::copyAllItem), this);
    copyAll_->setShortcut(copyAllShortcut());
    copyAll_->setShortcutContext(Qt::WindowShortcut);
    connect(copyAll_, &QAction::triggered, this,
            [this] { QGuiApplication::clipboard()->setText(allResults()); });
    addAction(copyAll_);

    // From anywhere in the window, and from each result box's menu.
    showResponse_->setShortcut(QKeySequence(QString::fromLatin1(texts::showResponseShortcut)));
    showResponse_->setShortcutContext(Qt::WindowShortcut);
    addAction(showResponse_);
    connect(showResponse_, &QAction::triggered, this, &Form1::showResponse);

    copyMenu_ = new QMenu(this);
    copyValue_ = new QAction(QString::fromUtf8(texts::copyValueItem), copyMenu_);
    connect(copyValue_, &QAction::triggered, this,
            [this] { QGuiApplication::clipboard()->setText(menuValue_); });
    copyMenu_->addAction(copyValue_);
    copyMenu_->addAction(copyAll_);
    copyMenu_->addSeparator();
    copyMenu_->addAction(showComplexLoad_);
    copyMenu_->addAction(showResponse_);

    showComplexLoad_->setShortcut(QKeySequence(QString::fromLatin1(texts::complex::openShortcut)));
    showComplexLoad_->setShortcutContext(Qt::WindowShortcut);
    addAction(showComplexLoad_);
    connect(showComplexLoad_, &QAction::triggered, this, &Form1::showComplexLoad);
    setAccessibleDescription(
        QString::fromUtf8(texts::showResponseDescription)
            .arg(showResponse_->shortcut().toString(QKeySequence::NativeText)));

    showDetails();

    QWidget* previous = nullptr;
    for (std::size_t index : focusOrder) {
        QWidget* widget = widgets_[index];
        previous ? setTabOrder(previous, widget) : widget->setFocus();
        previous = widget;
    }

    const auto button = [this](std::size_t index) {
        return static_cast<QPushButton*>(widgets_[index]);
    };
    connect(button(calculateButton), &QPushButton::clicked, this, &Form1::calculateClicked);
    connect(button(clearButton), &QPushButton::clicked, this, &Form1::clearForm);
    connect(button(exitButton), &QPushButton::clicked, this, &QWidget::close);
}

// The designed position, moved just enough that the whole frame lies on the screen: at first with
// the frame the style expects, then once more, again from the designed position, with the frame
// the desktop really gave it, which is often smaller.
void Form1::keepOnScreen()
{
    const QPoint designed(twipsToPixels(formWindow.left), twipsToPixels(formWindow.top));
    const bool framed = frameGeometry() != geometry();
    const QRect frame =
        framed ? QRect(designed, frameGeometry().size()) : expectedFrame(designed, size(), style());
    const QScreen* screen = QGuiApplication::screenAt(frame.center());
    if (screen == nullptr)
        screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return;
    const QPoint placed = placeWithin(frame, screen->availableGeometry());
    if (placed != pos())
        move(placed);
}

void Form1::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    if (!framed_ && frameGeometry() != geometry()) {
        framed_ = true;
        keepOnScreen();
    }
}

void Form1::calculateClicked()
{
    const auto view = [](const QByteArray& utf8) {
        return std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size()));
    };
    // Results are written with the user's decimal separator; the entries always take a point.
    const QByteArray separator = QLocale().decimalPoint().toUtf8();
    const QByteArray f = entries_[0]->text().toUtf8();
    const QByteArray rl = entries_[1]->text().toUtf8();
    const QByteArray rs = entries_[2]->text().toUtf8();
    const Calculation calculation =
        calculateWithDetails(view(f), view(rl), view(rs), view(separator));
    applyOutcome(calculation.outcome, calculation.details);
}

void Form1::applyOutcome(const Outcome& outcome, const std::optional<NetworkDetails>& details)
{
    if (outcome.kind == OutcomeKind::Matched) {
        const bool generatorSide = outcome.diagram == DiagramPair::GeneratorSide;
        for (std::size_t index : generatorSidePictures)
            widgets_[index]->setVisible(generatorSide);
        for (std::size_t index : loadSidePictures)
            widgets_[index]->setVisible(!generatorSide);
    }
    if (outcome.kind != OutcomeKind::Rejected)
        for (std::size_t i = 0; i < results_.size(); ++i)
            results_[i]->setValue(QString::fromStdString(outcome.results[i]));
    // A rejected input leaves the results standing, and the details and the plot stay with them.
    if (outcome.kind != OutcomeKind::Rejected) {
        details_ = outcome.kind == OutcomeKind::Matched ? details : std::nullopt;
        plotEmpty_ = EmptyPlot::NoNetwork;
        showDetails();
        followInPlot();
    }
    if (!outcome.message.empty())
        showMessage_(this, QString::fromStdString(outcome.message));
}

void Form1::clearForm()
{
    // Not clear(): that is undoable, and the undo history would keep what the entry held.
    for (QLineEdit* entry : entries_)
        entry->setText(QString());
    for (ResultBox* result : results_)
        result->setValue(QString());
    details_.reset();
    plotEmpty_ = EmptyPlot::Cleared;
    showDetails();
    followInPlot();
}

// Each result box's tooltip: the details of its part and form, or what the box will hold; and
// whether there is anything for "copy all" to copy.
void Form1::showDetails()
{
    const std::array<QString, 4> tips = resultToolTips(details_, QLocale());
    for (std::size_t i = 0; i < results_.size(); ++i)
        results_[i]->setToolTip(tips[i]);
    // The report itself is written only when copied: it has something to copy when a box has.
    copyAll_->setEnabled(std::ranges::any_of(
        results_, [](const ResultBox* box) { return !box->value().isEmpty(); }));
    showResponse_->setEnabled(details_ && plotSpan(*details_));
}

// The one frequency-response window, made when first asked for, and brought up to date with the
// results shown whenever it is shown again.
void Form1::showResponse()
{
    if (!showResponse_->isEnabled())
        return;
    if (plot_ == nullptr)
        plot_ = makeResponsePlot(this);
    QWidget* window = plot_->window();
    window->show();
    if (plotStale_)
        followInPlot();
    window->raise();
    window->activateWindow();
}

// The one complex load's window, made when first asked for. Each opening fills its entries from
// the main window's: f and Rs, and RL as the load's R with X 0, each where the main window's own
// check passes its text, and empty otherwise.
void Form1::showComplexLoad()
{
    if (complex_ == nullptr)
        complex_ = new ComplexLoadWindow(this, showMessage_);
    if (!complex_->isVisible()) {
        const auto accepted = [](const QLineEdit* entry, const FieldRule& rule) {
            const QByteArray utf8 = entry->text().toUtf8();
            const std::string_view text(utf8.constData(), static_cast<std::size_t>(utf8.size()));
            return checkField(text, rule) ? QString() : entry->text();
        };
        const QString r = accepted(entries_[1], loadResistanceRule);
        complex_->setEntries({accepted(entries_[0], frequencyRule), r,
                              r.isEmpty() ? QString() : QStringLiteral("0"),
                              accepted(entries_[2], generatorResistanceRule)});
    }
    complex_->show();
    complex_->raise();
    complex_->activateWindow();
}

// The plot draws the results shown while it is open; closed, it costs a calculation nothing: it
// is only marked out of date, and drawn again when shown.
void Form1::followInPlot()
{
    if (plot_ == nullptr)
        return;
    plotStale_ = !plot_->window()->isVisible();
    if (plotStale_)
        return;
    if (details_)
        plot_->showDesign(*details_);
    else
        plot_->showEmpty(plotEmpty_);
}

// The result boxes take no focus, so Ctrl+C reaches the window instead: from a button it arrives
// here, from an entry through eventFilter. It copies the text selected in a result box, if any.
bool Form1::copySelectedResult() const
{
    const auto* const selected =
        std::ranges::find_if(results_, [](const ResultBox* box) { return box->hasSelectedText(); });
    if (selected == results_.end())
        return false;
    QGuiApplication::clipboard()->setText((*selected)->selectedText());
    return true;
}

void Form1::clearResultSelections(const ResultBox* keep)
{
    for (ResultBox* box : results_)
        if (box != keep && box->hasSelectedText())
            box->setSelection(0, 0);
}

void Form1::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Copy) && copySelectedResult())
        return;
    QWidget::keyPressEvent(event);
}

bool Form1::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
        // A selection begun in a result box is the window's only one.
        for (ResultBox* box : results_)
            if (watched == box) {
                clearResultSelections(box);
                for (QLineEdit* entry : entries_)
                    entry->deselect();
            }
    } else if (event->type() == QEvent::KeyPress &&
               static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        // An entry copies its own selection; with none, the one in a result box.
        for (const QLineEdit* entry : entries_)
            if (watched == entry && !entry->hasSelectedText() && copySelectedResult())
                return true;
    }
    return QWidget::eventFilter(watched, event);
}

// The menu a right-click on a result box opens: copy this value as shown, or every result as plain
// text, then show the frequency response, each window-wide item with its shortcut beside it. It is
// a popup: it returns at once. There is one for the window, made once and kept, re-aimed at the box
// it opens on: a screen reader finds each item through an accessible object that Qt keeps for the
// item's action and ties to the first menu the action was shown in, so a menu deleted on closing
// would leave the window-wide actions, shared with every later menu, dead to it.
void Form1::showCopyMenu(ResultBox* box, const QPoint& position)
{
    menuValue_ = box->value();
    copyValue_->setEnabled(!menuValue_.isEmpty());
    copyMenu_->popup(box->mapToGlobal(position));
}

// The report of "Copia tutti i risultati": one line a result box, with quantity, value and unit,
// and the details where a network was designed; nothing while the boxes are empty.
QString Form1::allResults() const
{
    QStringList lines;
    for (const ResultBox* box : results_)
        if (!box->value().isEmpty())
            lines << box->line();
    return resultReport(lines, details_, QLocale());
}

}  // namespace tonvella
