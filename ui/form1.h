#pragma once

#include <QWidget>
#include <array>
#include <optional>

#include "core/network_details.h"
#include "ui/form_table.h"
#include "ui/message.h"

class QLineEdit;

namespace tonvella {

struct Outcome;
class ResultBox;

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

private:
    void calculateClicked();
    void showCopyMenu(ResultBox* box, const QPoint& position);
    void keepOnScreen();
    void showDetails();
    QString allResults() const;

    MessageSink showMessage_;
    std::array<QWidget*, controls.size()> widgets_{};
    std::array<QLineEdit*, entryControls.size()> entries_{};
    std::array<ResultBox*, resultBoxes.size()> results_{};
    std::optional<NetworkDetails> details_;  // of the results shown, where a network was designed
    bool framed_ = false;  // placed again once the desktop has given the window its frame
};

}  // namespace tonvella
