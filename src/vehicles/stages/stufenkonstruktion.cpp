/*
 * Maps the form's values onto the stage mass model and lists the given values and the resulting
 * component masses. Input check, model and overflow check run in this order before the table is
 * touched, so a refusal or an overflow leaves the earlier rows in place.
 */
#include "vehicles/stages/stufenkonstruktion.hpp"

#include "core/eingabepruefung.hpp"
#include "core/pruefung.hpp"

Eingabefehler StufenkonstruktionPruefen(const StufenkonstruktionEingabe& e)
{
    using namespace eingabepruefung;
    // Zero is accepted for the three values, so a stage with nothing on top can be calculated.
    return ErsterFehler({
        NichtNegativ(e.oberstufen, "oberstufen", "Das Gewicht der Nutzlast / Oberstufen"),
        NichtNegativ(e.schub, "schub", "Der Schub des Triebwerks"),
        NichtNegativ(e.treibstoff, "treibstoff", "Die Treibstoffmenge"),
    });
}

Stufenstrukturtyp StufenkonstruktionBerechnen(const StufenkonstruktionEingabe& e, erg::TErgebnisTabelle& tab)
{
    if (const Eingabefehler f = StufenkonstruktionPruefen(e))
        throw Rechenfehler(f);
    Stufenstrukturtyp s;
    s.Nutzlastspitze = e.oberstufen;
    s.Schub = e.schub;
    s.Treibstoff = e.treibstoff;
    s.GetrennteTanks = e.Getrenntetanks;
    s.Wasserstoff = e.Wasserstoff;
    s.LetzteStufe = e.Letztestufe;
    s.Druckfoerderung = e.druckfoerderung;
    // The model works in place: it reads the inputs set above and writes the component masses into
    // the same record, so the fields must be filled before this call.
    StufenstrukturBerechnen(s);
    UeberlaufPruefen({s.Gesamtmasse, s.Leermasse, s.Brennschlussmasse});

    using erg::AddGridRow;
    erg::SetGridHeader(tab, {"Stufenkonstruktion", "  ", "   "});
    AddGridRow(tab, {"Gegeben:"});
    AddGridRow(tab, {"Wasserstoffantrieb:", e.Wasserstoff});
    AddGridRow(tab, {"Letzte Stufe:", e.Letztestufe});
    // The nozzle option is echoed here from the input; it was not copied into the model record and
    // changes no mass.
    AddGridRow(tab, {"Lange Expansionsdüse:", e.duese});
    AddGridRow(tab, {"Druckgasförderung:", e.druckfoerderung});
    AddGridRow(tab, {"Getrennte Tanks:", e.Getrenntetanks});
    AddGridRow(tab, {"Gewicht Nutzlastspitze:", e.oberstufen, "kg"});
    AddGridRow(tab, {"Gewicht Treibstoff", e.treibstoff, "kg"});
    AddGridRow(tab, {"Schub", e.schub, "kN"});
    AddGridRow(tab, {"Berechnet:"});
    // The propellant entered includes the residues, so the usable part is the difference: 1000 kg
    // with 20 kg of residues would show 980 kg.
    AddGridRow(tab, {"Nutzbarer Treibstoff:", s.Treibstoff - s.Treibstoffreste, "kg"});
    AddGridRow(tab, {"Treibstoffreste", s.Treibstoffreste, "kg"});
    AddGridRow(tab, {"Gewicht Tanks:", s.Tanks, "kg"});
    AddGridRow(tab, {"Gewicht Struktur", s.Struktur, "kg"});
    AddGridRow(tab, {"Gewicht Adapter", s.Adapter, "kg"});
    AddGridRow(tab, {"Gewicht Lenkung", s.Lenkung, "kg"});
    AddGridRow(tab, {"Gewicht Triebwerk", s.Triebwerk, "kg"});
    AddGridRow(tab, {"Gewicht Druckgasflaschen", s.Druckgas, "kg"});
    // The intertank row depends on the option and the fairing row on a mass above 0, so the number
    // of rows varies between runs and code reading the table must not rely on fixed row positions.
    if (e.Getrenntetanks)
        AddGridRow(tab, {"Gewicht Zwischentanksektion", s.Zwischentanksektion, "kg"});
    if (s.Nutzlasthuelle > 0)
        AddGridRow(tab, {"Gewicht Nutzlasthülle:", s.Nutzlasthuelle, "kg"});
    AddGridRow(tab, {"Gesamtgewicht Stufe:", s.Gesamtmasse, "kg"});
    AddGridRow(tab, {"Leergewicht Stufe:", s.Leermasse, "kg"});
    AddGridRow(tab, {"Brennschlussgewicht:", s.Brennschlussmasse, "kg"});
    erg::AdjustTableWidth(tab);
    return s;
}
