#pragma once

#include <QLocale>
#include <QString>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/network_details.h"
#include "core/network_response.h"
#include "core/part_power.h"
#include "core/standard_series.h"

// The lines the details of a network are told in, shared by the main window's tooltips and report
// and the complex load's window, which tell the same facts in the same words; every number from
// the core's one writer with the locale's decimal separator.
namespace tonvella::detail_lines {

QString utf8(const char* s);
QString utf8(std::string_view s);
QString utf8(const std::string& s);

// The numbers of one tooltip, report or window.
class Numbers {
public:
    explicit Numbers(const QLocale& locale);

    QString significant(double v, int digits) const;
    QString part(double v, bool inductor, int digits) const;
    QString reactance(double ohms) const;
    QString fixed(double v, int decimals) const;
    QString shortest(double v) const;
    QString swr(double v) const;
    QString volts(double v) const;
    QString watts(double v) const;
    const std::string& separator() const { return separator_; }

private:
    std::string separator_;
};

// The digits a part's value is given with: as the result boxes give it, and as a standard part
// is named.
inline constexpr int valueDigits = 5;
inline constexpr int standardDigits = 2;
// Q and the ratings: as far as the design's inputs are usually known.
inline constexpr int ratingDigits = 3;

// "heading: a, b, c" (the heading's %1 takes the list), broken after a comma wherever a line
// would grow beyond 80 characters; "nessuna" for no name.
QString listLine(const QString& heading, const std::vector<std::string_view>& names);

// The lines of `text` as the complex load's window shows them: each longer than the amateur-band
// lists may grow broken as late as it can be. A line of facts breaks after a semicolon, else a
// colon, else a comma, but not so early as to leave a short piece, else at the last space, and
// each further piece is indented by two spaces; a paragraph's sentences break at the last space.
// A line without a space to break at stays whole.
enum class LineKind { Facts, Paragraph };
QString wrapped(const QString& text, LineKind kind = LineKind::Facts);

// "Banda con ROS ≤ 2: …", or nothing without a band.
QString bandLine(const std::optional<FrequencyBand>& band, const Numbers& n);

// The band and the amateur bands wholly within it; nothing without a band.
QStringList bandLines(const std::optional<FrequencyBand>& band,
                      const std::vector<std::string_view>& amateurBands, const Numbers& n);

// The part named `name` with `watts` delivered to the load: its peak voltage and rms current,
// as far as they are known; nothing where neither is.
QString stressLine(const QString& name, const PartStress& stress, double watts, const Numbers& n);

// "Con tolleranza ±10 %: ROS fino a …" for a pair of that series.
QString toleranceLine(StandardSeries standard, double worstSwr, const Numbers& n);

// One part of a standard pair as its lines name it: its name, whether it is a coil, its value in
// µH or pF.
struct PairPart {
    QString name;
    bool inductor = false;
    double value = 0;
};

// What the lines of a network's best pair of one standard series tell, with its parts (one or
// two) in the order they are named.
struct PairFacts {
    const char* seriesName = nullptr;  // "E12" or "E24"
    StandardSeries standard = StandardSeries::E12;
    std::span<const PairPart> parts;
    Mismatch mismatch;
    double worstSwr = 1;
    bool practicalParts = true;
    const std::vector<std::string_view>* amateurBands = nullptr;  // wholly within its own band
};

// The pair, "migliore" only where it is a practical match of practical parts, with its SWR (and
// its return loss where asked for); then why it is no practical match, or which of its parts is
// no practical part, its SWR within the series' tolerance, whether it needs an adjustable part,
// and the amateur bands its own band covers.
QStringList pairLines(const PairFacts& pair, const Numbers& n, bool withReturnLoss);

}  // namespace tonvella::detail_lines
