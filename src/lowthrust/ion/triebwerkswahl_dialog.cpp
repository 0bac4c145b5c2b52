/*
 * Shows the engine data of the ion drive in a dialog, carries it between the widgets and a
 * TriebwerkFelder record, and publishes the result in Ionentriebwerk. Two readers feed that path:
 * felder_ohne_meldung fills in for bad input without a message while the dialog is built,
 * felder_lesen refuses it for OK and for the derivations. A list click writes the table row into
 * the fields and then runs the OK path. Deriving and loading change the fields alone, so
 * Ionentriebwerk follows at the next OK or list click. One shared instance is created on demand
 * and freed explicitly.
 */
#include "lowthrust/ion/triebwerkswahl_dialog.hpp"

#include <QPointer>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "shell/rechner/zahlen_edit_widget.hpp"
#include "shell/settings_store_qt.hpp"

namespace {

const QString kTriebwerkswahlSektion = QStringLiteral("Ionentriebwerksauswahl");
const QString kDateiSektion = QStringLiteral("Triebwerksdaten");

// The names keep the order of Ionentriebwerkstabelle, because ListeClick hands the position in the
// list to FelderAusTabelle as the row number. Sorting them here would fill in the data of the
// wrong engine.
std::vector<QString> tabellennamen()
{
    std::vector<QString> namen;
    for (const Ionentriebwerkszeile& z : Ionentriebwerkstabelle)
        namen.push_back(QString::fromUtf8(z.Name));
    return namen;
}

}  // namespace

