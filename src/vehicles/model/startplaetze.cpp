/*
 * Holds the launch-site table as five parallel arrays in which one index stands for one site, and
 * orders its rows by name. A constant at the end of the code calls the sort during static
 * initialisation; it has to stay below the arrays, because objects of one source file are
 * initialised in the order of their definition.
 */
#include "vehicles/model/startplaetze.hpp"

#include <utility>

// Rows in the order they were collected; SpacePortsSortieren puts them in
// name order at start.
std::array<std::string, SpacePortAnzahl> SpacePortNamen = {
    "Cape Kennedy", "Vandenberg", "Wallops Island", "Kodiak Island", "Kauai",
    "Kwalalein", "Baikonur", "Plesetsk", "Kapustin Yar", "Wostotschny",
    "Kourou", "San Marco", "Hammaguir", "Alcantara", "Woomera",
    "Cape Karikari", "Jiuquan", "Taiyuan", "Xichang", "Kagoshima",
    "Tanegashima", "Sriharikota", "Palachim", "Sharoud", "Sohae",
    "Äquator (Sealaunch)"};
std::array<double, SpacePortAnzahl> SpacePortMinInklination = {
    28, 70, 37.8, 57, 22.58, 9.05, 49, 62, 48, 51.9, 4, 2, 30.88, 2.28, 30.925,
    34.78, 40, 83, 28, 29, 31, 13.8, 31.5, 36.5, 39.66, 0};
std::array<double, SpacePortAnzahl> SpacePortMaxInklination = {
    57, 104, 70, 108, 129, 180, 99, 83, 51, 174, 100, 50, 180, 120, 110,
    174, 56, 99, 36, 75, 99, 110, 148, 100, 109, 180};
std::array<double, SpacePortAnzahl> SpacePortHoehe = {
    10, 112, 1, 1.4, 1000, 1, 90, 130, 8, 222, 20, 10, 744, 38, 169,
    9, 1483, 814, 147, 6, 282, 20, 20, 1345, 345, 0};
std::array<double, SpacePortAnzahl> SpacePortBreite = {
    28.28, 34.45, 37.8, 57.26, 22.58, 9.05, 46, 62.54, 48.3, 51.9, 5.23, 2.54, 30.88, -2.28, -30.925,
    -34.78, 41.31, 37.3, 28.15, 31.25, 30.54, 13.8, 31.52, 36.4, 39.66, 0};

// Names compare byte by byte, so the entry starting with "Ä" ends up last, behind all names that
// start with an ASCII letter. Equal names are not exchanged.
void SpacePortsSortieren()
{
    for (int i = 0; i < SpacePortAnzahl - 1; ++i)
        for (int j = i + 1; j < SpacePortAnzahl; ++j)
            if (SpacePortNamen[i] > SpacePortNamen[j]) {
                // All five columns move together; a column left out would give its values to
                // another site.
                std::swap(SpacePortNamen[i], SpacePortNamen[j]);
                std::swap(SpacePortMinInklination[i], SpacePortMinInklination[j]);
                std::swap(SpacePortMaxInklination[i], SpacePortMaxInklination[j]);
                std::swap(SpacePortHoehe[i], SpacePortHoehe[j]);
                std::swap(SpacePortBreite[i], SpacePortBreite[j]);
            }
}

namespace {
// Sorted before main() runs, so every reader sees the table in name order.
const bool sortiert = (SpacePortsSortieren(), true);
}
