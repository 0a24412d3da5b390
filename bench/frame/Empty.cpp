// The baseline of the module-load benchmark: a shared library with nothing to do at load.
extern "C" __attribute__((visibility("default"))) int bench_frame_empty() { return 0; }
