/*
 * Supplies the fixed German labels for the twelve inputs a sweep can vary and the eleven outputs
 * it can report. Each function builds its list on the first call and then hands out a reference to
 * that same list, so callers share one read-only copy that lives until the program ends.
 */
#include "shell/ausgabe/ionenoptionen.hpp"

const std::vector<std::string>& IonenParameterTexte()
{
    // The position in this list identifies the entry, counted from 0, so "Schubwinkel" is 11.
    // Adding or removing a label means changing kIonenParameterAnzahl as well.
    static const std::vector<std::string> t = {"Spezifischer Impuls",
                                               "Stromversorgung",
                                               "Startgeschwindigkeit",
                                               "Startentfernung",
                                               "Zielentfernung",
                                               "Minimalbetriebsentfernung",
                                               "Maximalbetriebsentfernung",
                                               "Zielbahn Peri",
                                               "Zielbahn Apo",
                                               "Simdauer",
                                               "Ziel-Geschwindigkeit",
                                               "Schubwinkel"};
    return t;
}

const std::vector<std::string>& IonenAusgabeTexte()
{
    // The length has to match kIonenAusgabenAnzahl, which nothing here checks.
    static const std::vector<std::string> t = {"Reine Betriebszeit",
                                               "Simulationszeit",
                                               "Simulationszeit mit Freiflugphase",
                                               "Gewicht",
                                               "Endentfernung bei Sim-Ende",
                                               "Geschwindigkeit bei Sim-Ende",
                                               "Endbahn Perihel",
                                               "Endbahn Aphel",
                                               "dv Kreisbahn",
                                               "Endbahn Halbachse",
                                               "Resttreibstoff"};
    return t;
}
