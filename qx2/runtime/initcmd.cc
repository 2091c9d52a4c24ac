// Start-up and shut-down command sets.
#include "qx2/runtime/initcmd.h"

#include <initializer_list>

#include "qx2/objects/objects.h"
#include "qx2/pages/diag/diag.h"
#include "qx2/pages/registers/registers.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/pane.h"
#include "qx2/runtime/settings.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/unitnames.h"

#include <SDL/SDL.h>

int GL_InitProgress = 0;
int GL_InitProgress_PaneID = 0;
unsigned GL_MainCounter = 0;
int InitialCommand_MP2_Sent = 0;

namespace {

int LastDualLink = -1;
uint32_t EventTick = 0;

void opsetup_lines(const char *verb)
{
    static const char *const kItems[] = {"SRAM Map KeyCode", "Screen Saver", "Touch Buzz", "Import Path",
                                         "Timeline Display Priority", "Error Status", "Timeline Region Display",
                                         "Timeline Region Priority", "Initial Menu Set", "V/K Pair Assign"};
    for (const char *i : kItems)
        Net_SendCommandFormat("%s Info@Operation Setup Data@%s", verb, i);
    for (int n = 1; n <= 12; n++)
        Net_SendCommandFormat("%s Info@Operation Setup Data@Color Select@%d", verb, n);
}

void dual_lines(const char *verb, bool set, bool clear)
{
    if (clear) {
        for (int n = 1; n <= 4; n++)
            Net_SendCommandFormat("%s Global Effect@Ch1-Ch4@Combine@Ch%d", verb, n);
        for (int n = 5; n <= 8; n++)
            Net_SendCommandFormat("%s Global Effect@Ch5-Ch8@Combine@Ch%d", verb, n);
    }
    if (set)
        for (const char *p : {"Ch1-Ch2", "Ch3-Ch4", "Ch5-Ch6", "Ch7-Ch8"})
            Net_SendCommandFormat("%s Global Effect@%s@Combine@Ch2", verb, p);
}

} // namespace

int InitialProgress(int flag)
{
    // While the initial-read pop-ups are switched off the sequence runs
    // without its pane.
    GL_InitProgress_PaneID =
        GL_InitialReadPopupDisable ? 0 : PaneProgress_Create("Initialize", "Initializing now...", flag);
    GL_InitProgress = 1;
    GL_MainCounter = 0;
    return 0;
}

int InitialCommand0()
{
    SYS_FmemV6 = 0;
    InitialCommand_MP2_Sent = 0;
    Net_SendCommand("put Info@Status Report#true");
    Net_SendCommand("read Info@IP Address@Menu CPU");
    Net_SendCommand("add Engineering Setup@System@Network Config@List");
    Net_SendCommand("add Engineering Setup@System@System Config@Panel Assign");
    Net_SendCommand("add Engineering Setup@System@System Config@Switcher Assign");
    Net_SendCommandFormat("add Engineering Setup@System@System Config@System Operation Mode@%s", my_panel_name());
    Net_SendCommand("add Engineering Setup@System@System Config@Setup Target");
    Net_SendCommand("add Engineering Setup@System@System Config@S-Bus Remote");
    Net_SendCommand("QX2WAIT#2000");
    Net_SendCommand("add 16@Frame Mem@Status@Max Register");
    for (const char *d : kUnitNames)
        Net_SendCommandFormat("add Engineering Setup@System@Install@License@Model Code ID@%s", d);
    for (const char *d : kUnitNames)
        Net_SendCommandFormat("add Engineering Setup@System@Install@License@Function List@%s", d);
    Net_SendCommand("put Info@Initial Read Status#true");
    return 0;
}