TIonentriebwerksSelectForm::TIonentriebwerksSelectForm(QWidget* parent)
    : TRechnerDialog(parent, QStringLiteral("IonentriebwerksSelectForm"), QStringLiteral("Ionentriebwerksauswahl"))
{
    // OkButtonClick saves under the same section name, so the two must change together.
    SetWerteSektion(kTriebwerkswahlSektion);
    MittigUeberDemBesitzer();
    Liste = Auswahl(this, "Liste", tabellennamen(), -1);
    Schub = Zahlfeld("Schub", 0);
    Schub->SetNachkommastellen(4);
    Treibstoffbedarf = Zahlfeld("Treibstoffbedarf", 0);
    Treibstoffbedarf->SetNachkommastellen(3);
    Strombedarf = Zahlfeld("Strombedarf", 0);
    spezimpulsval = Zahlfeld("spezimpulsval", 0);
    spezimpulsval->SetNachkommastellen(2);
    effizienzval = Zahlfeld("effizienzval", 0);
    effizienzval->SetNachkommastellen(2);
    Triebwrksgewicht = Zahlfeld("Triebwrksgewicht", 0);
    Triebwrksgewicht->SetNachkommastellen(2);
    Schubreduktion = new QCheckBox(QStringLiteral("Schubreduktion möglich"), this);
    Schubreduktion->setObjectName(QStringLiteral("Schubreduktion"));

    // The small buttons beside the fields: each computes its field from the others.
    const QIcon rechnen = style()->standardIcon(QStyle::SP_BrowserReload);
    // Makes a button with an icon and no text, so the tooltip is what tells the user which values
    // go into the result.
    auto ableitknopf = [&](const char* name, const QString& tipp) {
        QPushButton* k = Knopf(this, name, QString(), false);
        k->setIcon(rechnen);
        k->setToolTip(tipp);
        return k;
    };
    Schubbutton = ableitknopf("Schubbutton", QStringLiteral("Schub aus Strombedarf, Impuls und Effizienz"));
    Treibstoffbutton = ableitknopf("Treibstoffbutton", QStringLiteral("Treibstoffverbrauch aus Schub und Impuls"));
    Strombutton = ableitknopf("Strombutton", QStringLiteral("Strombedarf aus Schub, Impuls und Effizienz"));
    Impulsbutton = ableitknopf("Impulsbutton", QStringLiteral("Spezifischer Impuls aus Schub und Treibstoffverbrauch"));
    Effizienzbutton = ableitknopf("Effizienzbutton", QStringLiteral("Effizienz aus Schub, Impuls und Strombedarf"));

    auto* felder = new QGridLayout;
    // The button goes into the row Feldzeile has just added, which is why rowCount() is read after
    // that call.
    const auto zeile = [&](const QString& label, TZahlenEdit* feld, const QString& einheit, QPushButton* knopf) {
        Feldzeile(felder, label, feld, einheit);
        if (knopf)
            felder->addWidget(knopf, felder->rowCount() - 1, 3);
    };
    zeile(QStringLiteral("Schub (mN)"), Schub, QStringLiteral("mN"), Schubbutton);
    zeile(QStringLiteral("Treibstoffverbrauch (mg)"), Treibstoffbedarf, QStringLiteral("mg/s"), Treibstoffbutton);
    zeile(QStringLiteral("Strombedarf (Watt)"), Strombedarf, QStringLiteral("W"), Strombutton);
    zeile(QStringLiteral("Spez. Impuls:"), spezimpulsval, QStringLiteral("m/s"), Impulsbutton);
    zeile(QStringLiteral("Effizienz:"), effizienzval, QStringLiteral("%"), Effizienzbutton);
    zeile(QStringLiteral("Gewicht (kg)"), Triebwrksgewicht, QStringLiteral("kg"), nullptr);
    felder->setColumnStretch(3, 0);

    SpeichernButton = Knopf(this, "SpeichernButton", QStringLiteral("Speichern"), false);
    LadenButton = Knopf(this, "LadenButton", QStringLiteral("Laden"), false);
    auto* datei = new QHBoxLayout;
    datei->addWidget(SpeichernButton);
    datei->addWidget(LadenButton);
    datei->addStretch();

    auto* haupt = new QVBoxLayout(this);
    // Holds the dialog at its size hint, so the user cannot resize it.
    haupt->setSizeConstraint(QLayout::SetFixedSize);
    haupt->addWidget(Liste);
    haupt->addLayout(felder);
    haupt->addWidget(Schubreduktion);
    haupt->addLayout(datei);
    OkButton = OkAbbrechen(this, haupt, QStringLiteral("&Ok"), QStringLiteral("&Abbruch"));
    // OkAbbrechen returns the OK button; the other one has to be looked up by its object name,
    // after that call has created it.
    CancelButton = findChild<QPushButton*>(QStringLiteral("CancelButton"));

    // activated fires on a choice by the user, also when the same engine is picked again, and not
    // when code changes the index. Restoring a selection therefore does not overwrite edited
    // fields with table data.
    connect(Liste, &QComboBox::activated, this, [this](int) { ListeClick(); });
    // With an unreadable field the dialog stays open, so the entry can be corrected.
    connect(OkButton, &QPushButton::clicked, this, [this] {
        if (OkButtonClick())
            accept();
    });
    connect(SpeichernButton, &QPushButton::clicked, this, &TIonentriebwerksSelectForm::SpeichernButtonClick);
    connect(LadenButton, &QPushButton::clicked, this, &TIonentriebwerksSelectForm::LadenButtonClick);
    const std::pair<QPushButton*, Ableitung> ableitungen[] = {{Schubbutton, Ableitung::Schub},
                                                              {Treibstoffbutton, Ableitung::Treibstoff},
                                                              {Strombutton, Ableitung::Strom},
                                                              {Impulsbutton, Ableitung::Impuls},
                                                              {Effizienzbutton, Ableitung::Effizienz}};
    // The init capture copies the enum value into the handler, since the loop variable is gone by
    // the time of a click.
    for (const auto& [knopf, was] : ableitungen)
        connect(knopf, &QPushButton::clicked, this, [this, was = was] { Ableiten(was); });

    // The stored values must be in the fields before they are taken over, otherwise Ionentriebwerk
    // would start with the zeros set above.
    EinstellungenLaden();
    SetzeIonentriebwerksWerte();
}

// Without a selected engine the name is empty, and the record built from the fields carries that
// empty name.
std::string TIonentriebwerksSelectForm::name() const
{
    return Liste->currentIndex() >= 0 ? Liste->currentText().toStdString() : std::string();
}

TriebwerkFelder TIonentriebwerksSelectForm::felder_ohne_meldung() const
{
    TriebwerkFelder f;
    f.Schub = Schub->Value();
    f.Treibstoffbedarf = Treibstoffbedarf->Value();
    f.Strombedarf = Strombedarf->Value();
    f.spezimpulsval = spezimpulsval->Value();
    f.effizienzval = effizienzval->Value();
    f.Triebwrksgewicht = Triebwrksgewicht->Value();
    f.Schubreduktion = Schubreduktion->isChecked();
    return f;
}

