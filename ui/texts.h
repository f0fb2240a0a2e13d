#pragma once

// Every text the program's windows show or hand to a screen reader, in UTF-8, each written once:
// the main window's captions, entries' hints, result boxes' descriptions, menus and titles; the
// result boxes' tooltips and the copied report (texts::details); the frequency-response window
// (texts::plot). The messages of the calculation are in core/messages.h. %n are filled in order.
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

// The minus sign a screen reader is given in a result's exponent (U+2212): a speech synthesiser
// says it, where it passes over the hyphen the box shows.
inline constexpr char16_t minusSign = u'\u2212';

// The result boxes (their quantities' symbols and units are the core's part table's): the part
// each holds in its form, and the tooltip of an empty box.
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
inline constexpr const char* copyValueItem = "Copia valore";
inline constexpr const char* copyAllItem = "Copia tutti i risultati";

// The way to the window of the SWR across frequency: the menu item, the window's keyboard shortcut
// for it (in Qt's portable key notation), and the window's accessible description, which names the
// shortcut.
inline constexpr const char* showResponseItem = "Mostra il ROS in funzione della frequenza";
inline constexpr const char* showResponseShortcut = "Ctrl+R";
inline constexpr const char* showResponseDescription =
    "%1: mostra il ROS in funzione della frequenza";
// The line of each entry's tooltip that names the shortcut, between the complex load's and the
// copying one.
inline constexpr const char* showResponseHint = "%1 mostra il ROS in funzione della frequenza.";

// The two series of standard values (IEC 60063), as the tooltips and the plot name them.
inline constexpr const char* e12 = "E12";
inline constexpr const char* e24 = "E24";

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

// The result boxes' tooltips and the copied report, in the order they give them: the part, its
// form's standard pairs, the parts' ratings, the band, the losses, then reactance, Q and the
// inputs.
namespace tonvella::texts::details {

inline constexpr const char* partLine = "%1: %2 = %3";
// A pair: the series (E12 or E24), then each part's name and value, then its SWR at f. A pair
// that is no practical match, or of no practical parts, is not called the best, and a line says
// why.
inline constexpr const char* pair = "Coppia %1 migliore: %2 = %3, %4 = %5; ROS %6";
inline constexpr const char* unusablePair = "Coppia %1: %2 = %3, %4 = %5; ROS %6";
inline constexpr const char* pairReturnLoss = ", perdita di ritorno %1 dB";
inline constexpr const char* noPracticalMatch =
    "La coppia %1 non è un adattamento pratico: ROS %2 o più";
inline constexpr const char* unpracticalPart = "%1 = %2 non è una parte realizzabile (da %3 a %4)";
inline constexpr const char* pairTolerance = "Con tolleranza ±%1 %: ROS fino a %2";
inline constexpr const char* adjustableParts =
    "Con parti fisse può superare ROS 2: usare un compensatore o una bobina regolabile";
inline constexpr const char* pairAmateurBands = "La coppia %1 copre per intero: %2";
// A one-part network's standard part, told as a pair is.
inline constexpr const char* singlePart = "Parte %1 migliore: %2 = %3; ROS %4";
inline constexpr const char* unusableSinglePart = "Parte %1: %2 = %3; ROS %4";
inline constexpr const char* noPracticalSinglePart =
    "La parte %1 non è un adattamento pratico: ROS %2 o più";
inline constexpr const char* singlePartAmateurBands = "La parte %1 copre per intero: %2";
inline constexpr const char* stress = "%1 con %2 al carico: %3 di picco, %4 A efficaci";
inline constexpr const char* stressWithoutVoltage = "%1 con %2 al carico: %3 A efficaci";
inline constexpr const char* stressWithoutCurrent = "%1 con %2 al carico: %3 di picco";
inline constexpr const char* bandHeading = "Banda con ROS ≤ 2: ";
inline constexpr const char* bandBetween = "da %1 a %2 MHz";
inline constexpr const char* bandToDc = "dalla corrente continua fino a %1 MHz";
inline constexpr const char* bandUpwards = "da %1 MHz in su, senza limite superiore";
inline constexpr const char* bandLowerUnplaced =
    "fino a %1 MHz;\nun eventuale limite inferiore, sotto %2 MHz, non si può calcolare con "
    "precisione";
inline constexpr const char* bandUpperUnplaced =
    "da %1 MHz in su;\nun eventuale limite superiore, oltre %2 MHz, non si può calcolare con "
    "precisione";
inline constexpr const char* amateurBands = "Bande radioamatoriali coperte per intero: %1";
inline constexpr const char* noAmateurBand = "nessuna";
inline constexpr const char* losses =
    "Perdite (Q a vuoto: %1 %2, %3 %4): %5 % della potenza in ingresso (%6 dB)";
inline constexpr const char* heat = "Potenza dissipata con 1 kW in ingresso: %1 %2 W, %3 %4 W";
inline constexpr const char* reactance = "Reattanza a %1 MHz: X = %2";
inline constexpr const char* reactances = "Reattanze a %1 MHz: %2 %3, %4 %5";
inline constexpr const char* quality = "Q della rete: %1";
inline constexpr const char* computedFor = "Calcolato per f = %1 MHz, RL = %2 Ω, Rs = %3 Ω";
inline constexpr const char* shuntAtGenerator =
    "Elemento in parallelo dal lato del generatore (Rs > RL)";
inline constexpr const char* shuntAtLoad = "Elemento in parallelo dal lato del carico (RL > Rs)";
inline constexpr const char* lowPassHeading = "Passa-basso: L in serie, C in parallelo";
inline constexpr const char* highPassHeading = "Passa-alto: L1 in parallelo, C1 in serie";

}  // namespace tonvella::texts::details

