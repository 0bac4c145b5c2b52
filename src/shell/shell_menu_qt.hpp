#pragma once
// The shell's own part in the program: the start-up work of the core (lookup
// tables, simulation settings) and of the shell (style sheet, central body),
// the style-sheet editor's menu command, and the main window's stop command
// and keep-alive for long runs. app/main.cpp calls it once, first.
void RegistriereShell();
