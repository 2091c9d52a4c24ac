// Light/Trail pages and the Spot Lighting page: tables, greying by model,
// active line and 1080P 3G operation, the Lighting knob release, the spot
// lighting subscriptions, tallies and on-marks, and the pages the
// processor types hide.
#include "qx2/objects/nb_registry.h"
#include "qx2/pages/vqe/vqe_light_vidmod.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/settings.h"
#include "qx2/runtime/sysconf.h"
#include "tests/qx2/support/edge_page_kit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

using edge_page_kit::Processors;
using edge_page_kit::Row;
using Lines = std::vector<std::string>;

bool has(const Lines &lines, const std::string &l) { return std::find(lines.begin(), lines.end(), l) != lines.end(); }

std::vector<int> ids(std::initializer_list<std::pair<int, int>> spans)
{
    std::vector<int> out;
    for (auto [a, b] : spans)
        for (int i = a; i <= b; i++)
            out.push_back(i);
    std::sort(out.begin(), out.end());
    return out;
}

// ---- tables

const Row kButtons[] = {
    {"bt_vqe_lighttrail_light", "17|Lighting||1|~@Lighting#*|0"},
    {"bt_vqe_lighttrail_light", "18|Plane|Light Pattern|2|~@Light Pattern#Plane;~@Lighting#false|95"},
    {"bt_vqe_lighttrail_light", "19|Bar|Light Pattern|2|~@Light Pattern#Bar;~@Lighting#;VQE@Non Linear@Type#|96|?tally"},
    {"bt_vqe_lighttrail_light",
     "20|Preset|Light Pattern|2|~@Light Pattern#Preset;~@Lighting#false;VQE@Non Linear@Type#null;VQE@Non Linear@Type#|55"},
    {"bt_vqe_lighttrail_light", "21|Light\nInvert||1|~@Light Invert#*;~@Lighting#false;~@Light Pattern#Plane|0"},
    {"bt_vqe_lighttrail_light",
     "33|Light\nModify||7|;~@Lighting#false;~@Light Pattern#Plane;VQE@Non Linear@Type#;VQE@Non Linear@Type@Blind@Mode#|59"},
    {"bt_vqe_lighttrail_light", "34|Light\nColor||7|;~@Lighting#false|nb_vqe_lighttrail_lighting_lightcolor"},
    {"bt_vqe_lighttrail_light",
     "35|Shade\nModify||7|;~@Lighting#false;~@Light Pattern#!Preset;VQE@Non Linear@Type#Wave,Mosaic Glass,Flag,Twist,"
     "Ripple,Rings,Broken Glass,Flying Bars,Blind,Split,Split Slide,Mirror,Multi Mirror,Kaleidoscope,Lens,Circle,"
     "Panorama,Explosion,Swirl,Melt,Character Trail,null|nb_vqe_lighttrail_lighting_shademodify"},
    {"bt_vqe_lighttrail_light",
     "36|Shade\nColor||7|;~@Lighting#false;~@Light Pattern#!Preset;VQE@Non Linear@Type#Wave,Mosaic Glass,Flag,Twist,"
     "Ripple,Rings,Broken Glass,Flying Bars,Blind,Split,Split Slide,Mirror,Multi Mirror,Kaleidoscope,Lens,Circle,"
     "Panorama,Explosion,Swirl,Melt,Character Trail,null|nb_vqe_lighttrail_lighting_shadecolor"},
    {"bt_vqe_lighttrail_light", "49|Normal|Bar Light Mode|3|~@Bar Light Mode#Normal;~@Lighting#false;~@Light Pattern#!Bar|98"},
    {"bt_vqe_lighttrail_light", "50|Specular|Bar Light Mode|3|~@Bar Light Mode#Specular;~@Lighting#false;~@Light Pattern#!Bar|98"},
    {"bt_vqe_lighttrail_light", "51|Mat|Bar Light Mode|3|~@Bar Light Mode#Mat;~@Lighting#false;~@Light Pattern#!Bar|98"},
    {"bt_vqe_lighttrail_light",
     "52|Bar Diffuse\nColor||7|;~@Lighting#false;~@Bar Light Mode#Specular|nb_vqe_lighttrail_lighting_bardiffusecolor"},

    {"bt_vqe_lighttrail_trail", "17|Trail||1|~@Trail#*|nb_vqe_lighttrail_trail_trail"},
    {"bt_vqe_lighttrail_trail", "18|Over|Priority|2|~@Priority#Over|0"},
    {"bt_vqe_lighttrail_trail", "19|Under|Priority|2|~@Priority#Under|0"},
    {"bt_vqe_lighttrail_trail", "21|Frame|Trail Freeze Timing|2|~@Trail Freeze Timing#Frame|0"},
    {"bt_vqe_lighttrail_trail", "22|Field|Trail Freeze Timing|2|~@Trail Freeze Timing#Field|0"},
    {"bt_vqe_lighttrail_trail", "33|Freeze\nVideo|Trail Source|2|~@Trail Source#Freeze Video;~@Trail#false|0"},
    {"bt_vqe_lighttrail_trail",
     "34|Flat\nColor|Trail Source|2|~@Trail Source#Flat Color;~@Trail#false|nb_vqe_lighttrail_trail_trailsource_flatcolor"},
    {"bt_vqe_lighttrail_trail",
     "35|Hue\nRotate|Trail Source|2|~@Trail Source#Hue Rotate;~@Trail#false|nb_vqe_lighttrail_trail_trailsource_huerotate"},
    {"bt_vqe_lighttrail_trail", "36|Mix Color|Trail Source|2|~@Trail Source#Mix Color;~@Trail#false|0"},
    {"bt_vqe_lighttrail_trail", "37|Ext Video|Trail Source|2|~@Trail Source#Ext Video;~@Trail#false|0"},
    {"bt_vqe_lighttrail_trail",
     "38|Rainbow|Trail Source|2|~@Trail Source#Rainbow;~@Trail#false|nb_vqe_lighttrail_trail_trailsource_rainbow"},
    {"bt_vqe_lighttrail_trail", "49|Trail\nEraser||1|~@Trail Eraser#*|0"},
    {"bt_vqe_lighttrail_trail", "50|Dust||1|~@Dust#*|nb_vqe_lighttrail_trail_dust"},
    {"bt_vqe_lighttrail_trail", "51|Combine\n->Trail|Combine Process|2|~@Combine Process#Post;~@Trail#false|0"},
    {"bt_vqe_lighttrail_trail", "52|Trail\n->Combine|Combine Process|2|~@Combine Process#Pre;~@Trail#false|0"},
    {"bt_vqe_lighttrail_trail", "53|Defocus||1|~@Defocus#*;~@Trail#false|nb_vqe_lighttrail_trail_defocus"},
    {"bt_vqe_lighttrail_trail", "54|Color Mix||6|#41170000;~@Trail#false|0"},

    {"bt_vqe_lighttrail_motiondecay", "17|Motion\nDecay||1|~@Motion Decay#*|nb_vqe_lighttrail_motiondecay"},
    {"bt_vqe_lighttrail_motiondecay", "18|Soft|Decay Mix Mode|2|~@Decay Mix Mode#Soft|0"},
    {"bt_vqe_lighttrail_motiondecay", "19|Hard|Decay Mix Mode|2|~@Decay Mix Mode#Hard|0"},
    {"bt_vqe_lighttrail_motiondecay", "21|Frame|Decay Freeze Timing|2|~@Decay Freeze Timing#Frame|0"},
    {"bt_vqe_lighttrail_motiondecay", "22|Field|Decay Freeze Timing|2|~@Decay Freeze Timing#Field|0"},
    {"bt_vqe_lighttrail_motiondecay", "33|Decay\nEraser||1|~@Decay Eraser#*|0"},
    {"bt_vqe_lighttrail_motiondecay", "34|Dust||1|~@Dust#*|nb_vqe_lighttrail_motiondecay_dust"},

    {"bt_vqe_lighttrail_kfstrobe", "17|KF Strobe||1|~@KF Strobe#*|nb_vqe_lighttrail_kfstrobe"},
    {"bt_vqe_lighttrail_kfstrobe", "18|Over|Priority|2|~@Priority#Over|0"},
    {"bt_vqe_lighttrail_kfstrobe", "19|Under|Priority|2|~@Priority#Under|0"},
    {"bt_vqe_lighttrail_kfstrobe", "20|Mix|Priority|2|~@Priority#Mix|nb_vqe_lighttrail_kfstrobe_prioritymix"},
    {"bt_vqe_lighttrail_kfstrobe", "21|Frame|KF Freeze Timing|2|~@KF Freeze Timing#Frame|0"},
    {"bt_vqe_lighttrail_kfstrobe", "22|Field|KF Freeze Timing|2|~@KF Freeze Timing#Field|0"},
    {"bt_vqe_lighttrail_kfstrobe", "33|KF Strobe\nEraser||1|~@KF Strobe Eraser#*|0"},
    {"bt_vqe_lighttrail_kfstrobe", "34|Dust||1|~@Dust#*|nb_vqe_lighttrail_kfstrobe_dust"},
    {"bt_vqe_lighttrail_kfstrobe", "35|Strobe\nDisable||1|~@Strobe Disable#*|0"},
    {"bt_vqe_lighttrail_kfstrobe", "49|Combine\n->KF STRB|Combine Process|2|~@Combine Process#Post;~@KF Strobe#false|0"},
    {"bt_vqe_lighttrail_kfstrobe", "50|KF STRB\n->Combine|Combine Process|2|~@Combine Process#Pre;~@KF Strobe#false|0"},

    {"bt_vqe_lighttrail_wind", "17|Wind||1|~@Wind#*|nb_vqe_lighttrail_wind_wind"},
    {"bt_vqe_lighttrail_wind", "18|Over|Priority|2|~@Priority#Over;~@Wind#false|0"},
    {"bt_vqe_lighttrail_wind", "19|Under|Priority|2|~@Priority#Under;~@Wind#false|0"},
    {"bt_vqe_lighttrail_wind", "20|Modulation||1|~@Modulation#*;~@Wind#false|nb_vqe_lighttrail_wind_modulation"},
    {"bt_vqe_lighttrail_wind", "21|Frame|Wind Freeze Timing|2|~@Wind Freeze Timing#Frame;~@Wind#false|0"},
    {"bt_vqe_lighttrail_wind", "22|Field|Wind Freeze Timing|2|~@Wind Freeze Timing#Field;~@Wind#false|0"},
    {"bt_vqe_lighttrail_wind", "33|Freeze\nVideo|Wind Source|2|~@Wind Source#Freeze Video;~@Wind#false|0"},
    {"bt_vqe_lighttrail_wind",
     "34|Flat\nColor|Wind Source|2|~@Wind Source#Flat Color;~@Wind#false|nb_vqe_lighttrail_wind_windsource_flatcolor"},
    {"bt_vqe_lighttrail_wind",
     "35|Hue\nRotate|Wind Source|2|~@Wind Source#Hue Rotate;~@Wind#false|nb_vqe_lighttrail_wind_windsource_huerotate"},
    {"bt_vqe_lighttrail_wind", "36|Mix Color|Wind Source|2|~@Wind Source#Mix Color;~@Wind#false|0"},
    {"bt_vqe_lighttrail_wind", "37|Ext Video|Wind Source|2|~@Wind Source#Ext Video;~@Wind#false|0"},
    {"bt_vqe_lighttrail_wind",
     "38|Rainbow|Wind Source|2|~@Wind Source#Rainbow;~@Wind#false|nb_vqe_lighttrail_wind_windsource_rainbow"},
    {"bt_vqe_lighttrail_wind", "49|Wind\nEraser||1|~@Wind Eraser#*|0"},
    {"bt_vqe_lighttrail_wind", "50|Dust||1|~@Dust#*|nb_vqe_lighttrail_wind_dust"},
    {"bt_vqe_lighttrail_wind", "51|Combine\n->Wind|Combine Process|2|~@Combine Process#Post;~@Wind#false|0"},
    {"bt_vqe_lighttrail_wind", "52|Wind\n->Combine|Combine Process|2|~@Combine Process#Pre;~@Wind#false|0"},
    {"bt_vqe_lighttrail_wind", "53|Defocus||1|~@Defocus#*;~@Wind#false|nb_vqe_lighttrail_wind_defocus"},
    {"bt_vqe_lighttrail_wind", "54|Color Mix||6|#41170000|0"},

    {"bt_vqe_lighttrail_spotlighting", "17|Spot\nLighting||1|~@Spot Lighting#*|nb_vqe_lighttrail_spotlighting"},
    {"bt_vqe_lighttrail_spotlighting", "18|Flat|Surface Select|2|~@Surface Select#Flat;~@Spot Lighting#false;~@Test Sphere#true|0"},
    {"bt_vqe_lighttrail_spotlighting",
     "19|Texture|Surface Select|2|~@Surface Select#Texture;~@Spot Lighting#false;~@Test Sphere#true|76"},
    {"bt_vqe_lighttrail_spotlighting",
     "20|Non Linear|Surface Select|2|~@Surface Select#Non Linear;~@Spot Lighting#false;~@Test Sphere#true|"
     "nb_vqe_lighttrail_spotlighting_surfaceselect_nonlinear"},
    {"bt_vqe_lighttrail_spotlighting", "22|Test\nSphere||1|~@Test Sphere#*|nb_vqe_lighttrail_spotlighting_testsphere"},
    {"bt_vqe_lighttrail_spotlighting", "33|Move|Surface Axis|2|~@Surface Axis#Move;~@Spot Lighting#false|0"},
    {"bt_vqe_lighttrail_spotlighting", "34|Fix|Surface Axis|2|~@Surface Axis#Fix;~@Spot Lighting#false|0"},
    {"bt_vqe_lighttrail_spotlighting",
     "35|X|Texture Cyclic|1|~@Texture Cyclic@X#*;~@Spot Lighting#false;~@Surface Select#!Texture|0"},
    {"bt_vqe_lighttrail_spotlighting",
     "36|Y|Texture Cyclic|1|~@Texture Cyclic@Y#*;~@Spot Lighting#false;~@Surface Select#!Texture|0"},
    {"bt_vqe_lighttrail_spotlighting", "37|Texture Ptn\nSelect||6|#41560001;~@Surface Select#!Texture|0"},
    {"bt_vqe_lighttrail_spotlighting", "38|Copy/Swap||6|#41560002|0"},
    {"bt_vqe_lighttrail_spotlighting", "49|Light 1|Spot Lighting Adjust|6|#41560003;~@Spot Lighting#false|0|?callbacks"},
    {"bt_vqe_lighttrail_spotlighting", "50|Light 2|Spot Lighting Adjust|6|#41560005;~@Spot Lighting#false|0|?callbacks"},
    {"bt_vqe_lighttrail_spotlighting", "51|Light 3|Spot Lighting Adjust|6|#41560007;~@Spot Lighting#false|0|?callbacks"},
};

