#pragma once
// The range the analysis dialogs ask for (from, to, step), without their
// windows; the fields of such a range are suchbereich_qt.hpp.

// The range dialogs' "OK": end below start swaps them, the step becomes
// positive.
void BereichOrdnen(double& start, double& ende, double& schritt);
