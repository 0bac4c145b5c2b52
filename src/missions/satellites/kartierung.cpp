/*
 * Simulates image by image how a camera maps a body while flying past it. Groesseclick turns the
 * typed camera data into bits, VorbeiflugPruefen rejects values the formulas cannot take, and
 * Vorbeiflugkartierung writes the table rows and starts one or two runs. The runs share one
 * Kartierung object: distance and area start afresh in each, while the free storage and the total
 * image count carry over. The storage must therefore be filled once before the first run.
 */
#include "missions/satellites/kartierung.hpp"

#include <algorithm>
#include <cmath>

#include "core/eingabepruefung.hpp"
#include "core/ganzzahl.hpp"
#include "core/keepalive.hpp"
#include "core/pruefung.hpp"

namespace {

using erg::AddGridRow;

constexpr double kMega = 1024.0 * 1024.0;  // 2^20
constexpr const char* kAbgebrochen = "Die Berechnung wurde abgebrochen.";

// The values are the indices of the radio buttons for the mode, so the order here and in the
// dialog must stay the same.
enum Modus { NurSpeicher = 0, Direkt = 1, ErstSpeicher = 2 };

// How a run ended: target covered, storage full, or cut at kMaxBilder.
enum class Serienende { Erfasst, Voll, Grenze };

// The state of a mapping: the camera, the mode's rates and the storage left.
struct Kartierung {
    // Camera, input and table are held by reference and must outlive the object.
    Kartierung(const KameraWerte& kamera, const VorbeiflugEingabe& eingabe, erg::TErgebnisTabelle& tabelle)
        : k(kamera), e(eingabe), tab(tabelle)
    {
    }
    const KameraWerte& k;
    const VorbeiflugEingabe& e;
    erg::TErgebnisTabelle& tab;
    std::int64_t Bitsbild = 0;
    std::int64_t Datenrate = 0;
    std::int64_t Kapazitaet = 0;
    double V = 0;
    double phasenwert = 0;
    double Km_Pro_Bild = 0;
    std::uint32_t Bilder = 0;
    std::uint32_t BilderGesamt = 0;
    std::string Hinweis;

    // Called once for the heading rows and again at the start of each run. It resets the image
    // count and the step per image, which an ErstSpeicher run may have changed, but leaves
    // Kapazitaet and BilderGesamt alone.
    void Vorbereiten()
    {
        Datenrate = e.datenspeicherung == Direkt ? k.directspeed : k.Mspeicherspeed;
        // Fractions of a bit per pixel are dropped, as in the check: 1024 x 1024 pixels at 12.8
        // bits count as 12 bits each, 12582912 bits in all.
        Bitsbild = k.pixx * k.pixy * Trunc(k.bpp);
        // The sign of the velocity is dropped, so the distance grows in every run.
        V = std::fabs(e.geschwindigkeit);
        phasenwert = std::clamp(e.phase, 0.0, 1.0);
        // Distance flown while one compressed image is written or sent. With the start values,
        // 12582912 bits at 12 MBytes/s (100663296 bit/s) take 0.125 s; at 16 km/s that is 2 km,
        // and compression by 2 leaves 1 km.
        Km_Pro_Bild = static_cast<double>(Bitsbild) * V / static_cast<double>(Datenrate) / k.komprimierung;
        Bilder = 0;
    }

    // Chip size and focal length are both in mm and cancel out, so the result has the unit of d:
    // 25000 km * 12 / 2000 = 150 km.
    double bildbreite(double d) const { return d * k.achipx / k.fkamera; }
    double bildhoehe(double d) const { return d * k.achipy / k.fkamera; }

    void bildzeilen(double d, const char* aufloesung, const char* einheit)
    {
        AddGridRow(tab, {"Bildgröße:", bildbreite(d), " x ", bildhoehe(d), "km"});
        AddGridRow(tab, {aufloesung, bildbreite(d) / static_cast<double>(k.pixx), " x ",
                         bildhoehe(d) / static_cast<double>(k.pixy), einheit});
    }

