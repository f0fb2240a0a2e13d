#pragma once

#include <QString>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>

#include "core/network_details.h"
#include "ui/form_table.h"
#include "ui/response_plot.h"

class QAction;
class QLineEdit;
class QMenu;

namespace tonvella {

struct Outcome;
class ResultBox;
class ComplexLoadWindow;

// Shows a message in a modal box titled "tonvella" with one OK button and no icon; returns when
// the user has pressed OK or closed the box.
void showMessage(QWidget* parent, const QString& text);

// Where the window sends its messages: showMessage, or a test's recorder.
using MessageSink = std::function<void(QWidget* parent, const QString& text)>;

// The one window, built from the control table; it keeps every widget it made. It reads its
// entries, hands them to the calculation and shows what comes back; it computes nothing itself.
class Form1 : public QWidget {
    Q_OBJECT

public:
    explicit Form1(MessageSink showMessage = tonvella::showMessage, QWidget* parent = nullptr);

    // What "Calcola" shows for an outcome: results, pictures and at most one message; with the
    // details of a matched design, the result boxes' tooltips and "copy all" tell them. A
    // Rejected outcome leaves the results and their details as they are.
    void applyOutcome(const Outcome& outcome,
                      const std::optional<NetworkDetails>& details = std::nullopt);

    // What "Azzera" does: empties the entries and the results; the pictures stay as they are.
    void clearForm();

protected:
    void moveEvent(QMoveEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void calculateClicked();
    void showCopyMenu(ResultBox* box, const QPoint& position);
    bool copySelectedResult() const;
    void clearResultSelections(const ResultBox* keep);
    void keepOnScreen();
    void showDetails();
    void showResponse();
    void followInPlot();
    void showComplexLoad();
    QString allResults() const;

    MessageSink showMessage_;
    std::array<QWidget*, controls.size()> widgets_{};
    std::array<QLineEdit*, entryControls.size()> entries_{};
    std::array<ResultBox*, resultBoxes.size()> results_{};
    QAction* copyAll_ = nullptr;
    QMenu* copyMenu_ = nullptr;              // every result box's right-click menu
    QAction* copyValue_ = nullptr;           // its first item, which copies menuValue_
    QString menuValue_;                      // the value of the box the menu was last opened on
    std::optional<NetworkDetails> details_;  // of the results shown, where a network was designed
    QAction* showResponse_;                  // opens the frequency-response window
    ResponsePlot* plot_ = nullptr;           // that window, once opened; a child of this one
    bool plotStale_ = true;  // the plot, closed, has not drawn the results shown since
    EmptyPlot plotEmpty_ = EmptyPlot::Cleared;  // why the plot is empty when there is no design
    QAction* showComplexLoad_;                  // opens the complex load's window
    ComplexLoadWindow* complex_ = nullptr;      // that window, once opened; a child of this one
    bool framed_ = false;  // placed again once the desktop has given the window its frame
};

}  // namespace tonvella
