// The page table: the Home pages (the Top Menu List, the menu's first page,
// and the favourites), the Frame Memory status and recall pages, the snapshot, master
// snapshot and shotbox register pages with the M/E Misc snapshot pane, the
// Background Color Checker page, the switcher pages of Engineering Setup and the engineering
// service page of the runtime.
// Engineering Setup rows stand in ascending groups with the variants of a
// page next to each other: the setup menu is built from them in this order.
#include "qx2/framemem/pc_fm.h"
#include "qx2/framemem/pc_fm2.h"
#include "qx2/framemem/pc_fm2_still.h"
#include "qx2/framemem/pc_fm2_file.h"
#include "qx2/framemem/pc_fm2_backup.h"
#include "qx2/framemem/pc_fm2_folder.h"
#include "qx2/framemem/pc_fm2_exthdd.h"
#include "qx2/framemem/pc_fm2_recorder.h"
#include "qx2/pages/file/pc_file_all.h"
#include "qx2/pages/file/pc_file_bkgd.h"
#include "qx2/pages/file/pc_file_directory.h"
#include "qx2/pages/file/pc_file_fmfolder.h"
#include "qx2/pages/file/pc_file_imgport.h"
#include "qx2/pages/file/pc_file_idcopy.h"
#include "qx2/pages/file/pc_file_menumacro.h"
#include "qx2/pages/file/pc_file_fnamedata.h"
#include "qx2/pages/file/pc_file_kinds.h"
#include "qx2/pages/file/pc_file_fmem.h"
#include "qx2/objects/objects.h"
#include "qx2/pages/colorchecker/colorchecker.h"
#include "qx2/pages/diag/debug_page.h"
#include "qx2/pages/diag/error_info.h"
#include "qx2/pages/effect/effect_pages.h"
#include "qx2/pages/effect/effect_status.h"
#include "qx2/pages/enable/enable_pages.h"
#include "qx2/pages/engsetup/swr/config/swr_config.h"
#include "qx2/pages/engsetup/system/sys_config_pages.h"
#include "qx2/pages/engsetup/system/sys_pages.h"
#include "qx2/pages/engsetup/system/sys_install.h"
#include "qx2/pages/engsetup/buslink/buslink.h"
#include "qx2/pages/engsetup/module/modbtn.h"
#include "qx2/pages/engsetup/module/transmod.h"
#include "qx2/pages/engsetup/prefs/prefs_utility.h"
#include "qx2/pages/engsetup/prefs/bank_assign.h"
#include "qx2/pages/engsetup/progbtn/menu_multi.h"
#include "qx2/pages/engsetup/aux/aux_assign.h"
#include "qx2/pages/engsetup/config/compact_keytrans.h"
#include "qx2/pages/engsetup/config/extension_panel.h"
#include "qx2/pages/engsetup/config/mp2_compact_key.h"
#include "qx2/pages/engsetup/config/panel_config.h"
#include "qx2/pages/engsetup/config/vorla_xpt_module.h"
#include "qx2/pages/engsetup/devif/gpi_input.h"
#include "qx2/pages/engsetup/devif/devif_pages.h" // H/L Set, GPI Output, DCU Serial Port Assign
#include "qx2/pages/engsetup/mainte/mainte.h"
#include "qx2/pages/engsetup/panelop/panelop.h"
#include "qx2/pages/engsetup/xpt/xpt_main.h"  // Xpt Assign sub pages 7322.1-7322.11
#include "qx2/pages/engsetup/xpt/xpt_pages.h"
#include "qx2/pages/engsetup/xpt/xpt_sub.h"
#include "qx2/pages/engsetup/xpt/xpt_assign.h"
#include "qx2/pages/engsetup/swr/fc/swr_outfc.h"   // output converters and their assign pages
#include "qx2/pages/engsetup/swr/link/swr_link.h" // the Link tab
#include "qx2/pages/engsetup/swr/input/swr_input.h"
#include "qx2/pages/engsetup/swr/outsub/swr_outsub.h"
#include "qx2/pages/engsetup/swr/output/swr_output.h"
#include "qx2/pages/engsetup/swr/transition/swr_transition.h"
#include "qx2/pages/engsetup/progbtn/programbutton.h" // Link/Program Button and Key Trans Link
#include "qx2/pages/engsetup/buslink/buslink_adjust.h"  // the adjust pages of External Bus Link
#include "qx2/pages/engsetup/inhibit/inhibit.h"         // the Operation Inhibit pages
#include "qx2/pages/glbeff/glbeff_pages.h"
#include "qx2/pages/keyframe/keyframe_pages.h"
#include "qx2/pages/me/me_colbkgd.h"
#include "qx2/pages/me/me_key.h"
#include "qx2/pages/me/me_key_edge.h"
#include "qx2/pages/me/me_key_fillsource.h"
#include "qx2/pages/me/me_key_prockey.h"
#include "qx2/pages/me/me_key_trans.h"
#include "qx2/pages/me/me_misc_keyassign.h"
#include "qx2/pages/me/me_wipe.h"
#include "qx2/pages/me/me_vqewipe.h"
#include "qx2/pages/me/me_wipess.h"
#include "qx2/pages/me/me_vqewipe_pages.h"
#include "qx2/pages/macro/macro_pages.h"
#include "qx2/pages/menumacro/mm_edit_page.h"
#include "qx2/pages/menumacro/mm_register_pages.h"
#include "qx2/pages/operation/pc_auxmon.h"
#include "qx2/pages/operation/pc_copy.h"
#include "qx2/pages/operation/pc_copy_fc.h"
#include "qx2/pages/operation/pc_device_pbustl.h"
#include "qx2/pages/operation/pc_device_vtr_filelist.h"
#include "qx2/pages/operation/pc_device_vtr_timeline.h"
#include "qx2/pages/registers/keyss_attribute.h"
#include "qx2/pages/registers/masterss.h"
#include "qx2/pages/registers/me_misc_snapshot.h"
#include "qx2/pages/registers/regops_master_shotbox.h"
#include "qx2/pages/registers/shotbox.h"
#include "qx2/pages/registers/snapshot_attribute.h"
#include "qx2/pages/registers/snapshot_clipevent.h"
#include "qx2/pages/registers/snapshot_ops.h"
#include "qx2/pages/registers/snapshot_status.h"
#include "qx2/pages/registers/ss_kinds.h"
#include "qx2/pages/router/router.h"
#include "qx2/pages/safetitle/safetitle.h"
#include "qx2/pages/texture/texture_package_page.h"
#include "qx2/pages/topmenu/favorites.h"
#include "qx2/pages/transition/transition.h"
#include "qx2/pages/vqe/vqe_edge_io.h"
#include "qx2/pages/vqe/vqe_light_vidmod.h"
#include "qx2/pages/vqe/vqe_nonlinear.h"
#include "qx2/runtime/page.h"

