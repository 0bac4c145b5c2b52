#pragma once
// The items of the sweep-option dialog (shell/rechner/ionentriebwerke_opt_dialog.hpp)
// as the ion-drive simulation window sweeps and optimises them: the inputs
// "Was verändern?" and the outputs "Ausgabeparameter", in list order.

#include <string>
#include <vector>

inline constexpr int kIonenParameterAnzahl = 12;
inline constexpr int kIonenAusgabenAnzahl = 11;

const std::vector<std::string>& IonenParameterTexte();
const std::vector<std::string>& IonenAusgabeTexte();