    // One run towards the target area S (km^2).
    Serienende Bildserie(double S)
    {
        Vorbereiten();
        double d = e.distanz;
        // Distance of the first image. It is kept here because Km_Pro_Bild may change during the
        // loop.
        const double dmin = d + Km_Pro_Bild;
        double A = 0;
        bool halb = false;
        double dhalb = 0;
        bool voll = false;
        bool grenze = false;
        // The factor applies to each of the four sides, hence the fourth power: 1.1 gives 1.4641,
        // so an image adds about 68 percent of its area.
        const double ueberlappung = std::pow(e.faktor, 4);
        // The end is tested after an image has been counted, so even a target of 0 takes at least
        // one image. That happens in the second run when the phase is 1.
        for (;;) {
            ++Bilder;
            ++BilderGesamt;
            d += Km_Pro_Bild;
            A += bildbreite(d) * bildbreite(d) / ueberlappung;
            if (!halb && A > S / 2) {
                halb = true;
                dhalb = d;
            }
            if (e.datenspeicherung == NurSpeicher) {
                Kapazitaet -= Bitsbild;
                // Full means that the next image no longer fits. With 128 MBytes and 12582912 bits
                // per image, 4194304 bits are left after 85 images, and the run ends there.
                if (Kapazitaet < Bitsbild)
                    voll = true;
                if (A > S || voll)
                    break;
            } else {
                // d has already moved on, so the slower or faster downlink step takes effect from
                // the next image. With the start values the step goes from 1 km to 12 km.
                if (e.datenspeicherung == ErstSpeicher) {
                    // A full storage sends every further image straight down.
                    if (Kapazitaet < Bitsbild)
                        Km_Pro_Bild = static_cast<double>(Bitsbild) * V / static_cast<double>(k.directspeed) /
                                      k.komprimierung;
                    else
                        Kapazitaet -= Bitsbild;
                }
                // Tested before the image limit, so a target reached with the very last permitted
                // image still counts as covered.
                if (A > S)
                    break;
            }
            // Images that cover (almost) nothing would go on for ever.
            if (Bilder >= kMaxBilder) {
                grenze = true;
                Hinweis = zahlen::Format("Die Kartierung wurde nach %.0n Bildern beendet, ohne die gewünschte "
                                         "Fläche zu erfassen: die Bilder erfassen zu wenig Fläche.",
                                         {static_cast<double>(kMaxBilder)});
                break;
            }
            // Once per image the window gets its turn and the stop command is looked up; the
            // exception skips the remaining rows and the result.
            KeepAlive();
            if (SimulationAbgebrochen())
                throw Rechenfehler(kAbgebrochen);
        }
        if (voll)
            AddGridRow(tab, {"Kartierung vorzeitig abgebrochen, da Massenspeicher voll"});
        AddGridRow(tab, {"Erfasste Fläche", A / 1e6, "Mill km²"});
        AddGridRow(tab, {"Bilder", Bilder});
        AddGridRow(tab, {"Minimale Entfernung", dmin, "km"});
        bildzeilen(dmin, "Auflösung", " km");
        if (halb) {
            AddGridRow(tab, {"50 Prozent der Fläche erfasst bei", dhalb, "km Distanz"});
            bildzeilen(dhalb, "Auflösung:", "km");
        }
        if (!voll && !grenze) {
            AddGridRow(tab, {"Fläche komplett erfasst bei", d, "km Distanz"});
            bildzeilen(d, "Auflösung:", "km");
            AddGridRow(tab, {"Verbleibender Massenspeicher:", static_cast<double>(Kapazitaet) / 8 / kMega, "MByte"});
        }
        // A full storage takes precedence over the other outcomes, matching the rows above, which
        // leave out the completion block when voll is set.
        return voll ? Serienende::Voll : grenze ? Serienende::Grenze : Serienende::Erfasst;
    }
};

}  // namespace

double GroessenFaktor(int groesse)
{
    // Index 0 (Bits) shares the default with -1, the value for no selection.
    switch (groesse) {
    case 1: return 8;
    case 2: return kMega;
    case 3: return 8 * kMega;
    case 4: return 1024 * kMega;
    case 5: return 8 * 1024 * kMega;
    default: return 1;
    }
}

