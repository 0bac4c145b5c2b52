#pragma once
// The calculation code's UTF-8 texts as QStrings: the one conversion the Qt
// side uses, from the chart renderer to the dialog kit.

#include <QString>

#include <string>
#include <vector>

// The calculation code's UTF-8 text as a QString.
inline QString QText(const std::string& s) { return QString::fromStdString(s); }
// The same for a list of texts.
std::vector<QString> QTexte(const std::vector<std::string>& texte);