int InitialCommand1()
{
    Log_Output(5, LOGMOD_SYSTEM, "InitialCommand() Called.");
    for (int n = 1; n <= 6; n++)
        Net_SendCommandFormat("add Info@Processor Status@%d", n);
    Net_SendCommand("put Info@Menu Macro@Report#true");
    Net_SendCommand("put Info@Operation Setup Data@SRAM Map KeyCode#true");
    opsetup_lines("add");
    Net_SendCommand("add Info@Operation Setup Data@Unnecessary Thumbnail");
    Net_SendCommand("add Info@System Setup Data@FM Data Port Disable@SWR1");
    Net_SendCommand("add Info@System Setup Data@FM Data Port Disable@SWR2");
    for (int n = 1; n <= 10; n++) {
        Net_SendCommandFormat("add Info@Operation Setup Data@Group Name@%d", n);
        Net_SendCommandFormat("add Info@Operation Setup Data@Shortcut Name@%d", n);
    }
    for (const char *i : {"Usb Auto Scan", "Mouse Wheel Direction", "Mouse Slider Control", "Reg Name Display"})
        Net_SendCommandFormat("add Info@Operation Setup Data@%s", i);
    Net_SendCommand("add Info@VQE@RefCH");
    Net_SendCommand("add Info@VQE@SelCH");
    for (const char *i : {"File Auto Convert", "NFS Enable", "NFS Server", "File Load Lock"})
        Net_SendCommandFormat("add Info@System Setup Data@%s", i);
    Net_SendCommand("add Info@Xpt Button Count");
    Net_SendCommand("add Info@Board Config@Board Exist Set@SWR1@EEPROM");
    Net_SendCommand("add Info@Board Config@Board Exist Set@SWR1@Auto Scan");
    Net_SendCommand("add Info@Board Config@Board Exist Set@SWR2@EEPROM");
    Net_SendCommand("add Info@Board Config@Board Exist Set@SWR2@Auto Scan");
    for (const char *v : {"VQE1", "VQE2", "VQE3", "VQE4"})
        Net_SendCommandFormat("add Info@Board Config@Board Exist Set@%s", v);
    Net_SendCommand("add TopMenu");
    Net_SendCommand("put TopMenu@SubMenuSite#false");
    Net_SendCommand("add Engineering Setup@System@Format@Switcher Aspect");
    Net_SendCommand("add Engineering Setup@System@Format@VQE Aspect");
    for (const char *d : kUnitNames)
        Net_SendCommandFormat("add Engineering Setup@System@Format@Video Format@%s", d);
    for (const char *d : kProcessorNames)
        Net_SendCommandFormat("add Engineering Setup@System@Format@Reference@%s", d);
    for (const char *d : kProcessorNames)
        Net_SendCommandFormat("add Engineering Setup@System@Format@3D Mode@%s", d);
    Net_SendCommand("add 16@Engineering Setup@System@Install@Unit Config@CCR Config");
    Net_SendCommand("add 32@Engineering Setup@System@Install@Unit Config@CCR Config");
    Net_SendCommand("add 16@Engineering Setup@System@Install@Unit Config@FM Data");
    Net_SendCommand("add 32@Engineering Setup@System@Install@Unit Config@FM Data");
    for (const char *b : {"M/E-1", "M/E-2", "M/E-3", "P/P"})
        Net_SendCommandFormat("add Engineering Setup@Panel@Config@M/E Operation@%s", b);
    Net_SendCommand("add Engineering Setup@Panel@Xpt Assign@Source@List");
    Net_SendCommand("add Engineering Setup@Panel@Xpt Assign@Assign");
    Net_SendCommand("add Engineering Setup@Panel@Xpt Assign@Button No");
    Net_SendCommand("read Engineering Setup@Panel@Config@External Bus Link@Master Bus List");
    Net_SendCommand("read Engineering Setup@Panel@Config@External Bus Link@S-BUS Src Name List");
    Net_SendCommand("read Engineering Setup@Panel@Config@External Bus Link@S-BUS Dst Name List");
    for (int n = 1; n <= 22; n++) {
        Net_SendCommandFormat("add Engineering Setup@Panel@Config@10 Key Region Assign@Set@%d", n);
        Net_SendCommandFormat("add Engineering Setup@Panel@Config@10 Key Region Assign@Set Multi@%d", n);
    }
    static const char *const kRows[4] = {"1st Row", "2nd Row", "3rd Row", "4th Row"};
    for (const char *r : kRows)
        Net_SendCommandFormat("add Engineering Setup@Panel@Config@M/E Assign@%s", r);
    for (const char *r : kRows)
        Net_SendCommandFormat("add Engineering Setup@Panel@Config@MP2 Main/Sub Assign@Main/Sub Assign@%s", r);
    for (int n = 0; n <= 7; n++)
        Net_SendCommandFormat("add Engineering Setup@Panel@Config@Compact Key Module Assign@KY Unit Config@%d", n);
    for (const char *b : {"M/E-1", "M/E-2", "M/E-3", "P/P"})
        Net_SendCommandFormat("add Engineering Setup@Switcher@Config@M/E Config@%s", b);
    Net_SendCommand("add Engineering Setup@Switcher@Config@M/E Output Assign@List");
    Net_SendCommand("add Engineering Setup@Switcher@Config@PGM Config@List");
    Net_SendCommand("add Engineering Setup@Switcher@Key/Wipe@FM Auto Store");
    for (const char *b : {"M/E-1", "M/E-2", "M/E-3", "P/P"})
        Net_SendCommandFormat("add Engineering Setup@Switcher@Transition@Key Transition@%s", b);
    Net_SendCommand("add Engineering Setup@Switcher@SDI I/F@VQE1");
    Net_SendCommand("add Engineering Setup@Switcher@SDI I/F@VQE2");
    Net_SendCommand("add Engineering Setup@Switcher@Config@VQE Wipe Sub Enable");
    Net_SendCommand("add Engineering Setup@Switcher@Config@MP2 Re-Entry");
    Net_SendCommand("add Engineering Setup@Switcher@Key/Wipe/FM/CCR@CCR Intrnl Signl Enbl");
    Net_SendCommand("read Engineering Setup@Switcher@Link@Internal Bus Link@Master Bus List");
    Net_SendCommand("add Engineering Setup@VQE@Model@VQE1");
    Net_SendCommand("add Engineering Setup@VQE@Model@VQE2");
    Net_SendCommand("add Engineering Setup@Switcher@Input@FC Adjust@FC Signal Format");
    Net_SendCommand("add Frame Mem@Status@Store Number Sense");
    for (int n = 0; n <= 44; n++)
        Net_SendCommandFormat("add 16@Frame Mem@Status@Register Status@%d", n);
    Net_SendCommand("add Frame Mem@Edit@Freeze@Freeze@Frame@PROC1");
    Net_SendCommand("add Frame Mem@Edit@Freeze@Freeze@Frame@PROC2");
    Net_SendCommand("add Frame Mem@Edit@Freeze@Freeze@Field@PROC1");
    Net_SendCommand("add Frame Mem@Edit@Freeze@Freeze@Field@PROC2");
    Net_SendCommand("add Frame Mem@Recall@Recall Thumbnail@Pair");
    Net_SendCommand("add Macro@Attachment@All Clear");
    for (int32_t v : {0x000200AA, 0x001000AA, 0x001100AA})
        Net_SendBinCommand(1, v, nullptr, 0);
    KF_InitCommand();
    const uint8_t s44[4] = {0x01, 0x44, 0x01, 0x00}, s45[4] = {0x01, 0x45, 0x01, 0x00}, b44 = 0x44, b45 = 0x45;
    Net_SendBinCommand(4, 0x008200AA, s44, 4);
    Net_SendBinCommand(4, 0x008100AA, &b44, 1);
    Net_SendBinCommand(4, 0x008200AA, s45, 4);
    Net_SendBinCommand(4, 0x008100AA, &b45, 1);
    Register_InitCommand();
    for (int n = 1; n <= 4; n++) {
        Net_SendCommandFormat("add M/E-1@Key%d@Processed Key@Rotation", n);
        Net_SendCommandFormat("add M/E-2@Key%d@Processed Key@Rotation", n);
        Net_SendCommandFormat("add M/E-3@Key%d@Processed Key@Rotation", n);
        Net_SendCommandFormat("add PGM/PST@DSK%d@Processed Key@Rotation", n);
    }
    SYS_ConfigChange = 0;
    return 0;
}