// The frequency-response window.
namespace tonvella::texts::plot {

inline constexpr const char* title = "ROS in funzione della frequenza — Tonvella";
inline constexpr const char* name = "ROS in funzione della frequenza";
// The frequency axis's title, with its unit (kHz, MHz, GHz, ...).
inline constexpr const char* frequencyAxis = "Frequenza [%1]";
inline constexpr const char* swrAxis = "ROS";
inline constexpr const char* copyImage = "Copia immagine";
// The plot's right-click menu beside it: the markers, the zoom, the SWR axis's top.
inline constexpr const char* copyMarkers = "Copia i marcatori";
inline constexpr const char* clearMarkers = "Cancella i marcatori";
inline constexpr const char* resetZoom = "Ripristina la vista iniziale";
inline constexpr const char* swrTopItem = "ROS fino a %1";
// The list of markers under the plot, as a screen reader names it; a marker's name on the plot,
// by its number; and its line in the list: its name, then the readout's words at its frequency.
inline constexpr const char* markersName = "Marcatori";
// The legend's list under the plot, where the window is too narrow for it beside the plot.
inline constexpr const char* legendName = "Legenda";
inline constexpr const char* markerName = "M%1";
inline constexpr const char* markerLine = "%1 %2";

inline constexpr const char* lowPass = "Passa-basso";
inline constexpr const char* highPass = "Passa-alto";
// A form's (or a complex load's solution's) pair of standard values: the form, the series (E12 or
// E24, or both where the pairs are the same), then the two parts' names and values in the result
// boxes' order (L and C, L1 and C1).
inline constexpr const char* standardPair = "%1 %2: %3 %4, %5 %6";
inline constexpr const char* bothSeries = "%1 ed %2";
// A one-part network's standard part: the solution, the series, the part's name and value.
inline constexpr const char* standardPart = "%1 %2: %3 %4";
// A legend entry whose whole curve lies above the plot's top.
inline constexpr const char* aboveTopEntry = "%1 (sopra ROS %2, fuori dal grafico)";
inline constexpr const char* swrLimitLine = "ROS 2";
// The readout at the cursor: the frequency, its unit, then each curve's name and SWR.
inline constexpr const char* readout = "%1 %2: %3";
inline constexpr const char* readoutCurve = "%1 ROS %2";
// Under the plot before the cursor is on it.
inline constexpr const char* readoutHint =
    "Passa con il mouse sul grafico, o usa le frecce, per leggere il ROS a ogni frequenza; "
    "fai clic o premi Invio per un marcatore, usa la rotella o trascina per lo zoom";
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

}  // namespace tonvella::texts::plot