PageTable PageTableRows[] = {
    // Home: Top Menu List (0011), Favorites (0021-0023.1)
    PageRow_UserTopMenu,
    PageRow_UserUtilShortcut,
    PageRow_UserUtilGroup,
    PageRow_UserUtilPage,
    PageRow_UserUtilMacro,
    // Transition pages: Misc Transition (3231), each bank's Misc Transition, Video Process and Clip Transition
    // with its Clip page
    PageRow_MiscTransition,
    PageRow_MeMiscTransME1,
    PageRow_MeMiscTransME2,
    PageRow_MeMiscTransME3,
    PageRow_MeMiscTransPP,
    PageRow_MeMiscTransME1Sub,
    PageRow_MeMiscTransME2Sub,
    PageRow_MeMiscTransME3Sub,
    PageRow_MeMiscTransPPSub,
    PageRow_MeMiscVideoProcME1,
    PageRow_MeMiscVideoProcME2,
    PageRow_MeMiscVideoProcME3,
    PageRow_MeMiscVideoProcPP,
    PageRow_MeMiscClipTransME1,
    PageRow_MeMiscClipTransME2,
    PageRow_MeMiscClipTransME3,
    PageRow_MeMiscClipTransPP,
    PageRow_MeMiscClipTransME1Sub,
    PageRow_MeMiscClipTransME2Sub,
    PageRow_MeMiscClipTransME3Sub,
    PageRow_MeMiscClipTransPPSub,
    PageRow_MeMiscClipME1,
    PageRow_MeMiscClipME2,
    PageRow_MeMiscClipME3,
    PageRow_MeMiscClipPP,
    PageRow_MeMiscClipME1Sub,
    PageRow_MeMiscClipME2Sub,
    PageRow_MeMiscClipME3Sub,
    PageRow_MeMiscClipPPSub,
    // M/E Misc, Snapshot pane (1177-1877)
    PageRow_MeMiscSnapshotME1,
    PageRow_MeMiscSnapshotME2,
    PageRow_MeMiscSnapshotME3,
    PageRow_MeMiscSnapshotPP,
    PageRow_MeMiscSnapshotME1Sub,
    PageRow_MeMiscSnapshotME2Sub,
    PageRow_MeMiscSnapshotME3Sub,
    PageRow_MeMiscSnapshotPPSub,
    // Frame Memory of the first generation (21xx)
    PageRow_FmemHeadExternalHdd,
    PageRow_FmemRecallThumbnail,
    PageRow_FmemRecallList,
    PageRow_FmemRecallFieldInvert,
    PageRow_FmemEditFreeze,
    PageRow_FmemEditComposite,
    PageRow_FmemEditCompositeInputAdj,
    PageRow_FmemEditCompositePtrnAdj,
    PageRow_FmemEditCompositePtrnSel,
    PageRow_FmemReposLockRepos,
    PageRow_FmemReposLockLock,
    PageRow_FmemFileDelThumb,
    PageRow_FmemFileDelList,
    PageRow_FmemFileRenameThumb,
    PageRow_FmemFileRenameList,
    PageRow_FmemFileBackupRestore,
    PageRow_FmemAnimationRecord,
    PageRow_FmemAnimationCreateKeyFrame,
    PageRow_FmemExternalHdd,
    PageRow_FmemExternalHddFormat,
    PageRow_FmemExternalHddBackupRestore,
    PageRow_Fmem2Status,
    PageRow_Fmem2StillRecall,
    PageRow_Fmem2ClipRecall,
    // Frame Memory Freeze/Store to Create Key Frame, Field Invert, Reposition, Lock, Pair Recombination
    PageRow_Fmem2StillFreeze,
    PageRow_Fmem2StillComposite,
    PageRow_Fmem2StillCompositeInputAdj,
    PageRow_Fmem2StillCompositePtrnAdj,
    PageRow_Fmem2StillCompositePtrnSel,
    PageRow_Fmem2StillFieldInvert,
    PageRow_Fmem2RepositionLockReposition,
    PageRow_Fmem2RepositionLockLock,
    PageRow_Fmem2FilePairRecombination,
    PageRow_Fmem2StillAnimationRecord,
    PageRow_Fmem2StillCreateKeyFrame,
    // Frame Memory file and clip pages: Clip Play, Record, Ancillary Enable, Auto Extraction, Move, Delete, Rename
    PageRow_Fmem2ClipPlay,
    PageRow_Fmem2ClipRecord,
    PageRow_Fmem2ClipAncillaryEnable,
    PageRow_Fmem2FileAutoExtraction,
    PageRow_Fmem2FileMove,
    PageRow_Fmem2FileDelete,
    PageRow_Fmem2FileRename,
    // Frame Memory Backup/Restore (2547) and Folder (2551)
    PageRow_Fmem2FileBackupRestore,
    PageRow_Fmem2Folder,
    // Frame Memory External Device (2560), Ext HDD Format (2561) and Backup/Restore (2562)
    PageRow_Fmem2ExtDevice,
    PageRow_Fmem2ExtHddFormat,
    PageRow_Fmem2ExtHddBackupRestore,
    // Frame Memory Backup to and Restore from DDR/VTR (2564, 2565) and File Name Data (7153)
    PageRow_Fmem2ExtDevBackupDDR,
    PageRow_Fmem2ExtDevRestoreDDR,
    PageRow_FileFnameData,
    // File pages by kind with their File Edit pages (7111-7143), Directory (7171)
    PageRows_FileKinds,
    PageRows_FileFmem,
    PageRows_FileFmem2,
    PageRow_FileDirectory,
    // Frame Memory Folder (7152)
    PageRow_FileFmemFolder,
    // Image Import / Export (7162)
    PageRow_FileImageXport,
    // Menu Macro File and its File Edit page (7144.0, 7144.1)
    PageRow_FileMenuMacro,
    PageRow_FileMenuMacroDetail,
    // File Name Data File Edit (7153.1)
    PageRow_FileFnameDataDetail,
    // Unit ID Copy (7172) and Group ID Copy (7173)
    PageRow_FileUnitCopy,
    PageRow_FileGroupCopy,
    // All (7161)
    PageRow_FileAll,
    // The group pages that show the background-transfer notice
    PageRows_FileBkgdNotice,
    // Effect: Master Timeline (6211-6217), Effect 1-99 (6221-6227), User VQE wipe banks (6231-6257)
    PageRow_EffectMasterTLStore,
    PageRow_EffectMasterTLStoreEdit,
    PageRow_EffectMasterTLLock,
    PageRow_EffectMasterTLCopy,
    PageRow_EffectMasterTLMove,
    PageRow_EffectMasterTLSwap,
    PageRow_EffectMasterTLDelete,
    PageRow_EffectMasterTLRename,
    PageRow_EffectAttribute,
    PageRow_EffectLock,
    PageRow_EffectCopy,
    PageRow_EffectMove,
    PageRow_EffectSwap,
    PageRow_EffectDelete,
    PageRow_EffectRename,
    PageRow_EffectEff100Attribute,
    PageRow_EffectEff100Lock,
    PageRow_EffectEff100Copy,
    PageRow_EffectEff100Move,
    PageRow_EffectEff100Swap,
    PageRow_EffectEff100Delete,
    PageRow_EffectEff100Rename,
    PageRow_EffectEff200Attribute,
    PageRow_EffectEff200Lock,
    PageRow_EffectEff200Copy,
    PageRow_EffectEff200Move,
    PageRow_EffectEff200Swap,
    PageRow_EffectEff200Delete,
    PageRow_EffectEff200Rename,
    PageRow_EffectEff300Attribute,
    PageRow_EffectEff300Lock,
    PageRow_EffectEff300Copy,
    PageRow_EffectEff300Move,
    PageRow_EffectEff300Swap,
    PageRow_EffectEff300Delete,
    PageRow_EffectEff300Rename,
    PageRow_EffectDpLock,
    PageRow_EffectDpCopy,
    PageRow_EffectDpMove,
    PageRow_EffectDpSwap,
    PageRow_EffectDpDelete,
    PageRow_EffectDpRename,
    // Macro pages: Macro File and File Edit (7142.0, 7142.1), the editors (7142.2, 7142.3), registers (5412-5417), attachment (5421), timeline (5441)
    MACRO_PAGE_ROWS
    // Menu macro: Recall & Run (5431) with its Setup (5431.99), Lock, Copy, Delete, Rename (5432-5437), Edit (7144.2)
    MENU_MACRO_PAGE_ROWS,
    PageRow_MenuMacroEdit,
    // Device: GPI Timeline (5311.0, 5311.1) and P-Bus Timeline (5321.0, 5321.1)
    DEVICE_GPI_PBUS_PAGE_ROWS
    // Device: DDR/VTR Cueup&Play (5331.0), Timeline (5332.0, 5332.1) and File List (5333.0)
    DEVICE_VTR_PAGE_ROWS
    PageRow_DeviceDdrVtrFileList,
    // Snapshot (6300-6351) and Shotbox (6411-6417)
    PageRow_SnapshotStatus,
    PageRow_MasterSSStore,
    PageRow_MasterSSStoreEdit,
    PageRow_MasterSSLock,
    PageRow_MasterSSCopy,
    PageRow_MasterSSMove,
    PageRow_MasterSSSwap,
    PageRow_MasterSSDelete,
    PageRow_MasterSSRename,
    PageRow_SnapshotAttribute,
    PageRow_SnapshotXptHold,
    PageRow_SnapshotClipEvent,
    PageRow_SnapshotXptHoldRouter,
    PageRow_SnapshotLock,
    PageRow_SnapshotCopy,
    PageRow_SnapshotMove,
    PageRow_SnapshotSwap,
    PageRow_SnapshotDelete,
    PageRow_SnapshotRename,
    PageRow_wipess_lock,
    PageRow_wipess_copy,
    PageRow_wipess_move,
    PageRow_wipess_swap,
    PageRow_wipess_delete,
    PageRow_wipess_rename,
    PageRow_vqess_lock,
    PageRow_vqess_copy,
    PageRow_vqess_move,
    PageRow_vqess_swap,
    PageRow_vqess_delete,
    PageRow_vqess_rename,
    PageRow_keyss_lock,
    PageRow_keyss_copy,
    PageRow_keyss_move,
    PageRow_keyss_swap,
    PageRow_keyss_delete,
    PageRow_keyss_rename,
    PageRow_keyss_attribute,
    PageRow_ShotboxStore,
    PageRow_ShotboxStoreEdit,
    PageRow_ShotboxLock,
    PageRow_ShotboxCopy,
    PageRow_ShotboxMove,
    PageRow_ShotboxSwap,
    PageRow_ShotboxDelete,
    PageRow_ShotboxRename,
    PageRow_ColorChecker,
    // Engineering Setup, System Config (7312.0-7312.2), Format (7313.100, 7313.200), Aspect (7313.1-7313.3);
    // the setup menu takes the Engineering Setup rows in table order, a group's rows together
    PageRow_SysConfig,
    PageRow_SysConfigPnlAssign,
    PageRow_SysConfigSwrAssign,
    PageRow_SysFormat,
    PageRow_SysFormat2,
    PageRow_SysAspect,
    PageRow_SysSwitcherAspect,
    PageRow_SysVqeAspect,
    // Engineering Setup, System Maintenance (7317.0), Setup Operation Lock (7317.1), File Load Lock (7317.2)
    PageRow_SysMaintenance,
    PageRow_SysSetupOpeLock,
    PageRow_SysFileLoadLock,
    // Engineering Setup, System: Network Config (7311.0), Start Up (7314.0), Initialize (7315.0)
    PageRow_SysNetConf,
    PageRow_SysStartup,
    PageRow_SysInitialize,
    // Engineering Setup, System: Install/Unit Config (7316.0), Detail Information (7316.1), Install (7316.5),
    // Unit Config (7316.108, .208, .908), New Install (7316.10)
    PageRow_SysInstall,
    PageRow_SysInstallDetail,
    PageRow_SysInstallInstall,
    PageRow_SysUnitConfigSwr,
    PageRow_SysUnitConfigMenu,
    PageRow_SysUnitConfigEmpty,
    PageRow_SysNewInstall,
    // Router, Router Control (5111, 5111.1)
    PageRow_RouterControl,
    PageRow_RouterChangeXpt,
    // Misc, Enable (3211-3213)
    PageRow_MiscPortEnable,
    PageRow_MiscPortEnableDP,
    PageRow_MiscZekEnable,
    PageRow_MiscSideFlags,
    // Misc, Safe Title (3221)
    PageRow_MiscSafeTitle,
    // Engineering Setup, System, Texture Package (7316.9)
    PageRow_TexturePackage,
    // Engineering Setup, Panel: External Bus Link (7321.3), the transition and module button assignment pages
    // (7321.9, .13, .14, .16, .17), Xpt Assign (7322), Prefs/Utility (7324)
    PageRow_PnlExtBusLink,
    PageRow_PnlTransitionModule,
    PageRow_PnlFtbModule,
    PageRow_PnlDskFtbModule,
    PageRow_PnlDeviceControlModule,
    PageRow_PnlJoyTrackModule,
    PageRow_PnlXptAssign,
    PageRow_PnlPrefsUtility,
    // Engineering Setup, Panel: Utility Module Assign (7324.1), Key2/4 Bus Button Assign (7324.2)
    PageRow_PnlUtilityModuleAssign,
    PageRow_PnlKey2BusButtonAssign,
    // Engineering Setup, Panel: Aux Assign (7323) and its router-mode pages (7323.1-7323.4)
    PageRow_PnlAuxAssign,
    PageRow_PnlRtrModeSetting,
    PageRow_PnlRtrSourceTableAssign,
    PageRow_PnlRtrTableAssign,
    PageRow_PnlRtrLevelButtonAssign,
    // Engineering Setup, Panel: Config (7321), DSK Fader Assign (7321.1), 10 Key Region Assign (7321.7),
    // Device Interface (7325), GPI Input (7325.1), Maintenance (7327), Touch Panel Calibration (7327.1)
    PageRow_PnlConfig,
    PageRow_PnlDskFaderAssign,
    PageRow_PnlTenKeyRegionAssign,
    PageRow_PnlDevInterface,
    PageRow_PnlGpiInput,
    PageRow_PnlMaintenance,
    PageRow_PnlTouchCalibration,
    // Engineering Setup, Panel: Operation (7326) and its Effect Mode (7326.2), Vorla Pad Mode (7326.3),
    // Custom Button (7326.4, .7, .8), Sensitivity (7326.5, .10), Macro (7326.6) and Button Tally (7326.9) pages
    PageRow_PnlOperation,
    PageRow_PnlOperationEffectMode,
    PageRow_PnlOperationVorlaPadMode,
    PageRow_PnlOperationCustomButton,
    PageRow_PnlOperationCustomButtonGxn6444,
    PageRow_PnlOperationCustomButtonGxn2444,
    PageRow_PnlOperationSensitivity,
    PageRow_PnlOperationSearchDial,
    PageRow_PnlOperationMacro,
    PageRow_PnlOperationButtonTally,
    // Engineering Setup, Panel: GPI Input H/L Set (7325.2, .102, .202), GPI Output (7325.3),
    // DCU Serial Port Assign (7325.4)
    PageRow_PnlGpiHLSet,
    PageRow_PnlGpiHLSetFc,
    PageRow_PnlGpiHLSetFcE,
    PageRow_PnlGpiOutput,
    PageRow_PnlDcuSerialPortAssign,
    // Engineering Setup, Panel: Link/Program Button (7321.8), Key Trans Link (7321.2), Link Matrix Adjust (7321.4),
    // Link Table Adjust (7321.5), Link Bus Adjust (7321.6), Operation Inhibit (7321.26, .18, .27)
    PageRow_PnlLinkProgramButton,
    PageRow_PnlKeyTransLink,
    PageRow_PnlLinkMatrixAdjust,
    PageRow_PnlLinkTableAdjust,
    PageRow_PnlLinkBusAdjust,
    PageRow_PnlOperationInhibit,
    PageRow_PnlMeOperationInhibit,
    PageRow_PnlJsTbInhibit,
    // Engineering Setup, Panel, Xpt Assign sub pages (7322.1, .5, .6, .8, .9, .10, .11)
    PageRow_PnlXptTableButtonAssign,
    PageRow_PnlXptMainPairAssign,
    PageRow_PnlXptSrcNameColor,
    PageRow_PnlXptTableCopy,
    PageRow_PnlXptNameExport,
    PageRow_PnlXptSideFlagsButtonAssign,
    PageRow_PnlXptMixerXptAssign,
    // Engineering Setup, Panel: MP2 Main/Sub Assign (7321.11), Compact Key Module Assign (7321.15),
    // Extension Panel (7321.24), Compact Key Transition Module (7321.25), Vorla Pad Module (7321.10),
    // Xpt Module (7321.12)
    PageRow_PnlMp2MainSubAssign,
    PageRow_PnlCompactKeyModuleAssign,
    PageRow_PnlExtensionPanel,
    PageRow_PnlCompactKeyTransModule,
    PageRow_PnlVorlaPadModule,
    PageRow_PnlXptModule,
    // Engineering Setup, Panel: Menu Panel (7321.19), Multi Function Module (7321.20) and its Mode Sel,
    // Eff Edit and Macro Edit Assign pages (7321.21-7321.23)
    PageRow_PnlMenuPanel,
    PageRow_PnlMultiFunctionModule,
    PageRow_PnlModeSelAssign,
    PageRow_PnlEffEditAssign,
    PageRow_PnlMacroEditAssign,
    // Engineering Setup, Switcher (7331-7335)
    PageRow_SwrConfig,
    PageRow_SwrKpvwConfig,
    PageRow_SwrPgmConfig,
    PageRow_SwrInput1,
    PageRow_SwrInput2,
    PageRow_SwrInput3,
    PageRow_SwrInputFcAdjust,
    PageRow_SwrOutput1,
    PageRow_SwrOutput2,
    PageRow_SwrOutput3,
    PageRow_SwrOutputAssign1,
    PageRow_SwrOutputAssign2,
    PageRow_SwrOutputAssign3,
    PageRow_SwrVideoClip,
    PageRow_SwrVBlank,
    PageRow_SwrSafeTitle,
    PageRow_SwrTransition,
    PageRow_SwrPresetColorMix,
    PageRow_SwrTransitionCurve,
    PageRow_SwrKeyWipe,
    PageRow_SwrShowKey,
    PageRow_SwrKeyAutoDrop,
    // Switcher output converters, their assign pages and the Link tab
    PageRow_SwrOutputFcAdjust,
    PageRow_SwrFcOutputAssign,
    PageRow_SwrReEntryAssign,
    PageRow_SwrLink,
    PageRow_SwrIBusLink,
    PageRow_SwrLinkBusSelect,
    PageRow_SwrLinkTableSelect,
    PageRow_SwrGpiLink,
    PageRow_SwrGpiLinkAdjust,
    PageRow_SwrMeLink,
    PageRow_SwrKeyLink,
#include "qx2/pages/engsetup/swr/config/swr_config_sub_rows.inc"
    PageRow_Debug,
    PageRow_ErrorInfo,
    // Aux Bus monitor (2311) and the format converter copy page (3121)
    PageRow_AuxMonAuxBus,
    PageRow_CopyFormatConverter,
    // VQE (4100-4177) and Global Effect (4200-4227)
#include "qx2/pages/vqe/vqe_edge_io_rows.inc"
#include "qx2/pages/vqe/vqe_nonlinear_rows.inc"
#include "qx2/pages/vqe/vqe_light_vidmod_rows.inc"
#include "qx2/pages/glbeff/glbeff_pages_rows.inc"
    // Key Frame (6114-6117), CCR (2411-2427) and Texture Package pages
#include "qx2/pages/keyframe/keyframe_rows.inc"
    // Copy/Swap (3111-3117) and the colour corrector copy pages (2431, 2451)
    PageRow_CopySwapME,
    PageRow_CopySwapKey,
    PageRow_CopySwapWipe,
    PageRow_CopySwapWipeMP2,
    PageRow_CopySwapVQEWipe,
    PageRow_CopySwapMatte,
    PageRow_CopySwapColor,
    PageRow_CopySwapVQE,
    PageRow_CopyCcr,
    PageRow_CopyCcr6444x,
    // M/E key pages: Type with its Chroma Adjust and Matte Adjust sub-pages (1mk1, 1mk1.1, 1mk1.2)
    PageRows_MeKeyType,
    // M/E key pages: Processed Key with its variant and sub-pages (1mk5, 1mk5.100, 1mk5.1-1mk5.5)
    PageRows_MeKeyProcessedKey,
    // M/E VQE Wipe and key pages: VQE Wipe Modify (1m65, main and SUB layer), Signal Select (1mk0, 1mk1.3),
    // Transition with its Wipe Adjust, VQE Wipe Adjust and pattern pages (1mk6.100, .200, .1-.6, .104, 14k6.204)
    PageRows_MeVqeWipeModify,
    PageRows_MeKeyFillSource,
    PageRows_MeKeyTransition,
    PageRows_MeWipeSnapshot,
    PageRow_EffectStatus,
    // M/E key pages: Edge with its Matte Adjust, Mix Ptn Select, Zabton Adjust and Key Delay Mode pages
    // (1mk2, 1mk2.1-1mk2.4), Main Mask with its Mask Ptn Select page (1mk3, 1mk3.1), Sub Mask (1mk4) and
    // Video Process (1mk7)
    PageRows_MeKeyEdgeMask,
    // HSL to RGB (8888)
    PageRow_ColBkgd,
    // M/E VQE Wipe pattern tabs (1m61-1m63 with the smaller model's variants), Edge/Direction (1m64), the
    // Remove From Begin pages of the banks (1m65.1) and of the keys' VQE Wipe Adjust (1mk6.7)
    PageRows_MeVqeWipePatternEdgeRemove,
    // M/E Misc Key Assign (1m75)
    PageRows_MeMiscKeyAssign,
    // M/E Wipe pages (1m51-1m56 with their sub-pages, SUB half 1m51, 1m54, 1m55)
    PageRows_MeWipe,
    {0xFFFFFFFF, {}, {}, 0},
};