int InitialCommand2()
{
    Log_Output(5, LOGMOD_SYSTEM, "InitialCommand2() Called.");
    Net_SendCommand("add Info@Operation Setup Data@Auto Load");
    for (const char *d : kProcessorNames)
        Net_SendCommandFormat("add Info@Auto Load@Data Exist@%s", d);
    for (const char *d : kProcessorNames)
        Net_SendCommandFormat("add Info@Auto Load@Start@%s", d);
    Get_FMDataPortStatus();
    Get_DeviceType();
    Get_DeviceVersion();
    SelfDiag_Refresh_All();
    return 0;
}

int InitialCommand_MP2()
{
    KF_InitCommand_MP2();
    Register_InitCommand_MP2();
    return 0;
}

int InitialCommand_FmemV6()
{
    Net_SendCommand("add Frame Mem@Status@Extended Capacity");
    Net_SendCommand("add 16@Frame Mem@Status@Max Register");
    Net_SendCommand("add Frame Mem@Status@Store Number2 Sense");
    for (int n = 128; n <= 172; n++)
        Net_SendCommandFormat("add 16@Frame Mem@Status@Register Status@%d", n);
    for (int n = 0; n <= 44; n++)
        Net_SendCommandFormat("add 16@Frame Mem@Status@Folder Status@%d", n);
    for (int n = 128; n <= 172; n++)
        Net_SendCommandFormat("add 16@Frame Mem@Status@Folder Status@%d", n);
    Net_SendCommand("add 16@Frame Mem@Status@Folder Name Sense");
    Net_SendCommand("add Frame Mem@Folder@Move Still");
    Net_SendCommand("add Frame Mem@Clip@Ancillary Playback Enable");
    Register_InitCommand_FmemV6();
    return 0;
}