// On false the contents of f must not be used; both callers drop it. The check box cannot fail and
// is read first.
bool TIonentriebwerksSelectForm::felder_lesen(TriebwerkFelder& f)
{
    f.Schubreduktion = Schubreduktion->isChecked();
    return FelderLesen({{Schub, &f.Schub},
                        {Treibstoffbedarf, &f.Treibstoffbedarf},
                        {Strombedarf, &f.Strombedarf},
                        {spezimpulsval, &f.spezimpulsval},
                        {effizienzval, &f.effizienzval},
                        {Triebwrksgewicht, &f.Triebwrksgewicht}});
}

void TIonentriebwerksSelectForm::felder_zeigen(const TriebwerkFelder& f)
{
    Schub->SetValue(f.Schub);
    Treibstoffbedarf->SetValue(f.Treibstoffbedarf);
    Strombedarf->SetValue(f.Strombedarf);
    spezimpulsval->SetValue(f.spezimpulsval);
    effizienzval->SetValue(f.effizienzval);
    Triebwrksgewicht->SetValue(f.Triebwrksgewicht);
    Schubreduktion->setChecked(f.Schubreduktion);
}

// Unlike OkButtonClick this neither reports a bad field nor saves the settings, which suits the
// constructor.
void TIonentriebwerksSelectForm::SetzeIonentriebwerksWerte()
{
    Ionentriebwerk = TriebwerkAusFeldern(felder_ohne_meldung(), name());
}

void TIonentriebwerksSelectForm::ListeClick()
{
    const int i = Liste->currentIndex();
    // An index of -1 means no selection and must not reach the table.
    if (i < 0)
        return;
    felder_zeigen(FelderAusTabelle(i));
    // The engine is read back from the fields, so a table choice and typed data take the same way.
    // The result is ignored because the dialog stays open either way.
    OkButtonClick();
}

bool TIonentriebwerksSelectForm::OkButtonClick()
{
    TriebwerkFelder f;
    // Reading comes first, so a bad field leaves both Ionentriebwerk and the saved settings as
    // they were.
    if (!felder_lesen(f))
        return false;
    Ionentriebwerk = TriebwerkAusFeldern(f, name());
    SaveFormValues(this, IniDateiPfadQt(), kTriebwerkswahlSektion);
    return true;
}

bool TIonentriebwerksSelectForm::Ableiten(Ableitung was)
{
    TriebwerkFelder f;
    if (!felder_lesen(f))
        return false;
    // The global function is meant; without the :: the member of the same name would hide it. It
    // works on the local copy f, so a refused derivation leaves the fields unchanged.
    if (Meldung(::Ableiten(f, was)))
        return false;
    felder_zeigen(f);
    return true;
}

void TIonentriebwerksSelectForm::SpeichernButtonClick()
{
    const QString pfad = DateiSpeichernWaehlen(this, QString(), QString());
    // An empty path means that no file was chosen.
    if (!pfad.isEmpty())
        SaveFormValues(this, pfad, kDateiSektion);
}

// Fills the fields without publishing them: Ionentriebwerk keeps the former engine until OK is
// clicked.
void TIonentriebwerksSelectForm::LadenButtonClick()
{
    const QString pfad = DateiOeffnenWaehlen(this, QString());
    if (!pfad.isEmpty())
        LoadFormValues(this, pfad, kDateiSektion);
}

namespace {
// QPointer turns null when the dialog is destroyed by whatever route, so the accessor below makes
// a new one instead of returning a dangling pointer.
QPointer<TIonentriebwerksSelectForm>& IonentriebwerksSelectForm_instanz()
{
    static QPointer<TIonentriebwerksSelectForm> i;
    return i;
}
}  // namespace

// The dialog has no parent that would delete it, so IonentriebwerksSelectFormFreigeben has to.
// Creating it also sets Ionentriebwerk from the stored settings, through the constructor.
TIonentriebwerksSelectForm* IonentriebwerksSelectForm()
{
    if (!IonentriebwerksSelectForm_instanz()) {
        IonentriebwerksSelectForm_instanz() = new TIonentriebwerksSelectForm(nullptr);
        EigenesFenster(IonentriebwerksSelectForm_instanz());
    }
    return IonentriebwerksSelectForm_instanz();
}

void IonentriebwerksSelectFormFreigeben()
{
    // Deleting null does nothing, so this may be called before first use or twice.
    delete IonentriebwerksSelectForm_instanz().data();
}