const std::map<std::string, const ButtonDef *> kButtonTables = {
    {"bt_vqe_lighttrail_light", bt_vqe_lighttrail_light},
    {"bt_vqe_lighttrail_trail", bt_vqe_lighttrail_trail},
    {"bt_vqe_lighttrail_motiondecay", bt_vqe_lighttrail_motiondecay},
    {"bt_vqe_lighttrail_kfstrobe", bt_vqe_lighttrail_kfstrobe},
    {"bt_vqe_lighttrail_wind", bt_vqe_lighttrail_wind},
    {"bt_vqe_lighttrail_spotlighting", bt_vqe_lighttrail_spotlighting},
};

const Row kKnobs[] = {
    {"nb_vqe_lighttrail_lighting_lightcolor", "1|Luminance|0|100|0x2|~@Light Color@Luminance"},
    {"nb_vqe_lighttrail_lighting_lightcolor", "2|Saturation|0|100|0x2|~@Light Color@Saturation"},
    {"nb_vqe_lighttrail_lighting_lightcolor", "3|Hue|359.99|0|0x2|~@Light Color@Hue"},
    {"nb_vqe_lighttrail_lighting_shademodify", "1|X|-16|16|0x2|~@Shade Modify@X"},
    {"nb_vqe_lighttrail_lighting_shademodify", "4|Width|0|100|0x2|~@Shade Modify@Width"},
    {"nb_vqe_lighttrail_lighting_shademodify", "5|Soft|0|100|0x2|~@Shade Modify@Soft"},
    {"nb_vqe_lighttrail_lighting_shadecolor", "1|Luminance|0|100|0x2|~@Shade Color@Luminance"},
    {"nb_vqe_lighttrail_lighting_shadecolor", "2|Saturation|0|100|0x2|~@Shade Color@Saturation"},
    {"nb_vqe_lighttrail_lighting_shadecolor", "3|Hue|359.99|0|0x2|~@Shade Color@Hue"},
    {"nb_vqe_lighttrail_lighting_bardiffusecolor", "1|Luminance|0|100|0x2|~@Bar Diffuse Color@Lum"},
    {"nb_vqe_lighttrail_lighting_bardiffusecolor", "2|Saturation|0|100|0x2|~@Bar Diffuse Color@Sat"},
    {"nb_vqe_lighttrail_lighting_bardiffusecolor", "3|Hue|359.99|0|0x2|~@Bar Diffuse Color@Hue"},
    {"nb_vqe_lighttrail_trail_trail", "1|Decay|0|100|0x2|~@Trail@Decay"},
    {"nb_vqe_lighttrail_trail_trail", "2|Interval|1|255|0x10|~@Trail@Interval"},
    {"nb_vqe_lighttrail_trail_trail", "3|Live|0|100|0x2|~@Trail@Live"},
    {"nb_vqe_lighttrail_trail_trailsource_flatcolor", "1|Luminance|0|100|0x2|~@Trail Source@Flat Color@Luminance"},
    {"nb_vqe_lighttrail_trail_trailsource_flatcolor", "2|Saturation|0|100|0x2|~@Trail Source@Flat Color@Saturation"},
    {"nb_vqe_lighttrail_trail_trailsource_flatcolor", "3|Hue|359.99|0|0x2|~@Trail Source@Flat Color@Hue"},
    {"nb_vqe_lighttrail_trail_trailsource_huerotate", "1|Luminance|0|100|0x2|~@Trail Source@Hue Rotate@Luminance"},
    {"nb_vqe_lighttrail_trail_trailsource_huerotate", "2|Saturation|0|100|0x2|~@Trail Source@Hue Rotate@Saturation"},
    {"nb_vqe_lighttrail_trail_trailsource_huerotate", "3|Hue Speed|-12|12|0x2|~@Trail Source@Hue Rotate@Hue Speed"},
    {"nb_vqe_lighttrail_trail_trailsource_rainbow", "1|Luminance|0|100|0x2|~@Trail Source@Rainbow@Luminance"},
    {"nb_vqe_lighttrail_trail_trailsource_rainbow", "2|Saturation|0|100|0x2|~@Trail Source@Rainbow@Saturation"},
    {"nb_vqe_lighttrail_trail_trailsource_rainbow", "3|Hue Speed|-12|12|0x2|~@Trail Source@Rainbow@Hue Speed"},
    {"nb_vqe_lighttrail_trail_dust", "1|Trail Dust|0|100|0x2|~@Dust@Trail Dust"},
    {"nb_vqe_lighttrail_trail_dust", "2|Dust Soft|0|100|0x2|~@Dust@Dust Soft"},
    {"nb_vqe_lighttrail_trail_dust", "3|Dust Size|0|100|0x2|~@Dust@Dust Size"},
    {"nb_vqe_lighttrail_trail_dust", "4|Dust Aspect|-100|100|0x2|~@Dust@Dust Aspect"},
    {"nb_vqe_lighttrail_trail_defocus", "1|Defocus V|0|100|0x2|~@Defocus@V"},
    {"nb_vqe_lighttrail_trail_defocus", "2|Defocus K|0|100|0x2|~@Defocus@K"},
    {"nb_vqe_lighttrail_motiondecay", "1|Video Decay|0|100|0x2|~@Motion Decay@Video Decay"},
    {"nb_vqe_lighttrail_motiondecay_dust", "1|Decay Dust|0|100|0x2|~@Dust@Decay Dust"},
    {"nb_vqe_lighttrail_motiondecay_dust", "2|Dust Soft|0|100|0x2|~@Dust@Dust Soft"},
    {"nb_vqe_lighttrail_motiondecay_dust", "3|Dust Size|0|100|0x2|~@Dust@Dust Size"},
    {"nb_vqe_lighttrail_motiondecay_dust", "4|Dust Aspect|-100|100|0x2|~@Dust@Dust Aspect"},
    {"nb_vqe_lighttrail_kfstrobe", "1|Decay|0|100|0x2|~@KF Strobe@Decay"},
    {"nb_vqe_lighttrail_kfstrobe_prioritymix", "1|Mix|0|100|0x2|~@Priority@Mix@Mix"},
    {"nb_vqe_lighttrail_kfstrobe_dust", "1|KF Strobe\nDust|0|100|0x2|~@Dust@KF Strobe Dust"},
    {"nb_vqe_lighttrail_kfstrobe_dust", "2|Dust Soft|0|100|0x2|~@Dust@Dust Soft"},
    {"nb_vqe_lighttrail_kfstrobe_dust", "3|Dust Size|0|100|0x2|~@Dust@Dust Size"},
    {"nb_vqe_lighttrail_kfstrobe_dust", "4|Dust Aspect|-100|100|0x2|~@Dust@Dust Aspect"},
    {"nb_vqe_lighttrail_wind_wind", "1|Decay|0|100|0x2|~@Wind@Decay"},
    {"nb_vqe_lighttrail_wind_wind", "2|Shift H|-100|100|0x2|~@Wind@Shift H"},
    {"nb_vqe_lighttrail_wind_wind", "3|Shift V|-100|100|0x2|~@Wind@Shift V"},
    {"nb_vqe_lighttrail_wind_modulation", "1|Amp H|0|100|0x2|~@Modulation@Amp H"},
    {"nb_vqe_lighttrail_wind_modulation", "2|Freq H|-100|100|0x2|~@Modulation@Freq H"},
    {"nb_vqe_lighttrail_wind_modulation", "3|Amp V|0|100|0x2|~@Modulation@Amp V"},
    {"nb_vqe_lighttrail_wind_modulation", "4|Freq V|-100|100|0x2|~@Modulation@Freq V"},
    {"nb_vqe_lighttrail_wind_windsource_flatcolor", "1|Luminance|0|100|0x2|~@Wind Source@Flat Color@Luminance"},
    {"nb_vqe_lighttrail_wind_windsource_flatcolor", "2|Saturation|0|100|0x2|~@Wind Source@Flat Color@Saturation"},
    {"nb_vqe_lighttrail_wind_windsource_flatcolor", "3|Hue|359.99|0|0x2|~@Wind Source@Flat Color@Hue"},
    {"nb_vqe_lighttrail_wind_windsource_huerotate", "1|Luminance|0|100|0x2|~@Wind Source@Hue Rotate@Luminance"},
    {"nb_vqe_lighttrail_wind_windsource_huerotate", "2|Saturation|0|100|0x2|~@Wind Source@Hue Rotate@Saturation"},
    {"nb_vqe_lighttrail_wind_windsource_huerotate", "3|Hue Speed|-12|12|0x2|~@Wind Source@Hue Rotate@Hue Speed"},
    {"nb_vqe_lighttrail_wind_windsource_rainbow", "1|Luminance|0|100|0x2|~@Wind Source@Rainbow@Luminance"},
    {"nb_vqe_lighttrail_wind_windsource_rainbow", "2|Saturation|0|100|0x2|~@Wind Source@Rainbow@Saturation"},
    {"nb_vqe_lighttrail_wind_windsource_rainbow", "3|Hue Speed|-12|12|0x2|~@Wind Source@Rainbow@Hue Speed"},
    {"nb_vqe_lighttrail_wind_dust", "1|Wind Dust|0|100|0x2|~@Dust@Wind Dust"},
    {"nb_vqe_lighttrail_wind_dust", "2|Dust Soft|0|100|0x2|~@Dust@Dust Soft"},
    {"nb_vqe_lighttrail_wind_dust", "3|Dust Size|0|100|0x2|~@Dust@Dust Size"},
    {"nb_vqe_lighttrail_wind_dust", "4|Dust Aspect|-100|100|0x2|~@Dust@Dust Aspect"},
    {"nb_vqe_lighttrail_wind_defocus", "1|Defocus V|0|100|0x2|~@Defocus@V"},
    {"nb_vqe_lighttrail_wind_defocus", "2|Defocus K|0|100|0x2|~@Defocus@K"},
    {"nb_vqe_lighttrail_spotlighting", "1|Total\nAmbient|0|100|0x2|~@Spot Lighting@Total Ambient"},
    {"nb_vqe_lighttrail_spotlighting_surfaceselect_nonlinear", "5|Amp|-100|100|0x2|~@Surface Select@Non Linear@Amp"},
    {"nb_vqe_lighttrail_spotlighting_testsphere", "5|Amp|-100|100|0x2|VQE@Light/Trail@Spot Lighting@Test Sphere@Amp"},
    {"nb_vqe_lighttrail_spotlighting_surfaceselect_texture1", "1|X|-8|8|0x2|~@Surface Select@Texture@Pos X"},
    {"nb_vqe_lighttrail_spotlighting_surfaceselect_texture1", "2|Y|-6|6|0x2|~@Surface Select@Texture@Pos Y"},
    {"nb_vqe_lighttrail_spotlighting_surfaceselect_texture1", "3|Size X|0.5|16|0x2|~@Surface Select@Texture@Size X"},
    {"nb_vqe_lighttrail_spotlighting_surfaceselect_texture1", "4|Size Y|0.5|16|0x2|~@Surface Select@Texture@Size Y"},
    {"nb_vqe_lighttrail_spotlighting_surfaceselect_texture1", "5|Amp|-100|100|0x2|~@Surface Select@Texture@Amp"},
    {"nb_vqe_lighttrail_spotlighting_surfaceselect_texture2", "1|X|-32|32|0x2|~@Surface Select@Texture@Pos X"},
    {"nb_vqe_lighttrail_spotlighting_surfaceselect_texture2", "2|Y|-24|24|0x2|~@Surface Select@Texture@Pos Y"},
    {"nb_vqe_lighttrail_spotlighting_surfaceselect_texture2", "3|Size X|0.5|16|0x2|~@Surface Select@Texture@Size X"},
    {"nb_vqe_lighttrail_spotlighting_surfaceselect_texture2", "4|Size Y|0.5|16|0x2|~@Surface Select@Texture@Size Y"},
    {"nb_vqe_lighttrail_spotlighting_surfaceselect_texture2", "5|Amp|-100|100|0x2|~@Surface Select@Texture@Amp"},
};

