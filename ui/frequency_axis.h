#pragma once

// The plot's frequency axis as a radio amateur reads it (core/frequency_scale.h): lines at its
// labels and fainter ones between, drawn over the plot area under the curves, the numbers under
// the plot, the axis's title with its unit under them, and the design frequency's value above the
// plot at its mark. Qt Charts' logarithmic axis places the curves; it labels only powers of its
// base, so its own labels and grid are hidden and this draws them on its scale.
#include <QColor>
#include <QFont>
#include <QGraphicsItem>
#include <QStringList>
#include <optional>
#include <string>

#include "core/frequency_scale.h"

class QChart;

namespace tonvella {

class FrequencyAxis : public QGraphicsItem {
public:
    explicit FrequencyAxis(QChart* chart);

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    // The span and the design frequency with its words ("f = 14,2 MHz"); false where the span's
    // labels cannot be told apart, and nothing is drawn.
    bool show(const FrequencySpan& span, double designFrequency, const QString& designWords,
              std::string separator);
    void setColours(const QColor& text, const QColor& grid, const QColor& minorGrid);
    void setFont(const QFont& font);
    // The room the axis takes under the plot and above it, for the chart's margins.
    int heightBelow() const;
    int heightAbove() const;
    // Follows the plot area: lays the labels out anew for its width.
    void place();

    // As drawn: the numbers, lowest first, and the title.
    QStringList labels() const;
    const std::optional<FrequencyScale>& scale() const { return scale_; }
    QString title() const;

private:
    QChart* chart_;
    FrequencySpan span_{1, 10};
    double designFrequency_ = 0;
    QString designWords_;
    std::string separator_ = ".";
    std::optional<FrequencyScale> scale_;
    QFont font_;
    QColor text_;
    QColor grid_;
    QColor minorGrid_;
};

}  // namespace tonvella
