#include "kit/app.h"

int main(int argc, char** argv) { return kit::runProgram(argc, argv); }
