// The program's tests: every window's input-error message is the program's.
#include "test_main.h"

#include "shell/shared/module1.h"

int main(int argc, char** argv) { return runTests(argc, argv, &Модуль1::ОшибкаВвода); }
