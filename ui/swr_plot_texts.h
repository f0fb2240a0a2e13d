#pragma once

// Every text of the frequency-response window, and of the main window's way to it (UTF-8).
namespace tonvella::plotTexts {

inline constexpr const char* menuItem = "Mostra la risposta in frequenza";
// The main window's keyboard shortcut for it, in Qt's portable key notation.
inline constexpr const char* shortcut = "Ctrl+R";
// The main window's accessible description names the shortcut after this.
inline constexpr const char* shortcutDescription = "%1: mostra la risposta in frequenza";
// When the window's module cannot be loaded, followed by what went wrong.
inline constexpr const char* cannotOpen = "Impossibile aprire la risposta in frequenza: %1";

inline constexpr const char* title = "Risposta in frequenza — Tonvella";
inline constexpr const char* name = "Risposta in frequenza";
inline constexpr const char* frequencyAxis = "Frequenza [MHz]";
inline constexpr const char* swrAxis = "ROS";
inline constexpr const char* copyImage = "Copia l'immagine";

inline constexpr const char* lowPass = "Passa-basso";
inline constexpr const char* highPass = "Passa-alto";
// A form's pair of standard values: the form, the series (E12 or E24), then the two parts' values.
inline constexpr const char* standardPair = "%1 %2 (%3, %4)";
inline constexpr const char* swrLimitLine = "ROS 2";
inline constexpr const char* designFrequency = "f = %1 MHz";

// What the window says when it has no curve to show.
inline constexpr const char* noNetwork =
    "Nessuna curva: con Rs uguale a RL non occorre rete adattatrice.";
inline constexpr const char* cleared = "Nessuna curva: i risultati sono stati azzerati.";
inline constexpr const char* noSpan =
    "Nessuna curva: questa frequenza non si può tracciare su scala logaritmica.";

// The accessible description: an opening line, then one sentence a curve.
inline constexpr const char* description =
    "ROS visto dal generatore da %1 a %2 MHz, su scala logaritmica, con il ROS 2 e la "
    "frequenza di progetto %3 MHz.";
inline constexpr const char* curveInBand = "%1: ROS minimo %2 a %3 MHz; ROS ≤ 2 %4.";
inline constexpr const char* curveOutOfBand = "%1: ROS minimo %2 a %3 MHz; mai ≤ 2.";
inline constexpr const char* curveAboveTop = "%1: ROS sempre sopra %2, fuori dal grafico.";
inline constexpr const char* bandBoth = "da %1 a %2 MHz";
inline constexpr const char* bandFromStart = "dall'inizio del grafico fino a %1 MHz";
inline constexpr const char* bandToEnd = "da %1 MHz fino alla fine del grafico";
inline constexpr const char* bandWhole = "su tutto il grafico";
inline constexpr const char* amateurBandsLine = "Bande radioamatoriali nell'intervallo: %1.";

}  // namespace tonvella::plotTexts
