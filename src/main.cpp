/*
 * Runs the kit's program with Модуль1::ОшибкаВвода and returns its exit code.
 */
#include "kit/app.h"
#include "shell/shared/module1.h"

int main(int argc, char** argv) { return kit::runProgram(argc, argv, &Модуль1::ОшибкаВвода); }