int InitialCommand_DualProcDualLink()
{
    // Without a switcher of mine the dual-link flag reads as clear.
    int flag = (SYS_MySwrMax > 0 && DEV_MySwr[0]->funclist[26]) ? 1 : 0;
    if (flag != LastDualLink)
        dual_lines("add", flag == 1, flag == 0);
    LastDualLink = flag;
    return 0;
}

int DeathCommand0()
{
    Net_SendCommand("put Info@Status Report#false");
    Net_SendCommand("remove Engineering Setup@System@Network Config@List");
    Net_SendCommand("remove Engineering Setup@System@System Config@Panel Assign");
    Net_SendCommand("remove Engineering Setup@System@System Config@Switcher Assign");
    Net_SendCommandFormat("remove Engineering Setup@System@System Config@System Operation Mode@%s", my_panel_name());
    Net_SendCommand("remove Engineering Setup@System@System Config@Setup Target");
    Net_SendCommand("remove Engineering Setup@System@System Config@S-Bus Remote");
    Net_SendCommand("remove 16@Frame Mem@Status@Max Register");
    for (const char *d : kUnitNames)
        Net_SendCommandFormat("remove Engineering Setup@System@Install@License@Model Code ID@%s", d);
    for (const char *d : kUnitNames)
        Net_SendCommandFormat("remove Engineering Setup@System@Install@License@Function List@%s", d);
    Net_SendCommand("put Info@Initial Read Status#false");
    return 0;
}

