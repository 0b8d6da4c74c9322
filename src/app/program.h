#pragma once

// The program: splash, main window, message loop, shutdown.
int runProgram(int argc, char** argv);
