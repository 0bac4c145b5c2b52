#pragma once
// Camera data ("Kartierungsangaben") and mapping during a fly-by
// ("Kartieren beim Vorbeiflug"): how many images a probe takes of a body
// while it flies past, how much of the surface they cover, at what distance
// and resolution, and whether the mass storage suffices.
//
// Sizes of storage and rates are typed in the unit of the choice "Größe"
// (Bits, Bytes, MBit, MBytes, GBit, GBytes; 1 MBit = 2^20 bit) and computed
// in bits.

#include <cstdint>
#include <string>

#include "core/rechenfehler.hpp"
#include "shell/ausgabe/ergebnistabelle.hpp"

// The camera dialog's fields (named after its controls; the start values).
struct KameraEingabe {
    double brennweite = 2000;       // focal length, mm
    double chipx = 12, chipy = 12;  // detector size, mm
    double pixelx = 1024, pixely = 1024;
    double bpp = 12;                // bits per pixel
    double massenspeicher = 128;    // in the unit of `groesse`
    double komprimierung = 2;
    double datenratespeicher = 12;  // storage write rate, unit of `groesse` per s
    double datenrateerde = 1;       // downlink rate, unit of `groesse` per s
    int groesse = 3;                // "Bits", "Bytes", "MBit", "MBytes", "GBit", "GBytes"
};

// Bits per unit of the choice "Größe" (1 for an index outside it).
double GroessenFaktor(int groesse);

// What the fly-by computation reads of the camera.
struct KameraWerte {
    double fkamera = 0;                // focal length, mm
    double achipx = 0, achipy = 0;     // detector size, mm
    std::int64_t pixx = 0, pixy = 0;   // pixels
    std::int64_t Mspeicher = 0;        // storage, bit
    std::int64_t Mspeicherspeed = 0;   // storage write rate, bit/s
    std::int64_t directspeed = 0;      // downlink rate, bit/s
    double bpp = 0;
    double komprimierung = 0;
};
// The camera's values in bits ("Bits" and "Bytes" take the whole numbers of
// the fields, the other units the whole part of value times factor).
KameraWerte Groesseclick(const KameraEingabe& e);

// "Berechnen" of the camera dialog: a link rate in bit/s in the unit of the
// choice "Größe".
double RateInGroesse(double bit_pro_s, int groesse);

// The fly-by dialog's fields.
struct VorbeiflugEingabe {
    double durchmesser = 0;       // km
    double geschwindigkeit = 16;  // km/s
    double distanz = 25000;       // km
    double faktor = 1;            // overlap per side
    bool phaseaktiv = true;       // map the whole surface by phase, else a share
    double phase = 1;             // part before the closest approach, 0 ... 1
    double prozentanteil = 20;    // share of the surface, percent
    int datenspeicherung = 0;     // "Nur Massenspeicher", "Direktes Senden", "Erst Massespeicher, dann Senden"
};

// Largest number of images of one run; a run that has not covered its
// target by then ends with a note.
inline constexpr std::uint32_t kMaxBilder = 10000000;

// Checks the camera and the fly-by inputs: focal length, chip size, pixels,
// bits per pixel, compression, overlap and the data rates the mode uses must
// be greater than 0; the velocity and the distance must not be negative.
Eingabefehler VorbeiflugPruefen(const KameraWerte& k, const VorbeiflugEingabe& e);

// "Berechnen" of the fly-by dialog: the rows of the mapping. Runs long for
// a large target seen from far (one step per image): it keeps the window
// alive and ends with "Die Berechnung wurde abgebrochen." on the stop
// command. Returns a note when a run was cut at kMaxBilder images.
struct VorbeiflugErgebnis {
    std::int64_t Bitsbild = 0;      // bits of one uncompressed image
    std::int64_t Kapazitaet = 0;    // free storage at the end, bit
    std::uint32_t Bilder = 0;       // images of the last run
    std::uint32_t BilderGesamt = 0; // images of all runs
    bool Voll = false;              // the storage ran full
    std::string Hinweis;
};
VorbeiflugErgebnis Vorbeiflugkartierung(const KameraWerte& k, const VorbeiflugEingabe& e, erg::TErgebnisTabelle& tab);
