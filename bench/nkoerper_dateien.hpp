#pragma once
// The n-body reference bodies (nkoerper_referenz.hpp) as the solar-system
// simulator reads them through "Dateien": bodies 1..9 as ephemeris files,
// positions in km and speeds in km/s; the central body 0 has no file.

#include <QStringList>
#include <QTemporaryDir>

#include <charconv>
#include <cstddef>
#include <fstream>
#include <string>

#include "nkoerper_referenz.hpp"

// A number as the ephemeris files write it (point, exponent).
inline std::string ephemeriden_zahl(double x)
{
    char b[64];
    const auto r = std::to_chars(b, b + sizeof b, x, std::chars_format::scientific, 16);
    return std::string(b, r.ptr);
}

// Writes the nine files into `ordner`; their paths in body order.
inline QStringList NKoerper10Dateien(const QTemporaryDir& ordner)
{
    const Koerperarray start = NKoerper10Start();
    QStringList dateien;
    for (int i = 1; i < 10; ++i) {
        const Himmelskoerper& k = start[static_cast<std::size_t>(i)];
        const QString pfad = ordner.filePath(QStringLiteral("koerper%1.txt").arg(i));
        std::ofstream f(pfad.toStdString());
        f << "  Mean radius (km) = 1000   Mass (10^24 kg) = " << i << "\n"
          << "Target body name: Koerper " << i << " {source: bench}\n$$SOE\n"
          << "2460000.500000000, A.D. 2023-Feb-25 00:00:00.0000";
        for (const double x : {k.Px, k.Py, k.Pz, k.vx, k.vy, k.vz})
            f << ", " << ephemeriden_zahl(x / 1000);
        f << ",\n$$EOE\n";
        dateien << pfad;
    }
    return dateien;
}
