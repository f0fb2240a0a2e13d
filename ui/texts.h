#pragma once

// Every text the window shows or hands to a screen reader, in UTF-8, each written once: the
// captions, the entries' hints, the result boxes' descriptions, the copy menu and the titles. The
// messages of the calculation are in core/messages.h.
namespace tonvella::texts {

// Titles: the window's, and the message box's, which is the application's name.
inline constexpr const char* windowTitle = "Tonvella";
inline constexpr const char* messageTitle = "tonvella";

// Headings. The captions are exact, including the three blanks after "f" in the second and the two
// blanks before "qui" in the third.
inline constexpr const char* heading = "Rete adattatrice di impedenza a L";
inline constexpr const char* purpose =
    "Dati : Rs; RL ; f   trovo L e C che permettono il massimo trasferimento di energia dal "
    "generatore al carico (adattamento)";
inline constexpr const char* instructions =
    "Scrivi i valori di Rs, RL, f e premi Calcola, lo schema della rete comparirà  qui sotto";

// The quantities' captions beside the entries and the result boxes; L is followed by one blank.
inline constexpr const char* frequency = "f";
inline constexpr const char* load = "RL";
inline constexpr const char* generator = "Rs";
inline constexpr const char* lowPassSeries = "L ";
inline constexpr const char* lowPassShunt = "C";
inline constexpr const char* highPassShunt = "L1";
inline constexpr const char* highPassSeries = "C1";

// The unit captions, as shown ("[uH]" with a plain u) and as a screen reader says them.
inline constexpr const char* megahertz = "[MHz]";
inline constexpr const char* ohms = "[Ω]";
inline constexpr const char* microhenries = "[uH]";
inline constexpr const char* picofarads = "[pF]";
inline constexpr const char* megahertzSpoken = "megahertz";
inline constexpr const char* ohmsSpoken = "ohm";
inline constexpr const char* microhenriesSpoken = "microhenry";
inline constexpr const char* picofaradsSpoken = "picofarad";

// The buttons.
inline constexpr const char* calculate = "Calcola";
inline constexpr const char* clear = "Azzera";
inline constexpr const char* exit = "Esci";

// The entries: the name a screen reader gives each, and its tooltip, which ends with entryHint.
inline constexpr const char* frequencyEntryName = "f [MHz]";
inline constexpr const char* loadEntryName = "RL [Ω]";
inline constexpr const char* generatorEntryName = "Rs [Ω]";
inline constexpr const char* frequencyEntryTip = "Frequenza f, in MHz.";
inline constexpr const char* loadEntryTip = "Resistenza del carico RL, in ohm (Ω).";
inline constexpr const char* generatorEntryTip = "Resistenza del generatore Rs, in ohm (Ω).";

// What the entries accept, in the words of their error messages, broken so that the tooltip stays
// narrow.
inline constexpr const char* entryHint =
    "Puoi scrivere soltanto numeri razionali con il punto come separatore decimale,\n"
    "anche in forma esponenziale. Ad es: 1.23 , 1E-5 , 5E3";

// The last line of each entry's tooltip, which a screen reader reads as the entry's description:
// the shortcut that copies every result, as Qt writes it in the window's menu.
inline constexpr const char* copyAllHint = "%1 copia tutti i risultati.";

// The result boxes: each quantity's name and unit as a screen reader and the clipboard give them,
// the part it is in its form, and the tooltip of an empty box.
inline constexpr const char* microhenrySymbol = "µH";
inline constexpr const char* picofaradSymbol = "pF";
inline constexpr const char* lowPassSeriesName = "L";
inline constexpr const char* lowPassShuntName = "C";
inline constexpr const char* highPassShuntName = "L1";
inline constexpr const char* highPassSeriesName = "C1";
inline constexpr const char* lowPassSeriesRole = "Induttanza in serie del passa-basso";
inline constexpr const char* lowPassShuntRole = "Capacità in parallelo del passa-basso";
inline constexpr const char* highPassShuntRole = "Induttanza in parallelo del passa-alto";
inline constexpr const char* highPassSeriesRole = "Capacità in serie del passa-alto";
inline constexpr const char* lowPassSeriesEmpty = "Induttanza in serie del passa-basso (L), in µH";
inline constexpr const char* lowPassShuntEmpty = "Capacità in parallelo del passa-basso (C), in pF";
inline constexpr const char* highPassShuntEmpty =
    "Induttanza in parallelo del passa-alto (L1), in µH";
inline constexpr const char* highPassSeriesEmpty = "Capacità in serie del passa-alto (C1), in pF";

// The items of a result box's menu.
inline constexpr const char* copyValueItem = "Copia il valore";
inline constexpr const char* copyAllItem = "Copia tutti i risultati";

// The schematics, as a screen reader describes them.
inline constexpr const char* generatorSideLowPass =
    "Schema passa-basso: C in parallelo al generatore, L in serie verso il carico";
inline constexpr const char* generatorSideHighPass =
    "Schema passa-alto: L1 in parallelo al generatore, C1 in serie verso il carico";
inline constexpr const char* loadSideLowPass =
    "Schema passa-basso: L in serie dal generatore, C in parallelo al carico";
inline constexpr const char* loadSideHighPass =
    "Schema passa-alto: C1 in serie dal generatore, L1 in parallelo al carico";

}  // namespace tonvella::texts
