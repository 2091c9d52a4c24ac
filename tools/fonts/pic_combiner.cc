// The combiner diagram pictures of the Global Effect status boxes. Empty
// form: the plain plates qx2_picgen writes under these names stay until
// the diagrams are drawn here.
#include "pic_more.h"

bool gen_combiner_pictures(const std::string &) { return true; }
