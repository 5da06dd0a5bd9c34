// The one marker for functions a library of this project exports; everything else stays hidden.
#pragma once

#if defined(_WIN32)
#define VELQ_EXPORT __declspec(dllexport)
#else
#define VELQ_EXPORT __attribute__((visibility("default")))
#endif

#define VELQ_EXTERN_C_EXPORT extern "C" VELQ_EXPORT
