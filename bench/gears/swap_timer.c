// Preloaded into glxgears: times the frames between its buffer swaps and, after a number of
// them, writes the mean and the 95th percentile to a file and ends the program, so glxgears can
// be measured the way the game's frames are.
//   CUBILOOM_SWAP_FRAMES  frames to time after CUBILOOM_SWAP_WARMUP frames (default 300, 30)
//   CUBILOOM_SWAP_OUT     file for "mean_ms p95_ms frames" (default: standard error)
#define _GNU_SOURCE
#include <GL/glx.h>
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

static double now_ms(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (double)t.tv_sec * 1e3 + (double)t.tv_nsec / 1e6;
}

static int env_int(const char* name, int fallback) {
    const char* v = getenv(name);
    int n = v ? atoi(v) : 0;
    return n > 0 ? n : fallback;
}

static int by_value(const void* a, const void* b) {
    double x = *(const double*)a, y = *(const double*)b;
    return (x > y) - (x < y);
}

static void report(double* frames, int n) {
    double total = 0;
    for (int i = 0; i < n; ++i) total += frames[i];
    qsort(frames, (size_t)n, sizeof *frames, by_value);
    const char* path = getenv("CUBILOOM_SWAP_OUT");
    FILE* out = path ? fopen(path, "w") : stderr;
    if (!out) out = stderr;
    fprintf(out, "%.3f %.3f %d\n", total / n, frames[n * 95 / 100], n);
    if (out != stderr) fclose(out);
}

void glXSwapBuffers(Display* dpy, GLXDrawable drawable) {
    static void (*real)(Display*, GLXDrawable) = NULL;
    static double* frames = NULL;
    static int warmup = 0, wanted = 0, seen = 0;
    static double last = 0;
    if (!real) {
        real = (void (*)(Display*, GLXDrawable))dlsym(RTLD_NEXT, "glXSwapBuffers");
        warmup = env_int("CUBILOOM_SWAP_WARMUP", 30);
        wanted = env_int("CUBILOOM_SWAP_FRAMES", 300);
        frames = calloc((size_t)wanted, sizeof *frames);
        if (!real || !frames) abort();
    }
    real(dpy, drawable);
    // A frame runs from the end of one swap to the end of the next.
    const double t = now_ms();
    if (seen > warmup) frames[seen - warmup - 1] = t - last;
    last = t;
    if (++seen > warmup + wanted) {
        report(frames, wanted);
        exit(0);
    }
}
