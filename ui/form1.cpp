#include "ui/form1.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <string_view>

#include "core/calculate.h"
#include "ui/colours.h"
#include "ui/controls.h"
#include "ui/copy_menu.h"
#include "ui/result_box.h"
#include "ui/result_details.h"
#include "ui/twips.h"
#include "ui/window_icon.h"
#include "ui/window_placement.h"

namespace tonvella {

Form1::Form1(MessageSink showMessage, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      showMessage_(std::move(showMessage))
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
    for (std::size_t i = 0; i < entries_.size(); ++i)
        entries_[i] = static_cast<QLineEdit*>(widgets_[entryControls[i]]);
    for (std::size_t i = 0; i < results_.size(); ++i) {
        ResultBox* box = static_cast<ResultBox*>(widgets_[resultBoxes[i].control]);
        box->setQuantity(QString::fromUtf8(resultBoxes[i].quantity),
                         QString::fromUtf8(resultBoxes[i].unit));
        box->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(box, &QWidget::customContextMenuRequested, this,
                [this, box](const QPoint& position) { showCopyMenu(box, position); });
        results_[i] = box;
    }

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
    // A rejected input leaves the results standing, and the details stay with them.
    if (outcome.kind != OutcomeKind::Rejected) {
        details_ = outcome.kind == OutcomeKind::Matched ? details : std::nullopt;
        showDetails();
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
    showDetails();
}

// Each result box's tooltip: the details of its part and form, or what the box will hold.
void Form1::showDetails()
{
    for (std::size_t i = 0; i < results_.size(); ++i)
        results_[i]->setToolTip(resultToolTip(details_, static_cast<int>(i), QLocale()));
}

void Form1::showCopyMenu(ResultBox* box, const QPoint& position)
{
    popUpCopyMenu(box, box->mapToGlobal(position), box->value(), allResults());
}

// The report of "Copia tutti i risultati": one line a result box, with quantity, value and unit,
// and the details where a network was designed; nothing while the boxes are empty.
QString Form1::allResults() const
{
    QStringList lines;
    for (const ResultBox* box : results_)
        if (!box->value().isEmpty())
            lines << box->spoken();
    return resultReport(lines, details_, QLocale());
}

}  // namespace tonvella