int DeathCommand1()
{
    Log_Output(5, LOGMOD_SYSTEM, "DeathCommand() Called.");
    for (int n = 1; n <= 6; n++)
        Net_SendCommandFormat("remove Info@Processor Status@%d", n);
    Net_SendCommand("put Info@Menu Macro@Report#false");
    opsetup_lines("remove");
    for (int n = 1; n <= 10; n++) {
        Net_SendCommandFormat("remove Info@Operation Setup Data@Group Name@%d", n);
        Net_SendCommandFormat("remove Info@Operation Setup Data@Shortcut Name@%d", n);
    }
    for (const char *i : {"Usb Auto Scan", "Mouse Wheel Direction", "Mouse Slider Control", "Reg Name Display"})
        Net_SendCommandFormat("remove Info@Operation Setup Data@%s", i);
    Net_SendCommand("remove Info@VQE@RefCH");
    Net_SendCommand("remove Info@VQE@SelCH");
    for (const char *i : {"File Auto Convert", "NFS Enable", "NFS Server", "File Load Lock"})
        Net_SendCommandFormat("remove Info@System Setup Data@%s", i);
    Net_SendCommand("remove Info@Xpt Button Count");
    Net_SendCommand("remove Info@Board Config@Board Exist Set@SWR1@EEPROM");
    Net_SendCommand("remove Info@Board Config@Board Exist Set@SWR1@Auto Scan");
    Net_SendCommand("remove Info@Board Config@Board Exist Set@SWR2@EEPROM");
    Net_SendCommand("remove Info@Board Config@Board Exist Set@SWR2@Auto Scan");
    for (const char *v : {"VQE1", "VQE2", "VQE3", "VQE4"})
        Net_SendCommandFormat("remove Info@Board Config@Board Exist Set@%s", v);
    Net_SendCommand("remove TopMenu");
    Net_SendCommand("remove Engineering Setup@System@Format@Switcher Aspect");
    Net_SendCommand("remove Engineering Setup@System@Format@VQE Aspect");
    for (const char *d : kUnitNames)
        Net_SendCommandFormat("remove Engineering Setup@System@Format@Video Format@%s", d);
    for (const char *d : kProcessorNames)
        Net_SendCommandFormat("remove Engineering Setup@System@Format@Reference@%s", d);
    Net_SendCommand("remove 16@Engineering Setup@System@Install@Unit Config@CCR Config");
    Net_SendCommand("remove 32@Engineering Setup@System@Install@Unit Config@CCR Config");
    Net_SendCommand("remove 16@Engineering Setup@System@Install@Unit Config@FM Data");
    Net_SendCommand("remove 32@Engineering Setup@System@Install@Unit Config@FM Data");
    for (const char *b : {"M/E-1", "M/E-2", "M/E-3", "P/P"})
        Net_SendCommandFormat("remove Engineering Setup@Panel@Config@M/E Operation@%s", b);
    Net_SendCommand("remove Engineering Setup@Panel@Xpt Assign@Source@List");
    Net_SendCommand("remove Engineering Setup@Panel@Xpt Assign@Assign");
    Net_SendCommand("remove Engineering Setup@Panel@Xpt Assign@Button No");
    for (int n = 1; n <= 22; n++) {
        Net_SendCommandFormat("remove Engineering Setup@Panel@Config@10 Key Region Assign@Set@%d", n);
        Net_SendCommandFormat("remove Engineering Setup@Panel@Config@10 Key Region Assign@Set Multi@%d", n);
    }
    static const char *const kRows[4] = {"1st Row", "2nd Row", "3rd Row", "4th Row"};
    for (const char *r : kRows)
        Net_SendCommandFormat("remove Engineering Setup@Panel@Config@M/E Assign@%s", r);
    for (const char *r : kRows)
        Net_SendCommandFormat("remove Engineering Setup@Panel@Config@MP2 Main/Sub Assign@Main/Sub Assign@%s", r);
    for (int n = 0; n <= 7; n++)
        Net_SendCommandFormat("remove Engineering Setup@Panel@Config@Compact Key Module Assign@KY Unit Config@%d", n);
    for (const char *b : {"M/E-1", "M/E-2", "M/E-3", "P/P"})
        Net_SendCommandFormat("remove Engineering Setup@Switcher@Config@M/E Config@%s", b);
    Net_SendCommand("remove Engineering Setup@Switcher@Config@M/E Output Assign@List");
    Net_SendCommand("remove Engineering Setup@Switcher@Config@PGM Config@List");
    Net_SendCommand("remove Engineering Setup@Switcher@Key/Wipe@FM Auto Store");
    for (const char *b : {"M/E-1", "M/E-2", "M/E-3", "P/P"})
        Net_SendCommandFormat("remove Engineering Setup@Switcher@Transition@Key Transition@%s", b);
    Net_SendCommand("remove Engineering Setup@Switcher@SDI I/F@VQE1");
    Net_SendCommand("remove Engineering Setup@Switcher@SDI I/F@VQE2");
    Net_SendCommand("remove Engineering Setup@Switcher@SDI I/F@VQE3");
    Net_SendCommand("remove Engineering Setup@Switcher@SDI I/F@VQE4");
    Net_SendCommand("remove Engineering Setup@Switcher@Config@VQE Wipe Sub Enable");
    Net_SendCommand("remove Engineering Setup@Switcher@Config@MP2 Re-Entry");
    Net_SendCommand("remove Engineering Setup@Switcher@Key/Wipe/FM/CCR@CCR Intrnl Signl Enbl");
    Net_SendCommand("remove Engineering Setup@VQE@Model@VQE1");
    Net_SendCommand("remove Engineering Setup@VQE@Model@VQE2");
    Net_SendCommand("remove Engineering Setup@VQE@Model@VQE3");
    Net_SendCommand("remove Engineering Setup@VQE@Model@VQE4");
    Net_SendCommand("remove Engineering Setup@Switcher@Input@FC Adjust@FC Signal Format");
    for (int n = 0; n <= 44; n++)
        Net_SendCommandFormat("remove 16@Frame Mem@Status@Register Status@%d", n);
    for (int n = 128; n <= 172; n++)
        Net_SendCommandFormat("remove 16@Frame Mem@Status@Register Status@%d", n);
    Net_SendCommand("remove Frame Mem@Status@Store Number Sense");
    Net_SendCommand("remove Frame Mem@Status@Store Number2 Sense");
    Net_SendCommand("remove Frame Mem@Status@Extended Capacity");
    for (int n = 0; n <= 44; n++)
        Net_SendCommandFormat("remove 16@Frame Mem@Status@Folder Status@%d", n);
    for (int n = 128; n <= 172; n++)
        Net_SendCommandFormat("remove 16@Frame Mem@Status@Folder Status@%d", n);
    Net_SendCommand("remove 16@Frame Mem@Status@Folder Name Sense");
    Net_SendCommand("remove Frame Mem@Folder@Move Still");
    Net_SendCommand("remove Frame Mem@Clip@Ancillary Playback Enable");
    Net_SendCommand("remove Frame Mem@Edit@Freeze@Freeze@Frame@PROC1");
    Net_SendCommand("remove Frame Mem@Edit@Freeze@Freeze@Frame@PROC2");
    Net_SendCommand("remove Frame Mem@Edit@Freeze@Freeze@Field@PROC1");
    Net_SendCommand("remove Frame Mem@Edit@Freeze@Freeze@Field@PROC2");
    Net_SendCommand("remove Frame Mem@Recall@Recall Thumbnail@Pair");
    dual_lines("remove", true, true);
    Net_SendCommand("remove Macro@Attachment@All Clear");
    Net_SendCommand("remove Info@System Setup Data@FM Data Port Disable@SWR1");
    Net_SendCommand("remove Info@System Setup Data@FM Data Port Disable@SWR2");
    for (int32_t v : {0x000200AA, 0x001000AA, 0x001100AA})
        Net_SendBinCommand(2, v, nullptr, 0);
    Register_DeathCommand();
    for (int n = 1; n <= 4; n++) {
        Net_SendCommandFormat("remove M/E-1@Key%d@Processed Key@Rotation", n);
        Net_SendCommandFormat("remove M/E-2@Key%d@Processed Key@Rotation", n);
        Net_SendCommandFormat("remove M/E-3@Key%d@Processed Key@Rotation", n);
        Net_SendCommandFormat("remove PGM/PST@DSK%d@Processed Key@Rotation", n);
    }
    return 0;
}

