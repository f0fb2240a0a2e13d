#include "core/field_check.h"

namespace tonvella {

const FieldRule frequencyRule{
    "Hai dimenticato di scrivere la frequenza f ",
    "La frequenza non può essere 0!",
    "Errore di inserimento dati per la frequenza f . Puoi scrivere soltanto numeri razionali con "
    "il "
    "punto come separatore decimale, anche in forma esponenziale. Ad es: 1.23 , 1E-5 , 5E3",
};

const FieldRule loadResistanceRule{
    "Hai dimenticato di scrivere la RL!!",
    "RL non può essere 0!",
    "Errore di inserimento dati per RL. Puoi scrivere soltanto numeri razionali con il punto come "
    "separatore decimale, anche in forma esponenziale. Ad es: 1.23 , 1E-5 , 5E3",
};

const FieldRule generatorResistanceRule{
    "Hai dimenticato di scrivere la resistenza del generatore Rs!!",
    "La resistenza del generatore Rs non può essere 0!",
    "Errore di inserimento dati per la resistenza del generatore Rs. Puoi scrivere soltanto numeri "
    "razionali con il punto come separatore decimale, anche in forma esponenziale. Ad es: 1.23 , "
    "1E-5 , 5E3",
};

namespace {

// Works on UTF-8 bytes: every byte of a non-ASCII character is outside the accepted set, so such a
// character is rejected just as it would be as a whole code point.
bool isAccepted(char c)
{
    return (c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E' || c == '-';
}

}  // namespace

std::optional<std::string_view> checkField(std::string_view text, const FieldRule& rule)
{
    if (text.empty())
        return rule.emptyMessage;
    // Only the exact text "0": "00", "0.0" and "-0" pass here and are judged once read.
    if (text == "0")
        return rule.zeroMessage;
    for (char c : text)
        if (!isAccepted(c))
            return rule.invalidMessage;
    return std::nullopt;
}

}  // namespace tonvella
