#pragma once
// Menu commands of the landings: "Landung mit Abbremsung im Vakuum" and the
// three items of "Landung in Atmosphäre".
void RegistriereLanding();
