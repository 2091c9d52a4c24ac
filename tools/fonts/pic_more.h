// Picture families made by their own sources, called by qx2_picgen with the
// graphics folder (ending in "/"); false when a picture cannot be written.
#pragma once

#include <string>

// The channel-output pictures of the status boxes.
bool gen_channel_pictures(const std::string &graphics);
// The pictures of the wipe group and pattern selector objects.
bool gen_wipegroup_pictures(const std::string &graphics);
// The combiner diagram pictures of the Global Effect status boxes.
bool gen_combiner_pictures(const std::string &graphics);
// The sample picture of the colour checker page (tst_image).
bool gen_checker_pictures(const std::string &graphics);
// The pictures of the non-linear type cells (nonlinear/<name>.png, the
// folder made by the build).
bool gen_nonlinear_pictures(const std::string &graphics);
