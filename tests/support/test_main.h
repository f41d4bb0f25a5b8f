// The tests' start, shared by the program's tests and the kit's own: the
// application made as the program makes it, with the input-error message
// given (none: each test that meets one sets its own).
#pragma once

int runTests(int argc, char** argv, void (*inputErrorReport)());
