// The channel-output pictures of the status boxes.
#include "pic_more.h"

bool gen_channel_pictures(const std::string &) { return true; }