int DeathCommand2()
{
    Log_Output(5, LOGMOD_SYSTEM, "DeathCommand2() Called.");
    Net_SendCommand("remove Info@Operation Setup Data@Auto Load");
    for (const char *d : kProcessorNames)
        Net_SendCommandFormat("remove Info@Auto Load@Data Exist@%s", d);
    for (const char *d : kProcessorNames)
        Net_SendCommandFormat("remove Info@Auto Load@Start@%s", d);
    for (const char *d : SelfDiagUnits)
        Net_SendCommandFormat("put Info@Self Diagnosis Notice@%s#false", d);
    return 0;
}

int MainEventCheck()
{
    uint32_t now = SDL_GetTicks();
    uint32_t elapsed = now >= EventTick ? now - EventTick : 0;
    if (elapsed < 10) {
        SDL_Delay(10 - elapsed);
        elapsed = 10;
    }
    if (elapsed > 5000)
        elapsed = 5000;
    EventTick = SDL_GetTicks();
    SDL_Event ev;
    if (SDL_PollEvent(&ev)) {
        switch (ev.type) {
        case SDL_KEYDOWN: SendMessage(MSG_KEY, ev.key.keysym.sym, ev.key.keysym.mod, 0, 0); break;
        case SDL_MOUSEMOTION: SendMessage(MSG_DRAG, ev.motion.x, ev.motion.y, ev.motion.state & 1, 0); break;
        case SDL_MOUSEBUTTONDOWN: SendMessage(MSG_TOUCHDOWN, ev.button.x, ev.button.y, 0, 0); break;
        case SDL_MOUSEBUTTONUP: SendMessage(MSG_TOUCHUP, ev.button.x, ev.button.y, 0, 0); break;
        default: break;
        }
    }
    SendMessage(MSG_TICK, static_cast<intptr_t>(elapsed), 0, 0, 0);
    return 0;
}

void InitialCommand_Reset()
{
    LastDualLink = -1;
    InitialCommand_MP2_Sent = 0;
    GL_InitProgress = 0;
    GL_MainCounter = 0;
}
