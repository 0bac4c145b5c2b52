// Finiteness tests: three refuse a value by hand with a message, the others
// only leave a row out or stop a search.
/* A comment over
   several lines keeps the line numbers. */
Eingabefehler masse_pruefen(double kg)
{
    if (!std::isfinite(kg))
        return {"Die Masse ist keine gültige Zahl (if (x) throw Rechenfehler).", "masse"};
    return eingabepruefung::Zahl(kg, {"Die Masse ist keine gültige Zahl.", "masse"});
}

void zeilen(Tabelle& tab, double w, double t)
{
    if (!std::isnan(w))
        tab.push_back({"Winkel:", w});
    if (std::isnan(t))
        throw Unterbrochen{};
    if (std::isfinite(t) && t > 0) {
        tab.push_back({"Dauer:", t});
    } else if (t < 0) {
        tab.push_back({"Dauer:", -t});
    }
    if (Eingabefehler f = eingabepruefung::Zahl(t, {"Die Dauer ist keine gültige Zahl."}))
        throw Rechenfehler(f);
}

void uebernehmen(Wert& z, double v, std::string& fehler)
{
    if (std::isfinite(v) && v < 1e12)
        z = v;
    else
        fehler = "Der Wert lässt sich nicht übernehmen.";
}

void bereich(double start, double ende)
{
    if (!AlleEndlich({start, ende}))
        throw Rechenfehler("Anfang und Ende müssen Zahlen sein.");
}
