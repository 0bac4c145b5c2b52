#pragma once
// The low-thrust calculators' part in the program: the menu commands of their
// wings (ion drive, solar sail, sizing, n-body simulator). app/main.cpp calls
// it once at start-up.
void RegistriereLowthrust();
