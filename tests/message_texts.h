#pragma once

#include <string_view>

// The tests' own copy of every message the user can be shown, written out independently of the
// program's table (core/messages.h) and compared with it byte for byte in one test. The core,
// window and fuzz tests take their expected texts from here.
namespace tonvella::texts {

inline constexpr std::string_view frequencyEmpty = "Hai dimenticato di scrivere la frequenza f ";
inline constexpr std::string_view frequencyZero = "La frequenza non pu\u00f2 essere 0!";
inline constexpr std::string_view frequencyInvalid =
    "Errore di inserimento dati per la frequenza f . Puoi scrivere soltanto numeri razionali con "
    "il punto come separatore decimale, anche in forma esponenziale. Ad es: 1.23 , 1E-5 , 5E3";

inline constexpr std::string_view loadEmpty = "Hai dimenticato di scrivere la RL!!";
inline constexpr std::string_view loadZero = "RL non pu\u00f2 essere 0!";
inline constexpr std::string_view loadInvalid =
    "Errore di inserimento dati per RL. Puoi scrivere soltanto numeri razionali con il punto "
    "come separatore decimale, anche in forma esponenziale. Ad es: 1.23 , 1E-5 , 5E3";
inline constexpr std::string_view loadNegative = "RL non pu\u00f2 essere negativa!";

inline constexpr std::string_view generatorEmpty =
    "Hai dimenticato di scrivere la resistenza del generatore Rs!!";
inline constexpr std::string_view generatorZero =
    "La resistenza del generatore Rs non pu\u00f2 essere 0!";
inline constexpr std::string_view generatorInvalid =
    "Errore di inserimento dati per la resistenza del generatore Rs. Puoi scrivere soltanto "
    "numeri razionali con il punto come separatore decimale, anche in forma esponenziale. Ad es: "
    "1.23 , 1E-5 , 5E3";
inline constexpr std::string_view generatorNegative =
    "La resistenza del generatore Rs non pu\u00f2 essere negativa!";

inline constexpr std::string_view outOfRange =
    "Valori troppo grandi o troppo piccoli per il calcolo!";
inline constexpr std::string_view noNetwork =
    "Non occorre rete adattatrice, basta collegare direttamente il generatore al carico";

}  // namespace tonvella::texts
