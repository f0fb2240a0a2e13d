#pragma once

// The plot's legend as a list under the plot, for a window too narrow to hold it beside: each
// entry its series' own line, dashes and all, then its name, in rows that break between entries,
// never within one. It keeps itself as tall as its rows at its width.
#include <QPen>
#include <QRect>
#include <QString>
#include <QWidget>
#include <vector>

class QLabel;

namespace tonvella {

class LegendList : public QWidget {
public:
    struct Entry {
        QPen pen;
        QString name;
    };

    explicit LegendList(QWidget* parent = nullptr);

    // Only what changed is drawn anew: the list follows every redraw of the plot.
    void setEntries(const std::vector<Entry>& entries);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    // As wide as its widest entry, so that none is cut.
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // The entries in rows at this width; placed there too where asked. The height they take.
    int arrange(int width, bool place) const;
    void fit();
    QSize markSize() const;

    std::vector<Entry> entries_;
    // Each entry's name, as many as the most entries shown so far, and where its mark is painted.
    std::vector<QLabel*> names_;
    mutable std::vector<QRect> marks_;
};

}  // namespace tonvella