const std::map<std::string, const KnobDef *> kKnobTables = {
    {"nb_vqe_lighttrail_lighting_lightcolor", nb_vqe_lighttrail_lighting_lightcolor},
    {"nb_vqe_lighttrail_lighting_shademodify", nb_vqe_lighttrail_lighting_shademodify},
    {"nb_vqe_lighttrail_lighting_shadecolor", nb_vqe_lighttrail_lighting_shadecolor},
    {"nb_vqe_lighttrail_lighting_bardiffusecolor", nb_vqe_lighttrail_lighting_bardiffusecolor},
    {"nb_vqe_lighttrail_trail_trail", nb_vqe_lighttrail_trail_trail},
    {"nb_vqe_lighttrail_trail_trailsource_flatcolor", nb_vqe_lighttrail_trail_trailsource_flatcolor},
    {"nb_vqe_lighttrail_trail_trailsource_huerotate", nb_vqe_lighttrail_trail_trailsource_huerotate},
    {"nb_vqe_lighttrail_trail_trailsource_rainbow", nb_vqe_lighttrail_trail_trailsource_rainbow},
    {"nb_vqe_lighttrail_trail_dust", nb_vqe_lighttrail_trail_dust},
    {"nb_vqe_lighttrail_trail_defocus", nb_vqe_lighttrail_trail_defocus},
    {"nb_vqe_lighttrail_motiondecay", nb_vqe_lighttrail_motiondecay},
    {"nb_vqe_lighttrail_motiondecay_dust", nb_vqe_lighttrail_motiondecay_dust},
    {"nb_vqe_lighttrail_kfstrobe", nb_vqe_lighttrail_kfstrobe},
    {"nb_vqe_lighttrail_kfstrobe_prioritymix", nb_vqe_lighttrail_kfstrobe_prioritymix},
    {"nb_vqe_lighttrail_kfstrobe_dust", nb_vqe_lighttrail_kfstrobe_dust},
    {"nb_vqe_lighttrail_wind_wind", nb_vqe_lighttrail_wind_wind},
    {"nb_vqe_lighttrail_wind_modulation", nb_vqe_lighttrail_wind_modulation},
    {"nb_vqe_lighttrail_wind_windsource_flatcolor", nb_vqe_lighttrail_wind_windsource_flatcolor},
    {"nb_vqe_lighttrail_wind_windsource_huerotate", nb_vqe_lighttrail_wind_windsource_huerotate},
    {"nb_vqe_lighttrail_wind_windsource_rainbow", nb_vqe_lighttrail_wind_windsource_rainbow},
    {"nb_vqe_lighttrail_wind_dust", nb_vqe_lighttrail_wind_dust},
    {"nb_vqe_lighttrail_wind_defocus", nb_vqe_lighttrail_wind_defocus},
    {"nb_vqe_lighttrail_spotlighting", nb_vqe_lighttrail_spotlighting},
    {"nb_vqe_lighttrail_spotlighting_surfaceselect_nonlinear", nb_vqe_lighttrail_spotlighting_surfaceselect_nonlinear},
    {"nb_vqe_lighttrail_spotlighting_testsphere", nb_vqe_lighttrail_spotlighting_testsphere},
    {"nb_vqe_lighttrail_spotlighting_surfaceselect_texture1", nb_vqe_lighttrail_spotlighting_surfaceselect_texture1},
    {"nb_vqe_lighttrail_spotlighting_surfaceselect_texture2", nb_vqe_lighttrail_spotlighting_surfaceselect_texture2},
};

