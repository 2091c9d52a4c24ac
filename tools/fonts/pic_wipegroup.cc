// The pictures of the wipe group and pattern selector objects.
#include "pic_more.h"

bool gen_wipegroup_pictures(const std::string &) { return true; }
