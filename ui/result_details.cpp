#include "ui/result_details.h"

#include <QStringList>
#include <array>
#include <string>
#include <string_view>

#include "core/messages.h"
#include "ui/detail_lines.h"
#include "ui/form_table.h"
#include "ui/texts.h"

namespace tonvella {

namespace {

namespace text = texts::details;

using detail_lines::Numbers;
using detail_lines::ratingDigits;
using detail_lines::utf8;
using detail_lines::valueDigits;

// One form's parts in the result boxes' order: L then C, L1 then C1.
struct FormParts {
    bool lowPass;
    const char* heading;
    std::array<const ResultBoxRow*, 2> parts;
};

constexpr std::array<FormParts, 2> forms{
    FormParts{true, text::lowPassHeading, {&resultBoxes.at(0), &resultBoxes.at(1)}},
    FormParts{false, text::highPassHeading, {&resultBoxes.at(2), &resultBoxes.at(3)}},
};

const FormParts& formOf(bool lowPass)
{
    return forms[lowPass ? 0 : 1];
}

const FormDetails& detailsOf(const NetworkDetails& d, const FormParts& form)
{
    return form.lowPass ? d.lowPass : d.highPass;
}

const PartDetails& partOf(const FormDetails& form, const ResultBoxRow& part)
{
    return part.series ? form.series : form.shunt;
}

QString name(const ResultBoxRow& part)
{
    return QLatin1String(part.name);
}

using detail_lines::listLine;

// A pair of standard values, its parts named in the form's order, each with the values of the
// standard pair's own part.
QStringList pairLines(const char* standardName, StandardSeries standard,
                      const std::optional<PairDetails>& pair, const FormParts& form,
                      const Numbers& n, bool withReturnLoss)
{
    if (!pair)
        return {};
    const QString series = QLatin1String(standardName);
    const auto value = [&](const ResultBoxRow* part) {
        return n.part(part->series ? pair->series : pair->shunt, part->inductor,
                      detail_lines::standardDigits);
    };
    const bool usable = practicalMatch(*pair) && pair->practicalParts;
    QString line = utf8(usable ? text::pair : text::unusablePair)
                       .arg(series, name(*form.parts[0]), value(form.parts[0]),
                            name(*form.parts[1]), value(form.parts[1]), n.swr(pair->mismatch.swr));
    if (withReturnLoss && pair->mismatch.returnLoss)
        line += utf8(text::pairReturnLoss).arg(n.fixed(*pair->mismatch.returnLoss, 1));
    QStringList lines{line};
    if (!practicalMatch(*pair)) {
        lines << utf8(text::noPracticalMatch).arg(series, n.shortest(practicalSwrLimit));
        return lines;
    }
    for (const ResultBoxRow* part : form.parts)
        if (!practicalPart(part->inductor, part->series ? pair->series : pair->shunt)) {
            const bool coil = part->inductor;
            lines << utf8(text::unpracticalPart)
                         .arg(name(*part), value(part),
                              n.part(coil ? leastInductance : leastCapacitance, coil, 1),
                              n.part(coil ? mostInductance : mostCapacitance, coil, 1));
        }
    lines << detail_lines::toleranceLine(standard, pair->worstSwr, n);
    if (needsAdjustment(*pair))
        lines << utf8(text::adjustableParts);
    lines << listLine(utf8(text::pairAmateurBands).arg(series, QStringLiteral("%1")),
                      pair->amateurBands);
    return lines;
}

QStringList standardLines(const FormDetails& details, const FormParts& form, const Numbers& n,
                          bool withReturnLoss)
{
    return pairLines(texts::e12, StandardSeries::E12, details.e12, form, n, withReturnLoss) +
           pairLines(texts::e24, StandardSeries::E24, details.e24, form, n, withReturnLoss);
}

// A part's peak voltage and rms current at the two powers delivered to the load.
QStringList stressLines(const NetworkDetails& details, const ResultBoxRow& part, const Numbers& n)
{
    const auto of = [&](const NetworkStress& s) { return part.series ? s.series : s.shunt; };
    return {detail_lines::stressLine(name(part), of(details.atLowPower), lowPower, n),
            detail_lines::stressLine(name(part), of(details.atHighPower), highPower, n)};
}

QStringList bandLines(const FormDetails& form, const Numbers& n)
{
    return detail_lines::bandLines(form.band, form.amateurBands, n);
}

// What the form loses with real parts, and each part's heat, for the power entering it.
QStringList lossLines(const FormDetails& details, const FormParts& form, const Numbers& n)
{
    if (!details.losses)
        return {};
    const Losses& l = *details.losses;
    const auto unloadedQ = [&](const ResultBoxRow* p) {
        return n.shortest(p->inductor ? coilQ : capacitorQ);
    };
    const auto heat = [&](const ResultBoxRow* p) {
        return n.significant(p->series ? l.seriesWatts : l.shuntWatts, ratingDigits);
    };
    constexpr double percent = 100;
    const ResultBoxRow* a = form.parts[0];
    const ResultBoxRow* b = form.parts[1];
    return {utf8(text::losses)
                .arg(name(*a), unloadedQ(a), name(*b), unloadedQ(b),
                     n.significant(l.lostShare * percent, ratingDigits),
                     n.significant(l.decibels, ratingDigits)),
            utf8(text::heat).arg(name(*a), heat(a), name(*b), heat(b))};
}

QString qualityLine(const NetworkDetails& details, const Numbers& n)
{
    return utf8(text::quality).arg(n.significant(details.q, ratingDigits));
}

// The line naming the f, RL and Rs a design was computed for, each as typed.
QString computedFor(const NetworkDetails& details, const Numbers& n)
{
    return utf8(text::computedFor)
        .arg(n.shortest(details.f), n.shortest(details.rl), n.shortest(details.rs));
}

QString joined(QStringList lines)
{
    lines.removeAll(QString());
    return lines.join(QLatin1Char('\n'));
}

// One form's details in the report, in the tooltips' order: its parts, its standard pairs, the
// ratings, the band, the losses, the reactances.
QString formReport(const NetworkDetails& details, const FormParts& form, const Numbers& n)
{
    const FormDetails& f = detailsOf(details, form);
    QStringList lines{utf8(form.heading)};
    for (const ResultBoxRow* part : form.parts)
        lines << utf8(text::partLine)
                     .arg(utf8(part->role), name(*part),
                          n.part(partOf(f, *part).value, part->inductor, valueDigits));
    lines << standardLines(f, form, n, true);
    for (const ResultBoxRow* part : form.parts)
        lines << stressLines(details, *part, n);
    lines << bandLines(f, n) << lossLines(f, form, n);
    const PartDetails& a = partOf(f, *form.parts[0]);
    const PartDetails& b = partOf(f, *form.parts[1]);
    if (a.reactance && b.reactance)
        lines << utf8(text::reactances)
                     .arg(n.shortest(details.f), name(*form.parts[0]), n.reactance(*a.reactance),
                          name(*form.parts[1]), n.reactance(*b.reactance));
    return joined(lines);
}

}  // namespace

QString resultToolTip(const std::optional<NetworkDetails>& details, int box, const QLocale& locale)
{
    const ResultBoxRow& b = resultBoxes.at(static_cast<std::size_t>(box));
    if (!details)
        return utf8(b.description);

    const Numbers n(locale);
    const FormParts& form = formOf(b.lowPass);
    const FormDetails& f = detailsOf(*details, form);
    const PartDetails& part = partOf(f, b);
    QStringList lines{utf8(text::partLine)
                          .arg(utf8(b.role), name(b), n.part(part.value, b.inductor, valueDigits))};
    lines << standardLines(f, form, n, false) << stressLines(*details, b, n) << bandLines(f, n)
          << lossLines(f, form, n);
    if (part.reactance)
        lines << utf8(text::reactance).arg(n.shortest(details->f), n.reactance(*part.reactance));
    lines << qualityLine(*details, n) << computedFor(*details, n);
    return joined(lines);
}

QString resultReport(const QStringList& results, const std::optional<NetworkDetails>& details,
                     const QLocale& locale)
{
    if (results.isEmpty())
        return {};
    // Results without a design are those of equal resistances: no network at all, whatever the
    // zeros in the boxes would suggest.
    if (!details)
        return utf8(messages::noNetwork) + QLatin1Char('\n');
    const Numbers n(locale);
    QStringList head = results;
    head << utf8(details->shuntSide == ShuntSide::Generator ? text::shuntAtGenerator
                                                            : text::shuntAtLoad);
    const QString tail = joined({qualityLine(*details, n), computedFor(*details, n)});
    return QStringList{joined(head), formReport(*details, forms[0], n),
                       formReport(*details, forms[1], n), tail}
               .join(QStringLiteral("\n\n")) +
           QLatin1Char('\n');
}

}  // namespace tonvella