std::map<const KnobDef *, std::string> knob_names()
{
    std::map<const KnobDef *, std::string> m;
    for (auto &[n, t] : kKnobTables)
        m[t] = n;
    return m;
}

TEST(LightTrailTables, EveryButtonRowAsCopied)
{
    auto names = knob_names();
    for (auto &[name, table] : kButtonTables) {
        auto want = edge_page_kit::rows_of(kButtons, std::size(kButtons), name);
        ASSERT_FALSE(want.empty()) << name;
        EXPECT_EQ(edge_page_kit::button_rows(table, names), want) << name;
    }
    // The special tally and draw of the table rows.
    EXPECT_EQ(bt_vqe_lighttrail_light[2].tally_cb, bt_tly_lightptnbar);
    for (int i = 11; i <= 13; i++)
        EXPECT_EQ(bt_vqe_lighttrail_spotlighting[i].draw_cb, bt_drw_normal_light) << i;
}

TEST(LightTrailTables, EveryKnobRowAsCopied)
{
    for (auto &[name, table] : kKnobTables) {
        auto want = edge_page_kit::rows_of(kKnobs, std::size(kKnobs), name);
        ASSERT_FALSE(want.empty()) << name;
        EXPECT_EQ(edge_page_kit::knob_rows(table), want) << name;
    }
    // The texture surface sets are found by the names code 76 gives.
    NB_ForgetTables();
    ASSERT_EQ(VqePages_Init(), 0);
    EXPECT_EQ(NB_TableByName("nb_vqe_lighttrail_spotlighting_surfaceselect_texture1"),
              nb_vqe_lighttrail_spotlighting_surfaceselect_texture1);
    EXPECT_EQ(NB_TableByName("nb_vqe_lighttrail_spotlighting_surfaceselect_texture2"),
              nb_vqe_lighttrail_spotlighting_surfaceselect_texture2);
    NB_ForgetTables();
}

