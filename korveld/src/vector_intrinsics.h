// The x86 vector intrinsics that the AVX-512 variants of the summing loops
// are written with, for the two kernel files alone.
//
// GCC 12's AVX-512 headers build some intrinsics on _mm512_undefined_*()
// values and then warn, once inlined, that those may be used uninitialised:
// a false alarm of that compiler (later ones do not say it), silenced for
// the files that include this header so that the build stays warning-free.
#pragma once

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
