// A library of the system's that one computation alone uses, loaded at its
// first call instead of linked: a start neither loads nor relocates it.
// Found by its file name (the SONAME the linker would have recorded) on the
// system's library path alone, never in a folder any input names; loaded on
// the GUI thread and kept loaded. Free of Qt, so that the *_calc layers may
// ask it for their functions.
#pragma once

#include <string>

namespace kit {

// A library that cannot be loaded, or that lacks a function asked of it.
// Thrown in a run's body, it stops the computation as a failure does: the
// results emptied, then the program's message naming the library
// (kit::Results::run).
struct LibraryMissing {
    std::string file;      // the library's file name
    std::string function;  // the function it lacks; empty where the library is missing
};

// The address of the function `name` of the library `file`, a file name
// without a folder (one with a folder is refused as missing); the library is
// loaded by the first call. Throws LibraryMissing.
void* systemFunction(const char* file, const char* name);

// `f` set to that function, typed as the library's header declares it.
template <class F>
void resolve(F*& f, const char* file, const char* name)
{
    f = reinterpret_cast<F*>(systemFunction(file, name));
}

}  // namespace kit
