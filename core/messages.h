#pragma once

#include <string_view>

// Every message the calculation gives the user, in UTF-8, each written once. The window shows them
// exactly as they stand here.
namespace tonvella::messages {

// The frequency entry.
inline constexpr std::string_view frequencyEmpty = "Hai dimenticato di scrivere la frequenza f ";
inline constexpr std::string_view frequencyZero = "La frequenza non può essere 0!";
inline constexpr std::string_view frequencyInvalid =
    "Errore di inserimento dati per la frequenza f . Puoi scrivere soltanto numeri razionali con "
    "il punto come separatore decimale, anche in forma esponenziale. Ad es: 1.23 , 1E-5 , 5E3";

// The load resistance entry.
inline constexpr std::string_view loadEmpty = "Hai dimenticato di scrivere la RL!!";
inline constexpr std::string_view loadZero = "RL non può essere 0!";
inline constexpr std::string_view loadInvalid =
    "Errore di inserimento dati per RL. Puoi scrivere soltanto numeri razionali con il punto come "
    "separatore decimale, anche in forma esponenziale. Ad es: 1.23 , 1E-5 , 5E3";
inline constexpr std::string_view loadNegative = "RL non può essere negativa!";

// The generator resistance entry.
inline constexpr std::string_view generatorEmpty =
    "Hai dimenticato di scrivere la resistenza del generatore Rs!!";
inline constexpr std::string_view generatorZero =
    "La resistenza del generatore Rs non può essere 0!";
inline constexpr std::string_view generatorInvalid =
    "Errore di inserimento dati per la resistenza del generatore Rs. Puoi scrivere soltanto numeri "
    "razionali con il punto come separatore decimale, anche in forma esponenziale. Ad es: 1.23 , "
    "1E-5 , 5E3";
inline constexpr std::string_view generatorNegative =
    "La resistenza del generatore Rs non può essere negativa!";

// Values that pass the check but that doubles cannot carry through the design.
inline constexpr std::string_view outOfRange =
    "Valori troppo grandi o troppo piccoli per il calcolo!";

// Equal resistances: not a failure, but the window tells the user.
inline constexpr std::string_view noNetwork =
    "Non occorre rete adattatrice, basta collegare direttamente il generatore al carico";

}  // namespace tonvella::messages