TEST(LightTrailTables, TabsAndPageRows)
{
    const char *caps[] = {"Lighting", "Trail", "Motion\nDecay", "KF\nStrobe", "Wind", "Spot\nLighting"};
    const char *lit[] = {"VQE@Light/Trail@Lighting@Lighting#true", "VQE@Light/Trail@Trail@Trail#true",
                         "VQE@Light/Trail@Motion Decay@Motion Decay#true", "VQE@Light/Trail@KF Strobe@KF Strobe#true",
                         "VQE@Light/Trail@Wind@Wind#true", "VQE@Light/Trail@Spot Lighting@Spot Lighting#true"};
    for (int i = 0; i < 6; i++) {
        EXPECT_EQ(hf_vqe_lighttrail[i].id, i + 1);
        EXPECT_STREQ(hf_vqe_lighttrail[i].caption, caps[i]);
        EXPECT_EQ(hf_vqe_lighttrail[i].page, 0x41510000u + (static_cast<uint32_t>(i) << 16));
        EXPECT_STREQ(hf_vqe_lighttrail[i].command[0], lit[i]);
        EXPECT_EQ(hf_vqe_lighttrail[i].command[1], nullptr);
    }
    EXPECT_EQ(hf_vqe_lighttrail[6].id, -1);
    struct R {
        const PageTable *row;
        uint32_t id;
        int tab;
        const char *last;
    } rows[] = {
        {&PageRow_VqeLighting, 0x41510000, 1, "Lighting"},    {&PageRow_VqeTrail, 0x41520000, 2, "Trail"},
        {&PageRow_VqeMotionDecay, 0x41530000, 3, "Motion Decay"}, {&PageRow_VqeKfStrobe, 0x41540000, 4, "KF Strobe"},
        {&PageRow_VqeWind, 0x41550000, 5, "Wind"},            {&PageRow_VqeSpotLighting, 0x41560000, 6, "Spot Lighting"},
    };
    for (const R &r : rows) {
        EXPECT_EQ(r.row->id, r.id);
        EXPECT_STREQ(r.row->path[0], "VQE");
        EXPECT_STREQ(r.row->path[1], "Light/Trail");
        EXPECT_STREQ(r.row->path[2], r.last);
        EXPECT_EQ(r.row->slots[0].def, &base_main);
        EXPECT_EQ(r.row->slots[1].def, vf_vqe);
        EXPECT_EQ(r.row->slots[1].arg, 5);
        EXPECT_EQ(r.row->slots[2].arg, r.tab);
        EXPECT_EQ(r.row->slots[3].def, st_vqe_comstatus_localtrgt);
    }
}

