#include "tolm/core/mainloop.h"

int main(int argc, char **argv) { return tolm_main(argc, argv); }