KameraWerte Groesseclick(const KameraEingabe& e)
{
    KameraWerte k;
    k.achipx = e.chipx;
    k.achipy = e.chipy;
    k.fkamera = e.brennweite;
    k.pixx = Trunc(e.pixelx);
    k.pixy = Trunc(e.pixely);
    k.bpp = e.bpp;
    k.komprimierung = e.komprimierung;
    const double f = GroessenFaktor(e.groesse);
    // Cutting before the multiplication matters for Bytes: 12.7 becomes 12 and then 96 bits. For
    // the larger units the fraction counts, so 0.5 MBit becomes 524288 bits.
    if (e.groesse <= 1) {
        // Bits and bytes count whole units.
        k.Mspeicher = Trunc(std::trunc(e.massenspeicher) * f);
        k.Mspeicherspeed = Trunc(std::trunc(e.datenratespeicher) * f);
        k.directspeed = Trunc(std::trunc(e.datenrateerde) * f);
    } else {
        k.Mspeicher = Trunc(e.massenspeicher * f);
        k.Mspeicherspeed = Trunc(e.datenratespeicher * f);
        k.directspeed = Trunc(e.datenrateerde * f);
    }
    return k;
}

// Inverse of the conversion in Groesseclick, without cutting: 16777216 bit/s is 2 in MBytes.
double RateInGroesse(double bit_pro_s, int groesse) { return bit_pro_s / GroessenFaktor(groesse); }

// Returns the first error found, or an empty one. Camera errors carry no field name, because those
// fields belong to another dialog; the text points to the camera data instead.
Eingabefehler VorbeiflugPruefen(const KameraWerte& k, const VorbeiflugEingabe& e)
{
    namespace p = eingabepruefung;
    if (Eingabefehler f = p::Zahlen({k.fkamera, k.achipx, k.achipy, k.bpp, k.komprimierung},
                                    "Die Kameradaten enthalten einen ungültigen Wert."))
        return f;
    const std::string kamera = " (Kameradaten)";
    // Written as a negated comparison, which also rejects NaN.
    if (!(k.fkamera > 0))
        return {"Die Teleskopbrennweite muss größer als 0 sein" + kamera + ".", ""};
    if (!(k.achipx > 0) || !(k.achipy > 0))
        return {"Die Größe des CCD Chips muss größer als 0 sein" + kamera + ".", ""};
    if (!(k.pixx > 0) || !(k.pixy > 0))
        return {"Die Pixelzahl des CCD Chips muss größer als 0 sein" + kamera + ".", ""};
    // Tests the truncated value, since 0.5 bits per pixel would give images of 0 bits.
    if (!(Trunc(k.bpp) > 0))
        return {"Die Bits/Pixel müssen größer als 0 sein" + kamera + ".", ""};
    // An image must fit the 64-bit counters of the storage.
    if (static_cast<double>(k.pixx) * static_cast<double>(k.pixy) * std::trunc(k.bpp) > 1e15)
        return {"Ein Bild hat zu viele Bits" + kamera + ".", ""};
    if (k.Mspeicher < 0)
        return {"Der Massenspeicher darf nicht negativ sein" + kamera + ".", ""};
    if (!(k.komprimierung > 0))
        return {"Der Komprimerungsfaktor muss größer als 0 sein" + kamera + ".", ""};
    // A rate is demanded just where the mode divides by it; ErstSpeicher needs both.
    if (e.datenspeicherung != Direkt && !(k.Mspeicherspeed > 0))
        return {"Die Datenrate des Massenspeichers muss größer als 0 sein" + kamera + ".", ""};
    if (e.datenspeicherung != NurSpeicher && !(k.directspeed > 0))
        return {"Die Datenrate zur Erde muss größer als 0 sein" + kamera + ".", ""};
    // Velocity and phase are checked merely as numbers, because Vorbereiten takes the absolute
    // value of the one and clamps the other to 0 ... 1.
    return ErsterFehler({p::NichtNegativ(e.durchmesser, "durchmesser", "Der Durchmesser"),
                         p::Zahl(e.geschwindigkeit, "geschwindigkeit", "Die Vorbeifluggeschwindigkeit"),
                         p::NichtNegativ(e.distanz, "distanz", "Die Distanz"),
                         p::Positiv(e.faktor, "faktor", "Die Überlappung"),
                         p::Zahl(e.phase, "phase", "Die Phase"),
                         p::NichtNegativ(e.prozentanteil, "prozentanteil", "Der Flächenanteil")});
}