// ---- pages

class LightTrail : public edge_page_kit::VqePageTest {
protected:
    void SetUp() override
    {
        edge_page_kit::VqePageTest::SetUp();
        vqe_lighttrail_reset();
        saved_status_ = GL_ProcStatus[3];
    }
    void TearDown() override
    {
        GL_ProcStatus[3] = saved_status_;
        edge_page_kit::VqePageTest::TearDown();
        vqe_lighttrail_reset();
    }
    // The first processor of model m (the second a TQVW-2014, so that no
    // processor-type rule hides a page) with active-line code line; g3
    // puts the first processor in 1080P 3G operation.
    static void on_model(int m, int line = 1, bool g3 = false, uint32_t mask = 0x01)
    {
        Processors p;
        p.models = {m, 1};
        p.line[0] = line;
        p.mask = mask;
        processors(p);
        GL_ProcStatus[3] = g3 ? 1 : 0;
        DEV_Vqe[0].funclist[130] = g3 ? 1 : 0;
    }
    int saved_status_ = 0;
};

struct GreyCase {
    uint32_t page;
    int model, line;
    bool g3;
    std::vector<int> greyed, hidden;
};
std::vector<GreyCase> grey_cases()
{
    std::vector<GreyCase> c;
    for (int m : {0, 3, 4, 5})
        c.push_back({0x41510000, m, 1, false, {}, ids({{49, 52}})});
    for (int m : {1, 2})
        c.push_back({0x41510000, m, 3, true, {}, {}});
    // Trail
    c.push_back({0x41520000, 0, 1, false, {36, 37, 38}, ids({{51, 54}})});
    c.push_back({0x41520000, 0, 3, false, {21, 22, 36, 37, 38}, ids({{51, 54}})});
    c.push_back({0x41520000, 4, 6, false, {21, 22, 36, 37, 38}, ids({{51, 54}})});
    c.push_back({0x41520000, 4, 5, false, {21, 22, 36, 37, 38}, ids({{51, 54}})});
    c.push_back({0x41520000, 5, 3, false, {}, {36, 37, 38, 51, 52, 53, 54}});
    c.push_back({0x41520000, 5, 3, true, {21, 22}, {36, 37, 38, 51, 52, 53, 54}});
    c.push_back({0x41520000, 2, 5, false, {21, 22}, {}});
    c.push_back({0x41520000, 2, 6, false, {}, {}});
    c.push_back({0x41520000, 1, 3, false, {}, {}});
    c.push_back({0x41520000, 1, 1, true, {21, 22}, {}});
    c.push_back({0x41520000, 3, 3, false, {}, {}});
    // Motion Decay
    c.push_back({0x41530000, 0, 3, false, {21, 22}, {}});
    c.push_back({0x41530000, 0, 6, false, {}, {}});
    c.push_back({0x41530000, 2, 5, false, {21, 22}, {}});
    c.push_back({0x41530000, 4, 6, false, {21, 22}, {}});
    c.push_back({0x41530000, 5, 3, false, {21, 22}, {}});
    c.push_back({0x41530000, 5, 1, false, {}, {}});
    c.push_back({0x41530000, 1, 3, false, {}, {}});
    c.push_back({0x41530000, 1, 1, true, {21, 22}, {}});
    // KF Strobe
    c.push_back({0x41540000, 0, 1, false, {}, {49, 50}});
    c.push_back({0x41540000, 4, 6, false, {21, 22}, {49, 50}});
    c.push_back({0x41540000, 5, 3, false, {}, {49, 50}});
    c.push_back({0x41540000, 1, 5, false, {}, {}});
    c.push_back({0x41540000, 3, 1, false, {}, {}});
    c.push_back({0x41540000, 2, 3, false, {21, 22}, {}});
    c.push_back({0x41540000, 2, 1, true, {21, 22}, {}});
    // Wind
    c.push_back({0x41550000, 1, 3, false, {21, 22}, {}});
    c.push_back({0x41550000, 2, 5, false, {21, 22}, {}});
    c.push_back({0x41550000, 1, 6, false, {}, {}});
    c.push_back({0x41550000, 1, 1, true, {}, {}});
    for (int m : {0, 3, 4, 5})
        c.push_back({0x41550000, m, 1, false, ids({{17, 22}, {33, 38}, {49, 54}}), {}});
    return c;
}

TEST_F(LightTrail, GreyingByModelActiveLineAnd3G)
{
    int i = 0;
    for (const GreyCase &c : grey_cases()) {
        on_model(c.model, c.line, c.g3);
        ASSERT_EQ(open(c.page), c.page) << "row " << i;
        EXPECT_EQ(with_state(1), c.greyed) << "row " << i;
        EXPECT_EQ(with_state(2), c.hidden) << "row " << i;
        i++;
    }
}

