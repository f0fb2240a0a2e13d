/*
 * Puts the core's computed figures into the sentences of texts::details. A Numbers fixes the
 * decimal separator once and passes values through the core's writer; the line builders fill their
 * templates with the texts it returns. Facts that are missing give an empty text or list rather
 * than a placeholder. Line length is held in two ways: listLine breaks while it joins names,
 * wrapped breaks text that is already complete.
 */
#include "ui/detail_lines.h"

#include <QStringList>

#include "core/best_pair.h"
#include "core/engineering_text.h"
#include "core/standard_series.h"
#include "ui/texts.h"

namespace tonvella::detail_lines {

namespace {

namespace text = texts::details;
namespace writer = engineering;

// An amateur-band list, and a line of the complex load's window, wraps after this many characters,
// so that a tooltip stays narrow and a window of normal size shows a line whole.
constexpr qsizetype lineLength = 80;

// What a continued line begins with.
constexpr QLatin1StringView continuation("  ");

// Where a line may break within `room` characters past `from`: a line of facts after a semicolon,
// else a colon, else a comma, as late as the room allows but not in its first third, which would
// leave a short piece; else, and a paragraph always, at the last space. -1 where no space lies
// within it. The index is that of the space the break replaces.
qsizetype breakPoint(const QString& line, qsizetype from, qsizetype room, bool atPunctuation)
{
    const qsizetype last = from + room;
    if (atPunctuation) {
        for (const QLatin1StringView after :
             {QLatin1StringView("; "), QLatin1StringView(": "), QLatin1StringView(", ")}) {
            // The search starts one before `last`, so the space after the mark lies at `last` at
            // the latest. With from 0 and room 80, a semicolon at 79 gives a break at 80 and a
            // piece of 80 characters; one at 26 or earlier is passed over for the next mark.
            const qsizetype at = line.lastIndexOf(after, last - after.size() + 1);
            if (at > from + room / 3)
                return at + after.size() - 1;
        }
    }
    const qsizetype at = line.lastIndexOf(QLatin1Char(' '), last);
    // A space at or before `from` belongs to text already written or would give an empty piece, so
    // it counts as none.
    return at > from ? at : -1;
}

}  // namespace

QString utf8(const char* s)
{
    return QString::fromUtf8(s);
}

QString utf8(std::string_view s)
{
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

QString utf8(const std::string& s)
{
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

Numbers::Numbers(const QLocale& locale) : separator_(locale.decimalPoint().toStdString()) {}

QString Numbers::significant(double v, int digits) const
{
    return utf8(writer::significant(v, digits, separator_));
}

QString Numbers::part(double v, bool inductor, int digits) const
{
    return utf8(writer::partValue(v, inductor, digits, separator_));
}

QString Numbers::reactance(double ohms) const
{
    constexpr int digits = 5;
    // Sign::Always writes the plus as well, since the sign of a reactance tells inductive from
    // capacitive.
    return utf8(writer::withPrefix(ohms, 0, "Ω", digits, separator_, writer::Sign::Always));
}

QString Numbers::fixed(double v, int decimals) const
{
    return utf8(writer::fixed(v, decimals, separator_));
}

QString Numbers::shortest(double v) const
{
    return utf8(writer::shortest(v, separator_));
}

QString Numbers::swr(double v) const
{
    return utf8(writer::swr(v, separator_));
}

QString Numbers::volts(double v) const
{
    return utf8(writer::volts(v, separator_));
}

QString Numbers::watts(double v) const
{
    return utf8(writer::watts(v, separator_));
}

QString listLine(const QString& heading, const std::vector<std::string_view>& names)
{
    if (names.empty())
        return heading.arg(utf8(text::noAmateurBand));
    // Only the first name goes through the placeholder; the others are appended to the end of the
    // line. The heading's %1 must therefore be its last text.
    QString line = heading.arg(utf8(names.front()));
    qsizetype lineStart = 0;
    for (std::size_t i = 1; i < names.size(); ++i) {
        const QString next = utf8(names[i]);
        // The 2 stands for the comma and space before the name. On a line of 70 characters a name
        // of 8 makes 80 and stays; one of 9 makes 81 and starts a new line.
        if (line.size() - lineStart + 2 + next.size() > lineLength) {
            line += QStringLiteral(",\n");
            lineStart = line.size();
        } else {
            line += QStringLiteral(", ");
        }
        line += next;
    }
    return line;
}

QString wrapped(const QString& text, LineKind kind)
{
    const bool facts = kind == LineKind::Facts;
    const QString indent = facts ? QString(continuation) : QString();
    QStringList out;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        qsizetype from = 0;
        QString prefix;
        // The indent counts towards the limit: a first piece has room for 80 characters, a further
        // piece of facts for 78, a paragraph's for 80 throughout. A rest that just fills the limit
        // is not broken.
        while (line.size() - from + prefix.size() > lineLength) {
            const qsizetype at = breakPoint(line, from, lineLength - prefix.size(), facts);
            // With no space within the room, the whole rest of this line goes out as one piece.
            if (at < 0)
                break;
            out << prefix + line.mid(from, at - from);
            // Steps over the space that the line break replaces, so no piece begins with it.
            from = at + 1;
            prefix = indent;
        }
        out << prefix + line.mid(from);
    }
    return out.join(QLatin1Char('\n'));
}

QString bandLine(const std::optional<FrequencyBand>& band, const Numbers& n)
{
    if (!band)
        return {};
    const auto edge = [&](double megahertz) { return n.significant(megahertz, band->digits); };
    const QString heading = utf8(text::bandHeading);
    if (band->lower && band->upper)
        return heading + utf8(text::bandBetween).arg(edge(*band->lower), edge(*band->upper));
    // With one edge missing, the unplaced flag chooses between a sentence that also gives the
    // unplaced value and one for a band that runs on, down to DC here or upwards below. The known
    // edge is always the first argument.
    if (band->upper)
        return heading + (band->lowerUnplaced
                              ? utf8(text::bandLowerUnplaced)
                                    .arg(edge(*band->upper), edge(band->unplacedLower))
                              : utf8(text::bandToDc).arg(edge(*band->upper)));
    if (band->lower)
        return heading + (band->upperUnplaced
                              ? utf8(text::bandUpperUnplaced)
                                    .arg(edge(*band->lower), edge(band->unplacedUpper))
                              : utf8(text::bandUpwards).arg(edge(*band->lower)));
    return {};
}

QStringList bandLines(const std::optional<FrequencyBand>& band,
                      const std::vector<std::string_view>& amateurBands, const Numbers& n)
{
    if (!band)
        return {};
    return {bandLine(band, n), listLine(utf8(text::amateurBands), amateurBands)};
}

// `watts` is only written into the line and scales nothing: `stress` must already hold the voltage
// and current for that power.
QString stressLine(const QString& name, const PartStress& stress, double watts, const Numbers& n)
{
    const QString power = n.watts(watts);
    // Both values are tested together first, because either single test below would also pass and
    // drop the other value.
    if (stress.peakVoltage && stress.rmsCurrent)
        return utf8(text::stress)
            .arg(name, power, n.volts(*stress.peakVoltage),
                 n.significant(*stress.rmsCurrent, ratingDigits));
    if (stress.rmsCurrent)
        return utf8(text::stressWithoutVoltage)
            .arg(name, power, n.significant(*stress.rmsCurrent, ratingDigits));
    if (stress.peakVoltage)
        return utf8(text::stressWithoutCurrent).arg(name, power, n.volts(*stress.peakVoltage));
    return {};
}

QString toleranceLine(StandardSeries standard, double worstSwr, const Numbers& n)
{
    constexpr double percent = 100;
    // The series' tolerance is a fraction: 0.1 is written as 10 before the percent sign.
    return utf8(text::pairTolerance)
        .arg(n.shortest(standardTolerance(standard) * percent), n.swr(worstSwr));
}

QStringList pairLines(const PairFacts& pair, const Numbers& n, bool withReturnLoss)
{
    if (pair.parts.empty())
        return {};
    const QString series = QLatin1String(pair.seriesName);
    const auto value = [&](const PairPart& p) {
        return n.part(p.value, p.inductor, standardDigits);
    };
    const bool practical = practicalMatch(pair.mismatch);
    // `usable` only chooses the wording of the first line. `practical` alone decides whether the
    // lines stop early, so a good match with an unpractical part still gets its tolerance and
    // bands.
    const bool usable = practical && pair.practicalParts;
    const bool single = pair.parts.size() == 1;
    const PairPart& first = pair.parts.front();
    const QString swr = n.swr(pair.mismatch.swr);
    // One part or two: with more than one, the sentence names the first two.
    QString line = single ? utf8(usable ? text::singlePart : text::unusableSinglePart)
                                .arg(series, first.name, value(first), swr)
                          : utf8(usable ? text::pair : text::unusablePair)
                                .arg(series, first.name, value(first), pair.parts[1].name,
                                     value(pair.parts[1]), swr);
    if (withReturnLoss && pair.mismatch.returnLoss)
        line += utf8(text::pairReturnLoss).arg(n.fixed(*pair.mismatch.returnLoss, 1));
    QStringList lines{line};
    if (!practical) {
        lines << utf8(single ? text::noPracticalSinglePart : text::noPracticalMatch)
                     .arg(series, n.shortest(practicalSwrLimit));
        // Without a practical match, the part limits, tolerance and amateur bands are left out.
        return lines;
    }
    // `practicalParts` comes from the caller while each part is tested again here. The two must
    // agree, or the first line calls the pair unusable with no part named as the reason.
    for (const PairPart& p : pair.parts)
        if (!practicalPart(p.inductor, p.value))
            lines << utf8(text::unpracticalPart)
                         .arg(
                             p.name, value(p),
                             n.part(p.inductor ? leastInductance : leastCapacitance, p.inductor, 1),
                             n.part(p.inductor ? mostInductance : mostCapacitance, p.inductor, 1));
    lines << toleranceLine(pair.standard, pair.worstSwr, n);
    if (needsAdjustment(pair.mismatch, pair.worstSwr))
        lines << utf8(text::adjustableParts);
    // A null pointer leaves the line out, while an empty list still gives one, saying there is no
    // band. The two-argument arg() replaces both markers in one pass, so the "%1" it inserts
    // survives for listLine to fill with the first name.
    if (pair.amateurBands != nullptr)
        lines << listLine(utf8(single ? text::singlePartAmateurBands : text::pairAmateurBands)
                              .arg(series, QStringLiteral("%1")),
                          *pair.amateurBands);
    return lines;
}

}  // namespace tonvella::detail_lines
