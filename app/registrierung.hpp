#pragma once
// How the subsystems join the program: their start-up work, their menu
// commands and the main window's vehicle hooks. The program runs it once
// before the start-up work; the tests run the same to see the menu the
// program shows.

// Each subsystem's registration function, in the program's order (shell,
// vehicles, ascent, missions, low thrust).
void SubsystemeRegistrieren();