VorbeiflugErgebnis Vorbeiflugkartierung(const KameraWerte& k, const VorbeiflugEingabe& e, erg::TErgebnisTabelle& tab)
{
    // Must come before Vorbereiten, which divides by the data rate and the compression.
    FehlerWerfen(VorbeiflugPruefen(k, e));
    Kartierung m(k, e, tab);
    m.Vorbereiten();
    const double grad = 180.0 / M_PI;
    erg::SetGridHeader(tab, {"Vorbeiflugkartierung", "Parameter", "wert", "", ""});
    AddGridRow(tab, {"Teleskopbrennweite:", k.fkamera, "mm"});
    AddGridRow(tab, {"CCD Größe:", k.pixx, " x ", k.pixy, "Pixel"});
    AddGridRow(tab, {"CCD Größe:", k.achipx, " x ", k.achipy, "mm"});
    // Small-angle approximation, size over focal length in radians: 12 / 2000 is about 0.34
    // degrees.
    AddGridRow(tab, {"CCD Bllickfeld:", k.achipx / k.fkamera * grad, " x ", k.achipy / k.fkamera * grad, "Grad"});
    AddGridRow(tab, {"Datenmenge:", static_cast<double>(m.Bitsbild) / 1024 / 1024, "Mbit/bild"});
    const double bits = static_cast<double>(m.Bitsbild);
    if (e.datenspeicherung != Direkt) {
        const double t = bits / static_cast<double>(k.Mspeicherspeed);
        AddGridRow(tab, {"Aufzeichnungsdauer Massenspeicher", t, "sek"});
        AddGridRow(tab, {"zurückgelegte Strecke/Bild", t * m.V, "km"});
    }
    if (e.datenspeicherung != NurSpeicher) {
        const double t = bits / static_cast<double>(k.directspeed);
        AddGridRow(tab, {"Sendedauer pro Bild", t, "sek"});
        AddGridRow(tab, {"zurückgelegte Strecke/Bild", t * m.V, "km"});
    }

    // Set once for both runs, so the second one continues with what the first left over.
    m.Kapazitaet = k.Mspeicher;
    const double flaeche = e.durchmesser * e.durchmesser;
    Serienende ende;
    if (e.phaseaktiv) {
        AddGridRow(tab, {"Vor dem Vorbeiflug, Phase:", m.phasenwert * 100, "Prozent"});
        ende = m.Bildserie(flaeche * m.phasenwert);
        // The second run follows just a covered first one. A full storage or a cut run ends the
        // mapping, which also keeps the note of the first run from being overwritten.
        if (ende == Serienende::Erfasst) {
            AddGridRow(tab, {"Nach dem Vorbeiflug, Phase %f", (1 - m.phasenwert) * 100, "Prozent"});
            ende = m.Bildserie(flaeche * (1 - m.phasenwert));
        }
    } else {
        AddGridRow(tab, {"Vor dem Vorbeiflug, FlächenAnteil", e.prozentanteil, "Prozent"});
        ende = m.Bildserie(flaeche * e.prozentanteil / 100);
    }
    // Derived from the storage used up, not from the image counters: 85 stored images of 12582912
    // bits give 127.5 MByte.
    const double gesammelt = static_cast<double>(k.Mspeicher - m.Kapazitaet);
    AddGridRow(tab, {"Gesamtdatenmenge:", gesammelt / 8 / kMega, "MByte"});
    AddGridRow(tab, {"Bilder:", gesammelt / bits});
    erg::AdjustTableWidth(tab);

    VorbeiflugErgebnis r;
    r.Bitsbild = m.Bitsbild;
    r.Kapazitaet = m.Kapazitaet;
    r.Bilder = m.Bilder;
    r.BilderGesamt = m.BilderGesamt;
    r.Voll = ende == Serienende::Voll;
    r.Hinweis = m.Hinweis;
    return r;
}
