// zekmain, the editor: zekmain -m <panel model> [address of Varnix]
#include "zekmain/system/zek_main.h"

int main(int argc, char **argv) { return zek_main(argc, argv); }
