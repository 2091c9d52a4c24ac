// The touch-screen menu program.
#include "qx2/runtime/mainloop.h"

int main(int argc, char **argv) { return qx2_main(argc, argv); }