// The complex load's window, which matches a generator to a load R + jX as an antenna analyser
// measures it, and the way to it from the main window's menu and keyboard.
namespace tonvella::texts::complex {

inline constexpr const char* openItem = "Adatta un carico complesso…";
inline constexpr const char* openShortcut = "Ctrl+K";
// The main window's entries' tooltips and accessible description end with this, as with the copy.
inline constexpr const char* openHint = "%1 adatta un carico complesso R + jX.";

inline constexpr const char* title = "Carico complesso — Tonvella";
inline constexpr const char* heading = "Adattamento di un carico complesso R + jX";
inline constexpr const char* purpose =
    "Scrivi f, la resistenza R e la reattanza X del carico in forma serie, come le mostra un "
    "analizzatore d'antenna (X negativa per un carico capacitivo), e la resistenza Rs del "
    "generatore, poi premi Calcola: compaiono tutte le reti a L che adattano il carico.";

// The entries: caption, unit, accessible name and tooltip.
inline constexpr const char* frequencyCaption = "f";
inline constexpr const char* resistanceCaption = "R";
inline constexpr const char* reactanceCaption = "X";
inline constexpr const char* generatorCaption = "Rs";
inline constexpr const char* frequencyName = "Frequenza f [MHz]";
inline constexpr const char* resistanceName = "Resistenza del carico R [Ω]";
inline constexpr const char* reactanceName = "Reattanza del carico X [Ω]";
inline constexpr const char* generatorName = "Resistenza del generatore Rs [Ω]";
inline constexpr const char* frequencyTip = "Frequenza f, in MHz.";
inline constexpr const char* resistanceTip = "Resistenza del carico R, in ohm (Ω), in forma serie.";
inline constexpr const char* reactanceTip =
    "Reattanza del carico X, in ohm (Ω), in forma serie: negativa se capacitiva, positiva se "
    "induttiva, 0 se il carico è resistivo.";
inline constexpr const char* generatorTip = "Resistenza del generatore Rs, in ohm (Ω).";

inline constexpr const char* solutionsName = "Soluzioni";
inline constexpr const char* noResults =
    "Nessun risultato: scrivi o controlla i valori e premi Calcola.";
inline constexpr const char* copyAllItem = "Copia il rapporto completo";
inline constexpr const char* copyValueItem = "Copia selezione";
// The window's accessible description: how to copy.
inline constexpr const char* copyHint = "%1 copia il rapporto completo; %2 copia la selezione.";

// The load across frequency, which the bands are worked out with.
inline constexpr const char* modelCoil =
    "Per la banda con ROS ≤ 2 il carico è preso con R fissa e X di una bobina di %1, il valore "
    "che ha a %2 MHz.";
inline constexpr const char* modelCapacitor =
    "Per la banda con ROS ≤ 2 il carico è preso con R fissa e X di un condensatore di %1, il "
    "valore che ha a %2 MHz.";
inline constexpr const char* modelResistive =
    "Per la banda con ROS ≤ 2 il carico è la sola resistenza R, la stessa a ogni frequenza.";

// The report's inputs.
inline constexpr const char* inputs = "Carico R + jX: f = %1 MHz, R = %2 Ω, X = %3 Ω, Rs = %4 Ω";

// One solution: "Soluzione N: " then its parts, then what it is.
inline constexpr const char* solution = "Soluzione %1: %2";
inline constexpr const char* solutionName = "Soluzione %1";
inline constexpr const char* partsJoin = "; ";
inline constexpr const char* summaryPart = "%1 = %2 %3";
// A part: its name, kind and place, its value as the result boxes write it with its unit, the
// same with an engineering prefix, and its reactance at f.
inline constexpr const char* part = "%1, %2: %3 %4 (%5); reattanza a %6 MHz: %7";
inline constexpr const char* partWithoutReactance = "%1, %2: %3 %4 (%5)";
inline constexpr const char* seriesCoil = "bobina in serie";
inline constexpr const char* seriesCapacitor = "condensatore in serie";
inline constexpr const char* shuntCoilAtLoad = "bobina in parallelo al carico";
inline constexpr const char* shuntCapacitorAtLoad = "condensatore in parallelo al carico";
inline constexpr const char* shuntCoilAtGenerator = "bobina in parallelo al generatore";
inline constexpr const char* shuntCapacitorAtGenerator = "condensatore in parallelo al generatore";
// The names the schematics and the lines give the parts: s in series, p in parallel.
inline constexpr const char* seriesCoilName = "Ls";
inline constexpr const char* seriesCapacitorName = "Cs";
inline constexpr const char* shuntCoilName = "Lp";
inline constexpr const char* shuntCapacitorName = "Cp";

inline constexpr const char* lowPass =
    "Passa-basso (bobina in serie, condensatore in parallelo): attenua le armoniche.";
inline constexpr const char* highPass = "Passa-alto (condensatore in serie, bobina in parallelo).";
inline constexpr const char* twoCoils = "Due bobine: né passa-basso né passa-alto.";
inline constexpr const char* twoCapacitors = "Due condensatori: né passa-basso né passa-alto.";
inline constexpr const char* onePart = "Una parte sola: basta %1.";
inline constexpr const char* dcPath =
    "Percorso in continua dall'antenna a massa (bobina in parallelo al carico).";
inline constexpr const char* dcBlock = "Blocca la continua (condensatore in serie).";
inline constexpr const char* noDcPathOrBlock =
    "Né percorso in continua a massa né blocco della continua.";
inline constexpr const char* quality = "Q al nodo della rete: %1";

// The losses and heat of a one-part solution.
inline constexpr const char* lossesOnePart =
    "Perdite (Q a vuoto: %1 %2): %3 % della potenza in ingresso (%4 dB)";
inline constexpr const char* heatOnePart = "Potenza dissipata con 1 kW in ingresso: %1 %2 W";

// What the SWR plot of the solutions says when it has no curve to show.
inline constexpr const char* plotNoResults =
    "Nessuna curva: scrivi i valori nella finestra del carico complesso e premi Calcola.";
inline constexpr const char* plotNoNetwork =
    "Nessuna curva: con R uguale a Rs e X nulla non occorre rete adattatrice.";

// The schematic, as a screen reader describes it.
inline constexpr const char* schematicName = "Schema della soluzione %1: %2";

}  // namespace tonvella::texts::complex
