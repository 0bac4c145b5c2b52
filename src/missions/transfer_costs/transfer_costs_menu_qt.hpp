#pragma once
// The transfer-cost calculators' menu commands: "GTO mit hohem Perigäum",
// "Supersynchroner GTO", "Inklinationsänderung", "Perioden" and
// "Shuttle Service".
void RegistriereTransferkosten();
