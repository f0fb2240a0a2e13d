#include "ui/result_details.h"

#include <QStringList>
#include <array>
#include <cmath>
#include <string_view>
#include <tuple>

#include "ui/form_table.h"
#include "ui/texts.h"

namespace tonvella {

namespace {

namespace text = texts::details;

QString utf8(const char* s)
{
    return QString::fromUtf8(s);
}

// One form as the window names its parts.
struct FormNames {
    bool lowPass;
    const char* heading;
    const char* seriesName;
    const char* shuntName;
    bool seriesInductor;
};

constexpr FormNames lowPassNames{true, text::lowPassHeading, texts::lowPassSeriesName,
                                 texts::lowPassShuntName, true};
constexpr FormNames highPassNames{false, text::highPassHeading, texts::highPassSeriesName,
                                  texts::highPassShuntName, false};

// A magnitude's significant digits and the power of ten of the first, as rounded to `digits`.
struct Digits {
    QString digits;
    int power;
};

Digits roundedDigits(double magnitude, int digits)
{
    const QString e = QString::number(magnitude, 'e', digits - 1);  // d.dddde±pp
    const qsizetype exponent = e.indexOf(QLatin1Char('e'));
    return {e.left(exponent).remove(QLatin1Char('.')), e.mid(exponent + 1).toInt()};
}

// `integerDigits` digits before the separator, the rest after it; zeros pad a short mantissa.
QString placeSeparator(QString digits, int integerDigits, const QLocale& locale)
{
    while (digits.size() < integerDigits)
        digits += QLatin1Char('0');
    const QString fraction = digits.mid(integerDigits);
    return fraction.isEmpty() ? digits.left(integerDigits)
                              : digits.left(integerDigits) + locale.decimalPoint() + fraction;
}

QString signOf(double value, bool plus)
{
    if (value < 0)
        return utf8(text::minus);
    return plus ? QStringLiteral("+") : QString();
}

// 5,1076E+15, as the result boxes write their exponents.
QString scientific(const QString& digits, int power, const QLocale& locale)
{
    return placeSeparator(digits, 1, locale) +
           QStringLiteral("E%1%2")
               .arg(power < 0 ? QStringLiteral("-") : QStringLiteral("+"))
               .arg(std::abs(power), 2, 10, QLatin1Char('0'));
}

// 1,7321 or 5,1076E+15: significant digits, plainly where that stays short.
QString significant(double value, int digits, const QLocale& locale)
{
    const Digits d = roundedDigits(std::fabs(value), digits);
    QString text;
    if (d.power >= 0 && d.power < 6)
        text = placeSeparator(d.digits, d.power + 1, locale);
    else if (d.power < 0 && d.power >= -3)
        text = placeSeparator(QString(-d.power, QLatin1Char('0')) + d.digits, 1, locale);
    else
        text = scientific(d.digits, d.power, locale);
    return signOf(value, false) + text;
}

// 970,65 nH: a value given in unit·10^unitPower, with the prefix that leaves one to three digits
// before the separator.
QString engineering(double value, int unitPower, const QString& unit, int digits,
                    const QLocale& locale, bool plus = false)
{
    static const std::array<const char*, 17> prefixes{"y", "z", "a", "f", "p", "n", "µ", "m", "",
                                                      "k", "M", "G", "T", "P", "E", "Z", "Y"};
    constexpr int lowestPower = -24;
    const Digits d = roundedDigits(std::fabs(value), digits);
    const int power = d.power + unitPower;
    const int group = power >= 0 ? power / 3 : -((-power + 2) / 3);
    const int index = group - lowestPower / 3;
    if (index < 0 || index >= static_cast<int>(prefixes.size()))
        return signOf(value, plus) + scientific(d.digits, power, locale) + QLatin1Char(' ') + unit;
    const QString mantissa = placeSeparator(d.digits, power - group * 3 + 1, locale);
    return signOf(value, plus) + mantissa + QLatin1Char(' ') +
           QString::fromUtf8(prefixes[static_cast<std::size_t>(index)]) + unit;
}

constexpr int microPower = -6;
constexpr int picoPower = -12;

QString partValue(double value, bool inductor, int digits, const QLocale& locale)
{
    return inductor ? engineering(value, microPower, QStringLiteral("H"), digits, locale)
                    : engineering(value, picoPower, QStringLiteral("F"), digits, locale);
}

QString fixed(double value, int decimals, const QLocale& locale)
{
    QString text = QString::number(std::fabs(value), 'f', decimals);
    text.replace(QLatin1Char('.'), locale.decimalPoint());
    return signOf(value, false) + text;
}

// A value as typed, in its shortest form; a large or small one with an exponent as the result
// boxes write it (1E+300).
QString shortest(double value, const QLocale& locale)
{
    QString text = QString::number(std::fabs(value), 'g', QLocale::FloatingPointShortest);
    text.replace(QLatin1Char('.'), locale.decimalPoint());
    text.replace(QLatin1Char('e'), QLatin1Char('E'));
    return signOf(value, false) + text;
}

// SWR to two decimals; one too large for that reads in powers of ten.
QString swrText(double swr, const QLocale& locale)
{
    constexpr double plainLimit = 1e6;
    return swr < plainLimit ? fixed(swr, 2, locale) : significant(swr, 3, locale);
}

QString pairLine(const char* standardName, StandardSeries standard,
                 const std::optional<StandardPair>& pair, const FormNames& form,
                 const QLocale& locale)
{
    if (!pair)
        return {};
    // The pair is given in the order of the boxes, inductor first: L and C, L1 and C1.
    const double first = form.lowPass ? pair->series : pair->shunt;
    const double second = form.lowPass ? pair->shunt : pair->series;
    const char* firstName = form.lowPass ? form.seriesName : form.shuntName;
    const char* secondName = form.lowPass ? form.shuntName : form.seriesName;
    QString line =
        utf8(text::pair)
            .arg(QLatin1String(standardName), QLatin1String(firstName),
                 partValue(first, true, 2, locale), QLatin1String(secondName),
                 partValue(second, false, 2, locale), swrText(pair->mismatch.swr, locale));
    if (pair->mismatch.returnLoss)
        line += utf8(text::pairReturnLoss).arg(fixed(*pair->mismatch.returnLoss, 1, locale));
    constexpr double percent = 100;
    line += utf8(text::pairTolerance)
                .arg(shortest(standardTolerance(standard) * percent, locale),
                     swrText(pair->worstSwr, locale));
    return line;
}

QStringList pairLines(const FormDetails& details, const FormNames& form, const QLocale& locale)
{
    return {pairLine(texts::e12, StandardSeries::E12, details.e12, form, locale),
            pairLine(texts::e24, StandardSeries::E24, details.e24, form, locale)};
}

// 100 W, 1 kW.
QString powerText(double watts, const QLocale& locale)
{
    constexpr double kilowatt = 1000;
    return watts >= kilowatt ? shortest(watts / kilowatt, locale) + QStringLiteral(" kW")
                             : shortest(watts, locale) + QStringLiteral(" W");
}

QString stressLine(const char* partName, const PartStress& stress, double watts,
                   const QLocale& locale)
{
    const QString name = QLatin1String(partName);
    const QString power = powerText(watts, locale);
    if (stress.peakVoltage && stress.rmsCurrent)
        return utf8(text::stress)
            .arg(name, power, significant(*stress.peakVoltage, 3, locale),
                 significant(*stress.rmsCurrent, 3, locale));
    if (stress.rmsCurrent)
        return utf8(text::stressWithoutVoltage)
            .arg(name, power, significant(*stress.rmsCurrent, 3, locale));
    if (stress.peakVoltage)
        return utf8(text::stressWithoutCurrent)
            .arg(name, power, significant(*stress.peakVoltage, 3, locale));
    return {};
}

// The part's peak voltage and rms current at the two powers.
QStringList stressLines(const NetworkDetails& details, const char* partName, bool series,
                        const QLocale& locale)
{
    const auto part = [series](const NetworkStress& s) { return series ? s.series : s.shunt; };
    return {stressLine(partName, part(details.atLowPower), lowPower, locale),
            stressLine(partName, part(details.atHighPower), highPower, locale)};
}

QStringList lossLines(const std::optional<Losses>& losses, const FormNames& form,
                      const QLocale& locale)
{
    if (!losses)
        return {};
    constexpr double percent = 100;
    const auto unloadedQ = [&](bool inductor) {
        return shortest(inductor ? coilQ : capacitorQ, locale);
    };
    return {utf8(text::losses)
                .arg(utf8(form.seriesName), unloadedQ(form.seriesInductor), utf8(form.shuntName),
                     unloadedQ(!form.seriesInductor),
                     significant(losses->lostShare * percent, 3, locale),
                     significant(losses->decibels, 3, locale)),
            utf8(text::heat)
                .arg(QLatin1String(form.seriesName), significant(losses->seriesWatts, 3, locale),
                     QLatin1String(form.shuntName), significant(losses->shuntWatts, 3, locale))};
}

// The edges with the significant digits the core gives them.
QString bandLine(const std::optional<FrequencyBand>& band, const QLocale& locale)
{
    if (!band)
        return {};
    const int digits = band->digits;
    const auto edge = [&](double megahertz) { return significant(megahertz, digits, locale); };
    const QString heading = utf8(text::bandHeading);
    if (band->lower && band->upper)
        return heading + utf8(text::bandBetween).arg(edge(*band->lower), edge(*band->upper));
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

QString amateurLine(const FormDetails& form)
{
    if (!form.band)
        return {};
    QStringList names;
    for (const std::string_view name : form.amateurBands)
        names << QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    return utf8(text::amateurBands)
        .arg(names.isEmpty() ? utf8(text::noAmateurBand) : names.join(QStringLiteral(", ")));
}

// The line naming the f, RL and Rs a design was computed for, each as typed.
QString computedFor(const NetworkDetails& details, const QLocale& locale)
{
    return utf8(text::computedFor)
        .arg(shortest(details.f, locale), shortest(details.rl, locale),
             shortest(details.rs, locale));
}

QString reactanceText(const PartDetails& part, const QLocale& locale)
{
    return engineering(*part.reactance, 0, QStringLiteral("Ω"), 5, locale, true);
}

QString joined(QStringList lines)
{
    lines.removeAll(QString());
    return lines.join(QLatin1Char('\n'));
}

// One form's details in the report: its parts, then what the tooltips tell of it.
QString formReport(const NetworkDetails& details, const FormNames& names, const QLocale& locale)
{
    const FormDetails& form = names.lowPass ? details.lowPass : details.highPass;
    QStringList lines{utf8(names.heading)};
    for (const auto& [part, name, inductor] :
         {std::tuple{&form.series, names.seriesName, names.seriesInductor},
          std::tuple{&form.shunt, names.shuntName, !names.seriesInductor}}) {
        const QString value = partValue(part->value, inductor, 5, locale);
        lines << (part->reactance
                      ? utf8(text::reportPart)
                            .arg(QLatin1String(name), value, reactanceText(*part, locale))
                      : utf8(text::reportPartWithoutReactance).arg(QLatin1String(name), value));
    }
    lines << pairLines(form, names, locale) << stressLines(details, names.seriesName, true, locale)
          << stressLines(details, names.shuntName, false, locale)
          << lossLines(form.losses, names, locale) << bandLine(form.band, locale)
          << amateurLine(form);
    return joined(lines);
}

}  // namespace

QString resultToolTip(const std::optional<NetworkDetails>& details, int box, const QLocale& locale)
{
    const ResultBoxRow& b = resultBoxes.at(static_cast<std::size_t>(box));
    if (!details)
        return utf8(b.description);

    const FormNames& names = b.lowPass ? lowPassNames : highPassNames;
    const FormDetails& form = b.lowPass ? details->lowPass : details->highPass;
    const PartDetails& part = b.series ? form.series : form.shunt;
    const char* name = b.name;
    QStringList lines;
    lines << utf8(text::partLine)
                 .arg(utf8(b.role), utf8(name), partValue(part.value, b.inductor, 5, locale));
    lines << computedFor(*details, locale);
    if (part.reactance)
        lines
            << utf8(text::reactance).arg(shortest(details->f, locale), reactanceText(part, locale));
    lines << utf8(text::quality).arg(significant(details->q, 5, locale));
    lines << pairLines(form, names, locale) << stressLines(*details, name, b.series, locale)
          << lossLines(form.losses, names, locale) << bandLine(form.band, locale)
          << amateurLine(form);
    return joined(lines);
}

QString resultReport(const QStringList& results, const std::optional<NetworkDetails>& details,
                     const QLocale& locale)
{
    if (results.isEmpty())
        return {};
    if (!details)
        return results.join(QLatin1Char('\n')) + QLatin1Char('\n');
    QStringList head{computedFor(*details, locale),
                     utf8(details->shuntSide == DiagramPair::GeneratorSide ? text::shuntAtGenerator
                                                                           : text::shuntAtLoad),
                     utf8(text::quality).arg(significant(details->q, 5, locale))};
    head << results;
    return QStringList{joined(head), formReport(*details, lowPassNames, locale),
                       formReport(*details, highPassNames, locale)}
               .join(QStringLiteral("\n\n")) +
           QLatin1Char('\n');
}

}  // namespace tonvella
