#include "ui/result_details.h"

#include <QStringList>
#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "core/swr_band.h"

namespace tonvella {

namespace {

const QString minus = QStringLiteral("\u2212");

// One result box: which part of which form, and how it is named.
struct BoxPart {
    const char* description;  // before any computation
    const char* role;         // what the part is, in its form
    const char* name;
    bool lowPass;
    bool series;
    bool inductor;
};

constexpr std::array<BoxPart, 4> boxes{{
    {"Induttanza in serie del passa-basso (L), in µH", "Induttanza in serie del passa-basso", "L",
     true, true, true},
    {"Capacità in parallelo del passa-basso (C), in pF", "Capacità in parallelo del passa-basso",
     "C", true, false, false},
    {"Induttanza in parallelo del passa-alto (L1), in µH", "Induttanza in parallelo del passa-alto",
     "L1", false, false, true},
    {"Capacità in serie del passa-alto (C1), in pF", "Capacità in serie del passa-alto", "C1",
     false, true, false},
}};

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
        return minus;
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

// The frequency as typed, in its shortest form; a large or small one with an exponent as the
// result boxes write it (1E+300).
QString frequency(double megahertz, const QLocale& locale)
{
    QString text = QString::number(std::fabs(megahertz), 'g', QLocale::FloatingPointShortest);
    text.replace(QLatin1Char('.'), locale.decimalPoint());
    text.replace(QLatin1Char('e'), QLatin1Char('E'));
    return signOf(megahertz, false) + text;
}

// SWR to two decimals; one too large for that reads in powers of ten.
QString swrText(double swr, const QLocale& locale)
{
    constexpr double plainLimit = 1e6;
    return swr < plainLimit ? fixed(swr, 2, locale) : significant(swr, 3, locale);
}

QString pairLine(const char* seriesName, const std::optional<StandardPair>& pair,
                 const BoxPart& box, const QLocale& locale)
{
    if (!pair)
        return {};
    // The pair is given in the order of the boxes, inductor first: L and C, L1 and C1.
    const double first = box.lowPass ? pair->series : pair->shunt;
    const double second = box.lowPass ? pair->shunt : pair->series;
    const char* firstName = box.lowPass ? "L" : "L1";
    const char* secondName = box.lowPass ? "C" : "C1";
    QString line =
        QStringLiteral("Coppia %1 migliore: %2 = %3, %4 = %5; ROS %6")
            .arg(QLatin1String(seriesName), QLatin1String(firstName),
                 partValue(first, true, 2, locale), QLatin1String(secondName),
                 partValue(second, false, 2, locale), swrText(pair->mismatch.swr, locale));
    if (pair->mismatch.returnLoss)
        line += QStringLiteral(", perdita di ritorno %1 dB")
                    .arg(fixed(*pair->mismatch.returnLoss, 1, locale));
    return line;
}

// Edges with three significant digits, and more where the band is so narrow that they take more
// to tell apart.
QString bandLine(const std::optional<FrequencyBand>& band, double f, const QLocale& locale)
{
    if (!band)
        return {};
    constexpr int leastDigits = 3;
    constexpr int mostDigits = 17;
    int digits = leastDigits;
    if (band->lower && band->upper) {
        const double width = *band->upper - *band->lower;
        // Enough digits that the width shows with one or two of its own.
        digits = std::clamp(static_cast<int>(std::ceil(std::log10(*band->upper / width))) + 1,
                            leastDigits, mostDigits);
    }
    const auto edge = [&](double megahertz) { return significant(megahertz, digits, locale); };
    const QString heading = QStringLiteral("Banda con ROS ≤ 2: ");
    if (band->lower && band->upper)
        return heading +
               QStringLiteral("da %1 a %2 MHz").arg(edge(*band->lower), edge(*band->upper));
    if (band->upper)
        return heading +
               (band->lowerUnplaced
                    ? QStringLiteral("fino a %1 MHz; un eventuale limite inferiore, sotto %2 MHz, "
                                     "non si può calcolare con precisione")
                          .arg(edge(*band->upper), edge(unplacedBound * f))
                    : QStringLiteral("dalla corrente continua fino a %1 MHz")
                          .arg(edge(*band->upper)));
    if (band->lower)
        return heading + (band->upperUnplaced
                              ? QStringLiteral(
                                    "da %1 MHz in su; un eventuale limite superiore, oltre %2 MHz, "
                                    "non si può calcolare con precisione")
                                    .arg(edge(*band->lower), edge(f / unplacedBound))
                              : QStringLiteral("da %1 MHz in su, senza limite superiore")
                                    .arg(edge(*band->lower)));
    return {};
}

QString amateurLine(const FormDetails& form)
{
    if (!form.band)
        return {};
    QStringList names;
    for (const std::string_view name : form.amateurBands)
        names << QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    return QStringLiteral("Bande radioamatoriali coperte: %1")
        .arg(names.isEmpty() ? QStringLiteral("nessuna") : names.join(QStringLiteral(", ")));
}

}  // namespace

QString resultToolTip(const std::optional<NetworkDetails>& details, int box, const QLocale& locale)
{
    const BoxPart& b = boxes.at(static_cast<std::size_t>(box));
    if (!details)
        return QString::fromUtf8(b.description);

    const FormDetails& form = b.lowPass ? details->lowPass : details->highPass;
    const PartDetails& part = b.series ? form.series : form.shunt;
    QStringList lines;
    lines << QStringLiteral("%1: %2 = %3")
                 .arg(QString::fromUtf8(b.role), QLatin1String(b.name),
                      partValue(part.value, b.inductor, 5, locale));
    if (part.reactance)
        lines << QStringLiteral("Reattanza a %1 MHz: X = %2")
                     .arg(frequency(details->f, locale),
                          engineering(*part.reactance, 0, QStringLiteral("Ω"), 5, locale, true));
    lines << QStringLiteral("Q della rete: %1").arg(significant(details->q, 5, locale));
    lines << pairLine("E12", form.e12, b, locale) << pairLine("E24", form.e24, b, locale)
          << bandLine(form.band, details->f, locale) << amateurLine(form);
    lines.removeAll(QString());
    return lines.join(QLatin1Char('\n'));
}

QString resultDetailsText(const std::optional<NetworkDetails>& details, const QLocale& locale)
{
    if (!details)
        return {};
    QStringList blocks;
    for (int box = 0; box < static_cast<int>(boxes.size()); ++box)
        blocks << resultToolTip(details, box, locale);
    return blocks.join(QStringLiteral("\n\n")) + QLatin1Char('\n');
}

}  // namespace tonvella
