// The kit's tests, built without the shell: no input-error message of the
// program's; a test that meets one sets its own.
#include "test_main.h"

int main(int argc, char** argv) { return runTests(argc, argv, nullptr); }