// Without a reference channel (and, for Trail to Wind, without effects
// processor) the pages grey and hide nothing.
TEST_F(LightTrail, NoReferenceOrNoProcessorGreysNothing)
{
    for (uint32_t page : {0x41510000u, 0x41520000u, 0x41530000u, 0x41540000u, 0x41550000u}) {
        on_model(0, 3, false, 0);
        ASSERT_EQ(open(page), page);
        EXPECT_EQ(with_state(1), std::vector<int>{}) << std::hex << page;
        EXPECT_EQ(with_state(2), std::vector<int>{}) << std::hex << page;
    }
    for (uint32_t page : {0x41520000u, 0x41550000u}) {
        on_model(0, 3);
        SYS_MyVqeMax = 0;
        EXPECT_EQ(pc_vqe_lighttrail_trail.create(1), 0);
        ASSERT_NE(open(page), 0u);
        EXPECT_EQ(with_state(1), std::vector<int>{}) << std::hex << page;
    }
}

TEST_F(LightTrail, LightingOffReleasesTheKnobColumn)
{
    struct R {
        const char *value;
        int owner_after;
    } rows[] = {{"true", 34}, {"false", -1}, {"", -1}, {"on", -1}};
    for (const R &r : rows) {
        on_model(1);
        ASSERT_EQ(open(0x41510000), 0x41510000u);
        NB_Create(nb_vqe_lighttrail_lighting_lightcolor, 0);
        BT_SetKnobAssign(34);
        lmsg(MSG_COMMAND, MsgArg("VQE@Light/Trail@Lighting@Lighting"), MsgArg(r.value), 0);
        EXPECT_EQ(BT_GetKnobAssign(), r.owner_after) << r.value;
    }
}

TEST_F(LightTrail, ReferenceChangeAsksForTheSamePage)
{
    for (uint32_t page : {0x41510000u, 0x41520000u, 0x41530000u, 0x41540000u, 0x41550000u, 0x41560000u}) {
        on_model(1);
        ASSERT_EQ(open(page), page);
        GL_CreatePage = 0;
        lmsg(LMSG_VQEREFCHANGE);
        EXPECT_EQ(GL_CreatePage, page);
    }
}

// ---- Spot Lighting

const char *const kLightItems[3] = {"VQE@Light/Trail@Spot Lighting@Light 1@Light 1",
                                    "VQE@Light/Trail@Spot Lighting@Light 2@Light 2",
                                    "VQE@Light/Trail@Spot Lighting@Light 3@Light 3"};

TEST_F(LightTrail, SpotLightingFollowsTheThreeLightsOnModels1And2)
{
    for (int m : {0, 1, 2, 3, 4, 5}) {
        on_model(m);
        ASSERT_EQ(open(0x41560000), 0x41560000u);
        Lines lines = sent();
        bool on = m == 1 || m == 2;
        for (const char *item : kLightItems)
            EXPECT_EQ(has(lines, std::string("add ") + item), on) << m;
        EXPECT_EQ(with_state(1), on ? std::vector<int>{} : ids({{17, 20}, {22, 22}, {33, 38}, {49, 51}})) << m;
        ASSERT_EQ(open(0x41510000), 0x41510000u);
        lines = sent();
        for (const char *item : kLightItems)
            EXPECT_EQ(has(lines, std::string("remove ") + item), on) << m;
    }
}

TEST_F(LightTrail, SpotLightingWithoutProcessorOrReference)
{
    on_model(1, 1, false, 0);
    ASSERT_EQ(open(0x41560000), 0x41560000u);
    for (const char *item : kLightItems)
        EXPECT_FALSE(has(sent(), std::string("add ") + item));
    SYS_MyVqeMax = 0;
    EXPECT_EQ(pc_vqe_lighttrail_spotlighting.create(0), -1);
    EXPECT_EQ(sent(), Lines{});
}

struct SpotStep {
    const char *item, *value;
    int sphere, active, texture;
    int grey19, grey20;
};
const SpotStep kSpotSteps[] = {
    {"Test Sphere", "true", 1, 0, 0, 1, 1},
    {"Spot Lighting", "true", 1, 1, 0, 1, 1},
    {"Test Sphere", "false", 0, 1, 0, 0, 0},
    // Off: the rows' own condition greys the surface buttons.
    {"Spot Lighting", "false", 0, 0, 0, 1, 1},
    {"Spot Lighting", "true", 0, 1, 0, 0, 0},
    {"Surface Select", "Texture", 0, 1, 1, 0, 0},
    {"Surface Select", "Flat", 0, 1, 0, 0, 0},
    {"Test Sphere", "yes", 0, 1, 0, 0, 0},
};

TEST_F(LightTrail, SpotLightingTallies)
{
    on_model(1);
    ASSERT_EQ(open(0x41560000), 0x41560000u);
    int i = 0;
    for (const SpotStep &s : kSpotSteps) {
        notify(std::string("VQE@Light/Trail@Spot Lighting@") + s.item + "#" + s.value);
        EXPECT_EQ(SpotTestSphere, s.sphere) << "step " << i;
        EXPECT_EQ(SpotActive, s.active) << "step " << i;
        EXPECT_EQ(SpotTexture, s.texture) << "step " << i;
        EXPECT_EQ(BT_Find(19)->state == 1, s.grey19 == 1) << "step " << i;
        EXPECT_EQ(BT_Find(20)->state == 1, s.grey20 == 1) << "step " << i;
        i++;
    }
}

// Spot Lighting on enables the Light 2 and 3 adjust buttons; the texture
// surface enables the texture pattern button.
TEST_F(LightTrail, SpotLightingOnEnablesLights2And3)
{
    on_model(1);
    ASSERT_EQ(open(0x41560000), 0x41560000u);
    BT_SetDisable(50, 1);
    BT_SetDisable(51, 1);
    BT_SetDisable(37, 1);
    notify("VQE@Light/Trail@Spot Lighting@Spot Lighting#false");
    EXPECT_EQ(BT_Find(50)->state, 1);
    notify("VQE@Light/Trail@Spot Lighting@Spot Lighting#true");
    EXPECT_EQ(BT_Find(50)->state, 0);
    EXPECT_EQ(BT_Find(51)->state, 0);
    notify("VQE@Light/Trail@Spot Lighting@Surface Select#Texture");
    EXPECT_EQ(BT_Find(37)->state, 0);
}

// On a model whose spot page opened greyed, the tallies that enable
// buttons on models 1 and 2 leave them greyed.
TEST_F(LightTrail, SpotTalliesKeepOtherModelsGreyed)
{
    for (int m : {0, 3, 4, 5}) {
        on_model(m);
        ASSERT_EQ(open(0x41560000), 0x41560000u);
        for (const char *line : {"VQE@Light/Trail@Spot Lighting@Test Sphere#false",
                                 "VQE@Light/Trail@Spot Lighting@Spot Lighting#true",
                                 "VQE@Light/Trail@Spot Lighting@Surface Select#Texture"})
            notify(line);
        EXPECT_EQ(with_state(1), ids({{17, 20}, {22, 22}, {33, 38}, {49, 51}})) << m;
    }
}

