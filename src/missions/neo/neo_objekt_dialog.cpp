#include "missions/neo/neo_objekt_dialog.hpp"

#include "charts/bildfenster_window.hpp"
#include "platform/ordner.hpp"
#include "shell/ausgabe/ergebnistabelle.hpp"
#include "shell/rechner/laufanzeige_widget.hpp"

#include <QPointer>
#include <QPushButton>

TNeoDialog::TNeoDialog(QWidget* parent, const QString& name, const QString& sektion, const QString& titel)
    : TRechnerDialog(parent, name, titel)
{
    SetWerteSektion(sektion);
    Laufanzeige = new TLaufanzeige(this, [this] {
        TitelUebernehmen();
        return TLaufanzeige::Stand{Fortschritt.Anteil(), QText(Fortschritt.text)};
    });
}

void TNeoDialog::Befehlsknoepfe(std::initializer_list<QPushButton*> knoepfe) { knoepfe_.assign(knoepfe); }

bool TNeoDialog::Laden(const DateiOeffnenVorgabe& vorgabe)
{
    const QString pfad = DateiMitVorgabeWaehlen(this, vorgabe);
    if (pfad.isEmpty())
        return false;
    if (!Rechnen([&] { NeoObjektLaden(pfad.toStdString(), Objekt, erg::ErgTab()); }))
        return false;
    ObjektGeladen();
    return true;
}

bool TNeoDialog::Geladen()
{
    if (Objekt.loaded)
        return true;
    Meldung(NeoNichtGeladen, {}, Meldungsart::Fehler);
    return false;
}

bool TNeoDialog::NeoLauf(QPushButton* knopf, const std::function<void()>& lauf)
{
    // The button that started the run is disabled during it, which moves the
    // focus on; it comes back afterwards.
    const QPointer<QWidget> fokus = focusWidget();
    QList<QPointer<QPushButton>> gesperrt;
    for (QPushButton* k : knoepfe_)
        if (k != knopf && k->isEnabled()) {
            k->setEnabled(false);
            gesperrt.push_back(k);
        }
    Fortschritt = NeoFortschritt{};
    Laufanzeige->Beginn();
    const bool ok = Lauf(knopf, [&] {
        // The run record the progress points to ends with the computation,
        // also when it throws (its message box lets the timer fire).
        struct Loesen {
            NeoFortschritt& f;
            ~Loesen() { f.lauf = nullptr; }
        } loesen{Fortschritt};
        lauf();
    });
    Laufanzeige->Ende();
    // A caption the run set stays after it.
    TitelUebernehmen();
    Fortschritt = NeoFortschritt{};
    for (const QPointer<QPushButton>& k : gesperrt)
        if (k)
            k->setEnabled(true);
    if (fokus && fokus->isEnabled())
        fokus->setFocus(Qt::OtherFocusReason);
    return ok;
}

void TNeoDialog::TitelUebernehmen()
{
    if (!Fortschritt.fenstertitel.empty())
        setWindowTitle(QText(Fortschritt.fenstertitel));
}

void TNeoDialog::GrafikZeigen(bool keepaspekt)
{
    NeoGrafikVorgaben(keepaspekt);
    BildfensterNeu(keepaspekt, this);
}

DateiOeffnenVorgabe NeoHorizonsDateien()
{
    DateiOeffnenVorgabe v;
    v.ordner = QString::fromStdString(DownloadOrdner());
    v.filter = {QStringLiteral("Horizons Dateien (horizons_result*.txt)"), QStringLiteral("Alle Dateien (*.*)")};
    return v;
}
