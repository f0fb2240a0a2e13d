#include "ui/result_details.h"

#include <QStringList>
#include <array>
#include <string>
#include <string_view>

#include "core/messages.h"
#include "core/parts.h"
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

// One form's parts in the part table's order (L then C, L1 then C1), and the report's heading.
struct FormParts {
    Form form;
    const char* heading;
    std::array<const Part*, 2> parts;
};

constexpr std::array<FormParts, 2> forms{
    FormParts{Form::LowPass, text::lowPassHeading, partsOf(Form::LowPass)},
    FormParts{Form::HighPass, text::highPassHeading, partsOf(Form::HighPass)},
};

const FormParts& formPartsOf(Form form)
{
    return forms[form == Form::LowPass ? 0 : 1];
}

QString name(const Part& part)
{
    return QString::fromUtf8(part.symbol);
}

// A pair of standard values, its parts named in the form's order, each with the values of the
// standard pair's own part.
QStringList pairLines(const char* standardName, StandardSeries standard,
                      const std::optional<PairDetails>& pair, const FormParts& form,
                      const Numbers& n, bool withReturnLoss)
{
    if (!pair)
        return {};
    std::array<detail_lines::PairPart, 2> named;
    for (std::size_t i = 0; i < named.size(); ++i) {
        const Part& part = *form.parts[i];
        named[i] = {name(part), part.inductor(), valueOf(*pair, part)};
    }
    return detail_lines::pairLines({.seriesName = standardName,
                                    .standard = standard,
                                    .parts = named,
                                    .mismatch = pair->mismatch,
                                    .worstSwr = pair->worstSwr,
                                    .practicalParts = pair->practicalParts,
                                    .amateurBands = &pair->amateurBands},
                                   n, withReturnLoss);
}

QStringList standardLines(const FormDetails& details, const FormParts& form, const Numbers& n,
                          bool withReturnLoss)
{
    return pairLines(texts::e12, StandardSeries::E12, details.e12, form, n, withReturnLoss) +
           pairLines(texts::e24, StandardSeries::E24, details.e24, form, n, withReturnLoss);
}

// A part's peak voltage and rms current at the two powers delivered to the load.
QStringList stressLines(const NetworkDetails& details, const Part& part, const Numbers& n)
{
    return {
        detail_lines::stressLine(name(part), stressOf(details.atLowPower, part), lowPower, n),
        detail_lines::stressLine(name(part), stressOf(details.atHighPower, part), highPower, n)};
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
    const auto unloadedQ = [&](const Part* p) { return n.shortest(unloadedQOf(*p)); };
    const auto heat = [&](const Part* p) { return n.significant(heatOf(l, *p), ratingDigits); };
    constexpr double percent = 100;
    const Part* a = form.parts[0];
    const Part* b = form.parts[1];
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
    const FormDetails& f = formOf(details, form.form);
    QStringList lines{utf8(form.heading)};
    for (const Part* part : form.parts)
        lines << utf8(text::partLine)
                     .arg(utf8(resultBoxOf(*part).role), name(*part),
                          n.part(detailsOf(details, *part).value, part->inductor(), valueDigits));
    lines << standardLines(f, form, n, true);
    for (const Part* part : form.parts)
        lines << stressLines(details, *part, n);
    lines << bandLines(f, n) << lossLines(f, form, n);
    const PartDetails& a = detailsOf(details, *form.parts[0]);
    const PartDetails& b = detailsOf(details, *form.parts[1]);
    if (a.reactance && b.reactance)
        lines << utf8(text::reactances)
                     .arg(n.shortest(details.f), name(*form.parts[0]), n.reactance(*a.reactance),
                          name(*form.parts[1]), n.reactance(*b.reactance));
    return joined(lines);
}

// The lines both tooltips of a form share, each block already joined: its standard pairs, and its
// band and losses.
struct FormBlocks {
    QString pairs;
    QString bandAndLosses;
};

FormBlocks formBlocks(const NetworkDetails& details, const FormParts& form, const Numbers& n)
{
    const FormDetails& f = formOf(details, form.form);
    return {joined(standardLines(f, form, n, false)),
            joined(bandLines(f, n) << lossLines(f, form, n))};
}

// A part's tooltip from the blocks of its form and the closing lines every tooltip shares.
QString toolTipOf(const NetworkDetails& details, const Part& part, const FormBlocks& blocks,
                  const QString& closing, const Numbers& n)
{
    const PartDetails& d = detailsOf(details, part);
    QStringList lines{
        utf8(text::partLine)
            .arg(utf8(resultBoxOf(part).role), name(part),
                 n.part(d.value, part.inductor(), valueDigits)),
        blocks.pairs,
        joined(stressLines(details, part, n)),
        blocks.bandAndLosses,
    };
    if (d.reactance)
        lines << utf8(text::reactance).arg(n.shortest(details.f), n.reactance(*d.reactance));
    lines << closing;
    return joined(lines);
}

QString closingLines(const NetworkDetails& details, const Numbers& n)
{
    return joined({qualityLine(details, n), computedFor(details, n)});
}

}  // namespace

QString resultToolTip(const std::optional<NetworkDetails>& details, int box, const QLocale& locale)
{
    const ResultBoxRow& b = resultBoxes.at(static_cast<std::size_t>(box));
    if (!details)
        return utf8(b.description);
    const Numbers n(locale);
    return toolTipOf(*details, *b.part, formBlocks(*details, formPartsOf(b.part->form), n),
                     closingLines(*details, n), n);
}

std::array<QString, 4> resultToolTips(const std::optional<NetworkDetails>& details,
                                      const QLocale& locale)
{
    std::array<QString, 4> tips;
    if (!details) {
        for (std::size_t i = 0; i < tips.size(); ++i)
            tips[i] = utf8(resultBoxes[i].description);
        return tips;
    }
    const Numbers n(locale);
    const QString closing = closingLines(*details, n);
    for (const FormParts& form : forms) {
        const FormBlocks blocks = formBlocks(*details, form, n);
        for (const Part* part : form.parts)
            tips[static_cast<std::size_t>(part - parts.data())] =
                toolTipOf(*details, *part, blocks, closing, n);
    }
    return tips;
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
    head << utf8(details->shuntSide == DiagramPair::GeneratorSide ? text::shuntAtGenerator
                                                                  : text::shuntAtLoad);
    const QString tail = closingLines(*details, n);
    return QStringList{joined(head), formReport(*details, forms[0], n),
                       formReport(*details, forms[1], n), tail}
               .join(QStringLiteral("\n\n")) +
           QLatin1Char('\n');
}

}  // namespace tonvella
