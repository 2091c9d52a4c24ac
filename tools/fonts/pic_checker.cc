// The sample picture of the colour checker page (tst_image). Empty form:
// nothing is written yet.
#include "pic_more.h"

bool gen_checker_pictures(const std::string &) { return true; }
