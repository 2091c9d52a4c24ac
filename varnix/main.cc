#include "varnix/core/initinfo.h"

int main(int argc, char **argv) { return varnix_main(argc, argv); }