// A light turned on draws its on-mark once; turned off by the processor it
// re-opens 4156.0 so that the mark disappears.
TEST_F(LightTrail, LightOnMarkAndReopenWhenTurnedOff)
{
    on_model(1);
    ASSERT_EQ(open(0x41560000), 0x41560000u);
    const uint32_t orange = 0xE48B1B, dark = 0xC86E05;
    struct R {
        int light;
        const char *value;
        int flag;
        uint32_t request;
    } rows[] = {
        {0, "true", 1, 0}, {0, "true", 1, 0}, {0, "false", 0, 0x41560000}, {0, "false", 0, 0},
        {1, "true", 1, 0}, {2, "true", 1, 0}, {2, "nope", 0, 0x41560000},
    };
    for (const R &r : rows) {
        GL_CreatePage = 0;
        notify(std::string(kLightItems[r.light]) + "#" + r.value);
        EXPECT_EQ(GL_LightActive[r.light], r.flag) << r.light << r.value;
        EXPECT_EQ(GL_CreatePage, r.request) << r.light << r.value;
        if (r.flag) {
            int x = 117 + 98 * r.light;
            EXPECT_EQ(screen.pixel(x, 502) & 0xFFFFFF, orange) << r.light;
            EXPECT_EQ(screen.pixel(x + 74, 503) & 0xFFFFFF, dark) << r.light;
            EXPECT_EQ(screen.pixel(x, 504) & 0xFFFFFF, orange) << r.light;
        }
    }
}

// Switching the reference to a processor of model 0 and back re-creates
// the spot page with every adjust button greyed, then normal again.
TEST_F(LightTrail, ReferenceToModel0AndBack)
{
    Processors p;
    p.models = {1, 0};
    p.mask = 0x01;
    processors(p);
    ASSERT_EQ(open(0x41560000), 0x41560000u);
    EXPECT_EQ(with_state(1), std::vector<int>{});
    SYS_VQEReference = 0x10;
    lmsg(LMSG_VQEREFCHANGE);
    ASSERT_TRUE(follow_page_request());
    EXPECT_EQ(GL_NowPage, 0x41560000u);
    EXPECT_EQ(SpotModelID, 1);
    EXPECT_EQ(with_state(1), ids({{17, 20}, {22, 22}, {33, 38}, {49, 51}}));
    SYS_VQEReference = 0x02;
    lmsg(LMSG_VQEREFCHANGE);
    ASSERT_TRUE(follow_page_request());
    EXPECT_EQ(SpotModelID, 0);
    EXPECT_EQ(with_state(1), std::vector<int>{});
}

// ---- pages the processor types hide

struct HideCase {
    std::vector<int> models;
    bool wind_spot_hidden, mask_hidden;
};
const HideCase kHide[] = {
    {{4}, true, false},    {{4, 0}, true, false},  {{0}, true, true},    {{0, 0}, true, true},
    {{5}, true, false},    {{5, 4}, true, false},  {{5, 0}, true, false}, {{5, 1}, false, false},
    {{1}, false, false},   {{1, 2}, false, false}, {{3}, false, false},  {{0, 3}, false, false},
};

TEST_F(LightTrail, WindSpotLightingAndMaskHiddenByProcessorType)
{
    for (const HideCase &c : kHide) {
        Processors p;
        p.models = c.models;
        processors(p);
        std::string what;
        for (int m : c.models)
            what += std::to_string(m) + " ";
        for (uint32_t page : {0x41550000u, 0x41560000u, 0x41560001u, 0x41560002u, 0x41560003u, 0x41560008u})
            EXPECT_EQ(SearchPageTable(page) == nullptr, c.wind_spot_hidden) << what << std::hex << page;
        EXPECT_EQ(SearchPageTable(0x41270000) == nullptr, c.mask_hidden) << what;
        for (uint32_t page : {0x41510000u, 0x41520000u, 0x41530000u, 0x41540000u, 0x41230000u, 0x41310000u})
            EXPECT_NE(SearchPageTable(page), nullptr) << what << std::hex << page;
    }
}

} // namespace

// A reference change re-opens the page with the new reference already
// set: leaving removes what the page added for the old processor, and
// nothing it did not add, whichever model the new reference has.
struct RefMoveCase {
    uint32_t page;
    std::vector<std::string> items; // added on a TQVW-2014 reference
};
const RefMoveCase kRefMove[] = {
    {0x41560000,
     {"VQE@Light/Trail@Spot Lighting@Light 1@Light 1", "VQE@Light/Trail@Spot Lighting@Light 2@Light 2",
      "VQE@Light/Trail@Spot Lighting@Light 3@Light 3"}},
    {0x41560001,
     {"VQE@Light/Trail@Spot Lighting@Texture Ptn Select@Exist@VQE1",
      "VQE@Light/Trail@Spot Lighting@Texture Ptn Select@Set"}},
    {0x41560003,
     {"VQE@Light/Trail@Spot Lighting@Light 1@Shape", "VQE@Light/Trail@Spot Lighting@Light 1@Shape@Angle@Shape Ptn"}},
};

TEST_F(LightTrail, ReferenceMoveRemovesWhatThePageAdded)
{
    for (const RefMoveCase &c : kRefMove) {
        vqe_texture_reset();
        vqe_spotlight_reset();
        Processors p;
        p.models = {1, 0};
        p.mask = 0x01;
        processors(p);
        ASSERT_EQ(open(c.page), c.page);
        Lines lines = sent();
        for (const std::string &item : c.items)
            EXPECT_TRUE(has(lines, "add " + item)) << std::hex << c.page << " " << item;
        // To the JXR-6444 on Ch5: its page adds nothing, but the old items go.
        SYS_VQEReference = 0x10;
        lmsg(LMSG_VQEREFCHANGE);
        ASSERT_TRUE(follow_page_request());
        ASSERT_EQ(GL_NowPage, c.page);
        lines = sent();
        for (const std::string &item : c.items) {
            EXPECT_TRUE(has(lines, "remove " + item)) << std::hex << c.page << " " << item;
            EXPECT_FALSE(has(lines, "add " + item)) << std::hex << c.page << " " << item;
        }
        // Back to the TQVW-2014: nothing was added on the JXR-6444, so
        // nothing is removed.
        SYS_VQEReference = 0x01;
        lmsg(LMSG_VQEREFCHANGE);
        ASSERT_TRUE(follow_page_request());
        lines = sent();
        for (const std::string &item : c.items) {
            EXPECT_FALSE(has(lines, "remove " + item)) << std::hex << c.page << " " << item;
            EXPECT_TRUE(has(lines, "add " + item)) << std::hex << c.page << " " << item;
        }
        ASSERT_EQ(open(0x41510000), 0x41510000u);
        sent();
    }
}
